#include "ui/StretchedSprite.h"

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
    if (sprite->getTexture() == nullptr) {
        sprite->setScale(1);
        sprite->setContentSize(size);
        return;
    }
    const engine::Rect& rect = sprite->getTextureRect();
    sprite->setContentSize(rect.size);
    if (rect.size.width > 0) sprite->setScaleX(size.width / rect.size.width);
    if (rect.size.height > 0) sprite->setScaleY(size.height / rect.size.height);
}
