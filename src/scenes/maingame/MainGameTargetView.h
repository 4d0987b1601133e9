#pragma once

#include "engine/base/Rect.h"
#include "engine/core/Node.h"

class MainGameTargetObject;

// A dust box on screen: placed by its bottom centre, scaled for its distance. Every frame
// picture stays loaded in a holder of its own, and the visible sprite swaps their textures.
class MainGameTargetView : public engine::Node {
  public:
    static constexpr int kInnerLayerTag = 0;
    static constexpr int kSpriteTag = 1;
    static constexpr int kFrameHolderTag = 10;

    ENGINE_CREATE_FUNC(MainGameTargetView)

    // Links box and view both ways; the content size (the box's view size) is set first.
    void initView(MainGameTargetObject* box);
    void setObjectScale(float scale) { setScale(scale); }
    // Where a falling piece counts as inside the box, in the parent's space.
    engine::Rect getCollisionRect() const;
    // The box swallows a piece: squash, stretch, settle.
    void putInAction();
    // One control step of the frame animation.
    void targetIdling();

    MainGameTargetObject* getTargetObject() const { return box_; }
    engine::Node* getInnerLayer() const { return getChildByTag(kInnerLayerTag); }

  protected:
    MainGameTargetView() = default;

  private:
    void showFrame(int frameIndex);

    MainGameTargetObject* box_ = nullptr;
};
