#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "engine/base/Vec2.h"

// A random player, seeded, through every scene of the game, headless: taps on what the screen
// shows and anywhere, flicks and drags, two fingers at once, the back key, the gyro, the host's
// reports, waits, time away, trips to the background and kills between saves (the game in memory
// is dropped and launched again from what was stored). After every step it checks the player's
// state, and after every frame that saved, the save (SoakInvariants). The same seed plays the
// same game, so a finding replays from its seed and step.
class SoakPlayer {
  public:
    // Where the first launch's clock starts: 2026-01-01 00:00 UTC.
    static constexpr double kStartTime = 1767225600;

    struct Figures {
        int64_t steps = 0;
        int64_t frames = 0;
        int64_t launches = 0;
        int64_t kills = 0;
        // Ended by the title's back key, which saves first.
        int64_t quits = 0;
        int64_t savesChecked = 0;
        // Time away: clock moves and time in the background.
        double secondsAway = 0;
        // Steps begun in each scene, by the scene's class.
        std::map<std::string, int64_t> stepsInScene;

        double playedHours() const { return frames / 60.0 / 3600; }
        double gameHours() const { return playedHours() + secondsAway / 3600; }
    };

    struct Finding {
        uint64_t seed;
        int64_t step;
        // The step's action, as a script line where there is one.
        std::string action;
        std::string problem;

        std::string describe() const;
    };

    // Plays in `dataDir` (left as it is: an empty one starts a new player) with the game's
    // assets from `assetDir`.
    SoakPlayer(uint64_t seed, std::string dataDir, std::string assetDir);
    ~SoakPlayer();
    SoakPlayer(const SoakPlayer&) = delete;
    SoakPlayer& operator=(const SoakPlayer&) = delete;

    // Plays until `steps` steps have been played in all, or until `gameHours` of game time
    // have passed, whichever comes first; answers the first finding, or nothing.
    std::optional<Finding> play(int64_t steps, double gameHours);
    const Figures& figures() const { return figures_; }
    // Each step's action goes to `trace` (nothing: no trace).
    void setTrace(std::ostream* trace) { trace_ = trace; }

  private:
    struct Game;

    void launch();
    // Checks what reached the disk, drops the game and launches it again.
    void kill();
    // One random action; answers it as a script line.
    std::string step();
    std::string tapSomething();
    std::string flick();
    std::string drag(const engine::Vec2& from, const engine::Vec2& to, double seconds);
    std::string twoFingers();
    std::string hostEvent();
    std::string timeAway();
    // Runs frames, checking each save made during them; stops early at a finding or when the
    // game ended itself.
    void runFrames(int64_t count);
    void checkSave();
    void fail(const std::string& problem);

    int64_t uniform(int64_t low, int64_t high);
    double uniformReal(double low, double high);
    bool chance(double probability);
    engine::Vec2 randomPoint();
    std::string currentSceneName() const;

    uint64_t seed_;
    std::string dataDir_;
    std::string assetDir_;
    std::mt19937_64 random_;
    std::unique_ptr<Game> game_;
    std::ostream* trace_ = nullptr;
    std::string problem_;
    // The stored save as last checked.
    std::string lastStored_;
    Figures figures_;
};
