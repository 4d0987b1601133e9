#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

// A character of the bonus scene, animated by frames: each picture stays for its duration + 1
// control steps, and the pictures stay loaded while the view lives.
class BonusCharaView : public engine::Layer {
  public:
    static constexpr int kSpriteTag = 1;
    // Frame i's picture is held by the child with tag kFrameTagBase + i.
    static constexpr int kFrameTagBase = 2;

    ENGINE_CREATE_FUNC(BonusCharaView)

    // The caller sets the content size first; the first picture fills it. A frame without a
    // duration lasts one step.
    void initView(const std::vector<std::string>& images, const std::vector<int>& durations);
    // One control step of the animation.
    void checkAction();

    int getFrameIndex() const { return frameIndex; }

  protected:
    BonusCharaView() = default;

  private:
    std::vector<std::string> frameImages;
    std::vector<int> frameDurations;
    int frameIndex = 0;
    int frameTick = 0;
};
