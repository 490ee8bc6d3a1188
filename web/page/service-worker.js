// The served folder's service worker (written as vuvuvive-sw.js by tools/make_web_page.py): it
// keeps the page's files on the first visit and serves them from there, so that the page opens
// and works with the network off. Each build has a cache of its own, named by its version and
// its files' digest; a new build's worker fills its cache beside the old one and waits until
// the page asks it to take over (the page offers 重新载入), then drops the old cache of its own
// folder. Another copy or build served from another folder of the same origin has caches of its
// own, which stay: they are what that copy opens with offline.
"use strict";

// Named by its folder too: two copies of one build served from two folders of an origin are
// two caches, and one that fails to install drops its own alone.
const CACHE = "@CACHE@ " + self.registration.scope;
// Each file the worker keeps and the SHA-256 (hex) the build wrote for it.
const FILES = @FILES@;

const hex = (buffer) => Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, "0")).join("");

// One file fetched past the browser's own cache (a host may say the old files are still fresh)
// and checked against the build's digest: a file the host serves wrong, or a mix of two builds,
// is never kept.
async function fetchChecked(name) {
  const response = await fetch(new Request(name, { cache: "reload" }));
  if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
  const body = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest("SHA-256", body)) !== FILES[name]) {
    throw new Error(`${name} is not the file of this build (its SHA-256 differs)`);
  }
  return new Response(body, { status: response.status, statusText: response.statusText, headers: response.headers });
}

// Every file or none: a file that fails leaves no cache behind, and the install fails with it,
// so that the browser drops this worker and the page goes on with the one it has.
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    try {
      const names = Object.keys(FILES);
      const responses = await Promise.all(names.map(fetchChecked));
      const cache = await caches.open(CACHE);
      await Promise.all(names.map((name, i) => cache.put(new URL(name, self.registration.scope).href, responses[i])));
    } catch (error) {
      await caches.delete(CACHE);
      throw error;
    }
  })());
});

// A cache is this folder's when what it keeps lies in this folder, not under another path:
// the name alone cannot tell, since every build names its caches alike.
async function ownCache(key) {
  if (!key.startsWith("vuvuvive-") || key === CACHE) return false;
  const requests = await (await caches.open(key)).keys();
  const folder = (url) => url.slice(0, url.lastIndexOf("/") + 1);
  return requests.length > 0 && requests.every((request) => folder(request.url) === self.registration.scope);
}

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const keys = await caches.keys();
    const own = await Promise.all(keys.map(ownCache));
    await Promise.all(keys.filter((key, i) => own[i]).map((key) => caches.delete(key)));
    await self.clients.claim();
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "skip-waiting") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  // The folder itself and its index.html are the page, whatever address follows.
  const scope = new URL(self.registration.scope).pathname;
  const page = request.mode === "navigate" && (url.pathname === scope || url.pathname === scope + "index.html");
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(page ? "index.html" : request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
