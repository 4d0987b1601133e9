#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

class FieldObjData;

// One thing standing on the field, or the centre figure: a frame animation over a flat
// shadow. The icon's own square (its content size from its position) is what a tap hits.
class FieldObjIconView : public engine::Layer {
  public:
    static constexpr int kKindObject = 1;
    static constexpr int kKindCenter = 2;
    static constexpr int kTagShadow = 1;
    static constexpr int kTagSprite = 2;
    static constexpr int kTagTupEffect = 4;
    // Frame holders sit at kTagFrameBase + frame index.
    static constexpr int kTagFrameBase = 100;

    ENGINE_CREATE_FUNC(FieldObjIconView)

    // Set the content size first: the picture and the shadow are laid out from it.
    bool initView(FieldObjData* object);
    void setIconKind(int kind) { iconKind_ = kind; }
    int getIconKind() const { return iconKind_; }
    FieldObjData* getObjData() const { return objData_; }

    // One control step of the animation. An object icon also ages by one step when `ages`:
    // its lifetime runs only while the player can see and reach the field.
    void checkAction(bool ages = true);
    // An enemy, sub-enemy or family member that has stayed past its lifetime.
    bool isDeleteTarget() const;
    void startTupEffect();

    int getAliveCount() const { return aliveCount_; }
    int getFrameIndex() const { return frameIndex_; }

  protected:
    FieldObjIconView() = default;

  private:
    void stepObjectFrames();
    void stepCenterBob();

    int iconKind_ = kKindObject;
    FieldObjData* objData_ = nullptr;
    std::vector<std::string> images_;
    std::vector<int> frameDurations_;
    int frameIndex_ = 0;
    int frameSteps_ = 0;
    int aliveCount_ = 0;
};
