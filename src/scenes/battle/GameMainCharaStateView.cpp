/*
 * Stacks a glow picture, hidden at first, over a badge icon and varies the glow's opacity by one
 * step per action() call.
 */
#include "scenes/battle/GameMainCharaStateView.h"

#include "engine/nodes/Sprite.h"
#include "scenes/battle/GlowPulse.h"
#include "ui/StretchedSprite.h"

void GameMainCharaStateView::initView() {
    const engine::Size& size = getContentSize();
    addChild(StretchedSprite::createAt("system/chara_state_muteki_icon01.png", size), kIconTag,
             kIconTag);
    engine::Sprite* effect =
        StretchedSprite::createAt("system/chara_state_muteki_effect01.png", size);
    effect->setVisible(false);
    addChild(effect, kEffectTag, kEffectTag);
}

void GameMainCharaStateView::action() {
    engine::Node* effect = getChildByTag(kEffectTag);
    effect->setVisible(true);
    // Opacity and step live in the object, so each call carries the pulse on from where the last
    // one stopped.
    GlowPulse::advance(effectOpacity_, effectStep_);
    effect->setOpacity(static_cast<uint8_t>(effectOpacity_));
}
