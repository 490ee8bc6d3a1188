// The served folder's page only (the single file opened from disk can have no worker): it
// registers the service worker that keeps the page for use offline, and offers 重新载入 when a
// new version has been fetched and waits to take over.
"use strict";

(function () {
  if (!("serviceWorker" in navigator)) return;
  const root = document.documentElement;
  let reloading = false;
  navigator.serviceWorker.addEventListener("controllerchange", () => { if (reloading) location.reload(); });

  function offer(worker) {
    if (document.querySelector('[name="update-info"]')) return;
    const notice = document.createElement("div");
    notice.className = "update-info";
    notice.setAttribute("name", "update-info");
    notice.setAttribute("role", "status");
    const text = document.createElement("span");
    text.textContent = "本页有新版本，已下载好。";
    const button = document.createElement("button");
    button.type = "button";
    button.name = "update";
    button.textContent = "重新载入";
    button.addEventListener("click", () => {
      reloading = true;
      worker.postMessage("skip-waiting");
    });
    notice.append(text, button);
    document.querySelector("main").prepend(notice);
    root.dataset.update = "waiting";
  }

  navigator.serviceWorker.register("vuvuvive-sw.js").then((registration) => {
    root.dataset.serviceWorker = "registered";
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed" && navigator.serviceWorker.controller) offer(worker);
      });
    });
    // An installed page may stay open for days: it looks for a new version when shown again.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible") registration.update().catch(() => {});
    });
  }, (error) => { root.dataset.serviceWorker = "failed: " + error.message; });
})();
