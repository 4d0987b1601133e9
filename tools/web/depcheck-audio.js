// Node has no Web Audio. This silent stand-in lets SDL open its emscripten audio device under node,
// so that SDL_mixer has an output format to decode into; nothing ever asks it for sound.
// Only tools/web/depcheck.sh uses it (--pre-js); the page has the browser's real AudioContext.
if (typeof AudioContext === 'undefined') {
    globalThis.AudioContext = class {
        constructor() {
            this.sampleRate = 44100;
            this.state = 'running';
            this.destination = {};
        }
        createScriptProcessor() {
            return {connect() {}, disconnect() {}};
        }
        close() {}
    };
    // SDL hands the context to emscripten's resume-on-first-input helper, which looks for the page,
    // and asks the browser whether it can record too (it cannot).
    globalThis.document = {getElementById: () => null, addEventListener() {}};
    if (typeof navigator === 'undefined') globalThis.navigator = {};
}
