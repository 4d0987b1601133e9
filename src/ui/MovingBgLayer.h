#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Sprite;
}

// A background that scrolls to the right without a seam: two copies side by side, each moving
// one width in 5 s, then swapping places.
class MovingBgLayer : public engine::Layer {
  public:
    static constexpr float kPassSeconds = 5;

    ENGINE_CREATE_FUNC(MovingBgLayer)

    // Both copies fill the content size, which the caller sets first.
    void initView(const std::string& picture);
    void startAction();

    // The copy that starts at x = 0 first, then the one that follows it in from the left.
    const std::vector<engine::Sprite*>& getBackgrounds() const { return backgrounds_; }

  protected:
    MovingBgLayer() = default;

  private:
    void reposBg();

    std::vector<engine::Sprite*> backgrounds_;
};
