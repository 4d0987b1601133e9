'use strict';
// The game's headless scripts (docs/road.txt and the others) played in a stepped page as a
// player's finger would: every `tap`, `drag` and `touch` line becomes the browser's own touch
// events at the design point's place on the page, and the lines between them (waits, the
// phone's turns, the clock) go to mofutaTest.script, which also runs the frames.

const fs = require('fs');

// One frame of the game (60 a second): the step between two moves of a finger.
const kOneFrame = 'wait 0.0167';
const kDefaultDragSeconds = 0.2;
const kTouchType = { began: 'touchStart', moved: 'touchMove', ended: 'touchEnd',
                     cancelled: 'touchCancel' };

function readScript(file) {
  return fs.readFileSync(file, 'utf8').split('\n');
}

// The lines up to and with `milestone NAME`.
function linesThrough(lines, milestone) {
  const end = lines.findIndex((line) => line.trim().split(/\s+/)[0] === 'milestone' &&
                                        line.trim().split(/\s+/)[1] === milestone);
  if (end < 0) throw new Error(`the script has no milestone ${milestone}`);
  return lines.slice(0, end + 1);
}

function wordsOf(line) {
  return line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
}

// A finger down at `from`, moved a step a frame to `to` over `seconds`, and lifted: the
// frames and points of the native runner's `drag`.
async function drag(page, from, to, seconds) {
  const frames = Math.max(1, Math.round(seconds * 60));
  await page.touch('touchStart', from.x, from.y);
  for (let i = 1; i <= frames; ++i) {
    await page.script(kOneFrame);
    const t = i / frames;
    const point = i === frames ? to
                               : { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t };
    await page.touch('touchMove', point.x, point.y);
  }
  await page.touch('touchEnd', to.x, to.y);
}

async function playTouchLine(page, words) {
  const numbers = words.slice(1).map(Number);
  if (words[0] === 'tap') {
    await page.touch('touchStart', numbers[0], numbers[1]);
    await page.touch('touchEnd', numbers[0], numbers[1]);
  } else if (words[0] === 'drag') {
    await drag(page, { x: numbers[0], y: numbers[1] }, { x: numbers[2], y: numbers[3] },
               words.length > 5 ? numbers[4] : kDefaultDragSeconds);
  } else {
    await page.touch(kTouchType[words[1]], Number(words[2]), Number(words[3]));
  }
}

// Plays `lines` in `page` (a stepped page), the touches real.
async function playWithRealTouches(page, lines) {
  let scripted = [];
  for (const line of lines) {
    const words = wordsOf(line);
    if (!['tap', 'drag', 'touch'].includes(words[0])) {
      scripted.push(line);
      continue;
    }
    if (scripted.length > 0) await page.script(scripted.join('\n'));
    scripted = [];
    await playTouchLine(page, words);
  }
  if (scripted.length > 0) await page.script(scripted.join('\n'));
}

module.exports = { readScript, linesThrough, playWithRealTouches };
