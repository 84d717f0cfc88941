// The service worker of the web app. It keeps every file of one build in a cache named after
// that build, answers from the cache first, and drops the caches of older builds when it takes
// over, so after the first visit the game starts and plays with no network at all.
//
// This is a template: tools/web/make_site.py writes the site's sw.js from it with BUILD filled in
// ({version, files: [{url, sha256, bytes}]}); left unfilled, the install fails on purpose.
const BUILD = "__QUENLODE_BUILD__";
const PREFIX = 'quenlode-';
const CACHE = PREFIX + BUILD.version;

async function sha256Hex(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// Fetches one file of the build and checks it is the file the build listed. 'no-cache' asks the
// server to confirm each file: one the page has just downloaded costs a 304, not a second
// download, and a copy of an older build in the HTTP cache is never taken. The hash check keeps
// a half-deployed server (new list, some old files) from filling a cache that would mix builds:
// the install then fails, the old build keeps running and the next start tries again.
async function fetchChecked(file) {
  const response = await fetch(new Request(file.url, { cache: 'no-cache' }));
  if (!response.ok) throw new Error(`${file.url}: HTTP ${response.status}`);
  const body = await response.clone().arrayBuffer();
  const hash = await sha256Hex(body);
  if (hash !== file.sha256) throw new Error(`${file.url}: not the file of build ${BUILD.version}`);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    if (typeof BUILD !== 'object') throw new Error('sw.js is the template: run tools/web/make_site.py');
    const responses = await Promise.all(BUILD.files.map(fetchChecked));
    const cache = await caches.open(CACHE);
    await Promise.all(BUILD.files.map((file, i) => cache.put(file.url, responses[i])));
    // Take over at once instead of waiting for every window of the old build to close: an
    // installed app can stay open for days. A page of the old build already holds its code and
    // data in memory, so swapping the files under it is safe; the next start runs the new build.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n)));
    // Control the page of the first visit too, so it plays on if the network goes away.
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    let hit;
    if (request.mode === 'navigate') {
      // The page may be opened as the folder ("./", the start URL) and with options in its
      // query; both are the cached index.html.
      const page = url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname;
      hit = await cache.match(page, { ignoreSearch: true });
    } else {
      hit = await cache.match(request);
    }
    return hit || fetch(request);
  })());
});
