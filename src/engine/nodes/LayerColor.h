/*
 * Adds a fill to the plain layer, at a given size or the visible one.
 */
#pragma once

#include "engine/base/Color4B.h"
#include "engine/nodes/Layer.h"

namespace engine {

// A layer filled with one colour.
class LayerColor : public Layer {
  public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    // The colour's alpha becomes the node's opacity.
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    LayerColor() = default;
};

}  // namespace engine
