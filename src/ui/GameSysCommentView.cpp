/*
 * Runs one comment bubble from hidden to finished. The expected order is initView, setInnerText,
 * then appearAction, since the rise distance is taken from the final height. Two clocks then run
 * side by side: a MoveTo action moves the bubble in seconds, while action() counts control steps
 * and decides when the delegate hears of the end.
 */
#include "ui/GameSysCommentView.h"

#include "engine/actions/MoveTo.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/GameSysCommentViewDelegate.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr const char* kFramePicture = "system/text_frame03.png";
constexpr const char* kFont = "fonts/keifont.ttf";
constexpr float kTextMargin = 40;
// Room kept above and below the text when a long one makes the bubble taller.
constexpr float kTextMarginVertical = 24;
constexpr engine::Color4B kTextColour(128, 64, 0, 255);

}  // namespace

void GameSysCommentView::initView(int fontSize) {
    const engine::Size& size = getContentSize();
    engine::Sprite* frame = StretchedSprite::createAt(kFramePicture, size);
    addChild(frame, 0, kFrameTag);

    engine::Label* label = engine::Label::createWithTTF(
        "", kFont, static_cast<float>(fontSize),
        engine::Size(size.width - kTextMargin, static_cast<float>(fontSize)),
        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    label->setTextColor(kTextColour);
    addChild(label, 1, kLabelTag);
    setVisible(false);
}

void GameSysCommentView::setInnerText(const std::string& text) {
    auto* label = static_cast<engine::Label*>(getChildByTag(kLabelTag));
    label->setString(text);
    // A height of 0 frees the label from the single line set in initView, so its content height
    // can be measured. Text 96 high needs 96 + 24 = 120, which makes an 80 high bubble grow to
    // 120.
    label->setDimensions(label->getDimensions().width, 0);
    const engine::Size size = getContentSize();
    const float needed = label->getContentSize().height + kTextMarginVertical;
    // The bubble only grows: a shorter text set later keeps the height already reached.
    if (needed <= size.height) return;
    setContentSize({size.width, needed});
    StretchedSprite::stretch(static_cast<engine::Sprite*>(getChildByTag(kFrameTag)),
                             getContentSize());
    label->setPosition(size.width * 0.5f, needed * 0.5f);
}

void GameSysCommentView::appearAction(int lifetimeSteps, int stepsPerSecond) {
    livedSteps_ = 0;
    lifetimeSteps_ = lifetimeSteps;
    // Kept at 1 or more because runRise divides by it.
    stepsPerSecond_ = stepsPerSecond > 0 ? stepsPerSecond : 1;
    setVisible(true);
    riseTarget_ = getPosition() + engine::Vec2(0, getContentSize().height);
    runRise();
}

// Position and target shift together, so the distance left, and with it the speed, stays the same.
// A bubble halfway from 100 to 160 stands at 130; raised by 60 it goes on from 190 to 220 in the
// remaining half of its time.
void GameSysCommentView::raiseBy(float distance) {
    stopAllActions();
    setPosition(getPosition() + engine::Vec2(0, distance));
    riseTarget_ = riseTarget_ + engine::Vec2(0, distance);
    runRise();
}

void GameSysCommentView::runRise() {
    // Past its lifetime a bubble has no steps left, and the zero keeps the duration from turning
    // negative.
    const int remainingSteps = lifetimeSteps_ > livedSteps_ ? lifetimeSteps_ - livedSteps_ : 0;
    const float seconds = static_cast<float>(remainingSteps) / static_cast<float>(stepsPerSecond_);
    runAction(engine::MoveTo::create(seconds, riseTarget_));
}

void GameSysCommentView::action() {
    ++livedSteps_;
    // Last thing done here: the delegate usually removes the bubble.
    if (livedSteps_ >= lifetimeSteps_ && delegate_ != nullptr) {
        delegate_->GameSysCommentViewFinished(this);
    }
}
