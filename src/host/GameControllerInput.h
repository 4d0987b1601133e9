#pragma once

#include <SDL.h>

#include <deque>
#include <initializer_list>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/input/TouchPhase.h"

namespace engine {
class Renderer;
}
class DesktopHost;
class DesktopWindow;
class SessionRecorder;

// A game controller in the hand, held as the phone would be: its gyroscope turns the heading
// the host reports (turning the controller left turns the view left); without a gyroscope the
// right stick turns it at the arrow keys' rate. The left stick moves a pointer, drawn while
// the controller is in use, and the south button touches where it points (held, it drags).
// The right trigger throws: an upward flick from the middle of the screen, strong when pulled
// all the way, weak when pulled part way. The shoulder buttons swipe left and right (the
// battle's stance), the east button is back and the north button sets the heading back to
// where the session started.
//
// The first controller plugged in is used, before or during play; pulling it out lets go of
// whatever it held, and the mouse and keys go on as before. Everything reaches the game as the
// window's own touches, back key and the host's heading, so a recording holds it too.
class GameControllerInput {
  public:
    // Joins `window` (its events, frames and overlay); `recorder` may be nullptr. All three
    // must outlive it.
    GameControllerInput(DesktopWindow& window, DesktopHost& host,
                        SessionRecorder* recorder = nullptr);
    ~GameControllerInput();
    GameControllerInput(const GameControllerInput&) = delete;
    GameControllerInput& operator=(const GameControllerInput&) = delete;

    bool isConnected() const { return controller_ != nullptr; }
    // Used since it was plugged in: the pointer shows.
    bool isInUse() const { return isConnected() && used_; }
    const engine::Vec2& pointer() const { return pointer_; }

    // Rises of the trigger's flick, in design points: both throw, the strong one far.
    static constexpr float kWeakFlickRise = 120;
    static constexpr float kStrongFlickRise = 260;
    static constexpr float kSwipeDistance = 160;
    static constexpr float kPointerPointsPerSecond = 900;

  private:
    struct PlannedTouch {
        int frame;
        engine::TouchPhase phase;
        engine::Vec2 point;
    };

    void handleEvent(const SDL_Event& event);
    void update(double dt);
    void drawPointer(engine::Renderer& renderer) const;

    void open(int deviceIndex);
    void close();
    void openFirstConnected();
    void onButton(Uint8 button, bool down);
    void onAxis(Uint8 axis, Sint16 value);
    void onGyro(const SDL_ControllerSensorEvent& sensor);
    void onTrigger(float share);
    void turnWithStick(float stickX);
    // A straight stroke of the finger by `delta` from the middle of the screen, over three
    // frames; nothing while the finger is busy.
    void planStroke(const engine::Vec2& delta);
    void playPlannedTouches();
    void record(std::initializer_list<std::string> words);

    DesktopWindow& window_;
    DesktopHost& host_;
    SessionRecorder* recorder_;

    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID instance_ = -1;
    bool used_ = false;
    bool hasGyro_ = false;
    Uint64 lastGyroMicroseconds_ = 0;
    // Radians the gyro turned since the last frame.
    float gyroTurn_ = 0;
    engine::Vec2 leftStick_;
    engine::Vec2 pointer_;
    bool touching_ = false;
    float triggerPeak_ = 0;
    bool triggerPulled_ = false;
    int frame_ = 0;
    std::deque<PlannedTouch> planned_;
};
