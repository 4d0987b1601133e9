/*
 * Turns a card by squeezing the width of an inner layer that holds both sides. Each kurukuru call
 * applies the current step, moves the state on and schedules the next call under one key, so the
 * chain runs until stopCardAction removes that key. Step, direction and shown side survive a stop,
 * and a later start goes on from them.
 */
#include "scenes/maingame/RareColleCardView.h"

#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr const char* kTurnKey = "kurukuru";
constexpr int kEdgeOnStep = 10;
constexpr int kStepSize = 2;
// Edge on, the card keeps a sliver of width rather than vanishing.
constexpr float kEdgeOnScale = 0.01f;

}  // namespace

void RareColleCardView::initView() {
    const engine::Size& size = getContentSize();
    engine::Layer* inner = engine::Layer::create();
    inner->setContentSize(size);
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(0, 0);
    addChild(inner, kInnerTag, kInnerTag);
    for (auto [picture, tag] : {std::pair{"system/rarecolle_frame02.png", kFaceTag},
                                std::pair{"system/rarecolle_frame01.png", kBackTag}}) {
        engine::Sprite* side = StretchedSprite::createAt(picture, size);
        // Both sides stay hidden until the first kurukuru call picks one.
        side->setVisible(false);
        inner->addChild(side, tag, tag);
    }
}

void RareColleCardView::startCardAction() {
    kurukuru();
}

void RareColleCardView::stopCardAction() {
    unschedule(kTurnKey);
}

void RareColleCardView::kurukuru() {
    engine::Node* inner = getChildByTag(kInnerTag);
    // Step 4 gives 0.6 of the full width.
    inner->setScaleX((kEdgeOnStep - step) * 0.1f);
    inner->setScaleY(1);
    if (isClosing) {
        if (step < kEdgeOnStep) {
            step += kStepSize;
        } else {
            inner->setScaleX(kEdgeOnScale);
            // The sides change places at the narrowest point, where the swap is least visible.
            isFaceShown = !isFaceShown;
            isClosing = false;
        }
    } else {
        if (step > 0) {
            step -= kStepSize;
        } else {
            // The turn-round leaves the step at 0, so the card stays at full width for two calls.
            isClosing = true;
        }
    }
    inner->getChildByTag(kFaceTag)->setVisible(isFaceShown);
    inner->getChildByTag(kBackTag)->setVisible(!isFaceShown);
    scheduleOnce([this](float) { kurukuruNext(); }, kStepSeconds, kTurnKey);
}

void RareColleCardView::kurukuruNext() {
    kurukuru();
}
