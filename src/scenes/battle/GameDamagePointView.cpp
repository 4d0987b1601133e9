/*
 * Shows a damage number whose rise and colour run separately: the engine's action lifts the view,
 * while each call of action moves the label one step from red towards white. When the rise ends,
 * its callback leads to disappear. initView must run before action, since the colour is set on the
 * label it adds.
 */
#include "scenes/battle/GameDamagePointView.h"

#include <algorithm>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "scenes/battle/GameScene.h"

namespace {

constexpr const char* kFont = "fonts/GAU_cube.TTF";
constexpr float kFontSize = 28;
constexpr float kRiseSeconds = 1;
constexpr float kRise = 40;
constexpr int kFadeStep = 40;

}  // namespace

void GameDamagePointView::initView(int points) {
    fadeValue_ = 0;
    const engine::Size& size = getContentSize();
    engine::Label* label = engine::Label::createWithTTF(
        std::to_string(points), kFont, kFontSize, engine::Size(), engine::TextHAlignment::Center,
        engine::TextVAlignment::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(label, kLabelTag, kLabelTag);
    showColour();
}

void GameDamagePointView::showColour() {
    const auto value = static_cast<uint8_t>(fadeValue_);
    static_cast<engine::Label*>(getChildByTag(kLabelTag))
        ->setTextColor(engine::Color4B(255, value, value, 255));
}

void GameDamagePointView::action() {
    // Runs 40, 80 up to 240, then 255 on the seventh step. Without the limit, 280 would wrap to 24
    // in the eight-bit colour and turn the text red again.
    fadeValue_ = std::min(255, fadeValue_ + kFadeStep);
    showColour();
}

void GameDamagePointView::startMoveAction() {
    runAction(engine::Sequence::create({engine::MoveBy::create(kRiseSeconds, {0, kRise}),
                                        engine::CallFunc::create([this] { finishMoveAction(); })}));
}

void GameDamagePointView::disappear() {
    // The scene does the removal when it is the parent; under another parent the view removes
    // itself.
    if (auto* scene = dynamic_cast<GameScene*>(getParent())) {
        scene->finishDamagePointView(this);
    } else {
        removeFromParent();
    }
}
