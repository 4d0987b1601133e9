/*
 * Builds the player's figure with a glow picture and a badge over it, both hidden until
 * updateStateView(true) switches them on. From then on each action() call moves the glow and the
 * badge's own pulse one step; without the switch it does nothing.
 */
#include "scenes/battle/GameMainCharaView.h"

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "scenes/battle/GameMainCharaStateView.h"
#include "scenes/battle/GlowPulse.h"
#include "ui/StretchedSprite.h"

namespace {

const engine::Size kStateViewSize{195, 84};
constexpr float kStateViewX = 50;
const engine::Vec2 kParticlePlace{120, 0};

}  // namespace

void GameMainCharaView::initView() {
    const engine::Size& size = getContentSize();
    addChild(StretchedSprite::createAt("chara/zabbo_back01.png", size), kFigureTag, kFigureTag);
    engine::Sprite* aura = StretchedSprite::createAt("chara/zabbo_back01_aura.png", size);
    aura->setVisible(false);
    addChild(aura, kAuraTag, kAuraTag);

    GameMainCharaStateView* state = GameMainCharaStateView::create();
    state->setAnchorPoint({0, 0});
    state->setContentSize(kStateViewSize);
    // The badge's lower edge stands at the figure's top edge, so it lies above the content size,
    // not inside it.
    state->setPosition(kStateViewX, size.height);
    state->initView();
    state->setVisible(false);
    addChild(state, kStateViewTag, kStateViewTag);
}

GameMainCharaStateView* GameMainCharaView::getStateView() const {
    return static_cast<GameMainCharaStateView*>(getChildByTag(kStateViewTag));
}

void GameMainCharaView::updateStateView(bool shown) {
    isStateShown_ = shown;
    getStateView()->setVisible(shown);
    if (shown) {
        particleEffect();
        return;
    }
    removeParticle();
    // Hidden here because action() returns early from now on and would leave the glow standing at
    // its last opacity.
    getChildByTag(kAuraTag)->setVisible(false);
}

void GameMainCharaView::action() {
    if (!isStateShown_) return;
    engine::Node* aura = getChildByTag(kAuraTag);
    aura->setVisible(true);
    GlowPulse::advance(auraOpacity_, auraStep_);
    aura->setOpacity(static_cast<uint8_t>(auraOpacity_));
    getStateView()->action();
}

// Starts a fresh sparkle. The old one goes first, so repeated calls never stack two under the same
// tag.
void GameMainCharaView::particleEffect() {
    removeParticle();
    engine::ParticleSystem* sparkle =
        engine::ParticleSystem::create("particle/muteki_effect01.plist");
    // A sparkle that can't be created is left out; badge and glow work without it.
    if (sparkle == nullptr) return;
    sparkle->setAnchorPoint({0, 0});
    sparkle->setPosition(kParticlePlace);
    sparkle->setContentSize(getContentSize());
    sparkle->setAutoRemoveOnFinish(true);
    addChild(sparkle, kParticleTag, kParticleTag);
}

void GameMainCharaView::removeParticle() {
    removeChildByTag(kParticleTag);
}
