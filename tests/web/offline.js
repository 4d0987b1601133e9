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

// The page's service workers by state and the names of its caches:
// { active, waiting, installing, caches: [names] }. No cache is opened: opening one the worker
// has just deleted would make it again.
function workerState(page) {
  return page.evaluate(`(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const state = (worker) => worker?.state || null;
    return { active: state(registration?.active), waiting: state(registration?.waiting),
             installing: state(registration?.installing), caches: await caches.keys() };
  })()`);
}

// The files the cache `name` holds, as paths below the page's folder, sorted.
function cachedFiles(page, name) {
  return page.evaluate(`(async () => {
    const folder = new URL('.', location.href).pathname;
    const requests = await (await caches.open(${JSON.stringify(name)})).keys();
    return requests.map((r) => new URL(r.url).pathname.slice(folder.length)).sort();
  })()`);
}

// Waits until an active worker keeps `files` in a cache, the only one; answers that cache's name.
async function waitUntilTheSiteIsKept(page, files) {
  let state = null;
  let kept = null;
  try {
    return await pollUntil(async () => {
      state = await workerState(page);
      if (state.active !== 'activated' || state.caches.length !== 1) return false;
      kept = await cachedFiles(page, state.caches[0]);
      return JSON.stringify(kept) === JSON.stringify(files) && state.caches[0];
    }, 'the service worker to keep the site', kKeptTimeoutMs);
  } catch (error) {
    throw new Error(`${error.message}: ${JSON.stringify(state)} holding ${JSON.stringify(kept)} ` +
                    `(page: ${await page.evaluate('JSON.stringify(mofutaPage)').catch(() => '?')})`);
  }
}

module.exports = { siteFiles, workerState, cachedFiles, waitUntilTheSiteIsKept };
