#pragma once

#include "ui/ModalLayer.h"

struct ItemData;

// The announcement of a completed fragment set: the fragments with their count slide in, a
// white flash, then the weapon they turned into with its level. A tap once the animation is
// over answers the delegate as the OK button of a dialog would (button 0, the dialog's tag).
class ShopNewItemDialog : public ModalLayer {
  public:
    // Children by tag (= z-order).
    static constexpr int kFromPictureTag = 2000;
    static constexpr int kFromTitleTag = 2001;
    static constexpr int kFromCountTag = 2002;
    static constexpr int kToPictureTag = 2003;
    static constexpr int kToTitleTag = 2004;
    static constexpr int kToCountTag = 2005;
    static constexpr int kFlashTag = 2006;

    static constexpr int kFirstPhaseSteps = 20;
    static constexpr int kSecondPhaseSteps = 10;

    ENGINE_CREATE_FUNC(ShopNewItemDialog)

    // After initView: fills the dialog for `item`, the collected fragment (a master record).
    void setViewItems(const ItemData* item);
    // One control step of the animation; nothing once it is over.
    void action();
    void showNewItem();
    void afterAction();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool isAnimationFinished() const { return isAnimationDone; }
    bool isInFirstPhase() const { return isFirstPhase; }

  protected:
    ShopNewItemDialog() = default;

  private:
    void addPicture(const std::string& picture, int tag, bool hidden);
    void addTitle(const std::string& text, int tag, bool hidden);
    void addCount(int count, int tag, bool hidden);
    // Moves the part with `tag` by (dx, dy).
    void nudge(int tag, float dx, float dy);
    void showOnly(bool released);

    bool isAnimationDone = false;
    bool isFirstPhase = true;
    int stepCount = 0;
};
