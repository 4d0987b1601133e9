/*
 * Turns the observer calls of a running session into script lines that ScriptRunner can read back.
 * Frames are just counted as they pass; the next event, or finish(), first writes the count out as
 * waits and then its own line, so time and input keep their order. The constructor puts the header
 * on top as # lines, which the script reader skips. fixChanceAndTime() has to fill in the options
 * before they are given to the constructor.
 */
#include "host/SessionRecorder.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <random>

#include "engine/core/WallClock.h"
#include "host/LaunchOptions.h"
#include "host/ScriptRunner.h"
#include "host/ShortestNumberText.h"

namespace {

// The longest wait a script line may hold, in frames.
constexpr int64_t kLongestWaitFrames =
    static_cast<int64_t>(ScriptRunner::kLongestWaitSeconds) * engine::WallClock::kFramesPerSecond;

// These words have to match the keys of the touch command's table in ScriptRunner.
const char* phaseWord(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return "began";
        case engine::TouchPhase::Moved:
            return "moved";
        case engine::TouchPhase::Ended:
            return "ended";
        case engine::TouchPhase::Cancelled:
            return "cancelled";
    }
    return "cancelled";
}

}  // namespace

SessionRecorder::SessionRecorder(const std::string& path, const LaunchOptions& options,
                                 const std::string& settingsPath)
    : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
    out_ << "# A recorded session of mofuta. Replay it with: tools/replay.sh " << quoteWord(path)
         << "\n# (or mofuta --headless --script THIS-FILE with the options below, in a data\n"
            "# folder holding the save the session started from).\n";
    auto option = [this](const std::string& name, const std::string& value) {
        out_ << "# option " << name << " " << value << "\n";
    };
    option("--lang", options.lang);
    option("--screen",
           std::to_string(options.screenWidth) + "x" + std::to_string(options.screenHeight));
    if (options.seed) option("--seed", std::to_string(*options.seed));
    if (options.startTime) option("--start-time", std::to_string(*options.startTime));
    if (options.area) option("--area", *options.area);
    if (options.server) option("--server", *options.server);
    // The file checks and the copy report through an error code, so a failed copy becomes a line
    // in the header instead of an exception.
    std::error_code error;
    if (std::filesystem::is_regular_file(settingsPath, error)) {
        std::string copy = path + ".settings.json";
        // A link in the copy's place is not written through.
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(copy, error))) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        } else {
            std::filesystem::copy_file(settingsPath, copy,
                                       std::filesystem::copy_options::overwrite_existing, error);
        }
        out_ << (error ? "# the save it started from could not be copied\n"
                       : "# started from the save in " +
                             std::filesystem::path(copy).filename().string() + "\n");
    } else {
        out_ << "# started from an empty data folder\n";
    }
    out_.flush();
}

SessionRecorder::~SessionRecorder() {
    finish();
}

void SessionRecorder::fixChanceAndTime(LaunchOptions& options) {
    if (!options.seed) options.seed = std::random_device{}();
    if (!options.startTime) options.startTime = engine::WallClock::getInstance().nowSeconds();
}

void SessionRecorder::onTouch(engine::TouchPhase phase, const engine::Vec2& point) {
    writeLine(std::string("touch ") + phaseWord(phase) + " " + formatNumber(point.x) + " " +
              formatNumber(point.y));
}

void SessionRecorder::onBackKey() {
    writeLine("key back");
}

void SessionRecorder::onEnterKey(bool down) {
    writeLine(down ? "key enter down" : "key enter up");
}

void SessionRecorder::onScroll(const engine::Vec2& point, float notches) {
    writeLine("scroll " + formatNumber(point.x) + " " + formatNumber(point.y) + " " +
              formatNumber(notches));
}

void SessionRecorder::onClockMoved(double seconds) {
    // A negative number brings its own sign, so only the plus is added.
    writeLine("clock " + std::string(seconds >= 0 ? "+" : "") + formatNumber(seconds));
}

void SessionRecorder::onBackground() {
    writeLine("background");
}

void SessionRecorder::onForeground() {
    writeLine("foreground");
}

void SessionRecorder::onHostCommand(const std::vector<std::string>& words) {
    std::string line;
    // quoteWord() never gives an empty text, so line.empty() is true for the first word alone. The
    // words area and New Town become `area "New Town"`.
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + quoteWord(word);
    writeLine(line);
}

void SessionRecorder::finish() {
    if (finished_) return;
    // Has to come before finished_ is set, since writeLine() drops lines after that. The
    // destructor may call finish() again without writing a second quit.
    writeLine("quit");
    finished_ = true;
}

std::string SessionRecorder::formatNumber(double value) {
    return ShortestNumberText::of(value);
}

// The script reads numbers as doubles and the game takes them as floats: the shortest float
// text is used where it reads back through a double to the same float, else the double's.
std::string SessionRecorder::formatNumber(float value) {
    std::string text = ShortestNumberText::of(value);
    // For 0.1f the text 0.1 passes: read as a double and cast back, it is the same float. A float
    // converts to double without loss, so the fallback text still names its exact value.
    std::optional<double> back = ScriptRunner::parseNumber(text);
    if (back && static_cast<float>(*back) == value) return text;
    return ShortestNumberText::of(static_cast<double>(value));
}

std::string SessionRecorder::quoteWord(const std::string& word) {
    // The listed characters are the ones splitWords() treats specially. An empty word needs its
    // quotes too, or the reader would find no word there.
    bool plain = !word.empty() && word.find_first_of(" \t\r#\"") == std::string::npos;
    return plain ? word : "\"" + word + "\"";
}

void SessionRecorder::writeLine(const std::string& line) {
    if (finished_) return;
    // The waits go first: the frames they stand for ran before this event.
    writeWaits();
    out_ << line << "\n";
    out_.flush();
}

// Waits are written in whole frames: frames / 60 as the shortest double, which the script
// turns back into exactly that many frames.
void SessionRecorder::writeWaits() {
    while (pendingFrames_ > 0) {
        // Split so that a replay does not meet a wait above the wait command's limit: at 60 frames
        // a second, 300000 frames become waits of 3600 and 1400 seconds.
        int64_t frames = std::min(pendingFrames_, kLongestWaitFrames);
        out_ << "wait "
             << formatNumber(static_cast<double>(frames) / engine::WallClock::kFramesPerSecond)
             << "\n";
        pendingFrames_ -= frames;
    }
}
