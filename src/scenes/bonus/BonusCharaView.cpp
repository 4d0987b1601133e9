/*
 * Plays a looping picture animation on a single sprite. Each picture's texture is held by its own
 * batch node, and checkAction only swaps the sprite's texture, so a frame change loads nothing.
 * The pair frameIndex and frameTick is the whole playing state.
 */
#include "scenes/bonus/BonusCharaView.h"

#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "ui/StretchedSprite.h"

namespace {

// How many sprites a frame's holder is made for.
constexpr int kHolderCapacity = 29;

}  // namespace

void BonusCharaView::initView(const std::vector<std::string>& images,
                              const std::vector<int>& durations) {
    frameImages = images;
    frameDurations = durations;
    frameIndex = 0;
    frameTick = 0;
    for (size_t i = 0; i < frameImages.size(); ++i) {
        addChild(engine::SpriteBatchNode::create(frameImages[i], kHolderCapacity), 0,
                 kFrameTagBase + static_cast<int>(i));
    }
    auto* first = static_cast<engine::SpriteBatchNode*>(getChildByTag(kFrameTagBase));
    // A sprite is made even without a texture, because checkAction looks it up by tag without a
    // null check.
    engine::Sprite* sprite = first != nullptr && first->getTexture() != nullptr
                                 ? engine::Sprite::createWithTexture(first->getTexture())
                                 : engine::Sprite::create();
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    StretchedSprite::stretch(sprite, getContentSize());
    addChild(sprite, kSpriteTag, kSpriteTag);
}

void BonusCharaView::checkAction() {
    if (frameImages.empty()) return;
    if (frameTick == 0) {
        auto* holder =
            static_cast<engine::SpriteBatchNode*>(getChildByTag(kFrameTagBase + frameIndex));
        if (holder != nullptr && holder->getTexture() != nullptr) {
            static_cast<engine::Sprite*>(getChildByTag(kSpriteTag))
                ->setTexture(holder->getTexture());
        }
    }
    const int duration = static_cast<size_t>(frameIndex) < frameDurations.size()
                             ? frameDurations[static_cast<size_t>(frameIndex)]
                             : 0;
    // With duration 2 the ticks run 0, 1, 2; the third call moves on and the fourth shows the next
    // picture.
    if (frameTick < duration) {
        ++frameTick;
    } else {
        frameIndex = (frameIndex + 1) % static_cast<int>(frameImages.size());
        frameTick = 0;
    }
}
