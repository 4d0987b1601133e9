#pragma once

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

// The small numbered tag beside the offered piece: how many pieces are left to throw. It bobs
// up and down while a piece waits, and jumps back to its place and hides when it is thrown.
class MainGameDustCountView : public engine::Layer {
  public:
    static constexpr int kBackgroundTag = 0;
    static constexpr int kNumberTag = 1;
    // The bob: up this far in 1.5 s, back down in 0.5 s.
    static constexpr float kBobHeight = 20;

    ENGINE_CREATE_FUNC(MainGameDustCountView)

    // The content size and place are set first.
    void initView();
    void updateCountView(int count);

    // Shows the badge where it stands now and starts bobbing from there.
    void appearAction();
    void disappearAction();

    // The idle bob, without end; stopping it leaves the badge where it is until the next start,
    // which begins again from the base place.
    void startInitAction();
    void afterInitAction();
    void stopInitAction();

    bool getIsMoving() const { return isMoving; }

  protected:
    MainGameDustCountView() = default;

  private:
    engine::Vec2 basePosition;
    bool isMoving = false;
};
