#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/input/TouchPhase.h"

namespace engine {

class Application;
class SessionObserver;

// Drives the game without a window or sound: fixed 1/60 s frames on the virtual wall clock,
// input given in design points (origin bottom-left). Tests use it as a library:
//
//   MyApp app;                                // before the runner: it outlives the scenes
//   engine::HeadlessRunner runner;            // 640x1136 screen, clock starts now
//   ASSERT_TRUE(runner.launch(app));
//   runner.stepFrame();                       // the first scene enters on the first frame
//   runner.tap({320, 568});
//   runner.advance(1.0);                      // sixty frames
//   ... look at Director::getInstance().getRunningScene() and the game's state ...
//
// Network replies do not race the frames: see stepFrame(). Only one runner may live at a time.
// Destroying it drops the running scene, every listener and everything scheduled, and puts the wall
// clock back on real time, so the next test starts clean.
class HeadlessRunner {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    struct Settings {
        // The physical screen in pixels.
        Size frameSize{640, 1136};
        // Where the virtual clock starts (seconds since the epoch); the real time by default.
        std::optional<double> startTime;
        std::optional<uint64_t> seed;
    };

    HeadlessRunner() : HeadlessRunner(Settings{}) {}
    explicit HeadlessRunner(const Settings& settings);
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;
    ~HeadlessRunner();

    // Gives the app the drawing view and calls its launch; false when the launch failed.
    bool launch(Application& app);

    // One frame: the wall clock moves on 1/60 s, and the director steps (a stopped frame loop,
    // as in the background, steps nothing). While HTTP transfers are under way the frame first
    // waits, in real time, until each has completed or timed out, and then runs their
    // completions: a reply always arrives in the frame after its request went out.
    void stepFrame();
    void stepFrames(int64_t count);
    // As many whole frames as come nearest to `seconds`.
    void advance(double seconds);

    void touch(TouchPhase phase, const Vec2& point, int touchId = 0);
    // Down and up at one point, with no frame between.
    void tap(const Vec2& point);
    // Down at `from`, one move a frame along the line, up at `to`.
    void drag(const Vec2& from, const Vec2& to, double seconds = 0.2);
    void pressBack();
    // The key that goes on, held down (`down`) or let go.
    void holdEnterKey(bool down);
    // The mouse wheel turned `notches` (positive: away from the user) over `point`.
    void scroll(const Vec2& point, float notches);

    // Moves the wall clock only: time spent away from the game.
    void moveClock(double seconds);

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }
    // The game ended itself (the director was told to end).
    bool hasEnded() const;

    // Told of every frame and input from now on (not owned; nullptr: nobody).
    void setObserver(SessionObserver* observer) { observer_ = observer; }

  private:
    Application* app_ = nullptr;
    SessionObserver* observer_ = nullptr;
    bool inBackground_ = false;
};

}  // namespace engine
