/*
 * Keeps the fill in the node's own colour and opacity, so changing those later changes the fill.
 * draw() transforms the four content corners and fills them as one polygon, so a rotated layer is
 * filled as rotated.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    Size visible = Director::getInstance().getVisibleSize();
    return create(color, visible.width, visible.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return autoreleaseIfInitialised(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // Has to follow Layer::init(), which sets the visible size and would overwrite this one.
    setContentSize({width, height});
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    Vec2 corners[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({size.width, 0}),
                       nodeToWorld.apply({size.width, size.height}),
                       nodeToWorld.apply({0, size.height})};
    renderer.fillPolygon(corners, 4, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
