#pragma once

#include <SDL.h>

// A game controller with no hardware behind it: SDL's virtual joystick, laid out as a game
// controller, whose buttons and axes report through SDL's event queue as a real one's do.
// SDL's virtual joysticks carry no sensors, so gyro reports are pushed into the queue with
// its id. Attaching announces it as plugged in; detaching (or the destructor) as pulled out.
class VirtualController {
  public:
    VirtualController();
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    bool isAttached() const { return joystick_ != nullptr; }
    void detach();

    void press(SDL_GameControllerButton button, bool down);
    // A stick's share of its travel, -1..1 (up and left negative, as SDL reports them).
    void stick(SDL_GameControllerAxis axis, float share);
    // The right trigger pulled by a share of its travel, 0..1.
    void pullTrigger(float share);
    // A gyro report: the yaw rate in radians a second, at `microseconds` of the sensor's clock.
    void reportYaw(float radiansPerSecond, Uint64 microseconds);

  private:
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};
