#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/ResolutionPolicy.h"
#include "engine/render/SurfaceAttributes.h"

namespace engine {

// The drawing view: the frame in physical pixels and how the design area maps onto it.
class View {
  public:
    View(std::string name, const Size& frameSize);

    // What the application asked of the drawing surface (in initGLContextAttrs); the window
    // loop reads it when it creates the surface.
    static void setSurfaceAttributes(const SurfaceAttributes& attributes) {
        surfaceAttributes_ = attributes;
    }
    static const SurfaceAttributes& getSurfaceAttributes() { return surfaceAttributes_; }

    const std::string& getName() const { return name_; }
    const Size& getFrameSize() const { return frameSize_; }
    void setFrameSize(const Size& frameSize);

    // With FixedWidth the design height follows the frame of the moment: frame height / scale.
    // A later frame of another shape (a window resized) shows the same design area letterboxed
    // whatever the policy: the scenes laid out for it cannot be laid out again.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lands in the frame, in pixels (origin top-left).
    const Rect& getViewport() const { return viewport_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // A frame pixel (origin top-left, y down) to design points (origin bottom-left, y up).
    Vec2 frameToDesign(const Vec2& framePoint) const;

  private:
    void updateScale();

    static inline SurfaceAttributes surfaceAttributes_;

    std::string name_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scaleX_ = 1;
    float scaleY_ = 1;
    Rect viewport_;
};

}  // namespace engine
