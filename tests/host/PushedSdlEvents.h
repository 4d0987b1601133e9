#pragma once

#include <SDL.h>

// Input for a window under test, pushed into SDL's queue as the desktop would deliver it.

// A left-button press, release, or a move with the left button held.
void pushMouse(Uint32 type, int x, int y);
// A key press or release.
void pushKey(Uint32 type, SDL_Keycode code);
void pushWheel(int notches);
// One finger of a touch screen at (x, y), each from 0 to 1 across the window.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y);
// The mouse's copy of a touch-screen finger, as SDL makes one.
void pushMouseCopyOfTouch(Uint32 type, int x, int y);
void pushQuit();
// A window event (minimised, restored, shown...) as the desktop would send it.
void pushWindowEvent(Uint8 what);
