#pragma once

#include <string>

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine

// What the phone's camera shows behind the game view, for the desktop window: a street scene
// that slides sideways as the heading turns, at the speed the ring of boxes turns with it.
class CameraBackdrop {
  public:
    explicit CameraBackdrop(std::string picture);
    ~CameraBackdrop();
    CameraBackdrop(const CameraBackdrop&) = delete;
    CameraBackdrop& operator=(const CameraBackdrop&) = delete;

    // Draws the scene turned to `heading` (radians) over the whole visible area.
    void draw(engine::Renderer& renderer, float heading);

  private:
    std::string picture_;
    engine::Sprite* tile_ = nullptr;
};
