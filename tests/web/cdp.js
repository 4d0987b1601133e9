'use strict';
// A small DevTools-protocol client: starts Debian's Chromium headless in a fresh profile of its
// own, talks to it over one WebSocket (flat sessions, one per page) and removes everything it
// made when closed, also after a failure.

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const WebSocket = require('/usr/share/nodejs/ws');
const { withDeadline } = require('./wait');

const kChromium = process.env.MOFUTA_CHROMIUM || '/usr/bin/chromium';
const kLaunchTimeoutMs = 30000;

// WebGL works here only on SwiftShader; the network flags keep Chromium from calling home on a
// machine whose network is closed; audio may start without a gesture; the camera is Chromium's
// own moving test picture, allowed without asking (a test refuses it through the protocol).
const kFlags = [
  '--headless=new',
  '--remote-debugging-port=0',
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-quic',
  '--disable-features=Translate,MediaRouter',
  '--autoplay-policy=no-user-gesture-required',
  '--use-fake-device-for-media-stream',
  '--use-fake-ui-for-media-stream',
  '--window-size=640,1136',
];

// One protocol session: the browser's own (no id) or a page's.
class Session {
  constructor(connection, sessionId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.listeners = new Map();
  }

  // Sends a command; resolves with its result, rejects with the protocol's error.
  send(method, params = {}, timeoutMs = 60000) {
    return withDeadline(this.connection.send(method, params, this.sessionId), timeoutMs, method);
  }

  // Calls `handler(params)` for each event `method`; answers a function that stops it.
  on(method, handler) {
    if (!this.listeners.has(method)) this.listeners.set(method, new Set());
    this.listeners.get(method).add(handler);
    return () => this.listeners.get(method).delete(handler);
  }

  // Resolves with the params of the next event `method` for which `predicate` holds.
  waitForEvent(method, predicate = () => true, timeoutMs = 60000) {
    let stop;
    const event = new Promise((resolve) => {
      stop = this.on(method, (params) => {
        if (predicate(params)) resolve(params);
      });
    });
    return withDeadline(event, timeoutMs, `event ${method}`).finally(stop);
  }

  dispatch(method, params) {
    for (const handler of this.listeners.get(method) || []) handler(params);
  }
}

class Connection {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.sessions = new Map();
    this.browser = new Session(this, undefined);
    socket.on('message', (data) => this.receive(JSON.parse(data.toString())));
    socket.on('close', () => this.failAll(new Error('the browser closed the connection')));
  }

  send(method, params, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.socket.send(JSON.stringify(message), (error) => {
        if (error) {
          this.pending.delete(id);
          reject(error);
        }
      });
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      this.pending.delete(message.id);
      if (message.error) {
        waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      } else {
        waiting.resolve(message.result);
      }
      return;
    }
    const session = message.sessionId ? this.sessions.get(message.sessionId) : this.browser;
    if (session) session.dispatch(message.method, message.params);
  }

  failAll(error) {
    for (const waiting of this.pending.values()) waiting.reject(error);
    this.pending.clear();
  }

  session(sessionId) {
    const session = new Session(this, sessionId);
    this.sessions.set(sessionId, session);
    return session;
  }
}

// The address Chromium prints on standard error once it listens.
function waitForDevToolsAddress(child, stderrLines) {
  return new Promise((resolve, reject) => {
    let buffered = '';
    child.stderr.on('data', (chunk) => {
      buffered += chunk.toString();
      const lines = buffered.split('\n');
      buffered = lines.pop();
      for (const line of lines) {
        stderrLines.push(line);
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(line);
        if (found) resolve(found[1]);
      }
    });
    child.on('exit', (code, signal) =>
      reject(new Error(`chromium ended (${signal || code}) before it listened:\n` +
                       stderrLines.slice(-20).join('\n'))));
  });
}

class Browser {
  // Starts Chromium at once in a new profile of its own; launch() connects.
  constructor() {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mofuta-chromium-'));
    const flags = [...kFlags, `--user-data-dir=${this.profile}`];
    if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
    // A process group of its own, so that closing ends Chromium's helpers too.
    this.child = spawn(kChromium, [...flags, 'about:blank'],
                       { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
    this.exited = new Promise((resolve) => this.child.once('exit', resolve));
    this.stderrLines = [];
    this.connection = null;
  }

  // Waits until Chromium listens and connects to it.
  async launch() {
    const address = await withDeadline(waitForDevToolsAddress(this.child, this.stderrLines),
                                       kLaunchTimeoutMs, 'chromium to listen');
    const socket = new WebSocket(address, { perMessageDeflate: false, maxPayload: 1 << 30 });
    await withDeadline(new Promise((resolve, reject) => {
      socket.once('open', resolve);
      socket.once('error', reject);
    }), kLaunchTimeoutMs, 'the DevTools connection');
    this.connection = new Connection(socket);
  }

  get session() {
    return this.connection.browser;
  }

  // The session of the page Chromium opened at start.
  async firstPage() {
    const { targetInfos } = await this.session.send('Target.getTargets');
    const page = targetInfos.find((target) => target.type === 'page');
    if (!page) throw new Error('chromium opened no page');
    return this.attach(page.targetId);
  }

  async attach(targetId) {
    const { sessionId } =
        await this.session.send('Target.attachToTarget', { targetId, flatten: true });
    const page = this.connection.session(sessionId);
    page.targetId = targetId;
    return page;
  }

  // Ends Chromium and removes its profile; safe to call twice.
  async close() {
    if (this.closed) return;
    this.closed = true;
    if (this.connection) {
      await withDeadline(this.session.send('Browser.close'), 5000, 'Browser.close')
          .catch(() => {});
      this.connection.socket.terminate();
    }
    await withDeadline(this.exited, 5000, 'chromium to end').catch(() => {});
    // Whatever of its group is left (helpers, or all of it when it did not answer).
    try {
      process.kill(-this.child.pid, 'SIGKILL');
    } catch (error) {
      if (error.code !== 'ESRCH') throw error;
    }
    await withDeadline(this.exited, 10000, 'chromium to end').catch(() => {});
    fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

module.exports = { Browser };
