#pragma once

#include "engine/base/Color4F.h"
#include "engine/core/Node.h"

// The small triangle that bobs in a corner of a story box or a tally while it waits for the
// player's tap: shown only while a tap would take the player on.
class TapWaitSign : public engine::Node {
  public:
    // The triangle's width; it is half as tall, its tip at the node's position.
    static constexpr float kWidth = 24;
    // How far it bobs, down and back, in one round.
    static constexpr float kBobDistance = 6;
    static constexpr float kBobSeconds = 0.4f;

    ENGINE_CREATE_FUNC(TapWaitSign)

    // Draws the triangle in `colour` and hides it.
    void initView(const engine::Color4F& colour);

    // Shows the sign and starts its bobbing; nothing when it is already waiting.
    void startWaiting();
    // Hides the sign and puts it back where it was placed.
    void stopWaiting();
    bool isWaiting() const { return waiting_; }

  protected:
    TapWaitSign() = default;

  private:
    bool waiting_ = false;
    engine::Vec2 restPosition_;
};
