'use strict';
// The built local game server (build/tools/gameserver/gameserver) run for one test: on a port
// of its own, serving the site, with its request log read from its standard output.

const { spawn } = require('child_process');
const path = require('path');
const { withDeadline } = require('./wait');

const kStartTimeoutMs = 20000;

// One line of the server's log of the game's requests:
// "POST /zabbo/deco_get.php  app_id=x&lang=jpn&pg=a  (from http://localhost:4321)".
function readRequestLine(line) {
  const from = / {2}\(from (\S+)\)$/.exec(line);
  const found = /^(GET|POST|HEAD|OPTIONS) (\S+)(?: {2}(.*))?$/.exec(from ? line.slice(0, from.index)
                                                                        : line);
  if (!found) return null;
  return { method: found[1], target: found[2], body: found[3] || '', origin: from ? from[1] : '' };
}

class GameServerProcess {
  // Starts the server at once with `args` (["--web-root", DIR], ...) on a free port;
  // listening() waits until it listens.
  constructor(buildDir, args = []) {
    const program = path.join(buildDir, 'tools', 'gameserver', 'gameserver');
    this.child = spawn(program, ['--port', '0', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    this.lines = [];
    this.errors = [];
    this.baseUrl = null;
    this.exited = new Promise((resolve) => this.child.once('exit', resolve));
    let buffered = '';
    this.child.stdout.on('data', (chunk) => {
      buffered += chunk.toString();
      const lines = buffered.split('\n');
      buffered = lines.pop();
      this.lines.push(...lines);
    });
    this.child.stderr.on('data', (chunk) => this.errors.push(chunk.toString()));
  }

  async listening() {
    this.baseUrl = await withDeadline(this.address(), kStartTimeoutMs, 'the game server to listen');
  }

  // "http://127.0.0.1:PORT/", from the server's first line.
  address() {
    return new Promise((resolve, reject) => {
      const look = () => {
        const found = this.lines.map((line) => /^Game server at (http:\/\/\S+)$/.exec(line))
                          .find(Boolean);
        if (found) {
          this.child.stdout.off('data', look);
          resolve(found[1]);
        }
      };
      this.child.stdout.on('data', look);
      this.child.once('exit', (code) =>
        reject(new Error(`the game server ended (${code}): ${this.errors.join('')}`)));
    });
  }

  // The origin of its pages, "http://127.0.0.1:PORT".
  get origin() {
    return new URL(this.baseUrl).origin;
  }

  // Every request of the game it has logged so far.
  requests() {
    return this.lines.map(readRequestLine).filter(Boolean);
  }

  async stop() {
    if (this.child.exitCode === null && this.child.signalCode === null) {
      this.child.kill('SIGTERM');
      await withDeadline(this.exited, 5000, 'the game server to stop').catch(() => {
        this.child.kill('SIGKILL');
      });
    }
  }
}

module.exports = { GameServerProcess };
