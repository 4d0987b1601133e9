#pragma once

// Drops what a game left in the engine after a window or headless run in a test: the running
// scene, every listener and schedule, the view, the autoreleased objects and the music.
void forgetTheGame();
