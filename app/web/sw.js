// The game's offline copy: every file of one version in one cache, so after the first visit the
// game starts without a network, and from a phone's home screen. The build writes the version
// (a hash of the files) and the list below; a new version is a new worker, which fills a cache of
// its own and takes over only when no page of the old one is open, so a page never mixes two
// versions' files. Requests for anything else (house ads, the content server, other sites) are
// left to the network and their own cache rules.
'use strict';

const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCache = 'prankpose-' + kVersion;
const kScope = new URL(self.registration.scope);

function isOwnFile(url) {
  if (url.origin !== kScope.origin || !url.pathname.startsWith(kScope.pathname)) return false;
  const name = url.pathname.substring(kScope.pathname.length) || 'index.html';
  return kFiles.includes(name);
}

self.addEventListener('install', (event) => {
  // All or nothing: a version whose files did not all arrive is never used.
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles.map((f) => new Request(f, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((n) => n.startsWith('prankpose-') && n !== kCache).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// A page that starts while a newer version waits asks it to take over before it loads anything.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (!isOwnFile(url)) return;
  // The page's options ride in its query; the file is the same.
  event.respondWith(caches.open(kCache).then((cache) => cache.match(request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(request)));
});
