#include "engine/render/View.h"

#include <algorithm>
#include <utility>

namespace engine {

View::View(std::string name, const Size& frameSize)
    : name_(std::move(name)),
      frameSize_(frameSize),
      designSize_(frameSize),
      viewport_(0, 0, frameSize.width, frameSize.height) {}

void View::setFrameSize(const Size& frameSize) {
    frameSize_ = frameSize;
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = {width, height};
    policy_ = policy;
    if (policy == ResolutionPolicy::FixedWidth && width > 0 && frameSize_.width > 0) {
        designSize_.height = frameSize_.height * width / frameSize_.width;
    }
    updateScale();
}

void View::updateScale() {
    if (designSize_.width <= 0 || designSize_.height <= 0) return;
    // The scenes are laid out for the design area as it stands now: a frame that changes
    // shape later (a window resized) shows that same area whole, letterboxed, never cropped.
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    scaleX_ = scaleY_ = std::min(sx, sy);
    float w = designSize_.width * scaleX_;
    float h = designSize_.height * scaleY_;
    viewport_ = Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
}

Size View::getVisibleSize() const {
    return designSize_;
}

Vec2 View::getVisibleOrigin() const {
    return Vec2::zero();
}

Vec2 View::frameToDesign(const Vec2& framePoint) const {
    float x = (framePoint.x - viewport_.origin.x) / scaleX_;
    float yFromTop = (framePoint.y - viewport_.origin.y) / scaleY_;
    // Flips the axis: in that ShowAll example, frame point (320, 88) becomes (160, 480), the top
    // edge.
    return {x, designSize_.height - yFromTop};
}

}  // namespace engine
