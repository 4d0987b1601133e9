/*
 * Runs an endless flash on a child sprite: appearAction measures the scale that covers the view,
 * and flushAction plays one round whose last step starts the next, until disappearAction stops it.
 */
#include "ui/RectFlashView.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr float kFlashSeconds = 0.8f;
constexpr float kFlashGrowth = 1.6f;

}  // namespace

void RectFlashView::initView(const std::string& picture) {
    flashSprite_ = engine::Sprite::create(picture);
    flashSprite_->setAnchorPoint({0.5f, 0.5f});
    addChild(flashSprite_);
    setVisible(false);
}

void RectFlashView::appearAction() {
    stopAllActions();
    // The flash runs on the sprite, so stopping the layer's own actions would not end it; without
    // this a second call would leave two loops running.
    flashSprite_->stopAllActions();
    setVisible(true);
    const engine::Size& size = getContentSize();
    flashSprite_->setPosition(size.width * 0.5f, size.height * 0.5f);
    StretchedSprite::stretch(flashSprite_, size);
    // Kept because each round ends at 1.6 times this scale and the next has to start from it
    // again: a cover scale of 2 grows to 3.2.
    coverScaleX_ = flashSprite_->getScaleX();
    coverScaleY_ = flashSprite_->getScaleY();
    flushAction();
}

void RectFlashView::flushAction() {
    flashSprite_->setScaleX(coverScaleX_);
    flashSprite_->setScaleY(coverScaleY_);
    flashSprite_->setColor(engine::Color3B(0, 0, 255));
    // Growth and tint run side by side, and the callback waits for both.
    flashSprite_->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::ScaleTo::create(kFlashSeconds, coverScaleX_ * kFlashGrowth,
                                    coverScaleY_ * kFlashGrowth),
            engine::TintTo::create(kFlashSeconds, engine::Color3B::white()),
        }),
        engine::CallFunc::create([this] { afterTreatment(); }),
    }));
}

void RectFlashView::disappearAction() {
    stopAllActions();
    flashSprite_->stopAllActions();
    setVisible(false);
}
