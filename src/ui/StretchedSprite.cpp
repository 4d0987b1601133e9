/*
 * Draws pictures at a wanted size by setting the sprite's scale from its texture's size; the
 * creating methods all go through stretch.
 */
#include "ui/StretchedSprite.h"

#include <algorithm>

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"

engine::Sprite* StretchedSprite::create(const std::string& picture, const engine::Size& size) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite != nullptr) stretch(sprite, size);
    return sprite;
}

engine::Sprite* StretchedSprite::createAt(const std::string& picture, const engine::Size& size,
                                          const engine::Vec2& origin) {
    engine::Sprite* sprite = create(picture, size);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(origin);
    return sprite;
}

void StretchedSprite::stretch(engine::Sprite* sprite, const engine::Size& size) {
    // Without a texture there is no size to scale from, so the content size itself becomes the
    // wanted size, at scale 1.
    if (sprite->getTexture() == nullptr) {
        sprite->setScale(1);
        sprite->setContentSize(size);
        return;
    }
    const engine::Rect& rect = sprite->getTextureRect();
    // Restores the texture's size, which an earlier call without a texture may have replaced. A
    // 100 × 50 picture drawn at 200 × 200 then gets scales 2 and 4.
    sprite->setContentSize(rect.size);
    if (rect.size.width > 0) sprite->setScaleX(size.width / rect.size.width);
    if (rect.size.height > 0) sprite->setScaleY(size.height / rect.size.height);
}

engine::Sprite* StretchedSprite::createFitted(const std::string& picture, const engine::Size& box,
                                              const engine::Vec2& origin) {
    engine::Sprite* sprite = createAt(picture, box, origin);
    const engine::Size& natural = sprite->getContentSize();
    if (sprite->getTexture() != nullptr && natural.width > 0 && natural.height > 0) {
        // The smaller ratio fits both ways: 200 × 100 in a box of 100 × 100 gives min(0.5, 1) =
        // 0.5, drawn as 100 × 50.
        sprite->setScale(std::min(box.width / natural.width, box.height / natural.height));
    }
    return sprite;
}
