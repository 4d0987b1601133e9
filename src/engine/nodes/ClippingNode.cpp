/*
 * Measures the clip before drawing: the stencil is visited with a recorder in place of the real
 * renderer, and the bounds it gathers are pushed as a clip around this node's ordinary visit. The
 * stencil is a retained pointer, not added as a child.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/render/BoundsRecorder.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    bool initialised = node->init();
    if (initialised) node->setStencil(stencil);
    return autoreleaseIfInitialised(node, initialised);
}

ClippingNode::~ClippingNode() {
    if (stencil_ != nullptr) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // Retained before the old one is released, in case the old one held its last reference.
    if (stencil != nullptr) stencil->retain();
    if (stencil_ != nullptr) stencil_->release();
    stencil_ = stencil;
}

// Needs a stencil; visit() checks for one first.
Rect ClippingNode::getClipRect(const AffineTransform& parentToWorld) const {
    BoundsRecorder recorder;
    stencil_->visit(recorder, parentToWorld.concat(getNodeToParentTransform()));
    return recorder.getBounds();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (stencil_ == nullptr) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // An empty stencil gives an empty clip: nothing shows.
    renderer.pushClipRect(getClipRect(parentToWorld));
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace engine
