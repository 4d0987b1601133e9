#include "util/DuvNodeUtils.h"

#include <algorithm>

#include "engine/Node.h"

void DuvNodeUtils::setScale(engine::Node* node, const engine::Size& size) {
    const engine::Size& content = node->getContentSize();
    node->setScaleX(content.width / size.width);
    node->setScaleY(content.height / size.height);
}

void DuvNodeUtils::setScaleWithAspectFit(engine::Node* node, const engine::Size& size) {
    const engine::Size& content = node->getContentSize();
    node->setScale(std::min(content.width / size.width, content.height / size.height));
}
