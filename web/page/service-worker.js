// The served folder's service worker (written as vuvuvive-sw.js by tools/make_web_page.py): it
// keeps the page's files on the first visit and serves them from there, so that the page opens
// and works with the network off. Each build has a cache of its own, named by its version and
// its files' digest; a new build's worker fills its cache beside the old one and waits until
// the page asks it to take over (the page offers 重新载入), then drops the old cache.
"use strict";

const CACHE = "@CACHE@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  // Past the browser's own cache: a host may say the old files are still fresh.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith("vuvuvive-") && key !== CACHE).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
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
