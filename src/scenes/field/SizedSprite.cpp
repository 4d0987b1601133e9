/*
 * Scales a sprite separately in width and height to cover a wanted size, which can change the
 * picture's proportions.
 */
#include "scenes/field/SizedSprite.h"

#include "engine/Sprite.h"
#include "engine/Texture2D.h"

engine::Sprite* SizedSprite::create(const std::string& file, const engine::Size& size,
                                    const engine::Vec2& anchor) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    fit(sprite, size);
    return sprite;
}

void SizedSprite::fit(engine::Sprite* sprite, const engine::Size& size) {
    const engine::Size natural = sprite->getContentSize();
    if (natural.width <= 0 || natural.height <= 0) {
        // Nothing to draw: the node still takes the room the picture would have taken.
        sprite->setContentSize(size);
        return;
    }
    // A 64 x 128 picture fitted to 32 x 32 gets the scales 0.5 and 0.25; the check above keeps a
    // zero size out of these divisions.
    sprite->setScaleX(size.width / natural.width);
    sprite->setScaleY(size.height / natural.height);
}
