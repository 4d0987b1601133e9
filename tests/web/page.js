'use strict';
// The game's page in one browser tab, driven as a player and a test would: it opens the page,
// waits for what the page says (window.mofutaPage, window.mofutaTest), touches it with real
// touch events, hides it, reloads it, and keeps what it downloaded and what it printed.

const { pollUntil } = require('./wait');

// A phone's screen: the design area of 640 x 1136 points at two device pixels a CSS pixel.
const kPhone = { width: 320, height: 568, deviceScaleFactor: 2, mobile: true };
// The design area a CSS pixel a point, as the native game's window draws it.
const kDesignSize = { width: 640, height: 1136, deviceScaleFactor: 1, mobile: true };
const kKeptConsoleLines = 60;

class PageError extends Error {}

class GamePage {
  // A page in `session` (a tab of `browser`), set up as a phone (or `screen`) with touch.
  static async prepare(browser, session, screen = kPhone) {
    const page = new GamePage(browser, session);
    await browser.session.send('Target.setDiscoverTargets', { discover: true });
    await session.send('Page.enable');
    await session.send('Runtime.enable');
    await session.send('Network.enable');
    await session.send('Log.enable');
    await session.send('Emulation.setDeviceMetricsOverride', screen);
    await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return page;
  }

  constructor(browser, session) {
    this.browser = browser;
    this.session = session;
    this.consoleLines = [];
    this.openedAddresses = [];
    this.resetDownloads();
    // A tab the game opens (the review page, the store) comes to the front and hides the
    // game's: it is closed at once and the game's tab brought back, as a player returning to
    // the game would. While hidden, a stepped page runs no frames, so none are lost.
    session.on('Page.windowOpen', ({ url }) => this.openedAddresses.push(url));
    browser.session.on('Target.targetCreated', ({ targetInfo }) => {
      if (targetInfo.type !== 'page' || targetInfo.openerId !== session.targetId) return;
      browser.session.send('Target.closeTarget', { targetId: targetInfo.targetId })
          .then(() => browser.session.send('Target.activateTarget',
                                           { targetId: session.targetId }))
          .catch((error) => this.keepConsoleLine(`the opened tab stays: ${error.message}`));
    });
    session.on('Runtime.consoleAPICalled', ({ type, args }) =>
      this.keepConsoleLine(`${type}: ${args.map((a) => a.value ?? a.description).join(' ')}`));
    session.on('Runtime.exceptionThrown', ({ exceptionDetails }) =>
      this.keepConsoleLine(`exception: ${exceptionDetails.exception?.description ??
                                         exceptionDetails.text}`));
    session.on('Log.entryAdded', ({ entry }) =>
      this.keepConsoleLine(`${entry.level}: ${entry.text} ${entry.url || ''}`));
    session.on('Network.requestWillBeSent', (event) => this.requestSent(event));
    session.on('Network.responseReceived', ({ requestId, response }) => {
      const request = this.requests.get(requestId);
      if (request) Object.assign(request, { status: response.status,
                                            fromServiceWorker: response.fromServiceWorker });
    });
    session.on('Network.loadingFinished', ({ requestId, timestamp, encodedDataLength }) => {
      const request = this.requests.get(requestId);
      if (request) Object.assign(request, { finishedAt: timestamp, bytes: encodedDataLength });
    });
    session.on('Network.loadingFailed', ({ requestId, timestamp, errorText, corsErrorStatus }) => {
      const request = this.requests.get(requestId);
      if (!request) return;
      request.failure = corsErrorStatus ? JSON.stringify(corsErrorStatus) : errorText;
      request.failedAt = timestamp;
    });
  }

  keepConsoleLine(line) {
    this.consoleLines.push(line);
    if (this.consoleLines.length > kKeptConsoleLines) this.consoleLines.shift();
  }

  resetDownloads() {
    this.requests = new Map();
    this.clockOffset = null;
  }

  requestSent({ requestId, request, timestamp, wallTime }) {
    // The network's times are monotonic seconds; the first request gives their wall time.
    if (this.clockOffset === null) this.clockOffset = wallTime - timestamp;
    this.requests.set(requestId, { url: request.url, method: request.method, status: 0,
                                   sentAt: timestamp });
  }

  // Every request since the page was opened: { url, method, status, fromServiceWorker, bytes,
  // sentAt, finishedAt, failedAt, failure } (the times in the network's seconds).
  downloads() {
    return [...this.requests.values()];
  }

  // Bytes received (headers and encoded bodies) by requests that ended before `wallMs` (ms
  // since the epoch), or by all of them.
  bytesReceived(wallMs = Infinity) {
    return this.downloads()
        .filter((request) => request.bytes !== undefined &&
                             (request.finishedAt + this.clockOffset) * 1000 <= wallMs)
        .reduce((sum, request) => sum + request.bytes, 0);
  }

  // Goes to `url` and waits until the game runs.
  async open(url, timeoutMs) {
    this.resetDownloads();
    const loaded = this.session.waitForEvent('Page.loadEventFired', () => true, timeoutMs);
    const { errorText } = await this.session.send('Page.navigate', { url });
    if (errorText) throw new PageError(`cannot open ${url}: ${errorText}`);
    await loaded;
    await this.waitUntilRunning(timeoutMs);
  }

  // Reloads the page in the same profile and waits until the game runs again.
  async reload(timeoutMs) {
    this.resetDownloads();
    const loaded = this.session.waitForEvent('Page.loadEventFired', () => true, timeoutMs);
    await this.session.send('Page.reload');
    await loaded;
    await this.waitUntilRunning(timeoutMs);
  }

  waitUntilRunning(timeoutMs) {
    return this.waitUntil("mofutaPage.state === 'running' && window.mofutaTest !== undefined",
                          'the game to run', timeoutMs);
  }

  // The value of `expression` in the page (a promise is awaited); a thrown error fails.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.session.send('Runtime.evaluate', {
      expression, awaitPromise: true, returnByValue: true,
    }, 600000);
    if (exceptionDetails) {
      throw new PageError(`${expression}: ${exceptionDetails.exception?.description ??
                                            exceptionDetails.text}`);
    }
    return result.value;
  }

  // Polls `expression` until it is true; fails at once when the page shows an error.
  async waitUntil(expression, what, timeoutMs = 60000) {
    const check = `(() => {
      if (window.mofutaPage && mofutaPage.state === 'error') return { error: mofutaPage.error };
      try { return { done: Boolean(${expression}) }; } catch (error) { return { done: false }; }
    })()`;
    try {
      await pollUntil(async () => {
        const { error, done } = await this.evaluate(check);
        if (error !== undefined) throw new PageError(`the page shows an error: ${error}`);
        return done;
      }, what, timeoutMs);
    } catch (error) {
      if (error instanceof PageError) throw error;
      const state = await this.evaluate('JSON.stringify(window.mofutaPage)').catch(() => '?');
      throw new PageError(`${error.message} (mofutaPage: ${state})`);
    }
  }

  waitForTheTitle() {
    return this.waitUntil("mofutaTest.scene() === 'TopScene' && mofutaPage.titleFrameAt > 0",
                          'the title');
  }

  // Once the rest of the assets is in: when the first frame was drawn (ms after the navigation
  // started), the bytes received before it, and those received in all.
  async titleFigures() {
    await this.waitUntil('mofutaPage.restLoaded', 'the rest of the assets');
    const { titleFrameAt, timeOrigin } =
        await this.evaluate('({ titleFrameAt: mofutaPage.titleFrameAt, ' +
                            'timeOrigin: performance.timeOrigin })');
    return { titleMs: titleFrameAt, bytesBeforeTitle: this.bytesReceived(timeOrigin + titleFrameAt),
             bytesInAll: this.bytesReceived() };
  }

  // Runs lines of the game's script language in a stepped page; fails unless they end with 0,
  // and as soon as the page shows an error (a game that stopped never ends its script).
  async script(text) {
    const status = await this.unlessThePageFails(
        this.evaluate(`mofutaTest.script(${JSON.stringify(text)})`));
    if (status !== 0) throw new PageError(`mofutaTest.script ended with ${status}:\n${text}`);
  }

  // The value of `promise`, or a failure once the page shows an error.
  async unlessThePageFails(promise) {
    let settled = false;
    const watch = pollUntil(async () => {
      if (settled) return true;
      const error = await this.evaluate(
          "mofutaPage.state === 'error' ? mofutaPage.error || '(no text)' : ''");
      if (error) throw new PageError(`the page shows an error: ${error}`);
      return false;
    }, 'the page to fail', Infinity);
    try {
      return await Promise.race([promise, watch]);
    } finally {
      settled = true;
    }
  }

  scene() {
    return this.evaluate('mofutaTest.scene()');
  }

  frames() {
    return this.evaluate('mofutaTest.frames()');
  }

  saveText() {
    return this.evaluate('mofutaTest.saveText()');
  }

  // Waits until every save so far is in IndexedDB; fails with the page's reason if one is not.
  async persisted() {
    const why = await this.evaluate('mofutaTest.persisted()');
    if (why) throw new PageError(`the save did not reach IndexedDB: ${why}`);
  }

  // Where a design point is in the page's CSS pixels.
  designToClient(x, y) {
    return this.evaluate(`mofutaTest.designToClient(${x}, ${y})`);
  }

  // One real touch event: 'touchStart', 'touchMove', 'touchEnd' or 'touchCancel' at a design
  // point (a finger that lifts has no point).
  async touch(type, x, y) {
    const lifted = type === 'touchEnd' || type === 'touchCancel';
    const client = await this.designToClient(x, y);
    await this.session.send('Input.dispatchTouchEvent', {
      type, touchPoints: lifted ? [] : [{ x: client.x, y: client.y, id: 0 }],
    });
  }

  // The phone's orientation sensor: the page's origin may read it (`allowed`) or is refused.
  // Orientation events come without values unless the location may be read too.
  async allowSensors(origin, allowed) {
    if (allowed) {
      await this.browser.session.send('Browser.grantPermissions',
                                      { origin, permissions: ['sensors', 'geolocation'] });
      return;
    }
    for (const name of ['accelerometer', 'gyroscope', 'magnetometer']) {
      await this.browser.session.send('Browser.setPermission',
                                      { origin, permission: { name }, setting: 'denied' });
    }
  }

  // The phone turned to `alpha` degrees (held upright); the page's next orientation event
  // says so.
  async turnThePhoneTo(alpha) {
    await this.session.send('DeviceOrientation.setDeviceOrientationOverride',
                            { alpha, beta: 90, gamma: 0 });
  }

  // An arrow key ('ArrowLeft', 'ArrowRight') pressed (`down`) or let go.
  async arrowKey(key, down) {
    const code = { ArrowLeft: 37, ArrowRight: 39 }[key];
    await this.session.send('Input.dispatchKeyEvent', {
      type: down ? 'rawKeyDown' : 'keyUp', key, code: key, windowsVirtualKeyCode: code,
      nativeVirtualKeyCode: code,
    });
  }

  // The browser's back button: the tab's previous history entry.
  async historyBack() {
    const { currentIndex, entries } = await this.session.send('Page.getNavigationHistory');
    if (currentIndex < 1) throw new PageError('the tab has no entry to go back to');
    await this.session.send('Page.navigateToHistoryEntry',
                            { entryId: entries[currentIndex - 1].id });
  }

  // The tab's address now, asked of the browser: the tab's own session may be between two
  // pages while it leaves one.
  async currentAddress() {
    const { targetInfo } = await this.browser.session.send('Target.getTargetInfo',
                                                           { targetId: this.session.targetId });
    return targetInfo.url;
  }

  async screenshot() {
    const { data } = await this.session.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  // Minimises the page's window (hidden, as a phone's browser sent to the background) or
  // brings it back.
  async setHidden(hidden) {
    const { windowId } = await this.browser.session.send('Browser.getWindowForTarget',
                                                         { targetId: this.session.targetId });
    await this.browser.session.send('Browser.setWindowBounds',
                                    { windowId, bounds: { windowState: hidden ? 'minimized'
                                                                              : 'normal' } });
    const state = hidden ? 'hidden' : 'visible';
    await this.waitUntil(`document.visibilityState === '${state}'`, `the page to be ${state}`);
  }

  // What the page printed lately, for a failure's message.
  recentConsole() {
    return this.consoleLines.join('\n');
  }
}

module.exports = { GamePage, PageError, kDesignSize };
