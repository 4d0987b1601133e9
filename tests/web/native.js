'use strict';
// The native game run headless on the same script and options as a page, for its save data:
// what the browser build must come to as well.

const { execFile } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const kRunTimeoutMs = 120000;

// The program's options for a page address's parameters.
const kOptionOfParameter = { lang: '--lang', area: '--area', seed: '--seed', start: '--start-time' };

function optionsOf(query) {
  const options = [];
  for (const [name, value] of new URLSearchParams(query)) {
    if (kOptionOfParameter[name]) options.push(kOptionOfParameter[name], value);
  }
  return options;
}

// Runs `scriptText` headless with the options of `query` in a data folder of its own; resolves
// with { status, output, saveText } (saveText: settings.json's text, or null).
function runNative(buildDir, scriptText, query) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mofuta-native-'));
  const script = path.join(dir, 'script.txt');
  const dataDir = path.join(dir, 'data');
  fs.writeFileSync(script, scriptText);
  fs.mkdirSync(dataDir);
  const args = ['--headless', '--script', script, '--data-dir', dataDir, ...optionsOf(query)];
  return new Promise((resolve) => {
    execFile(path.join(buildDir, 'mofuta'), args, { timeout: kRunTimeoutMs },
             (error, stdout, stderr) => {
               const settings = path.join(dataDir, 'settings.json');
               const saveText = fs.existsSync(settings) ? fs.readFileSync(settings, 'utf8') : null;
               fs.rmSync(dir, { recursive: true, force: true });
               const status = error ? (error.code ?? 'killed') : 0;
               resolve({ status, output: stdout + stderr, saveText });
             });
  });
}

module.exports = { runNative, optionsOf };
