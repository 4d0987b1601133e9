#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target from its scale to another.
class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
    // ScaleBy turns its factors into the end scale here.
    void setEndScale(float scaleX, float scaleY) {
        endX_ = scaleX;
        endY_ = scaleY;
    }
    float getStartScaleX() const { return startX_; }
    float getStartScaleY() const { return startY_; }

  private:
    float startX_ = 1;
    float startY_ = 1;
    float endX_;
    float endY_;
};

}  // namespace engine
