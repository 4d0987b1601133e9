'use strict';
// The service worker as a test sees it: the files it should keep (every file of the site but
// the worker), and what the page's registration and caches hold.

const fs = require('fs');
const path = require('path');
const { pollUntil } = require('./wait');

const kWorker = 'service-worker.js';
const kKeptTimeoutMs = 90000;

// The site's files, as paths below it ("icons/icon-192.png"), sorted.
function siteFiles(site) {
  const found = [];
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (entry.isFile() && !entry.name.startsWith('.')) found.push(path.relative(site, file));
    }
  };
  walk(site);
  return found.map((file) => file.split(path.sep).join('/')).filter((file) => file !== kWorker)
      .sort();
}

// The page's service workers by state, and each cache's files as paths below the page's folder:
// { active, waiting, installing, caches: { name: [paths] } }.
function workerState(page) {
  return page.evaluate(`(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const folder = new URL('.', location.href).pathname;
    const kept = {};
    for (const name of await caches.keys()) {
      const requests = await (await caches.open(name)).keys();
      kept[name] = requests.map((r) => new URL(r.url).pathname.slice(folder.length)).sort();
    }
    return { active: registration?.active?.state || null, waiting: registration?.waiting?.state || null,
             installing: registration?.installing?.state || null, caches: kept };
  })()`);
}

// Waits until an active worker keeps `files` in a cache, the only one; answers that cache's name.
async function waitUntilTheSiteIsKept(page, files) {
  let state = null;
  const whole = (names) => JSON.stringify(names) === JSON.stringify(files);
  try {
    return await pollUntil(async () => {
      state = await workerState(page);
      const names = Object.keys(state.caches);
      return state.active === 'activated' && names.length === 1 && whole(state.caches[names[0]]) &&
             names[0];
    }, 'the service worker to keep the site', kKeptTimeoutMs);
  } catch (error) {
    throw new Error(`${error.message}: ${JSON.stringify(state)} (page: ${
      await page.evaluate('JSON.stringify(mofutaPage)').catch(() => '?')})`);
  }
}

module.exports = { siteFiles, workerState, waitUntilTheSiteIsKept };
