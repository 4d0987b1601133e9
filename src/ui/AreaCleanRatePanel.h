#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Sprite;
}

// An area's name and clean rate (tenths of a percent, 0..1000) over a bar that fills with the
// rate, beside a pair of icons that take turns while the area is not yet clean. A panel built
// at 1000 shows the complete look and its icons stand still.
class AreaCleanRatePanel : public engine::Layer {
  public:
    static constexpr int kBarBackgroundTag = 1;
    static constexpr int kBarClipTag = 2;
    static constexpr int kAreaNameTag = 3;
    static constexpr int kRightFrameTag = 4;
    static constexpr int kFirstIconTag = 5;
    static constexpr int kSecondIconTag = 6;
    static constexpr int kPercentLabelTag = 7;
    static constexpr int kRateLabelTag = 8;
    static constexpr int kOuterFrameTag = 9;

    static constexpr int kCompleteRate = 1000;
    static constexpr float kBarWidth = 416;
    static constexpr float kBarHeight = 102;

    ENGINE_CREATE_FUNC(AreaCleanRatePanel)

    // Builds inside the content size (620 × 120), which the caller sets first.
    void initView(const std::string& areaName, int rate);

    // "100" at 1000, otherwise the percentage with one decimal ("99.9", "0.0").
    static std::string getRateString(int rate);

    void setCleanRate(int rate);
    void setCleanRateWithAction(int rate) { setCleanRate(rate); }
    void setAreaName(const std::string& name);
    // Sets the name with a little bounce: pressed down, stretched up, then back in place.
    void setAreaNameWithAction(const std::string& name);
    // One control step of the icons' alternation.
    void updateIconImage();

    bool isComplete() const { return isComplete_; }
    // 0 or 1: which of the two icons shows.
    int getShownIconIndex() const { return shownIcon_; }

  protected:
    AreaCleanRatePanel() = default;

  private:
    bool isComplete_ = false;
    std::vector<engine::Sprite*> icons_;
    int shownIcon_ = 0;
    int stepsToIconChange_ = 0;
};
