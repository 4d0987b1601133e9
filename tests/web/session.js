'use strict';
// What every browser test and the figures script start from: the built game server serving
// the site on a port of its own, Chromium in a fresh profile, and the game's page in its first
// tab; all of it ended and removed by close(), whatever happened before.

const fs = require('fs');
const path = require('path');
const { Browser } = require('./cdp');
const { GamePage } = require('./page');
const { GameServerProcess } = require('./server');

const kRoot = path.resolve(__dirname, '..', '..');

// The title of docs/road.txt: the road's own options (see its header).
const kRoadQuery = 'lang=ja&area=' + encodeURIComponent('渋谷区') + '&seed=7&start=1767225600';

// --site DIR and --build DIR from the arguments (else MOFUTA_WEB_SITE, MOFUTA_BUILD_DIR, or
// build-web/site and build/ in the checkout); the other arguments are left in `rest`.
function readLocations(args) {
  const locations = {
    site: process.env.MOFUTA_WEB_SITE || path.join(kRoot, 'build-web', 'site'),
    build: process.env.MOFUTA_BUILD_DIR || path.join(kRoot, 'build'),
    rest: [],
  };
  for (let i = 0; i < args.length; ++i) {
    if ((args[i] === '--site' || args[i] === '--build') && i + 1 < args.length) {
      locations[args[i].slice(2)] = path.resolve(args[++i]);
    } else {
      locations.rest.push(args[i]);
    }
  }
  return locations;
}

class BrowserSession {
  // `screen`: the page's viewport (Emulation.setDeviceMetricsOverride), a phone's by default.
  constructor({ site, build }, screen = undefined) {
    this.site = site;
    this.build = build;
    this.screen = screen;
    this.servers = [];
    this.browser = null;
    this.page = null;
  }

  // Starts the server and the browser; close() ends whatever of them started, also when this
  // fails or is still under way.
  async start() {
    if (!fs.existsSync(path.join(this.site, 'index.html'))) {
      throw new Error(`no site at ${this.site} (build the browser build, or give --site DIR)`);
    }
    this.server = await this.startServer(['--web-root', this.site]);
    this.browser = new Browser();
    await this.browser.launch();
    this.page = await GamePage.prepare(this.browser, await this.browser.firstPage(), this.screen);
  }

  // Another game server of this session's, stopped with it.
  async startServer(args = []) {
    const server = new GameServerProcess(this.build, args);
    this.servers.push(server);
    await server.listening();
    return server;
  }

  // The page's address on the site's server: `origin` may name the server another way
  // ("http://localhost:PORT"), so that its answers are another origin's to the page.
  pageUrl(query, origin = this.server.origin) {
    return `${origin}/index.html?${query}`;
  }

  async close() {
    if (this.browser) await this.browser.close();
    await Promise.all(this.servers.map((server) => server.stop()));
  }
}

module.exports = { BrowserSession, readLocations, kRoadQuery, kRoot };
