#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/headless/SessionObserver.h"

struct LaunchOptions;

// Writes a played session down as a headless script that replays it frame for frame: the
// frames between inputs become waits, each touch, back press, clock move, trip to the
// background and host event a line of its own, and the end a quit. Every number is written so
// that it reads back as exactly the value the game was given. Lines are flushed as they are
// written, so a session that crashes leaves its recording up to the crash.
//
// The header names the options the replay needs (one "# option NAME VALUE" line each) and,
// when the session did not start from an empty data folder, the copy of the save it started
// from ("RECORDING.settings.json"); tools/replay.sh reads both.
class SessionRecorder : public engine::SessionObserver {
  public:
    // Opens `path` (replacing it) and writes the header for `options`, which must already
    // hold the seed and start time the session runs with; copies the settings file at
    // `settingsPath` beside the recording when one exists.
    SessionRecorder(const std::string& path, const LaunchOptions& options,
                    const std::string& settingsPath);
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;
    ~SessionRecorder() override;

    // False when the recording file could not be written.
    bool ok() const { return out_.good(); }
    const std::string& path() const { return path_; }

    // Fills in what a recorded session must fix to be replayable: a seed and a start time
    // (the current second) when the options give none.
    static void fixChanceAndTime(LaunchOptions& options);

    void onFrame() override { ++pendingFrames_; }
    void onTouch(engine::TouchPhase phase, const engine::Vec2& point) override;
    void onBackKey() override;
    void onEnterKey(bool down) override;
    void onScroll(const engine::Vec2& point, float notches) override;
    void onClockMoved(double seconds) override;
    void onBackground() override;
    void onForeground() override;
    // A host event or a desktop control as its script words ("area", "渋谷区").
    void onHostCommand(const std::vector<std::string>& words);

    // Writes the frames since the last line and the final quit; later calls do nothing.
    void finish();

    // The shortest script word that reads back as exactly `value`.
    static std::string formatNumber(double value);
    static std::string formatNumber(float value);
    // A script word as the script reader splits it: quoted when it holds blanks or '#'.
    static std::string quoteWord(const std::string& word);

  private:
    void writeLine(const std::string& line);
    void writeWaits();

    std::string path_;
    std::ofstream out_;
    int64_t pendingFrames_ = 0;
    bool finished_ = false;
};
