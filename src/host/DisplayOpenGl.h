#pragma once

#include <SDL.h>

// What can be told about a window's OpenGL without loading it: loading it to ask (the way
// SDL's renderer finds out) costs a tenth of a second and tens of megabytes where it turns
// out to be drawn by the processor, which SDL's own software renderer then does better.
class DisplayOpenGl {
  public:
    // True when OpenGL for `window` would surely be drawn by the processor: asked for by
    // LIBGL_ALWAYS_SOFTWARE, or an X server that offers no way to a graphics card (neither
    // DRI3 nor DRI2, through which Mesa reaches one, nor NVIDIA's own NV-GLX), as a virtual
    // display has none. False where it cannot be told so cheaply (Wayland, other systems).
    static bool isDrawnByTheProcessor(SDL_Window* window);
};
