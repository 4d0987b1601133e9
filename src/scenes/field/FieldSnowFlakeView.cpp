/*
 * Keeps position, scale and life on the view itself and the fading on its child sprite, so
 * initView() must have added that sprite before the first action().
 */
#include "scenes/field/FieldSnowFlakeView.h"

#include <cmath>

#include "engine/core/RandomSource.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void FieldSnowFlakeView::initView(const std::string& path) {
    setAnchorPoint({0.5f, 0.5f});
    engine::Sprite* flake = StretchedSprite::create(path, engine::Size(32, 32));
    flake->setAnchorPoint({0.5f, 0.5f});
    flake->setPosition(0, 0);
    addChild(flake, kSpriteTag, kSpriteTag);
}

bool FieldSnowFlakeView::action() {
    const int lifeBefore = life--;
    // The 30th call ends the life without moving, so there are 29 moves: an opacity of 255 falls
    // to 23 and a scale of 1 to 0.42.
    if (lifeBefore <= 1) return false;
    const float dx = (engine::RandomSource::getInstance().next() % 2 == 0) ? 2.0f : -2.0f;
    setPosition(std::trunc(getPositionX() + dx), std::trunc(getPositionY() - 2));
    engine::Node* flake = getChildByTag(kSpriteTag);
    flake->setOpacity(static_cast<uint8_t>((flake->getOpacity() - opacityStep) & 0xFF));
    setScale(getScale() - 0.02f);
    return true;
}
