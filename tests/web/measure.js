#!/usr/bin/env node
'use strict';
// The browser build's figures (not a test): how soon the title shows, how much is downloaded,
// how many frames a second the page draws, and what a frame costs in each kind of scene.
//
//   node tests/web/measure.js [--site DIR] [--build DIR]
//
// The title is measured on the page as a player opens it (not stepped); the field, the dust
// game and the battle on a stepped page, reached and played along docs/road.txt through
// mofutaTest.script (the road's first battle is docs/battle.txt's).

const path = require('path');
const { linesThrough, readScript } = require('./player');
const { BrowserSession, readLocations, kRoadQuery, kRoot } = require('./session');

const kSampleMs = 5000;
// How long each scene of the stepped page is watched redrawing itself, no script running.
const kDrawSampleMs = 2000;
const kRoad = readScript(path.join(kRoot, 'docs', 'road.txt'));

// The frames the game ran and the page's animation frames over `kSampleMs` of real time, and
// the game's own costs over them.
const kSampleFrames = `new Promise((resolve) => {
  mofutaTest.frameStats();
  const firstFrame = mofutaTest.frames();
  const start = performance.now();
  let animationFrames = 0;
  const tick = () => {
    animationFrames += 1;
    const ms = performance.now() - start;
    if (ms < ${kSampleMs}) return requestAnimationFrame(tick);
    resolve({ ms, gameFrames: mofutaTest.frames() - firstFrame, animationFrames,
              stats: mofutaTest.frameStats() });
  };
  requestAnimationFrame(tick);
})`;

// The page's draws over `kDrawSampleMs` with no script running: a stepped page redraws the
// scene each animation frame, so this is the rate its drawing allows.
const kSampleDraws = `new Promise((resolve) => {
  mofutaTest.frameStats();
  setTimeout(() => resolve(mofutaTest.frameStats()), ${kDrawSampleMs});
})`;

// The stretches of the road whose frames are measured, each within one scene: from the
// milestone `from` (reached first) through the milestone `through`, or `extra` script lines
// played there.
const kPlaces = [
  { place: 'dust game (its nine throws)', from: 'dust-game', through: 'tally',
    scene: 'MainGameScene' },
  { place: 'battle (five throws at the germ)', from: 'battle', through: 'germ-beaten',
    scene: 'GameScene' },
  { place: 'field (the next morning, 3 s)', from: 'morning-field', extra: 'wait 3',
    scene: 'FieldScene' },
];

async function measureTitle(locations) {
  const session = new BrowserSession(locations);
  try {
    await session.start();
    const { page } = session;
    await page.open(session.pageUrl(kRoadQuery));
    await page.waitForTheTitle();
    const figures = await page.titleFigures();
    const sample = await page.evaluate(kSampleFrames);
    return {
      ...figures,
      gameFramesPerSecond: (sample.gameFrames * 1000) / sample.ms,
      animationFramesPerSecond: (sample.animationFrames * 1000) / sample.ms,
      stats: sample.stats,
    };
  } finally {
    await session.close();
  }
}

async function measurePlaces(locations) {
  const session = new BrowserSession(locations);
  const costs = [];
  try {
    await session.start();
    const { page } = session;
    await page.open(session.pageUrl(`${kRoadQuery}&stepped=1`));
    let played = 0;
    const playThrough = async (milestone) => {
      const lines = linesThrough(kRoad, milestone);
      await page.script(lines.slice(played).join('\n'));
      played = lines.length;
    };
    const checkScene = async (place, scene) => {
      const inScene = await page.scene();
      if (inScene !== scene) throw new Error(`the ${place} is ${inScene}, not ${scene}`);
    };
    for (const { place, from, through, extra, scene } of kPlaces) {
      await playThrough(from);
      await checkScene(place, scene);
      await page.evaluate('mofutaTest.frameStats()');
      const started = Date.now();
      if (through) await playThrough(through);
      else await page.script(extra);
      const realMs = Date.now() - started;
      const stats = await page.evaluate('mofutaTest.frameStats()');
      await checkScene(place, scene);
      costs.push({ place, realMs, stats, draws: await page.evaluate(kSampleDraws) });
    }
    return costs;
  } finally {
    await session.close();
  }
}

function printTable(rows) {
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => String(row[column]).length)));
  for (const [index, row] of rows.entries()) {
    console.log(`| ${row.map((cell, column) => String(cell).padEnd(widths[column])).join(' | ')} |`);
    if (index === 0) console.log(`|${widths.map((width) => '-'.repeat(width + 2)).join('|')}|`);
  }
}

const ms = (value) => value.toFixed(2);

async function main() {
  const locations = readLocations(process.argv.slice(2));
  const title = await measureTitle(locations);
  const places = await measurePlaces(locations);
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
  // frameStats(): the game's steps and the page's draws since the last call, with their
  // average cost in the page's own thread (the GPU process's work is not in it). A page as it
  // plays draws within its steps; a stepped page runs its script's steps in slices of each
  // animation frame and draws once after them.
  const perSecond = (count, realMs) => ((count * 1000) / realMs).toFixed(1);
  printTable([
    ['where', 'game frames', 'ms a game frame', 'real ms', 'idle: draws a second',
     'idle: ms a draw'],
    ['title (as it plays; steps draw)', title.stats.steps, ms(title.stats.stepMs), kSampleMs,
     perSecond(title.stats.steps, kSampleMs), '-'],
    ...places.map(({ place, realMs, stats, draws }) =>
      [place, stats.steps, ms(stats.stepMs), realMs, perSecond(draws.draws, kDrawSampleMs),
       ms(draws.drawMs)]),
  ]);
}

main().catch((error) => {
  console.error(error.stack);
  process.exit(1);
});
