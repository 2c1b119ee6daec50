// Keeps the page's files for offline use: answered from the cache first, and
// refreshed from the network in the background when it is there.
"use strict";

const CACHE = "saltwise-7";
const FILES = ["./", "index.html", "style.css", "app.js", "saltwise.js", "saltwise.wasm", "saltwise.deferred.wasm", "saltwise-tools.js", "saltwise-tools.wasm", "help.html", "manifest.webmanifest", "icon-32.png", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const cached = await cache.match(event.request, { ignoreSearch: true });
      const network = fetch(event.request)
        .then((response) => {
          if (response.ok) cache.put(event.request, response.clone());
          return response;
        })
        .catch(() => cached);
      return cached || network;
    }));
});
