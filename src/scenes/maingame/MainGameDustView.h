#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Texture2D;
}

struct GameDustData;

// One piece of dust: waiting to be thrown, bobbing above the throwing spot, or flying. The
// picture is centred on the view's position, which is the point the flight moves and the
// boxes test.
class MainGameDustView : public engine::Layer {
  public:
    enum State { kWaiting = 1, kFlying = 2 };
    static constexpr int kSpriteTag = 0;

    ENGINE_CREATE_FUNC(MainGameDustView)

    // The content size is set first.
    void initView(engine::Texture2D* texture);
    // Lands on its spot: squashed, then springing up to its full size.
    void appearAction();
    // Bobs up and down while it waits.
    void startInitAction();
    // Stands still at its spot, full size.
    void stopInitAction();

    // Horizontal place on the panorama while flying.
    int worldX = 0;
    // Panorama points moved per step: -20, 0 or +20.
    int moveX = 0;
    int progress = 0;
    int progressStep = 0;
    // Points up per step in the first half of the flight, down per step in the second.
    int riseStep = 0;
    int fallStep = 0;
    int state = kWaiting;
    const GameDustData* dust = nullptr;

  protected:
    MainGameDustView() = default;
};
