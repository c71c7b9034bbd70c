// The page's service worker: the site's own files from the network while
// there is one, each kept in the cache as it comes, and from the cache
// without it, so that the page starts offline after one visit. Anything
// else (a data file named by ?file=) goes to the network as usual.
const cache_name = 'sagix-site';
const site = [@SITE_FILES@];

self.addEventListener('install', e => {
  e.waitUntil(caches.open(cache_name).then(c => c.addAll(site)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', e => e.waitUntil(self.clients.claim()));

function own(request) {
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return null;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' || name === '') return './';
  return site.includes(name) ? name : null;
}

self.addEventListener('fetch', e => {
  const name = own(e.request);
  if (name === null) return;
  e.respondWith(fetch(e.request).then(response => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(cache_name).then(c => c.put(name, copy));
    }
    return response;
  }, () => caches.open(cache_name).then(c => c.match(name)).then(
      cached => cached || Response.error())));
});
