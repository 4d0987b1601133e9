/*
 * Shows a number on a badge and keeps it bobbing around a stored base position. Each bob is one
 * finite sequence whose last step starts the next, so the loop lives in startInitAction() and
 * afterInitAction() together. isMoving guards that loop: it is set while a sequence runs and must
 * be cleared before another can begin.
 */
#include "scenes/maingame/MainGameDustCountView.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/ModalLayer.h"
#include "ui/NumberFormat.h"
#include "ui/StretchedSprite.h"

void MainGameDustCountView::initView() {
    const engine::Size& size = getContentSize();
    addChild(StretchedSprite::createAt("system/battle_turn_count_bg01.png", size), kBackgroundTag,
             kBackgroundTag);
    engine::Label* number = engine::Label::createWithTTF(
        "", ModalLayer::kDefaultFont, 28, engine::Size(), engine::TextHAlignment::Center,
        engine::TextVAlignment::Center);
    number->setTextColor(engine::Color4B(255, 255, 255, 255));
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(number, kNumberTag, kNumberTag);
    // Until it first appears the badge bobs about where it was built.
    basePosition = getPosition();
    isMoving = false;
}

void MainGameDustCountView::updateCountView(int count) {
    static_cast<engine::Label*>(getChildByTag(kNumberTag))
        ->setString(NumberFormat::format("%d", {count}));
}

void MainGameDustCountView::appearAction() {
    basePosition = getPosition();
    setVisible(true);
    startInitAction();
}

void MainGameDustCountView::disappearAction() {
    // Puts back the height gained by the bob, so the next appearAction() does not take a raised
    // position as its base.
    setPosition(basePosition);
    setVisible(false);
    stopInitAction();
}

void MainGameDustCountView::startInitAction() {
    // A second start during a bob is ignored; two sequences at once would both move the badge.
    if (isMoving) return;
    isMoving = true;
    // Both targets are absolute, so the bob does not drift: with a base y of 100 it climbs to 120
    // and returns to 100, even when started from part of the way up.
    runAction(engine::Sequence::create({
        engine::MoveTo::create(1.5f, basePosition + engine::Vec2(0, kBobHeight)),
        engine::MoveTo::create(0.5f, basePosition),
        engine::CallFunc::create([this] { afterInitAction(); }),
    }));
}

void MainGameDustCountView::afterInitAction() {
    // Without this the start below would return at once and the bob would end after one round.
    isMoving = false;
    startInitAction();
}

void MainGameDustCountView::stopInitAction() {
    // Also drops the pending callback, which would otherwise start another bob.
    stopAllActions();
    isMoving = false;
}
