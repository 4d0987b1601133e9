/*
 * Lists the points a player might tap by walking the scene's tree from the top, parents before
 * children. The caller draws from the list by index, so its order matters for a replay.
 */
#include "soak/SoakTargets.h"

#include "engine/core/Node.h"

namespace {

// Smaller nodes are marks and letters; larger ones are panels and backgrounds.
constexpr float kSmallest = 16;
// Both limits are included: 16 by 400 counts, 15 by 100 does not.
constexpr float kLargest = 400;

}  // namespace

std::vector<engine::Vec2> SoakTargets::find(const engine::Node* scene, const engine::Size& screen) {
    std::vector<engine::Vec2> targets;
    if (scene != nullptr) collect(scene, screen, targets);
    return targets;
}

void SoakTargets::collect(const engine::Node* node, const engine::Size& screen,
                          std::vector<engine::Vec2>& out) {
    // Returns before the children, so a hidden node hides everything below it.
    if (!node->isVisible()) return;
    const engine::Size& size = node->getContentSize();
    const bool buttonSized = size.width >= kSmallest && size.height >= kSmallest &&
                             size.width <= kLargest && size.height <= kLargest;
    if (buttonSized) {
        const engine::Vec2 middle = node->convertToWorldSpace({size.width / 2, size.height / 2});
        if (middle.x >= 0 && middle.y >= 0 && middle.x < screen.width && middle.y < screen.height) {
            out.push_back(middle);
        }
    }
    // Runs whatever the node's own size, since a large panel may hold buttons.
    for (const engine::Node* child : node->getChildren()) collect(child, screen, out);
}
