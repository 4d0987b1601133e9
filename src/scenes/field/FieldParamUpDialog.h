#pragma once

#include <string>
#include <vector>

#include "ui/ModalLayer.h"

// Celebrates a raised maximum stamina: the old and new maximum and current stamina, the new
// numbers bouncing in, a cheering figure and a turning shine. A tap closes it, but only once
// the new numbers have been shown.
class FieldParamUpDialog : public ModalLayer {
  public:
    static constexpr int kKindHpMaxUp = 0;
    static constexpr int kTitleTag = 2000;
    static constexpr int kNewMaxTag = 2002;
    static constexpr int kNewCurrentTag = 2005;
    static constexpr int kFigureTag = 2006;
    static constexpr int kFigureFrameTag = 1920;
    static constexpr int kShineTag = 1900;

    ENGINE_CREATE_FUNC(FieldParamUpDialog)

    bool initView();
    // before and after are (maximum, current).
    void resetView(int kind, const std::vector<int>& before, const std::vector<int>& after);
    // Shows the dialog; the new numbers come after 0.5 s and closing is allowed 2 s later.
    void appearAction();
    void startParamUpAction();
    void afterAction() { isClosable = true; }
    // One field control step of the figure and the shine.
    void action();

    bool isCloseEnabled() const { return isClosable; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  protected:
    FieldParamUpDialog() = default;

  private:
    void placeLine(int tag, const std::string& text, const engine::Vec2& position);

    bool isClosable = false;
    std::vector<std::string> figureFrames;
    int frameIndex = 0;
    int shineAngle = 0;
};
