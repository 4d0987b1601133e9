#include "scenes/field/FieldBgLayer.h"

#include "engine/Sprite.h"
#include "scenes/field/SizedSprite.h"

bool FieldBgLayer::initView(const std::vector<std::string>& images) {
    if (images.empty()) return false;
    engine::Sprite* picture = SizedSprite::create(images.front(), getContentSize(), {0, 0});
    picture->setPosition(0, 0);
    addChild(picture, kTagImage, kTagImage);
    return true;
}
