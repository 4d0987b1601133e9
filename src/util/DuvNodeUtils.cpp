/*
 * Derives a node's scale by dividing its content size by a drawing's natural size, per axis or as
 * one uniform factor. The natural size is the divisor, so neither side may be zero.
 */
#include "util/DuvNodeUtils.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"

void DuvNodeUtils::setScale(engine::Node* node, const engine::Size& size) {
    const engine::Size& content = node->getContentSize();
    node->setScaleX(content.width / size.width);
    node->setScaleY(content.height / size.height);
}

void DuvNodeUtils::setScale(engine::Sprite* sprite) {
    if (const engine::Texture2D* texture = sprite->getTexture()) {
        setScale(sprite, texture->getContentSize());
    }
}

void DuvNodeUtils::setScaleWithAspectFit(engine::Node* node, const engine::Size& size) {
    const engine::Size& content = node->getContentSize();
    // A content size of 200 x 100 and a drawing of 100 x 100 give min(2, 1) = 1.
    node->setScale(std::min(content.width / size.width, content.height / size.height));
}
