#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Pictures of the running scene as the player sees it: drawn afresh off-screen at the view's
// frame size (letterbox included), so headless runs need no renderer between captures.
class ScreenCapture {
  public:
    // The frame's pixels (32-bit ARGB); the caller frees them. Nothing without a view.
    static SDL_Surface* captureFrame();
    // false with `error` set when the frame cannot be drawn or the file cannot be written.
    static bool saveFrameAsPng(const std::string& path, std::string& error);
};

}  // namespace engine
