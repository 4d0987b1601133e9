#pragma once

#include "engine/core/Node.h"

namespace engine {

// Shows its children only inside its stencil: whatever the stencil node (usually a
// DrawNode of rectangles) draws, placed in this node's space. The clip is the upright
// rectangle around the stencil's drawing, which is exact for the upright rectangles that
// gauges and bars use. An empty stencil hides the children; no stencil clips nothing.
class ClippingNode : public Node {
  public:
    ENGINE_CREATE_FUNC(ClippingNode)
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }

    // The world rectangle the children are clipped to when this node is placed by
    // `parentToWorld`.
    Rect getClipRect(const AffineTransform& parentToWorld) const;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    ClippingNode() = default;

  private:
    Node* stencil_ = nullptr;
};

}  // namespace engine
