// The page's service worker, beside it on a web server: it keeps the page,
// its manifest and its icons, so that the page opens without a network
// after the first visit. It answers from what it keeps and fetches each
// file anew behind that, so that the next visit has the newer copy.
var kept = 'dremolan';
var files = [
  'dremolan.html',
  'dremolan.webmanifest',
  'dremolan.svg',
  'dremolan-192.png',
  'dremolan-512.png',
];

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches
      .open(kept)
      .then(function (cache) {
        return cache.addAll(files);
      })
      .then(function () {
        return self.skipWaiting();
      })
  );
});

// The page that registered it is served by it from then on.
self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  var fresh = fetch(request).then(function (response) {
    if (!response.ok) return response;
    var copy = response.clone();
    return caches
      .open(kept)
      .then(function (cache) {
        return cache.put(request, copy);
      })
      .then(function () {
        return response;
      });
  });
  event.waitUntil(fresh.catch(function () {}));
  event.respondWith(
    caches.match(request, {ignoreSearch: true}).then(function (copy) {
      if (copy || request.mode !== 'navigate') return copy || fresh;
      // The page under another address (its folder, as an index) is the page.
      return caches.match('dremolan.html').then(function (page) {
        return page || fresh;
      });
    })
  );
});
