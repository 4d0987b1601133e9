#!/usr/bin/env node
'use strict';
// The browser build's figures (not a test): how soon the title shows, how much is downloaded,
// how many frames a second the page draws, and what a frame costs in each kind of scene.
//
//   node tests/web/measure.js [--site DIR] [--build DIR]
//
// Every page is shown at the design size, 640 x 1136 CSS pixels at one device pixel each, as
// the native game's window draws it. The title's figures come from the page as a player opens
// it (not stepped). The costs per scene come from a stepped page in a fresh profile for each
// scene, reached along docs/road.txt through mofutaTest.script (the road's first battle is
// docs/battle.txt's), then five seconds of game time there.

const path = require('path');
const { kDesignSize } = require('./page');
const { linesThrough, readScript } = require('./player');
const { BrowserSession, readLocations, kRoadQuery, kRoot } = require('./session');

const kSampleMs = 5000;
const kSceneSeconds = 5;
// How long each scene of the stepped page is then watched redrawing itself, no script running:
// a stepped page redraws each animation frame, so this gives enough draws to average and the
// rate its drawing allows.
const kDrawSampleMs = 2000;
const kSampleDraws = `new Promise((resolve) => {
  mofutaTest.frameStats();
  setTimeout(() => resolve(mofutaTest.frameStats()), ${kDrawSampleMs});
})`;
const kRoad = readScript(path.join(kRoot, 'docs', 'road.txt'));

// The frames the game ran and the page's animation frames over `kSampleMs` of real time.
const kSampleFrames = `new Promise((resolve) => {
  const firstFrame = mofutaTest.frames();
  const start = performance.now();
  let animationFrames = 0;
  const tick = () => {
    animationFrames += 1;
    const ms = performance.now() - start;
    if (ms < ${kSampleMs}) return requestAnimationFrame(tick);
    resolve({ ms, gameFrames: mofutaTest.frames() - firstFrame, animationFrames });
  };
  requestAnimationFrame(tick);
})`;

// Where each scene is measured: the road played through `milestone`.
const kScenes = [
  { place: 'title', milestone: 'title', scene: 'TopScene' },
  { place: 'field (ten minutes away)', milestone: 'field', scene: 'FieldScene' },
  { place: 'dust game (before its first throw)', milestone: 'dust-game',
    scene: 'MainGameScene' },
  { place: 'battle (the germ, before the first geta)', milestone: 'battle',
    scene: 'GameScene' },
];

// Runs `measure(session)` on a new browser and server, ended afterwards.
async function inSession(locations, measure) {
  const session = new BrowserSession(locations, kDesignSize);
  try {
    await session.start();
    return await measure(session);
  } finally {
    await session.close();
  }
}

async function measureTitle(session) {
  const { page } = session;
  await page.open(session.pageUrl(kRoadQuery));
  await page.waitForTheTitle();
  const figures = await page.titleFigures();
  const sample = await page.evaluate(kSampleFrames);
  return {
    ...figures,
    gameFramesPerSecond: (sample.gameFrames * 1000) / sample.ms,
    animationFramesPerSecond: (sample.animationFrames * 1000) / sample.ms,
  };
}

// frameStats() over `kSceneSeconds` of game time in the scene, and the real time they took.
async function measureScene(session, { place, milestone, scene }) {
  const { page } = session;
  const checkScene = async () => {
    const inScene = await page.scene();
    if (inScene !== scene) throw new Error(`the ${place} is ${inScene}, not ${scene}`);
  };
  await page.open(session.pageUrl(`${kRoadQuery}&stepped=1`));
  await page.script(linesThrough(kRoad, milestone).join('\n'));
  await checkScene();
  await page.evaluate('mofutaTest.frameStats()');
  const started = Date.now();
  await page.script(`wait ${kSceneSeconds}`);
  const realMs = Date.now() - started;
  const stats = await page.evaluate('mofutaTest.frameStats()');
  const idle = await page.evaluate(kSampleDraws);
  await checkScene();
  return { place, realMs, stats, idle };
}

function printTable(rows) {
  const widths = rows[0].map((_, column) =>
    Math.max(...rows.map((row) => String(row[column]).length)));
  for (const [index, row] of rows.entries()) {
    console.log(`| ${row.map((cell, column) => String(cell).padEnd(widths[column])).join(' | ')} |`);
    if (index === 0) console.log(`|${widths.map((width) => '-'.repeat(width + 2)).join('|')}|`);
  }
}

async function main() {
  const locations = readLocations(process.argv.slice(2));
  const title = await inSession(locations, measureTitle);
  const scenes = [];
  for (const where of kScenes) {
    scenes.push(await inSession(locations, (session) => measureScene(session, where)));
  }
  printTable([
    ['figure', 'value'],
    ['ms from navigation start to the first title frame', Math.round(title.titleMs)],
    ['bytes downloaded before the title frame', title.bytesBeforeTitle],
    ['bytes downloaded in all (the rest package loaded)', title.bytesInAll],
    [`game frames a second on the title (over ${kSampleMs / 1000} s)`,
     title.gameFramesPerSecond.toFixed(1)],
    ['requestAnimationFrame callbacks a second on the title',
     title.animationFramesPerSecond.toFixed(1)],
  ]);
  console.log();
  // frameStats(): the game frames run (steps) and the frames drawn (draws) since the last
  // call, with the average ms of each: a step and a draw in the page's own thread, and the wait
  // until the browser has drawn it (SwiftShader here: the GPU's work done by the processor). A
  // stepped page runs its script's steps in slices of each animation frame and draws once
  // after them.
  const fixed = (value) => value.toFixed(3);
  printTable([
    ['where (stepped)', 'steps', 'ms a step', 'draws', 'ms a draw', 'ms until drawn',
     `real ms for ${kSceneSeconds} s`, 'idle: draws a second', 'idle: ms a draw',
     'idle: ms until drawn'],
    ...scenes.map(({ place, realMs, stats, idle }) =>
      [place, stats.steps, fixed(stats.stepMs), stats.draws, fixed(stats.drawMs),
       fixed(stats.drawnMs), realMs, ((idle.draws * 1000) / kDrawSampleMs).toFixed(1),
       fixed(idle.drawMs), fixed(idle.drawnMs)]),
  ]);
}

main().catch((error) => {
  console.error(error.stack);
  process.exit(1);
});
