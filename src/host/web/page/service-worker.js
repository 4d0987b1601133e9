'use strict';
// Keeps every file of the site, so that the game installed on the home screen starts and plays
// without a network. tools/web/write-service-worker.py writes the list of the files and the
// cache's name, made of the version and a hash of the files: a changed file makes a new worker,
// which fetches the new files into a cache of its own while the game plays on the old ones, and
// takes over at the game's next start (shell.js asks it to); the old cache is dropped then.
// The game server's requests (POST, another origin, any path not in the list) are never
// answered here: without a network they fail at once, and the game plays on as it does offline.

const kCacheName = '@MOFUTA_CACHE_NAME@';
const kSiteFiles = JSON.parse('@MOFUTA_SITE_FILES@');
const kCachePrefix = 'mofuta-';
const kStartPage = 'index.html';

// The site's files by path ("/index.html"), and the scope itself, which is the start page.
const scope = new URL(self.registration.scope);
const siteFile = name => new URL(name, scope).href;
const sitePaths = new Map(kSiteFiles.map(name => [new URL(name, scope).pathname, name]));
sitePaths.set(scope.pathname, kStartPage);

// Every file as the server has it now: the browser's own copy only where the server says it
// is still the same (a server that sends no validators sends every file again). A new cache is
// whole or the new version is not installed at all.
self.addEventListener('install', event => {
  event.waitUntil(caches.open(kCacheName).then(cache =>
    cache.addAll(kSiteFiles.map(name => new Request(siteFile(name), {cache: 'no-cache'})))));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys().then(names => Promise.all(names
    .filter(name => name.startsWith(kCachePrefix) && name !== kCacheName)
    .map(name => caches.delete(name)))));
});

// A page that starts while this version waits asks it to take over before it loads anything
// (answered on the message's port); it declines while another window of the game runs the old
// files. The windows of the old version are not this worker's clients: all are counted.
self.addEventListener('message', event => {
  const [answer] = event.ports;
  if (event.data !== 'take-over' || answer === undefined) return;
  event.waitUntil(self.clients.matchAll({type: 'window', includeUncontrolled: true})
    .then(windows => {
      const taking = windows.length <= 1;
      // Not awaited: the browser activates this worker only once the asking page is gone.
      if (taking) self.skipWaiting();
      answer.postMessage(taking);
    }));
});

self.addEventListener('fetch', event => {
  const {request} = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !sitePaths.has(url.pathname)) return;
  // The page's own queries (the game's options, the version) name the same file.
  const name = sitePaths.get(url.pathname);
  event.respondWith(caches.open(kCacheName)
    .then(cache => cache.match(siteFile(name)))
    .then(kept => kept || fetch(request)));
});
