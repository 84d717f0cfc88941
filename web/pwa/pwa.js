// Makes the game's page an installable web app that plays offline: it links the manifest and
// the home-screen icons where the page does not already, and registers the service worker once
// the game is running. Written into the site by tools/web/make_site.py, which fills in the theme
// colour from the manifest.
(function () {
  'use strict';
  const THEME = '__QUENLODE_THEME__';

  // Adds an element to the head unless the page already has one matching `selector`.
  function ensure(selector, tag, attributes) {
    if (document.head.querySelector(selector)) return;
    const element = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    document.head.appendChild(element);
  }

  ensure('link[rel="manifest"]', 'link', { rel: 'manifest', href: 'manifest.webmanifest' });
  ensure('meta[name="theme-color"]', 'meta', { name: 'theme-color', content: THEME });
  // Without an icon link the browser asks for /favicon.ico, outside the app's folder.
  ensure('link[rel="icon"]', 'link', { rel: 'icon', href: 'icon-192.png', type: 'image/png' });
  ensure('meta[name="mobile-web-app-capable"]', 'meta', { name: 'mobile-web-app-capable', content: 'yes' });
  // iOS reads neither the manifest's icons nor its display mode.
  ensure('link[rel="apple-touch-icon"]', 'link', { rel: 'apple-touch-icon', href: 'apple-touch-icon.png' });
  ensure('meta[name="apple-mobile-web-app-capable"]', 'meta', { name: 'apple-mobile-web-app-capable', content: 'yes' });
  ensure('meta[name="apple-mobile-web-app-title"]', 'meta', { name: 'apple-mobile-web-app-title', content: 'Quenlode' });

  if (!('serviceWorker' in navigator)) return;

  // The worker's install downloads the whole build; started only once the game runs, it does not
  // compete with the game's own first download and finds those files fresh in the HTTP cache.
  async function register() {
    const game = window.Quenlode;
    if (game && game.ready) await game.ready.catch(() => {});
    try {
      // 'none': every update check asks the server for sw.js itself, so a new build is seen on
      // the next start rather than after the HTTP cache lets the old sw.js go.
      await navigator.serviceWorker.register('sw.js', { scope: './', updateViaCache: 'none' });
    } catch (error) {
      // Offline, the check for a new sw.js fails while the installed worker goes on serving.
      if (!navigator.serviceWorker.controller) console.warn('Quenlode: offline play is not available:', error);
      return;
    }
    // Ask that the browser keep the cached build and the saves even when storage runs low.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
})();
