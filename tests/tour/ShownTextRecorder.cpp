/*
 * Walks the running scene's tree depth first on each frame and collects the text of its visible
 * labels.
 */
#include "tour/ShownTextRecorder.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"

void ShownTextRecorder::onFrame() {
    record(engine::Director::getInstance().getRunningScene());
}

bool ShownTextRecorder::wasShownContaining(const std::string& part) const {
    for (const std::string& text : texts_) {
        if (text.find(part) != std::string::npos) return true;
    }
    return false;
}

void ShownTextRecorder::record(const engine::Node* node) {
    // Ending here skips the whole subtree, so a visible label under a hidden parent isn't
    // recorded.
    if (node == nullptr || !node->isVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        const std::string& text = label->getString();
        // insert().second is true only for a text not yet kept.
        if (!text.empty() && seen_.insert(text).second) texts_.push_back(text);
    }
    for (const engine::Node* child : node->getChildren()) record(child);
}
