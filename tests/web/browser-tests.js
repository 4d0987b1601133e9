#!/usr/bin/env node
'use strict';
// The browser build's tests: the site served by the local game server, played in a real
// headless Chromium with real touch events, and compared with the native game's headless run.
//
//   node tests/web/browser-tests.js --list                      the cases, one a line
//   node tests/web/browser-tests.js [--site DIR] [--build DIR] CASE
//
// Exit status 0 when the case passes, 1 when it fails (the message says why). Each run has a
// profile, a server and ports of its own, so cases may run side by side.
// MOFUTA_WEB_SHOTS=DIR keeps the page's last frame of each case as DIR/CASE.png.

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { decodePng, distinctColours } = require('./png');
const { siteFiles, workerState, cachedFiles, waitUntilTheSiteIsKept } = require('./offline');
const { runNative } = require('./native');
const { readScript, linesThrough, playWithRealTouches } = require('./player');
const { BrowserSession, readLocations, kRoadQuery, kRoot } = require('./session');
const { withDeadline, pollUntil } = require('./wait');
const { PageError } = require('./page');

const kDefaultTimeoutS = 120;
// Each real touch waits for the page to take it, and each finger's step for a frame: on this
// machine, alone, the road to the field takes 15 s so; eight cases side by side on a loaded
// machine, 80 s.
const kRealTouchesTimeoutS = 240;
const kMaxBytesBeforeTitle = 8 * 1024 * 1024;
// A drawn title has thousands of colours; a blank, a one-colour or a loading screen a handful.
const kMinTitleColours = 64;
const kSteppedQuery = `${kRoadQuery}&stepped=1`;

const kRoad = readScript(path.join(kRoot, 'docs', 'road.txt'));
// The title, the opening story and the bonus visit: the field after ten minutes away.
const kToTheField = linesThrough(kRoad, 'field');
// On into the first dust game...
const kToTheDustGame = linesThrough(kRoad, 'dust-game');
// ... its nine throws and the tally, and back on the field, which saves the coins.
const kToTheFirstPrize = linesThrough(kRoad, 'first-prize');

class CheckFailed extends Error {}

function check(condition, message) {
  if (!condition) throw new CheckFailed(message);
}

// The save data inside settings.json's text: {"savedata": "<the save as JSON text>"}.
function savedGame(settingsText) {
  check(typeof settingsText === 'string', `no settings.json: ${settingsText}`);
  return JSON.parse(JSON.parse(settingsText).savedata);
}

// Fails showing where two texts part: the offset and the text around it in each.
function checkSameText(expectedName, expected, actualName, actual, { whole = false } = {}) {
  if (expected === actual) return;
  const a = String(expected);
  const b = String(actual);
  let at = 0;
  while (at < a.length && at < b.length && a[at] === b[at]) ++at;
  const around = (text) => text.slice(Math.max(0, at - 60), at + 60).replace(/\n/g, '\\n');
  let message = `${actualName} differs from ${expectedName} at offset ${at} ` +
                `(lengths ${a.length} and ${b.length}):\n` +
                `  ${expectedName}: ...${around(a)}...\n  ${actualName}: ...${around(b)}...`;
  if (whole) message += `\n--- ${expectedName}:\n${a}\n--- ${actualName}:\n${b}`;
  throw new CheckFailed(message);
}

async function checkScene(page, expected) {
  const scene = await page.scene();
  check(scene === expected, `the scene is ${scene}, not ${expected}`);
}

async function nativeSave(session, lines) {
  const run = await runNative(session.build, lines.join('\n'), kRoadQuery);
  check(run.status === 0 && run.saveText !== null,
        `the native run ended with ${run.status} and no save:\n${run.output}`);
  return run.saveText;
}

// Back on the field after a dust game's throws: the coins rose from the save `before` it, and
// the save is the native run's of `nativeLines`, byte for byte (the same coins, pieces and
// field).
async function checkTheThrowsPaidAsNatively(session, record, before, nativeLines) {
  await checkScene(session.page, 'FieldScene');
  const afterText = await session.page.saveText();
  const after = savedGame(afterText);
  record('coins before and after the dust game', `${before.syscoinNum} ${after.syscoinNum}`);
  check(Number(after.syscoinNum) > Number(before.syscoinNum),
        `the coins did not rise: ${before.syscoinNum} before, ${after.syscoinNum} after`);
  checkSameText('the native run\'s save', await nativeSave(session, nativeLines),
                'the page\'s', afterText);
}

// The shared first steps: the stepped page opened, the road played to the field.
async function playToTheField(session, query = kSteppedQuery, url = session.pageUrl(query)) {
  await session.page.open(url);
  await playWithRealTouches(session.page, kToTheField);
  await checkScene(session.page, 'FieldScene');
}

// The game goes on: a second of game time runs its 60 frames.
async function checkFramesAdvance(page) {
  const before = await page.frames();
  await page.script('wait 1');
  const after = await page.frames();
  check(after - before === 60, `a second ran ${after - before} frames, not 60`);
}

// Takes screenshots until one shows a drawn frame; answers its number of colours.
async function waitForADrawnFrame(page, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const colours = distinctColours(await page.screenshot());
    if (colours >= kMinTitleColours || Date.now() > deadline) return colours;
  }
}

async function pageReachesTheTitle(session, record) {
  const { page } = session;
  await page.open(session.pageUrl(kRoadQuery));
  await page.waitForTheTitle();
  const colours = await waitForADrawnFrame(page);
  record('distinct colours on the title', colours);
  check(colours >= kMinTitleColours, `the title looks blank: ${colours} colours`);
  const { titleMs, bytesBeforeTitle, bytesInAll } = await page.titleFigures();
  record('ms from navigation to the title frame', Math.round(titleMs));
  record('bytes before the title frame', bytesBeforeTitle);
  record('bytes in all', bytesInAll);
  check(bytesBeforeTitle <= kMaxBytesBeforeTitle,
        `${bytesBeforeTitle} bytes before the title, over ${kMaxBytesBeforeTitle}`);
  await checkScene(page, 'TopScene');
}

async function tapsThroughTheStoryToTheField(session) {
  await playToTheField(session);
}

async function aFlickThrowsAPieceAndItsCoinsAreSaved(session, record) {
  const { page } = session;
  await playToTheField(session);
  const before = savedGame(await page.saveText());
  await playWithRealTouches(page, kToTheDustGame.slice(kToTheField.length));
  await checkScene(page, 'MainGameScene');
  await playWithRealTouches(page, kToTheFirstPrize.slice(kToTheDustGame.length));
  await checkTheThrowsPaidAsNatively(session, record, before, kToTheFirstPrize);
}

// The road's lines without its turns of the phone (the headless gyro and the arrow keys): on
// a page whose phone turns, the phone's orientation turns the ring.
function withoutTurns(lines) {
  return lines.filter((line) => !/^\s*(gyro|turn)\b/.test(line));
}

function degrees(radians) {
  return radians * 180 / Math.PI;
}

// How far apart two directions are, in degrees (0..180).
function apart(a, b) {
  const d = Math.abs(a - b) % 360;
  return d > 180 ? 360 - d : d;
}

async function headingDegrees(page) {
  return degrees(await page.evaluate('mofutaTest.heading()'));
}

// The dust game's ring is laid out from the first heading, the phone turned to 340 degrees;
// the can's box stands 0.55 rad left of it (where the road turns with the keys), which the
// game brings into one turn by taking 6.28 off: 11.7 degrees, across north (the browser gives
// orientations to a tenth of a degree).
const kFirstAlpha = 340;
const kCanBoxAlpha = Math.round(degrees(kFirstAlpha * Math.PI / 180 + 0.55 - 6.28) * 10) / 10;
// The frames watched while the ring turns there, and how near the end they must come.
const kTurnFrames = 30;
const kHeadingToleranceDegrees = 0.01;

async function onThePageTheRoadToTheDustGame(page) {
  await playWithRealTouches(page, withoutTurns(kToTheDustGame.slice(kToTheField.length)));
  await checkScene(page, 'MainGameScene');
}

async function theTurnedPhoneTurnsTheRingAcrossNorthAndAFlickScores(session, record) {
  const { page } = session;
  await page.allowSensors(session.server.origin, true);
  await page.turnThePhoneTo(kFirstAlpha);
  await playToTheField(session);
  const source = await page.evaluate('mofutaTest.headingSource()');
  record('the heading\'s source', source);
  check(source === 'absolute' || source === 'relative',
        `the page reads no orientation: the heading's source is ${source}`);
  const before = savedGame(await page.saveText());
  await onThePageTheRoadToTheDustGame(page);
  const first = await headingDegrees(page);
  check(apart(first, kFirstAlpha) < kHeadingToleranceDegrees,
        `the dust game started facing ${first} degrees, not the phone's ${kFirstAlpha}`);

  await page.turnThePhoneTo(kCanBoxAlpha);
  await page.waitUntil(`Math.abs(mofutaPage.lastOrientation.alpha - ${kCanBoxAlpha}) < 0.01`,
                       'the page to read the turned phone');
  const path = [];
  for (let frame = 0; frame < kTurnFrames; ++frame) {
    await page.script('wait 0.0167');
    path.push(await headingDegrees(page));
  }
  record('the heading frame by frame', path.map((h) => h.toFixed(2)).join(' '));
  // The short way: every frame on the 31.7 degree arc through north, never round the back.
  const arc = apart(kFirstAlpha, kCanBoxAlpha);
  for (const heading of path) {
    check(apart(heading, kFirstAlpha) + apart(heading, kCanBoxAlpha) < arc + 1e-3,
          `the ring turned the long way round: ${heading} degrees on the way`);
  }
  check(path.some((h) => h > 180) && path.some((h) => h < 180), 'the heading never crossed north');
  check(apart(path[path.length - 1], kCanBoxAlpha) < kHeadingToleranceDegrees,
        `the ring stopped at ${path[path.length - 1]} degrees, not ${kCanBoxAlpha}`);

  // The flick into the can's box; the back key takes the game to the field, which saves.
  const throwAndBack = ['drag 300 300 300 420 0.1', 'wait 1.5', 'key back', 'wait 2'];
  await playWithRealTouches(page, throwAndBack);
  // The same throw natively, the ring turned to the can with the keys.
  await checkTheThrowsPaidAsNatively(session, record, before,
                                     [...kToTheDustGame, 'wait 0.5', ...throwAndBack]);
}

// A browser that asks the player before it gives the orientation (iOS), answering `answer`;
// it counts the questions in window.orientationQuestions.
async function aBrowserThatAsks(page, answer) {
  await page.session.send('Page.addScriptToEvaluateOnNewDocument', { source: `
    window.orientationQuestions = 0;
    DeviceOrientationEvent.requestPermission = () => {
      ++window.orientationQuestions;
      return Promise.resolve(${JSON.stringify(answer)});
    };` });
}

// The phone's sensor is there but refused (`refuse` sets the refusal up): the arrow keys turn
// the ring, a frame's worth of the keys' rate each frame.
async function theKeysTurnTheRingOnceTheOrientationIsRefused(session, record, refuse) {
  const { page } = session;
  const kHeldFrames = 12;
  const kRadiansPerFrame = 1.5 / 60;
  await page.turnThePhoneTo(100);
  await refuse(page, session.server.origin);
  await playToTheField(session);
  await onThePageTheRoadToTheDustGame(page);
  const source = await page.evaluate('mofutaTest.headingSource()');
  check(source === 'keys', `the refused orientation still turns the ring: ${source}`);
  const before = await page.evaluate('mofutaTest.heading()');
  await page.arrowKey('ArrowLeft', true);
  await page.script(`wait ${kHeldFrames / 60}`);
  await page.arrowKey('ArrowLeft', false);
  await page.script('wait 0.1');
  const turned = await page.evaluate('mofutaTest.heading()') - before;
  record('radians turned by the held key', turned.toFixed(4));
  check(Math.abs(turned - kHeldFrames * kRadiansPerFrame) <= kRadiansPerFrame,
        `the left arrow held ${kHeldFrames} frames turned ${turned} rad`);
}

// The browser refuses the page its sensors.
function aRefusedOrientationLeavesTheKeys(session, record) {
  return theKeysTurnTheRingOnceTheOrientationIsRefused(session, record, (page, origin) =>
    page.allowSensors(origin, false));
}

// The sensors are there, but the player says no when asked.
function anOrientationRefusedWhenAskedLeavesTheKeys(session, record) {
  return theKeysTurnTheRingOnceTheOrientationIsRefused(session, record, async (page, origin) => {
    await page.allowSensors(origin, true);
    await aBrowserThatAsks(page, 'denied');
  });
}

// A browser that asks is asked once, at the first touch (it answers only within one), and
// its orientation then turns the ring.
async function theBrowserIsAskedForTheOrientationAtTheFirstTouch(session) {
  const { page } = session;
  await page.allowSensors(session.server.origin, true);
  await page.turnThePhoneTo(100);
  await aBrowserThatAsks(page, 'granted');
  await page.open(session.pageUrl(kSteppedQuery));
  const untouched = await page.evaluate('[mofutaPage.orientation, window.orientationQuestions, ' +
                                        'mofutaTest.headingSource()].join()');
  check(untouched === 'asking,0,keys', `before any touch: ${untouched}`);
  await playWithRealTouches(page, kRoad.slice(0, kRoad.findIndex((l) => /^tap /.test(l)) + 1));
  await page.waitUntil("mofutaTest.headingSource() !== 'keys'", 'the orientation to arrive');
  const touched = await page.evaluate('[mofutaPage.orientation, window.orientationQuestions, ' +
                                      'mofutaPage.lastOrientation.alpha].join()');
  check(touched === 'listening,1,100', `after the first touch: ${touched}`);
}

// The browser's back is the game's back key: from the field to the title, and from the title
// out of the game to the page before it.
async function historyBackIsTheGamesBackKey(session) {
  const { page } = session;
  await page.session.send('Page.navigate', { url: 'about:blank' });
  await playToTheField(session);
  const gameAddress = await page.currentAddress();
  await page.historyBack();
  await page.waitUntil('mofutaPage.backsTaken === 1', 'the page to take the back');
  await page.script('wait 2');
  await checkScene(page, 'TopScene');
  const stillThere = await page.currentAddress();
  check(stillThere === gameAddress, `the back from the field left the game for ${stillThere}`);
  await page.historyBack();
  await pollUntil(async () => (await page.currentAddress()) === 'about:blank',
                  'the tab to leave the game', 30000).catch(async () => {
    throw new CheckFailed(`the back from the title stayed at ${await page.currentAddress()}`);
  });
}

async function aReloadFindsTheSameSave(session) {
  const { page } = session;
  await playToTheField(session);
  await page.persisted();
  const before = await page.saveText();
  check(before !== null, 'no save after the story');
  await page.reload();
  checkSameText('the save before the reload', before, 'the save after it', await page.saveText());
}

async function theHiddenPageWritesTheSave(session) {
  const { page } = session;
  await playToTheField(session);
  // Five seconds on the field that no save has seen: the field's new visitor.
  await page.script('wait 5');
  const lastWritten = await page.saveText();
  await page.setHidden(true);
  await page.persisted();
  const hidden = await page.saveText();
  check(hidden !== lastWritten, 'hiding the page did not write the save');
  const native = await nativeSave(session, [...kToTheField, 'wait 5', 'background']);
  checkSameText('the native run sent to the background', native, 'the hidden page', hidden);
  await page.setHidden(false);
  await page.reload();
  checkSameText('the save of the hidden page', hidden, 'the save after the reload',
                await page.saveText());
}

// The page comes from http://localhost:PORT and talks to http://127.0.0.1:PORT/: another
// origin to the browser, so that every answer must let it read.
async function theServerAnswersThePage(session) {
  const { page, server } = session;
  const pageOrigin = server.origin.replace('127.0.0.1', 'localhost');
  const query = `${kSteppedQuery}&server=${encodeURIComponent(server.baseUrl)}`;
  await playToTheField(session, query, session.pageUrl(query, pageOrigin));
  const expected = ['POST /zabbo/get_app_id.php', 'POST /zabbo/version_check.php?pg=a',
                    'POST /zabbo/deco_get.php', 'GET /zabbo/deco/field_bg01.png',
                    'GET /zabbo/deco/center_img01.png', 'GET /zabbo/deco/snow_pattern01.png'];
  const arrived = () => server.requests().map((r) => `${r.method} ${r.target}`);
  // The pictures are asked for once the decoration's reply is in, a frame or more later.
  await pollUntil(async () => {
    await page.script('wait 0.1');
    return expected.every((request) => arrived().includes(request));
  }, 'the game\'s requests', 30000).catch(() => {
    throw new CheckFailed(`the server saw only:\n${arrived().join('\n')}`);
  });
  for (const request of server.requests()) {
    const line = `${request.method} ${request.target}`;
    check(!expected.includes(line) || request.origin === pageOrigin,
          `${line} came from "${request.origin}", not ${pageOrigin}`);
  }
  // The review button opened the server's review page in a tab of its own.
  const review = `${server.baseUrl}zabbo/revue_page.php?pg=a&lang=jpn`;
  check(page.openedAddresses.includes(review),
        `the page opened ${JSON.stringify(page.openedAddresses)}, not ${review}`);
  const toTheServer = page.downloads().filter((d) => d.url.startsWith(server.baseUrl));
  check(toTheServer.length >= expected.length,
        `the browser made ${toTheServer.length} requests to the server`);
  for (const download of toTheServer) {
    check(download.status === 200 && !download.failure,
          `${download.method} ${download.url}: status ${download.status} ${download.failure || ''}`);
  }
  await checkFramesAdvance(page);
}

async function offlineTheGameGoesOn(session) {
  const { page } = session;
  // A server that was there and is gone: its port refuses every request.
  const gone = await session.startServer();
  const url = gone.baseUrl;
  await gone.stop();
  await playToTheField(session, `${kSteppedQuery}&server=${encodeURIComponent(url)}`);
  const tried = page.downloads().filter((d) => d.url.startsWith(url));
  check(tried.length > 0 && tried.every((d) => d.failure),
        `the requests to the stopped server: ${JSON.stringify(tried)}`);
  await checkFramesAdvance(page);
}

// The browser refuses to keep a copy (a full quota, a private window): the page says so, the
// next save fails as a full disk fails it, and the save after the browser keeps again lasts.
async function aRefusedCopyIsSaidAndTriedAgain(session) {
  const { page } = session;
  await page.open(session.pageUrl(kSteppedQuery));
  await page.script(kToTheField.join('\n'));
  await checkScene(page, 'FieldScene');
  await page.persisted();
  await page.evaluate(`(() => {
    const fs = Module.FS;
    window.keptSyncfs = fs.syncfs;
    fs.syncfs = (populate, done) => done(new Error('QuotaExceededError'));
  })()`);
  // Each trip to the background saves.
  await page.script('wait 1\nbackground\nforeground\nwait 1\nbackground\nforeground\nwait 1');
  const said = page.recentConsole();
  check(said.includes('the browser did not keep the save (QuotaExceededError)'),
        `the refusal was not said:\n${said}`);
  check(/could not be saved to \/data\/settings.json \(the browser did not keep it: QuotaExceededError\); it will try again/.test(said),
        `the save after the refusal did not fail:\n${said}`);
  await page.evaluate('Module.FS.syncfs = window.keptSyncfs');
  // The first save after it still hears of the refusal before; its copy lasts, and the save
  // after that succeeds.
  await page.script('wait 1\nbackground\nforeground');
  await page.persisted();
  const mark = '--- the browser keeps the copies again ---';
  await page.evaluate(`console.log('${mark}')`);
  await page.script('wait 1\nbackground');
  await page.persisted();
  const afterMark = page.recentConsole().split(mark);
  check(afterMark.length === 2 && !afterMark[1].includes('could not be saved'),
        `the save after the browser kept again failed:\n${page.recentConsole()}`);
  const last = await page.saveText();
  await page.reload();
  checkSameText('the last save', last, 'the save after the reload', await page.saveText());
}

// Whether the "turn your phone upright" notice covers the page.
function uprightNoticeShows(page) {
  return page.evaluate(`getComputedStyle(document.getElementById('upright')).display !== 'none'`);
}

// A phone held sideways is asked to turn upright, in the page's language; held upright, or a
// desktop's wide window, shows the game.
async function aPhoneHeldSidewaysIsAskedToTurnUpright(session) {
  const { page } = session;
  await page.open(session.pageUrl(kSteppedQuery));
  const screens = [
    { what: 'a phone upright', phone: true, width: 390, height: 844, shows: false,
      orientation: { type: 'portraitPrimary', angle: 0 } },
    { what: 'a phone sideways', phone: true, width: 844, height: 390, shows: true,
      orientation: { type: 'landscapePrimary', angle: 90 } },
    { what: 'a desktop\'s wide window', phone: false, width: 1200, height: 700, shows: false,
      orientation: { type: 'landscapePrimary', angle: 0 } },
  ];
  for (const { what, phone, width, height, orientation, shows } of screens) {
    await page.session.send('Emulation.setTouchEmulationEnabled',
                            { enabled: phone, maxTouchPoints: phone ? 5 : 1 });
    await page.session.send('Emulation.setDeviceMetricsOverride',
                            { width, height, deviceScaleFactor: 2, mobile: phone,
                              screenOrientation: orientation });
    await pollUntil(async () => await uprightNoticeShows(page) === shows,
                    `the notice ${shows ? 'shown' : 'hidden'} on ${what}`, 10000);
  }
  const text = await page.evaluate(`document.getElementById('upright-message').textContent`);
  check(text === 'スマートフォンを縦にしてください', `the notice says "${text}"`);
}

// A notch and a home bar: the game's canvas keeps inside the safe area between them.
async function theGameKeepsClearOfTheNotch(session) {
  const { page } = session;
  await page.session.send('Emulation.setDeviceMetricsOverride',
                          { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  await page.session.send('Emulation.setSafeAreaInsetsOverride',
                          { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
  await page.open(session.pageUrl(kSteppedQuery));
  await page.script('wait 0.5');
  const box = JSON.parse(await page.evaluate(`(() => {
    const r = Module.canvas.getBoundingClientRect();
    return JSON.stringify({top: r.top, height: r.height, width: r.width,
                           pixels: [Module.canvas.width, Module.canvas.height]});
  })()`));
  check(box.top === 47 && box.height === 844 - 47 - 34 && box.width === 390,
        `the canvas lies at ${JSON.stringify(box)}`);
  check(box.pixels[0] === 390 * 3 && box.pixels[1] === (844 - 47 - 34) * 3,
        `the canvas has ${box.pixels} pixels, not the safe area's at 3 a CSS pixel`);
}

// The page again as a new player's: its stored save deleted, then reloaded.
async function startAfresh(page) {
  await page.evaluate(`new Promise((resolve, reject) => {
    for (const name of Module.FS.readdir('/data')) {
      const path = '/data/' + name;
      if (name !== '.' && name !== '..' && Module.FS.isFile(Module.FS.stat(path).mode)) {
        Module.FS.unlink(path);
      }
    }
    Module.FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  })`);
  await page.reload();
}

// Without an area in the address the phone's position names it, from the page's table of
// places; a place the page does not know, or a refusal, is the location error.
async function thePhonesPositionNamesTheArea(session) {
  const places = [
    { what: 'by Shibuya station', latitude: 35.6580, longitude: 139.7016, area: '渋谷区' },
    { what: 'by Shinjuku station', latitude: 35.6896, longitude: 139.7006, area: '新宿区' },
    { what: 'in Osaka', latitude: 34.6937, longitude: 135.5023, area: null },
    { what: 'refused', refused: true, area: null },
  ];
  const { page, browser } = session;
  const origin = session.server.origin;
  for (const place of places) {
    await browser.session.send('Browser.resetPermissions');
    if (!place.refused) {
      await browser.session.send('Browser.grantPermissions',
                                 { origin, permissions: ['geolocation', 'sensors'] });
      await page.session.send('Emulation.setGeolocationOverride',
                              { latitude: place.latitude, longitude: place.longitude,
                                accuracy: 30 });
    } else {
      await browser.session.send('Browser.setPermission',
                                 { origin, permission: { name: 'geolocation' },
                                   setting: 'denied' });
    }
    // A fresh save each time: the player's first start.
    await page.open(`${origin}/index.html?lang=ja&seed=7&start=1767225600&stepped=1`);
    await startAfresh(page);
    // Start, past the review prize.
    await page.script('wait 1\ntap 313 645\nwait 2');
    await pollUntil(async () => {
      await page.script('wait 0.5\nbackground\nforeground');
      const saved = await page.saveText();
      const areas = saved ? savedGame(saved).stageList : '';
      return place.area ? areas.includes(place.area) : (await page.scene()) === 'FieldScene';
    }, `the field ${place.what}`, 30000);
    const stages = JSON.parse(savedGame(await page.saveText()).stageList);
    const names = stages.map((stage) => stage.areaName);
    check(JSON.stringify(names) === JSON.stringify(place.area ? [place.area] : []),
          `${place.what}: the field's areas are ${JSON.stringify(names)}`);
  }
}

// Two screenshots of the page with no game frame between them: equal unless something behind
// the canvas moved.
async function pictureMovesBehindTheGame(page) {
  // The frame the script ended on, drawn.
  await new Promise((resolve) => setTimeout(resolve, 300));
  const first = await page.screenshot();
  await new Promise((resolve) => setTimeout(resolve, 600));
  const second = await page.screenshot();
  return !first.equals(second);
}

// The dust game shows the camera's moving picture behind it; leaving it stops the camera; a
// refused camera leaves the painted street, which stands still while no frame runs.
async function theCameraShowsBehindTheDustGame(session) {
  const { page } = session;
  await page.open(session.pageUrl(kSteppedQuery));
  await page.script(kToTheDustGame.join('\n'));
  await checkScene(page, 'MainGameScene');
  await page.waitUntil('mofutaPage.cameraShowing === true', 'the camera behind the dust game');
  check(await pictureMovesBehindTheGame(page), 'the camera\'s picture does not move behind the game');
  const tracks = `(document.getElementById('camera').srcObject?.getVideoTracks() ?? [])
                    .filter((track) => track.readyState === 'live').length`;
  check(await page.evaluate(tracks) === 1, 'no live camera track while playing');
  // Back to the field: the camera stops.
  await page.script(kToTheFirstPrize.slice(kToTheDustGame.length).join('\n'));
  await checkScene(page, 'FieldScene');
  check(await page.evaluate('mofutaPage.cameraShowing') === false, 'the camera still shows');
  check(await page.evaluate(tracks) === 0, 'the camera still runs on the field');

  // The player refuses the camera (Chromium's fake prompt would allow it).
  await startAfresh(page);
  await page.evaluate(`navigator.mediaDevices.getUserMedia = () =>
    Promise.reject(new DOMException('Permission denied', 'NotAllowedError'))`);
  await page.script(kToTheDustGame.join('\n'));
  await checkScene(page, 'MainGameScene');
  await page.waitUntil('mofutaPage.cameraShowing === false', 'the refusal taken');
  check(!(await pictureMovesBehindTheGame(page)), 'the painted street moves with no frame run');
}

// While the game is in view the screen stays awake; hidden, the lock is given back; shown
// again, it is asked for again.
async function theScreenStaysAwakeWhilePlaying(session) {
  const { page, browser } = session;
  await browser.session.send('Browser.grantPermissions', { permissions: ['wakeLockScreen'] });
  await page.open(session.pageUrl(kSteppedQuery));
  const awake = () => page.evaluate('mofutaPage.screenAwake === true');
  await pollUntil(awake, 'the screen held awake', 10000);
  await page.setHidden(true);
  await pollUntil(async () => !(await awake()), 'the lock given back while hidden', 10000);
  await page.setHidden(false);
  await pollUntil(awake, 'the screen held awake again', 10000);
}

// A request to a server that is gone fails as soon as it is refused, well within this.
const kLongestOfflineFailureS = 5;

// One visit online, then the server gone: the page starts from the service worker's copy and
// plays to the field, and the game server's requests, never answered from the copy, fail.
async function playsOfflineAfterOneVisit(session) {
  const { page, server } = session;
  const query = `${kSteppedQuery}&server=${encodeURIComponent(server.baseUrl)}`;
  await page.open(session.pageUrl(query));
  await waitUntilTheSiteIsKept(page, siteFiles(session.site));
  await server.stop();
  await page.reload();
  await playWithRealTouches(page, kToTheField);
  await checkScene(page, 'FieldScene');
  const fromTheSite = page.downloads().filter((d) => !d.url.includes('/zabbo/'));
  check(fromTheSite.length > 0 && fromTheSite.every((d) => d.fromServiceWorker && d.status === 200),
        `the site's files offline: ${JSON.stringify(fromTheSite)}`);
  const toTheServer = page.downloads().filter((d) => d.url.includes('/zabbo/'));
  check(toTheServer.length > 0 &&
        toTheServer.every((d) => d.failure && !d.fromServiceWorker &&
                                 d.failedAt - d.sentAt < kLongestOfflineFailureS),
        `the game server's requests offline: ${JSON.stringify(toTheServer)}`);
  await checkFramesAdvance(page);
}

const kIconSizes = ['192x192', '512x512'];

// What the browser itself asks of an app for the home screen, in each of the page's languages:
// no installability error, a manifest without errors in the page's language, and its icons
// PNG files of the sizes they declare, a maskable one opaque to its corners.
async function passesTheInstallabilityCheck(session) {
  const { page } = session;
  for (const lang of ['ja', 'en']) {
    await page.open(session.pageUrl(`lang=${lang}&rest=hold`));
    await waitUntilTheSiteIsKept(page, siteFiles(session.site));
    const { url, errors, data } = await page.session.send('Page.getAppManifest');
    check(url.endsWith(`/manifest-${lang}.webmanifest`) && errors.length === 0,
          `${lang}: the manifest ${url}: ${JSON.stringify(errors)}`);
    const { installabilityErrors } = await page.session.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0,
          `${lang}: installability errors ${JSON.stringify(installabilityErrors)}`);
    const manifest = JSON.parse(data);
    check(manifest.lang === lang && manifest.display === 'standalone' &&
          manifest.orientation === 'portrait', `${lang}: the manifest says ${data}`);
    const sizes = manifest.icons.map((icon) => icon.sizes);
    check(kIconSizes.every((size) => sizes.includes(size)), `${lang}: icons of ${sizes}`);
    check(manifest.icons.some((icon) => icon.purpose === 'maskable'), `${lang}: no maskable icon`);
    for (const icon of manifest.icons) {
      const png = decodePng(fs.readFileSync(path.join(session.site, icon.src)));
      check(`${png.width}x${png.height}` === icon.sizes,
            `${icon.src} is ${png.width}x${png.height}, not ${icon.sizes}`);
      if (icon.purpose !== 'maskable') continue;
      // A mask may leave any part of the square: a see-through corner would show black.
      const corners = [0, png.width - 1, (png.height - 1) * png.width, png.height * png.width - 1];
      check(png.channels !== 4 || corners.every((at) => png.pixels[at * 4 + 3] === 255),
            `${icon.src}: a see-through corner`);
    }
  }
}

// The text of a site file as the page gets it now.
const servedText = (page, file) => page.evaluate(`fetch('${file}').then((r) => r.text())`);

// A changed file makes a new version: fetched while the game plays on the old files, and
// taken at the next start, which drops the old copy.
async function aNewVersionIsTakenOnTheNextStart(session) {
  const { page } = session;
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'mofuta-site-'));
  try {
    fs.cpSync(session.site, site, { recursive: true });
    const server = await session.startServer(['--web-root', site]);
    const url = session.pageUrl('lang=ja&rest=hold', server.origin);
    await page.open(url);
    const oldCache = await waitUntilTheSiteIsKept(page, siteFiles(site));
    const oldText = await servedText(page, 'shell.css');
    fs.appendFileSync(path.join(site, 'shell.css'), '\n/* the next version */\n');
    execFileSync('python3', [path.join(kRoot, 'tools', 'web', 'write-service-worker.py'),
                             path.join(kRoot, 'src', 'host', 'web', 'page', 'service-worker.js'),
                             site, 'next'], { stdio: 'ignore' });
    // The start after the change finds the new version and fetches it; it plays on the old.
    await page.reload();
    let state = null;
    await pollUntil(async () => {
      state = await workerState(page);
      return state.waiting === 'installed';
    }, 'the new version to be fetched').catch((error) => {
      throw new CheckFailed(`${error.message}: ${JSON.stringify(state)}`);
    });
    check(await servedText(page, 'shell.css') === oldText,
          'the running game was given a file of the new version');
    // The next start: the new version takes over and loads the page again.
    const loaded = page.session.waitForEvent('Page.loadEventFired');
    await page.session.send('Page.reload');
    await loaded;
    await pollUntil(() => page.evaluate(
        "window.mofutaPage?.state === 'running' && navigator.serviceWorker.controller !== null")
        .catch(() => false), 'the page to run under the new version');
    // The old copy is dropped as the new version becomes active, soon after the start.
    const onlyTheNewCopy = () => state.active === 'activated' && state.waiting === null &&
        state.caches.length === 1 && state.caches[0].startsWith('mofuta-next-');
    await pollUntil(async () => {
      state = await workerState(page);
      return onlyTheNewCopy();
    }, 'the old version to be dropped', 30000).catch((error) => {
      throw new CheckFailed(`${error.message}: ${JSON.stringify(state)} (the old cache was ${
        oldCache})`);
    });
    const kept = await cachedFiles(page, state.caches[0]);
    check(JSON.stringify(kept) === JSON.stringify(siteFiles(site)),
          `the new copy holds ${JSON.stringify(kept)}`);
    check(await servedText(page, 'shell.css') ===
          fs.readFileSync(path.join(site, 'shell.css'), 'utf8'),
          'the next start was not given the new shell.css');
  } finally {
    fs.rmSync(site, { recursive: true, force: true });
  }
}

async function theRoadEndsInTheSameSave(session) {
  const { page } = session;
  await page.open(session.pageUrl(kSteppedQuery));
  await page.script(kRoad.join('\n'));
  const native = await nativeSave(session, kRoad);
  checkSameText('the native settings.json', native, 'the page\'s saveText()',
                await page.saveText(), { whole: true });
}

const kCases = [
  { name: 'PageReachesTheTitle', run: pageReachesTheTitle },
  { name: 'TapsThroughTheStoryToTheField', run: tapsThroughTheStoryToTheField,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'AFlickThrowsAPieceAndItsCoinsAreSaved', run: aFlickThrowsAPieceAndItsCoinsAreSaved,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'AReloadFindsTheSameSave', run: aReloadFindsTheSameSave,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'TheHiddenPageWritesTheSave', run: theHiddenPageWritesTheSave,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'TheServerAnswersThePage', run: theServerAnswersThePage,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'OfflineTheGameGoesOn', run: offlineTheGameGoesOn, timeoutS: kRealTouchesTimeoutS },
  { name: 'TheTurnedPhoneTurnsTheRingAcrossNorthAndAFlickScores',
    run: theTurnedPhoneTurnsTheRingAcrossNorthAndAFlickScores, timeoutS: kRealTouchesTimeoutS },
  { name: 'ARefusedOrientationLeavesTheKeys', run: aRefusedOrientationLeavesTheKeys,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'AnOrientationRefusedWhenAskedLeavesTheKeys',
    run: anOrientationRefusedWhenAskedLeavesTheKeys, timeoutS: kRealTouchesTimeoutS },
  { name: 'TheBrowserIsAskedForTheOrientationAtTheFirstTouch',
    run: theBrowserIsAskedForTheOrientationAtTheFirstTouch },
  { name: 'HistoryBackIsTheGamesBackKey', run: historyBackIsTheGamesBackKey,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'TheRoadEndsInTheSameSave', run: theRoadEndsInTheSameSave, timeoutS: 280 },
  { name: 'ARefusedCopyIsSaidAndTriedAgain', run: aRefusedCopyIsSaidAndTriedAgain },
  { name: 'APhoneHeldSidewaysIsAskedToTurnUpright', run: aPhoneHeldSidewaysIsAskedToTurnUpright },
  { name: 'TheScreenStaysAwakeWhilePlaying', run: theScreenStaysAwakeWhilePlaying },
  { name: 'TheGameKeepsClearOfTheNotch', run: theGameKeepsClearOfTheNotch },
  { name: 'TheCameraShowsBehindTheDustGame', run: theCameraShowsBehindTheDustGame,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'ThePhonesPositionNamesTheArea', run: thePhonesPositionNamesTheArea,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'PlaysOfflineAfterOneVisit', run: playsOfflineAfterOneVisit,
    timeoutS: kRealTouchesTimeoutS },
  { name: 'PassesTheInstallabilityCheck', run: passesTheInstallabilityCheck },
  { name: 'ANewVersionIsTakenOnTheNextStart', run: aNewVersionIsTakenOnTheNextStart },
];

async function saveLastFrame(session, name) {
  const dir = process.env.MOFUTA_WEB_SHOTS;
  if (!dir || !session.page) return;
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, `${name}.png`), await session.page.screenshot());
}

async function runCase(testCase, session) {
  const record = (what, value) => console.log(`  ${what}: ${value}`);
  try {
    await session.start();
    await testCase.run(session, record);
  } catch (error) {
    if (session.page) {
      error.message += `\n--- the page printed lately:\n${session.page.recentConsole()}`;
    }
    throw error;
  } finally {
    await saveLastFrame(session, testCase.name).catch((error) =>
      console.error(`no screenshot kept: ${error.message}`));
    await session.close();
  }
}

function main() {
  const locations = readLocations(process.argv.slice(2));
  if (locations.rest[0] === '--list') {
    for (const testCase of kCases) console.log(testCase.name);
    return;
  }
  const testCase = kCases.find((c) => c.name === locations.rest[0]);
  if (!testCase || locations.rest.length !== 1) {
    console.error('usage: browser-tests.js --list | [--site DIR] [--build DIR] CASE');
    process.exit(2);
  }
  const timeoutS = Number(process.env.MOFUTA_WEB_TIMEOUT_S) || testCase.timeoutS ||
                   kDefaultTimeoutS;
  const session = new BrowserSession(locations);
  // Nothing may hang: past the time-out, or when stopped, the run fails and ends its browser
  // and servers first.
  let stopping = false;
  const stop = (why) => {
    stopping = true;
    console.error(`FAIL ${testCase.name}: ${why}`);
    withDeadline(session.close(), 20000, 'the browser and the servers to end')
        .finally(() => process.exit(1));
  };
  const hardStop = setTimeout(() => stop(`timed out after ${timeoutS} s`), timeoutS * 1000);
  for (const signal of ['SIGINT', 'SIGTERM']) process.once(signal, () => stop(`stopped by ${signal}`));
  runCase(testCase, session).then(() => {
    clearTimeout(hardStop);
    console.log(`PASS ${testCase.name}`);
  }, (error) => {
    clearTimeout(hardStop);
    if (stopping) return;  // the case broke off because it was stopped, as said
    // A check or the page says what went wrong; anything else shows where it broke.
    const expected = error instanceof CheckFailed || error instanceof PageError;
    console.error(`FAIL ${testCase.name}: ${expected ? error.message : error.stack}`);
    process.exitCode = 1;
  });
}

main();
