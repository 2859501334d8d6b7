// Keeps the page, its scripts and the core's .wasm so that a second visit works with the network
// off. The network is asked first, so a new build shows at once; the kept copy answers when the
// network does not.
const kCache = "weftora-v1";
const kFiles = ["./", "index.html", "manifest.webmanifest", "app/style.css", "app/icon.svg",
  "app/main.js", "app/surface.js", "app/beep.js", "app/extras.js", "app/storage.js", "app/bench.js",
  "app/paper.js", "app/export.js", "app/colour_check.js", "app/guide.js",
  "app/core/weftora.js", "app/core/weftora.wasm"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((c) => c.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k !== kCache).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(kCache).then((c) => c.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((r) => r || Response.error())),
  );
});
