// The page's side of the calls the game makes into it (WebPage.h, FetchTransfers.cpp), and the
// page's test hooks (window.mofutaTest). Every call returns at once; outcomes come back
// through the game's exported functions.
mergeInto(LibraryManager.library, {
  $mofutaPersistence: {running: false, again: false, waiters: []},

  // SDL's audio and timers in the page call these; nothing would draw or sound without them.
  mofuta_page_listen_for_visibility__deps: ['$autoResumeAudioContext', '$dynCall',
                                             'mofuta_page_install_test_hooks'],
  mofuta_page_listen_for_visibility: function() {
    _mofuta_page_install_test_hooks();
    var tell = function(hidden) { Module._mofuta_web_visibility(hidden ? 1 : 0); };
    document.addEventListener('visibilitychange', function() {
      tell(document.visibilityState === 'hidden');
    });
    // Closing the tab or going to another page: the game goes to the background, which saves.
    window.addEventListener('pagehide', function() { tell(true); });
    window.addEventListener('pageshow', function(event) { if (event.persisted) tell(false); });
  },

  // The phone's orientation, as the phone's host reads its sensor: every event's compass
  // heading (iOS) and alpha go to the game, which picks the best of them. A browser that asks
  // first (iOS) is asked at the first touch, which it requires; a refusal, or a browser with no
  // sensor, sends nothing, and the arrow keys and the wheel go on turning the ring.
  mofuta_page_listen_for_orientation: function() {
    var page = window.mofutaPage || (window.mofutaPage = {});
    var number = function(value) { return typeof value === 'number' ? value : NaN; };
    var listen = function() {
      page.orientation = 'listening';
      var read = function(event) {
        var absolute = event.type === 'deviceorientationabsolute' || event.absolute === true;
        // The last event that says where the phone faces (some come empty).
        if (typeof event.alpha === 'number' || typeof event.webkitCompassHeading === 'number') {
          page.lastOrientation = {alpha: event.alpha, compass: event.webkitCompassHeading,
                                  absolute: absolute};
        }
        Module._mofuta_web_orientation(number(event.webkitCompassHeading), number(event.alpha),
                                       absolute ? 1 : 0);
      };
      window.addEventListener('deviceorientationabsolute', read);
      window.addEventListener('deviceorientation', read);
    };
    var Orientation = window.DeviceOrientationEvent;
    if (!Orientation) { page.orientation = 'absent'; return; }
    if (typeof Orientation.requestPermission !== 'function') { listen(); return; }
    page.orientation = 'asking';
    var ask = function() {
      window.removeEventListener('touchend', ask, true);
      window.removeEventListener('click', ask, true);
      Orientation.requestPermission().then(function(answer) {
        if (answer === 'granted') { listen(); return; }
        page.orientation = 'refused';
        console.info('mofuta: the orientation was refused; the arrow keys turn the ring');
      }, function(error) {
        page.orientation = 'refused';
        console.warn('mofuta: the orientation cannot be asked for', error);
      });
    };
    window.addEventListener('touchend', ask, true);
    window.addEventListener('click', ask, true);
  },

  // The browser's back (its button, or the swipe) is the game's back key, as the phone's is:
  // the page keeps one entry of its own in the history for the back to take, and puts it back
  // each time. At the title the back key ends the game, and the page goes back once more,
  // leaving it; a page with nowhere to go back to starts the game again instead.
  mofuta_page_listen_for_back: function() {
    var kLeaveWaitMs = 1500;
    var ended = false;
    history.pushState({mofutaGame: true}, '');
    var page = window.mofutaPage || (window.mofutaPage = {});
    page.backsTaken = 0;
    window.addEventListener('popstate', function() {
      if (ended) return;
      ++page.backsTaken;
      if (!Module._mofuta_web_back()) {
        history.pushState({mofutaGame: true}, '');
        return;
      }
      ended = true;
      history.back();
      setTimeout(function() {
        if (document.visibilityState === 'visible') location.reload();
      }, kLeaveWaitMs);
    });
    // Come back to through the browser's forward: the ended game starts again.
    window.addEventListener('pageshow', function(event) {
      if (event.persisted && ended) location.reload();
    });
  },

  mofuta_page_first_frame_drawn: function() {
    var page = window.mofutaPage || (window.mofutaPage = {});
    page.titleFrameAt = performance.now();
    page.state = 'running';
    if (Module.mofutaLoadRest) Module.mofutaLoadRest();
  },

  // One copy to IndexedDB at a time; writes during a copy are taken by one more copy after it.
  mofuta_page_persist__deps: ['$mofutaPersistence'],
  mofuta_page_persist: function() {
    var state = mofutaPersistence;
    if (state.running) { state.again = true; return; }
    state.running = true;
    var copy = function() {
      FS.syncfs(false, function(error) {
        if (state.again) { state.again = false; copy(); return; }
        state.running = false;
        var why = error ? String((error && (error.message || error.name)) || error) : '';
        Module.ccall('mofuta_web_persisted', null, ['string'], [why]);
        var waiters = state.waiters;
        state.waiters = [];
        waiters.forEach(function(resolve) { resolve(why); });
      });
    };
    copy();
  },

  mofuta_page_open_address: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  mofuta_page_share: function(textPointer, imagePointer) {
    var text = UTF8ToString(textPointer);
    var imagePath = UTF8ToString(imagePointer);
    var files = [];
    if (imagePath) {
      try {
        var name = imagePath.split('/').pop();
        files.push(new File([FS.readFile(imagePath)], name, {type: 'image/jpeg'}));
      } catch (error) {
        console.warn('mofuta: the picture to share cannot be read', error);
      }
    }
    var data = files.length ? {text: text, files: files} : {text: text};
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
      navigator.share(data).catch(function(error) { console.warn('mofuta: not shared', error); });
      return;
    }
    // No share sheet: the post's files are offered for download.
    var offer = function(blob, name) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    };
    offer(new Blob([text], {type: 'text/plain;charset=utf-8'}), 'mofuta-post.txt');
    files.forEach(function(file) { offer(file, file.name); });
  },

  // Where the phone is, by the browser's geolocation (it asks the player once), named from the
  // page's table of places; '' when the player refused, the browser cannot say, or the page
  // does not know the place.
  mofuta_page_locate: function() {
    var tell = function(name) {
      Module.ccall('mofuta_web_located', null, ['string'], [name]);
    };
    if (!navigator.geolocation || !window.mofutaPlaces) { tell(''); return; }
    navigator.geolocation.getCurrentPosition(function(position) {
      tell(window.mofutaPlaces.nameAt(position.coords.latitude, position.coords.longitude));
    }, function(error) {
      console.info('mofuta: the browser gives no position (' + error.message + ')');
      tell('');
    }, {maximumAge: 600000, timeout: 20000});
  },

  // The rear camera behind the canvas. Asked once: a refusal or a browser without a camera
  // leaves the painted street; a request still under way when the camera is no longer wanted
  // is stopped as it arrives.
  $mofutaCamera: {wanted: false, stream: null, refused: false, asking: false},
  mofuta_page_show_camera__deps: ['$mofutaCamera'],
  mofuta_page_show_camera: function(shown) {
    var camera = mofutaCamera;
    var video = document.getElementById('camera');
    var page = window.mofutaPage || (window.mofutaPage = {});
    var tell = function(showing) {
      page.cameraShowing = showing;
      if (video) video.hidden = !showing;
      Module._mofuta_web_camera(showing ? 1 : 0);
    };
    camera.wanted = !!shown;
    if (!camera.wanted) {
      if (camera.stream) camera.stream.getTracks().forEach(function(track) { track.stop(); });
      camera.stream = null;
      if (video) video.srcObject = null;
      tell(false);
      return;
    }
    if (camera.stream || camera.asking || camera.refused || !video ||
        !navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) return;
    camera.asking = true;
    navigator.mediaDevices.getUserMedia({audio: false, video: {facingMode: 'environment'}})
      .then(function(stream) {
        camera.asking = false;
        if (!camera.wanted) {
          stream.getTracks().forEach(function(track) { track.stop(); });
          return;
        }
        camera.stream = stream;
        video.srcObject = stream;
        return video.play().then(function() { tell(true); });
      })
      .catch(function(error) {
        camera.asking = false;
        camera.refused = true;
        console.info('mofuta: no camera behind the game (' + error.message + ')');
        tell(false);
      });
  },

  mofuta_page_script_finished: function(status) {
    if (Module.mofutaScriptFinished) Module.mofutaScriptFinished(status);
  },

  // One transfer through the browser's fetch, with a connect time-out (until the answer's
  // headers), a read time-out (between two pieces of the body) and a size cap.
  mofuta_page_fetch: function(id, methodPointer, urlPointer, headersPointer, bodyPointer,
                              bodyLength, connectMs, readMs, maxBytes) {
    var method = UTF8ToString(methodPointer);
    var url = UTF8ToString(urlPointer);
    var headers = new Headers();
    UTF8ToString(headersPointer).split('\n').forEach(function(line) {
      var colon = line.indexOf(':');
      if (colon <= 0) return;
      try {
        headers.append(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
      } catch (error) {
        // A header the browser keeps for itself (User-Agent, ...) is left to it.
      }
    });
    var abort = new AbortController();
    var init = {method: method, headers: headers, signal: abort.signal, credentials: 'omit',
                cache: 'no-store'};
    if (method === 'POST') init.body = HEAPU8.slice(bodyPointer, bodyPointer + bodyLength);
    var timer = 0;
    var why = '';
    var ended = false;
    var watch = function(ms, reason) {
      clearTimeout(timer);
      timer = setTimeout(function() { why = reason; abort.abort(); }, ms);
    };
    var finish = function(status, bytes, error) {
      if (ended) return;
      ended = true;
      clearTimeout(timer);
      var length = bytes ? bytes.length : 0;
      var body = _malloc(Math.max(1, length));
      if (length) HEAPU8.set(bytes, body);
      var errorText = 0;
      if (error) {
        var size = lengthBytesUTF8(error) + 1;
        errorText = _malloc(size);
        stringToUTF8(error, errorText, size);
      }
      Module._mofuta_web_fetch_done(id, status, body, length, errorText);
      _free(body);
      if (errorText) _free(errorText);
    };
    watch(connectMs, 'no answer within ' + connectMs / 1000 + ' s');
    fetch(url, init).then(function(response) {
      var reader = response.body ? response.body.getReader() : null;
      var pieces = [];
      var total = 0;
      var readOn = function() {
        watch(readMs, 'no data for ' + readMs / 1000 + ' s');
        if (!reader) { finish(response.status, new Uint8Array(0), ''); return; }
        return reader.read().then(function(piece) {
          if (piece.done) {
            var whole = new Uint8Array(total);
            var at = 0;
            pieces.forEach(function(p) { whole.set(p, at); at += p.length; });
            finish(response.status, whole, '');
            return;
          }
          total += piece.value.length;
          if (total > maxBytes) {
            why = 'response larger than ' + maxBytes + ' bytes';
            abort.abort();
            finish(response.status, null, why);
            return;
          }
          pieces.push(piece.value);
          return readOn();
        });
      };
      return readOn();
    }).catch(function(error) {
      finish(0, null, why || String((error && error.message) || error));
    });
  },

  mofuta_page_install_test_hooks__deps: ['$mofutaPersistence'],
  mofuta_page_install_test_hooks: function() {
    var waitingScript = null;
    Module.mofutaScriptFinished = function(status) {
      var resolve = waitingScript;
      waitingScript = null;
      if (resolve) resolve(status);
    };
    window.mofutaTest = {
      // Runs lines of the headless script language on a stepped page, once the rest of the
      // game's files are in (so that every run sees the same files).
      script: function(text) {
        return new Promise(function(resolve, reject) {
          var start = function() {
            if (waitingScript) { reject(new Error('a script is running')); return; }
            var started = Module.ccall('mofuta_web_run_script', 'number', ['string'], [text]);
            if (started !== 0) { reject(new Error('the script did not start: ' + started)); return; }
            waitingScript = resolve;
          };
          var page = window.mofutaPage || {};
          if (page.restLoaded || page.restHeld) { start(); return; }
          var poll = setInterval(function() {
            if (window.mofutaPage.restLoaded) { clearInterval(poll); start(); }
          }, 20);
        });
      },
      scene: function() { return Module.ccall('mofuta_web_scene', 'string', [], []); },
      frames: function() { return Module._mofuta_web_frames(); },
      // The heading the game's gyro is given (radians), and where it comes from: 'keys' until
      // an orientation reading arrives, then 'relative', 'absolute' or 'compass'.
      heading: function() { return Module._mofuta_web_heading(); },
      headingSource: function() {
        return ['keys', 'relative', 'absolute', 'compass'][Module._mofuta_web_heading_source()];
      },
      designToClient: function(x, y) {
        var canvas = Module.canvas;
        var rect = canvas.getBoundingClientRect();
        var cx = Module._mofuta_web_design_to_canvas(x, y, 0);
        var cy = Module._mofuta_web_design_to_canvas(x, y, 1);
        return {x: rect.left + cx * rect.width / canvas.width,
                y: rect.top + cy * rect.height / canvas.height};
      },
      saveText: function() {
        try {
          return FS.readFile('/data/settings.json', {encoding: 'utf8'});
        } catch (error) {
          return null;
        }
      },
      persisted: function() {
        return new Promise(function(resolve) {
          if (mofutaPersistence.running) mofutaPersistence.waiters.push(resolve);
          else resolve('');
        });
      },
      frameStats: function() {
        return JSON.parse(Module.ccall('mofuta_web_frame_stats', 'string', [], []));
      },
    };
  },
});
