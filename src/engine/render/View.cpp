/*
 * Works out how the design area is scaled and centred in the frame, and maps frame points back
 * into it. Changing the frame size or the design resolution runs updateScale, which refreshes the
 * scale, viewport and effective design size together.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <utility>

namespace engine {

View::View(std::string name, const Size& frameSize)
    : name_(std::move(name)),
      frameSize_(frameSize),
      requestedDesignSize_(frameSize),
      designSize_(frameSize),
      viewport_(0, 0, frameSize.width, frameSize.height) {}

void View::setFrameSize(const Size& frameSize) {
    frameSize_ = frameSize;
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    requestedDesignSize_ = {width, height};
    policy_ = policy;
    updateScale();
}

void View::updateScale() {
    // Starts again from the requested size, because the FixedWidth branch overwrites the height.
    designSize_ = requestedDesignSize_;
    // Avoids a division by zero; the previous scale and viewport stay in force.
    if (designSize_.width <= 0 || designSize_.height <= 0) return;
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    if (policy_ == ResolutionPolicy::ShowAll) {
        // A 320x480 design in a 640x1136 frame gives min(2, 2.37) = 2 and a 640x960 viewport at y
        // 88. The other branch would keep scale 2 but stretch the design height to 568, filling
        // the frame.
        scaleX_ = scaleY_ = std::min(sx, sy);
    } else {
        scaleX_ = scaleY_ = sx;
        designSize_.height = frameSize_.height / sx;
    }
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
