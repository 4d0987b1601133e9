#pragma once

#include "engine/core/Node.h"

namespace engine {

// Questions that touch handling asks of nodes.
class NodeHitTest {
  public:
    // The node and all its ancestors are visible.
    static bool isShown(const Node* node) {
        for (; node != nullptr; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
    // `worldPoint` falls in `rect`, a rectangle of the node's own space.
    static bool contains(const Node* node, const Rect& rect, const Vec2& worldPoint) {
        return rect.containsPoint(node->convertToNodeSpace(worldPoint));
    }
};

}  // namespace engine
