#!/usr/bin/env node
'use strict';
// The browser build's figures (not a test): how soon the title shows, how much is downloaded,
// how many frames a second the page draws, and what a frame costs in each kind of scene.
//
//   node tests/web/measure.js [--site DIR] [--build DIR]
//
// The title is measured on the page as a player opens it (not stepped); the field, the dust
// game and the battle on a stepped page, reached along docs/road.txt through mofutaTest.script.

const path = require('path');
const { linesThrough, readScript } = require('./player');
const { BrowserSession, readLocations, kRoadQuery, kRoot } = require('./session');

const kSampleMs = 5000;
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

// The stretches of the road whose frames are measured: from the milestone `from` (reached
// first) through `through`.
const kPlaces = [
  { place: 'field', from: 'field', through: 'dust-game', scene: 'FieldScene',
    lines: 'the field until the dust game' },
  { place: 'dust game', from: 'dust-game', through: 'tally', scene: 'MainGameScene',
    lines: 'its nine throws' },
  { place: 'battle', from: 'battle', through: 'germ-beaten', scene: 'GameScene',
    lines: 'the five throws at the germ' },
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
    for (const { place, from, through, scene, lines } of kPlaces) {
      await playThrough(from);
      const inScene = await page.scene();
      if (inScene !== scene) throw new Error(`the ${place} is ${inScene}, not ${scene}`);
      await page.evaluate('mofutaTest.frameStats()');
      const started = Date.now();
      await playThrough(through);
      const ms = Date.now() - started;
      costs.push({ place: `${place} (${lines})`, realMs: ms,
                   stats: await page.evaluate('mofutaTest.frameStats()') });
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
  printTable([
    ['where', 'frames', 'step ms a frame', 'draw ms a frame', 'real ms'],
    ['title (as it plays)', title.stats.frames, ms(title.stats.stepMs), ms(title.stats.drawMs),
     kSampleMs],
    ...places.map(({ place, realMs, stats }) =>
      [place, stats.frames, ms(stats.stepMs), ms(stats.drawMs), realMs]),
  ]);
}

main().catch((error) => {
  console.error(error.stack);
  process.exit(1);
});
