#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bridges/HostActivity.h"

namespace engine {
class Node;
}

// The host activity on a desktop: it answers the bridges' calls the way the phone's host
// would, and calls back through the native methods on the main thread, inside the frame loop
// (its delays run on the frame clock, so headless runs stay deterministic).
//
// - location: the configured area name shortly after each request; without one, the town the
//   player told (their town service, when it has one: asked on the first request), else the
//   location error;
// - gyro: while started, the current values every frame; the heading (third value, radians)
//   turns with the arrow keys and the mouse wheel;
// - maio video: always available; a video covers the running scene for a few seconds, then
//   reports that it finished;
// - browser: http and https addresses are opened (xdg-open where it exists, else printed);
//   other addresses are refused;
// - Twitter and LINE: the post (text and link, and a copy of the image for Twitter) is written
//   to the "outbox" folder of the writable directory, then success is reported;
// - the version name of the build, a screen that always fits, and the game/default view switch
//   written down.
class DesktopHost : public HostActivity {
  public:
    static constexpr double kLocationAnswerSeconds = 0.5;
    static constexpr double kVideoSeconds = 3.0;
    static constexpr double kPostAnswerSeconds = 0.5;
    static constexpr float kTurnRadiansPerSecond = 1.5f;
    static constexpr float kRadiansPerWheelNotch = 0.1f;
    // The error code reported when no area is configured.
    static constexpr int kLocationUnavailable = 1;
    // The tag (and z-order) of the video's cover in the running scene.
    static constexpr int kVideoCoverTag = 990001;

    struct Settings {
        // The area every location request is answered with; none: the location error.
        std::optional<std::string> area;
        // False: addresses are printed rather than opened (headless runs).
        bool launchBrowser = true;
        // A window with mouse and keyboard; false stands for the phone (headless runs).
        bool desktopControls = false;
    };

    // Asks the player which town they are in; `answer` is told once they said it (or nothing
    // when they would not).
    using TownAnswer = std::function<void(const std::optional<std::string>& town)>;
    using TownAsker = std::function<void(TownAnswer answer)>;
    // Opens one web address.
    using BrowserOpener = std::function<void(const std::string& url)>;

    explicit DesktopHost(Settings settings, std::ostream& console);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // --- the host methods ---
    bool getCurrentLocation() override;
    std::optional<bool> startGyroSystem(int rate) override;
    bool stopGyroSystem() override;
    std::optional<bool> isAvailableMaioAd() override;
    std::optional<bool> showMaioAds() override;
    bool changeToGameViewController() override;
    bool changeToDefaultViewController() override;
    bool openURL(const std::string& url) override;
    std::optional<bool> tweet(const std::string& message, const std::string& image) override;
    std::optional<bool> postToLineForText(const std::string& text) override;
    std::optional<std::string> getVersionNo() override;
    std::optional<bool> isScreenFit() override;
    std::optional<bool> hasDesktopControls() override;

    // --- the window's input: arrow keys held down, mouse wheel notches (up turns left), and a
    // game controller's stick (a share of the keys' rate, -1 right to 1 left) and gyro ---
    void setTurningLeft(bool held) { turningLeft_ = held; }
    void setTurningRight(bool held) { turningRight_ = held; }
    bool isTurningLeft() const { return turningLeft_; }
    bool isTurningRight() const { return turningRight_; }
    void turnByWheel(float notches);
    void setStickTurn(float share);
    float stickTurn() const { return stickTurn_; }
    // Turns the heading by `radians` (positive: left).
    void turnBy(float radians);
    // The heading back to where the session started.
    void recentreHeading() { gyro_[2] = 0; }

    // --- what scripts and tests drive and look at ---
    // Replaces the values the gyro reports from now on.
    void setGyroValues(float x, float y, float z);
    float gyroX() const { return gyro_[0]; }
    float gyroY() const { return gyro_[1]; }
    float gyroHeading() const { return gyro_[2]; }
    bool isGyroStarted() const { return gyroStarted_; }
    bool isShowingVideo() const { return showingVideo_; }
    // Ends a video at once, if one shows, and reports the end as the host would.
    void finishVideoNow();
    // "game" and "default", in the order the game switched.
    const std::vector<std::string>& viewSwitches() const { return viewSwitches_; }
    bool isInGameView() const { return !viewSwitches_.empty() && viewSwitches_.back() == "game"; }
    // Where posts are written, with a trailing slash; created on demand.
    static std::string outboxPath();
    void setBrowserOpener(BrowserOpener opener) { openBrowser_ = std::move(opener); }
    // Where a location request without a configured area finds its answer: the town the
    // player told before (`rememberedTown` answers nothing while there is none), else the
    // player is asked (an empty `ask`: nobody to ask, the location error answers).
    void setTownService(std::function<std::optional<std::string>()> rememberedTown, TownAsker ask);

  protected:
    // An area was configured: every location request is answered with it.
    bool hasConfiguredArea() const { return settings_.area.has_value(); }
    // Moves the heading on for a frame of `dt` seconds before the gyro's values go out: by the
    // keys, the wheel's notches and the stick. A host with a sensor of its own answers here.
    virtual void turnForFrame(float dt);

  private:
    void deliverGyro(float dt);
    void coverRunningScene();
    void removeVideoCover();
    // Writes `text` (and a copy of `image`, when given) as the next post of `kind` in the
    // outbox; false when it could not.
    bool writeToOutbox(const std::string& kind, const std::string& text, const std::string& image);
    // Runs `work` once, `seconds` of frame time from now; a key already waiting is replaced.
    void after(double seconds, const std::string& key, std::function<void()> work);
    // A key of its own for each answer, so that every request gets one.
    std::string uniqueKey(const std::string& kind);
    void openWithSystemBrowser(const std::string& url);

    Settings settings_;
    std::ostream& console_;
    // The target of this host's timers in the director's scheduler; not part of any scene.
    engine::Node* timer_;
    BrowserOpener openBrowser_;
    std::function<std::optional<std::string>()> rememberedTown_;
    TownAsker askTown_;

    float gyro_[3] = {0, 0, 0};
    bool gyroStarted_ = false;
    bool turningLeft_ = false;
    bool turningRight_ = false;
    float stickTurn_ = 0;
    bool showingVideo_ = false;
    std::vector<std::string> viewSwitches_;
    long answersScheduled_ = 0;
};
