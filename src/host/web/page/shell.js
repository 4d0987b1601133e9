'use strict';
// The page around the game. It turns the address into the game's command line, checks that the
// browser can run the game, downloads the game and its boot assets behind a loading bar, reads
// the player's save from IndexedDB before main runs, loads the rest of the assets once the
// title shows, has the service worker keep the site for playing offline, and says so on the
// page whenever something fails.
// mofuta.js is emscripten's output, not modularised: it takes the `Module` defined here.
(function () {
  const kVersion = document.querySelector('meta[name="mofuta-version"]').content;
  const kBootPackage = 'assets-boot.data';
  const kRestPackage = 'assets-rest.data';
  const kAssetsRoot = '/assets';
  const kDataDir = '/data';
  // A failed download is tried again after 1 s, then 2 s, 4 s, … and at most 30 s.
  const kFirstRetrySeconds = 1;
  const kLongestRetrySeconds = 30;
  const kServiceWorker = 'service-worker.js';
  // How long a start waits for a new version's answer before it starts on the old one, and how
  // many loads of the page in a row may ask it to take over.
  const kLongestTakeOverMs = 5000;
  const kMostTakeOverLoads = 3;
  const kTakeOverKey = 'mofuta-take-over-loads';
  const kLongestArea = 64;  // characters
  // Larger than this is no screen: browsers refuse canvases of that size.
  const kLargestScreenSide = 8192;
  const kLargestSeed = 2n ** 64n - 1n;       // the game reads it as a 64-bit unsigned number
  const kLargestStartTime = 2n ** 63n - 1n;  // seconds since the epoch, a 64-bit signed number

  const page = {state: 'loading', error: '', titleFrameAt: null, restLoaded: false, offline: ''};
  window.mofutaPage = page;

  const MESSAGES = {
    ja: {
      loading: percent => `読み込み中… ${percent}%`,
      retrying: seconds => `ダウンロードできませんでした。${seconds}秒後にもう一度試します…`,
      restRetrying: seconds =>
        `ゲームのデータの残りをダウンロードできませんでした。${seconds}秒後にもう一度試します…`,
      noWasm: 'このブラウザは WebAssembly に対応していないため、ゲームを動かせません。' +
        '新しいブラウザでお試しください。',
      noWebGL: 'このブラウザでは WebGL が使えないため、ゲームを表示できません。' +
        'ブラウザの設定でハードウェアアクセラレーションを有効にしてお試しください。',
      noStorage: 'このブラウザではゲームのデータを保存できないため、ゲームを始められません。' +
        'プライベートブラウズをやめて、通常のウィンドウで開いてください。',
      saveUnread: 'セーブデータを読み込めませんでした。今回のプレイは保存されません。' +
        'ページを再読み込みすると、もう一度読み込みます。',
      stopped: 'エラーのためゲームが止まりました。ページを再読み込みしてください。',
    },
    en: {
      loading: percent => `Loading… ${percent}%`,
      retrying: seconds => `The download failed. Trying again in ${seconds} s…`,
      restRetrying: seconds =>
        `The rest of the game's data could not be downloaded. Trying again in ${seconds} s…`,
      noWasm: 'This browser cannot run WebAssembly, which the game needs. ' +
        'Please try a current browser.',
      noWebGL: 'WebGL is not available in this browser, so the game cannot be shown. ' +
        'Turn on hardware acceleration in the browser\'s settings and try again.',
      noStorage: 'This browser does not let the game store its data, so it cannot start. ' +
        'Private browsing often does not: please open the game in a normal window.',
      saveUnread: 'The save could not be read, so this session will not be saved. ' +
        'Reload the page to read it again.',
      stopped: 'The game stopped because of an error. Please reload the page.',
    },
  };

  // ---- The address: outside input, each parameter checked before it reaches the game ----

  const isWholeNumber = (text, largest) => /^\d{1,20}$/.test(text) && BigInt(text) <= largest;
  const isScreenSize = text => {
    const sides = /^(\d{1,5})x(\d{1,5})$/.exec(text);
    return sides !== null &&
      sides.slice(1).every(side => Number(side) >= 1 && Number(side) <= kLargestScreenSide);
  };
  // The game takes only these two spellings, and the rest must be an address.
  const isHttpUrl = text => {
    if (!/^https?:\/\//.test(text)) return false;
    try {
      new URL(text);
      return true;
    } catch (error) {
      return false;
    }
  };

  // Each parameter the address may carry: the game's option it becomes (none for the page's
  // own) and what it must look like.
  const PARAMETERS = {
    lang: {option: '--lang', valid: text => text === 'ja' || text === 'en'},
    area: {option: '--area', valid: text => text !== '' && [...text].length <= kLongestArea},
    seed: {option: '--seed', valid: text => isWholeNumber(text, kLargestSeed)},
    start: {option: '--start-time', valid: text => isWholeNumber(text, kLargestStartTime)},
    server: {option: '--server', valid: isHttpUrl},
    screen: {option: '--screen', valid: isScreenSize},
    stepped: {option: '--stepped', valid: text => text === '1', flag: true},
    rest: {valid: text => text === 'hold'},  // tests: the rest package is never loaded
  };

  // The parameters that passed their checks, by name; the others are left out with a warning.
  function readAddress(search) {
    const accepted = {};
    const query = new URLSearchParams(search);
    for (const name of new Set(query.keys())) {
      const values = query.getAll(name);
      const parameter = PARAMETERS[name];
      if (parameter === undefined) {
        console.warn(`mofuta: the address's "${name}" is no parameter of the game; ignored`);
      } else if (values.length > 1) {
        console.warn(`mofuta: the address gives "${name}" ${values.length} times; ignored`);
      } else if (!parameter.valid(values[0])) {
        console.warn(`mofuta: the address's ${name}=${JSON.stringify(values[0])} is not valid; ignored`);
      } else {
        accepted[name] = values[0];
      }
    }
    return accepted;
  }

  function commandLine(accepted) {
    const words = ['--data-dir', kDataDir + '/', '--assets', kAssetsRoot];
    for (const [name, value] of Object.entries(accepted)) {
      const {option, flag} = PARAMETERS[name];
      if (option === undefined) continue;
      words.push(...(flag ? [option] : [option, value]));
    }
    return words;
  }

  const address = readAddress(location.search);
  const language = address.lang ||
    ((navigator.languages || [navigator.language]).some(tag => /^ja\b/i.test(tag)) ? 'ja' : 'en');
  const messages = MESSAGES[language];
  document.documentElement.lang = language;
  // The home screen's app gets its name in the page's language. Linked here, not in the page:
  // a browser may keep the first manifest it read even once the link names another.
  const manifestLink = document.createElement('link');
  manifestLink.rel = 'manifest';
  manifestLink.href = `manifest-${language}.webmanifest`;
  document.head.append(manifestLink);

  // ---- What the player sees ----

  const element = id => document.getElementById(id);

  // The game cannot go on: the message covers the page, and the page says so to its tests.
  function fail(message, detail) {
    if (page.state === 'error') return;  // the first failure is the one to read
    const detailText = detail === undefined ? '' : String(detail);
    page.state = 'error';
    page.error = detailText ? `${message} (${detailText})` : message;
    element('failure-message').textContent = message;
    element('failure-detail').textContent = detailText;
    element('loading').hidden = true;
    element('failure').hidden = false;
    console.error(`mofuta: ${page.error}`);
  }

  // A line at the top of the page that leaves the game playable, one per `key`.
  function showNotice(key, message) {
    let notice = element('notices').querySelector(`[data-key="${key}"]`);
    if (notice === null) {
      notice = document.createElement('p');
      notice.dataset.key = key;
      element('notices').append(notice);
    }
    notice.textContent = message;
  }

  function hideNotice(key) {
    element('notices').querySelector(`[data-key="${key}"]`)?.remove();
  }

  // The loading bar counts the bytes of the downloads before the game starts (mofuta.js, which
  // the browser fetches, is left out). A download's size is what it declares, else its
  // Content-Length, which for a compressed answer is less than what arrives. The bar never goes
  // back, and stops short of its end until every download is in.
  const kMostBeforeAllIn = 0.99;
  const loadingDownloads = new Map();  // by name: {received, expected, done}
  let loadingShown = 0;

  function showLoadingProgress(name, update) {
    const download = loadingDownloads.get(name) || {received: 0, expected: 0, done: false};
    Object.assign(download, update);
    download.expected = Math.max(download.expected, download.received);
    loadingDownloads.set(name, download);
    let receivedAll = 0;
    let expectedAll = 0;
    for (const {received, expected} of loadingDownloads.values()) {
      receivedAll += received;
      expectedAll += expected;
    }
    const allIn = [...loadingDownloads.values()].every(({done}) => done);
    const fraction = allIn ? 1 : Math.min(kMostBeforeAllIn, receivedAll / (expectedAll || 1));
    loadingShown = Math.max(loadingShown, fraction);
    element('loading-bar-filled').style.width = `${(loadingShown * 100).toFixed(1)}%`;
    element('loading-status').textContent = messages.loading(Math.floor(loadingShown * 100));
  }

  function showRetry(error, seconds) {
    element('loading-status').textContent = messages.retrying(seconds);
  }

  // `fetchOnce(onProgress)`, tried until it succeeds, on the loading bar as `name`.
  function loadingDownload(name, fetchOnce) {
    showLoadingProgress(name, {});
    return withRetries(() => fetchOnce((received, expected) =>
      showLoadingProgress(name, {received, expected})), showRetry)
      .then(result => {
        showLoadingProgress(name, {done: true});
        return result;
      });
  }

  // ---- Downloads ----

  // A site file's address; the version keeps a browser from mixing files of two builds.
  const siteFile = name => `${name}?v=${encodeURIComponent(kVersion)}`;

  // The whole file; `onProgress(received, expected, firstBytes)` as bytes arrive. An HTTP error
  // or a broken connection rejects.
  async function download(name, onProgress) {
    const response = await fetch(siteFile(name));
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const sentLength = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      onProgress(received, sentLength, chunks[0]);
    }
    const bytes = new Uint8Array(received);
    let offset = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, offset);
      offset += chunk.length;
    }
    return bytes;
  }

  const sleep = seconds => new Promise(resolve => setTimeout(resolve, seconds * 1000));

  // `attempt()`'s result, trying again after each failure with a growing wait; `onRetry(error,
  // seconds)` is told before each wait. Once the game has failed, nothing is tried again.
  async function withRetries(attempt, onRetry) {
    for (let wait = kFirstRetrySeconds; ; wait = Math.min(wait * 2, kLongestRetrySeconds)) {
      try {
        return await attempt();
      } catch (error) {
        if (page.state === 'error') throw error;
        console.warn(`mofuta: ${error.message}; trying again in ${wait} s`);
        onRetry(error, wait);
        await sleep(wait);
      }
    }
  }

  // ---- Asset packages (made by tools/web/write-asset-package.py) ----
  // "MOFUTAPK", the index's and the data's lengths (32-bit little-endian), the index as JSON
  // ([[path, size], ...]) and the files' bytes in its order.

  const kPackageMagic = 'MOFUTAPK';
  const kPackageHeaderLength = 16;

  // The lengths a package's first bytes declare, or null while they have not all come.
  function packageHeader(firstBytes) {
    if (firstBytes.length < kPackageHeaderLength) return null;
    const view = new DataView(firstBytes.buffer, firstBytes.byteOffset, kPackageHeaderLength);
    const indexLength = view.getUint32(8, true);
    return {indexLength, size: kPackageHeaderLength + indexLength + view.getUint32(12, true)};
  }

  // A path below the assets folder, with no way out of it.
  const isAssetPath = path => typeof path === 'string' &&
    path.split('/').every(segment => segment !== '' && segment !== '.' && segment !== '..');

  // The package's files as {path, bytes}. A package that does not hold together (cut short, or
  // not one at all) is refused whole, like a failed download.
  function readPackage(name, bytes) {
    const refuse = why => {
      throw new Error(`${name} is damaged: ${why}`);
    };
    if (bytes.length < kPackageHeaderLength ||
        new TextDecoder().decode(bytes.subarray(0, 8)) !== kPackageMagic) {
      refuse('no asset package');
    }
    const header = packageHeader(bytes);
    if (header.size !== bytes.length) {
      refuse(`${bytes.length} bytes where it declares ${header.size}`);
    }
    const indexEnd = kPackageHeaderLength + header.indexLength;
    let index;
    try {
      index = JSON.parse(new TextDecoder('utf-8', {fatal: true})
        .decode(bytes.subarray(kPackageHeaderLength, indexEnd)));
    } catch (error) {
      refuse(`its index is unreadable (${error.message})`);
    }
    if (!Array.isArray(index)) refuse('its index is no list');
    const files = [];
    let offset = indexEnd;
    for (const entry of index) {
      const [path, size] = Array.isArray(entry) ? entry : [];
      if (!isAssetPath(path) || !Number.isSafeInteger(size) || size < 0 ||
          offset + size > bytes.length) {
        refuse(`entry ${JSON.stringify(entry)}`);
      }
      files.push({path, bytes: bytes.subarray(offset, offset + size)});
      offset += size;
    }
    if (offset !== bytes.length) refuse('its files do not fill it');
    return files;
  }

  // Writing the rest package's files at once would hold the title still for a few frames: they
  // are written a few milliseconds' worth at a time.
  const kLongestWritingTurnMs = 4;
  const nextTask = () => new Promise(resolve => setTimeout(resolve, 0));

  // A file already there (a cut font) is unlinked, not written over: a handle the game holds
  // open on it keeps the old bytes until the game opens the file again.
  async function placeFiles(files) {
    const FS = Module.FS;
    let turnStart = performance.now();
    for (const {path, bytes} of files) {
      const target = `${kAssetsRoot}/${path}`;
      FS.mkdirTree(target.slice(0, target.lastIndexOf('/')));
      if (FS.analyzePath(target).exists) FS.unlink(target);
      FS.writeFile(target, bytes);
      if (performance.now() - turnStart > kLongestWritingTurnMs) {
        await nextTask();
        turnStart = performance.now();
      }
    }
  }

  async function downloadPackage(name, onProgress) {
    const bytes = await download(name, (received, sentLength, firstBytes) =>
      onProgress(received, packageHeader(firstBytes)?.size || sentLength));
    return readPackage(name, bytes);
  }

  // ---- What the browser must offer ----

  function hasWebGL() {
    const scratch = document.createElement('canvas');
    try {
      const context = scratch.getContext('webgl2') || scratch.getContext('webgl');
      // Given back at once: a page may hold only a few contexts.
      context?.getExtension('WEBGL_lose_context')?.loseContext();
      return context !== null;
    } catch (error) {
      return false;
    }
  }

  // Whether IndexedDB opens (in some private windows it exists and refuses every database).
  function hasStorage() {
    const kCheckDatabase = 'mofuta-storage-check';
    return new Promise(resolve => {
      let request;
      try {
        request = indexedDB.open(kCheckDatabase);
      } catch (error) {
        resolve(false);
        return;
      }
      request.onsuccess = () => {
        request.result.close();
        indexedDB.deleteDatabase(kCheckDatabase);
        resolve(true);
      };
      request.onerror = () => resolve(false);
    });
  }

  // ---- The game's runtime ----

  // Mounts the player's data folder and reads the save into it before main runs. A read that
  // fails is said, and the game starts on an empty folder; the folder then stays in memory so
  // that the stored save is not written over by this session.
  function readSave() {
    const {FS, IDBFS} = Module;
    FS.mkdir(kDataDir);
    FS.mount(IDBFS, {}, kDataDir);
    Module.addRunDependency('save');
    FS.syncfs(true, error => {
      if (error) {
        FS.unmount(kDataDir);
        page.error = `${messages.saveUnread} (${error.message || error})`;
        showNotice('save', messages.saveUnread);
        console.error(`mofuta: ${page.error}`);
      }
      Module.removeRunDependency('save');
    });
  }

  // Puts the boot package in place before main runs, once it has arrived.
  function placeBootPackage(bootPackage) {
    Module.addRunDependency(kBootPackage);
    bootPackage.then(placeFiles).then(() => {
      Module.removeRunDependency(kBootPackage);
    }).catch(error => fail(messages.stopped, error.message));
  }

  // The first title frame is drawn (the game's library calls this): the rest of the assets
  // follow, tried until they arrive, and the game is told once every file is in place.
  let restRequested = false;
  function loadRest() {
    if (restRequested) return;
    restRequested = true;
    if (address.rest === 'hold') {
      console.info('mofuta: the rest package is held (rest=hold)');
      page.restHeld = true;
      keepTheSite();
      return;
    }
    withRetries(async () => {
      await placeFiles(await downloadPackage(kRestPackage, () => {}));
    }, (error, seconds) => showNotice('rest', messages.restRetrying(seconds))).then(() => {
      hideNotice('rest');
      if (page.state === 'error') return;
      if (typeof Module._mofuta_web_rest_arrived === 'function') Module._mofuta_web_rest_arrived();
      page.restLoaded = true;
      keepTheSite();
    }).catch(error => fail(messages.stopped, error.message));
  }

  // ---- Offline: the service worker keeps every file of the site ----

  // Browsers offer service workers to secure pages only (127.0.0.1 and localhost count).
  const canKeepTheSite = () => window.isSecureContext && 'serviceWorker' in navigator;

  // Registered once the game's own downloads are in: the worker fetches its own copy of every
  // file, which would otherwise slow them. A refusal leaves the game as it is, online only.
  function keepTheSite() {
    if (!canKeepTheSite()) {
      page.offline = 'unsupported';
      return;
    }
    navigator.serviceWorker.register(kServiceWorker).then(() => {
      page.offline = 'registered';
    }).catch(error => {
      page.offline = `refused: ${error.message}`;
      console.warn(`mofuta: the game cannot be kept for playing offline: ${error.message}`);
    });
  }

  // A new version, fetched while the game last ran, takes over before this start loads
  // anything: true when it does, and the page then loads again under it. The worker declines
  // while another window of the game runs the old files. The browser lets it take over only
  // once this page is gone, and the page that loads next may still come from the old version:
  // it asks again, a few times at most, then starts on the old files.
  async function takeNewVersion() {
    if (!canKeepTheSite() || navigator.serviceWorker.controller === null) return false;
    const waiting = (await navigator.serviceWorker.getRegistration())?.waiting;
    const asked = Number(sessionStorage.getItem(kTakeOverKey)) || 0;
    if (!waiting || asked >= kMostTakeOverLoads) {
      sessionStorage.removeItem(kTakeOverKey);
      return false;
    }
    const taking = await Promise.race([
      new Promise(resolve => {
        const channel = new MessageChannel();
        channel.port1.onmessage = ({data}) => resolve(data === true);
        waiting.postMessage('take-over', [channel.port2]);
      }),
      new Promise(resolve => setTimeout(() => resolve(false), kLongestTakeOverMs)),
    ]);
    if (!taking) {
      console.warn('mofuta: the new version did not take over; this start runs the old one');
      return false;
    }
    console.info('mofuta: a new version takes over; loading it');
    sessionStorage.setItem(kTakeOverKey, String(asked + 1));
    location.reload();
    return true;
  }

  function gameStarted() {
    if (page.state === 'error') return;
    page.state = 'running';
    element('loading').hidden = true;
  }

  function loadScript(name) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = siteFile(name);
      script.onload = resolve;
      script.onerror = () => {
        script.remove();
        reject(new Error(`${name} could not be loaded`));
      };
      document.body.append(script);
    });
  }

  // An error the game threw where nothing caught it: from its script, or from its wasm code.
  function comesFromTheGame(error, filename) {
    return error instanceof WebAssembly.RuntimeError ||
      /\/mofuta\.js(\?|$)/.test(filename || '');
  }

  // ---- Start ----

  // The wasm and the boot package, both downloading at once.
  function startDownloads() {
    return {
      bootPackage: loadingDownload(kBootPackage,
        onProgress => downloadPackage(kBootPackage, onProgress)),
      wasmModule: loadingDownload('mofuta.wasm', onProgress => download('mofuta.wasm', onProgress))
        .then(bytes => WebAssembly.compile(bytes)),
    };
  }

  // Defines the game's `Module` and loads its script, which runs main once the save and the
  // boot package are in place.
  function runGame(canvas, {bootPackage, wasmModule}) {
    window.Module = {
      arguments: commandLine(address),
      canvas,
      print: line => console.log(line),
      printErr: line => console.warn(line),
      locateFile: siteFile,
      preRun: [readSave, () => placeBootPackage(bootPackage)],
      postRun: [gameStarted],
      // Compiled from our own download (for its progress), instantiated once the game's script
      // gives its imports.
      instantiateWasm(imports, receiveInstance) {
        wasmModule.then(module => WebAssembly.instantiate(module, imports)
          .then(instance => receiveInstance(instance, module)))
          .catch(error => fail(messages.stopped, `mofuta.wasm: ${error.message}`));
        return {};
      },
      onAbort: what => fail(messages.stopped, `Aborted(${what ?? ''})`),
      onExit: status => {
        if (status !== 0) fail(messages.stopped, `exit status ${status}`);
      },
      mofutaLoadRest: loadRest,
      // What stops the game from the game's side (a canvas it cannot draw on, a failed launch).
      mofutaFail: detail => fail(messages.stopped, detail),
    };
    withRetries(() => loadScript('mofuta.js'), showRetry);
  }

  // The browser's own gestures over the page would steal the game's touches: its long-press
  // menu, double-tap and pinch zoom (Safari lets pages zoom whatever the viewport says), and a
  // drag that scrolls, pulls to refresh or swipes back. Touches still reach the canvas.
  function keepTouchesForTheGame() {
    const prevent = event => event.preventDefault();
    for (const type of ['contextmenu', 'dblclick', 'selectstart', 'gesturestart',
                        'gesturechange']) {
      document.addEventListener(type, prevent);
    }
    document.addEventListener('touchmove', prevent, {passive: false});
  }

  function start() {
    const canvas = element('canvas');
    element('loading-status').textContent = messages.loading(0);
    keepTouchesForTheGame();
    if (typeof WebAssembly !== 'object') return fail(messages.noWasm);
    // The downloads start first: making a WebGL context to try can take half a second, and
    // a new profile's first IndexedDB as long.
    const downloads = startDownloads();
    if (!hasWebGL()) return fail(messages.noWebGL);
    window.addEventListener('error', event => {
      if (comesFromTheGame(event.error, event.filename)) fail(messages.stopped, event.message);
    });
    window.addEventListener('unhandledrejection', event => {
      if (comesFromTheGame(event.reason, '')) fail(messages.stopped, event.reason.message);
    });
    hasStorage().then(stored => {
      if (!stored) return fail(messages.noStorage);
      // Asks the browser to keep the save when space runs short; a refusal changes nothing.
      navigator.storage?.persist?.().catch(() => {});
      runGame(canvas, downloads);
    });
  }

  takeNewVersion().catch(error => {
    console.warn(`mofuta: no new version taken: ${error.message}`);
    return false;
  }).then(taking => {
    if (!taking) start();
  });
})();
