'use strict';
// The page on a phone: held upright and full screen once the player touches it (where the
// browser lets a page ask), a notice while it is held sideways, and the screen kept awake while
// the game is in view (given back when the page is hidden, asked again when it returns).
// window.mofutaPage.screenAwake says whether the screen is held awake now.
(() => {
  const kUpright = {
    ja: 'スマートフォンを縦にしてください',
    en: 'Turn your phone upright',
  };
  const page = window.mofutaPage || (window.mofutaPage = {});
  const language = document.documentElement.lang === 'ja' ? 'ja' : 'en';
  const isPhone = () => matchMedia('(pointer: coarse)').matches;

  document.getElementById('upright-message').textContent = kUpright[language];

  // Full screen and portrait need a touch first; a desktop keeps its window as it is.
  function holdUpright() {
    if (!isPhone()) return;
    const root = document.documentElement;
    const fullScreen = document.fullscreenElement || !root.requestFullscreen
      ? Promise.resolve()
      : root.requestFullscreen({navigationUI: 'hide'});
    fullScreen
      .then(() => screen.orientation && screen.orientation.lock &&
                  screen.orientation.lock('portrait'))
      .catch(error => console.info(`mofuta: the browser keeps its own screen (${error.message})`));
  }
  window.addEventListener('pointerdown', holdUpright, {once: true, capture: true});

  let awake = null;
  page.screenAwake = false;
  function keepAwake() {
    if (!navigator.wakeLock || document.visibilityState !== 'visible' || awake) return;
    navigator.wakeLock.request('screen').then(sentinel => {
      awake = sentinel;
      page.screenAwake = true;
      sentinel.addEventListener('release', () => {
        awake = null;
        page.screenAwake = false;
      });
    }).catch(error => console.info(`mofuta: the screen may dim (${error.message})`));
  }
  // The browser gives the lock back by itself when the page is hidden.
  document.addEventListener('visibilitychange', keepAwake);
  // Some browsers grant it only after a touch.
  window.addEventListener('pointerdown', keepAwake, {capture: true});
  keepAwake();
})();
