// The seeded soak: a random player through the whole game, headless, checking the player's
// state after every step and every save after the frame that made it.
//
//   soak [--seed N] [--seeds K] [--steps N] [--game-hours H] [--data-dir DIR] [--assets DIR]
//        [--trace]
//
// Plays seeds N, N+1, ... N+K-1, each in a fresh data folder, until it has taken its steps or
// seen its hours of game time; a finding prints its seed and step and ends the run with 1.

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>

#include "soak/SoakPlayer.h"

namespace {

constexpr char kUsage[] =
    "usage: soak [--seed N] [--seeds K] [--steps N] [--game-hours H] [--data-dir DIR]\n"
    "            [--assets DIR] [--trace]\n"
    "  --seed        the first seed (1)\n"
    "  --seeds       how many seeds, one after another (1)\n"
    "  --steps       steps per seed at the most (no limit when --game-hours is given; else 1000)\n"
    "  --game-hours  hours of game time per seed at the most (frames played and time away)\n"
    "  --data-dir    where each seed's data folder is made (a fresh temporary folder)\n"
    "  --assets      the game's assets (this build's)\n"
    "  --trace       print each step as it is taken\n";

struct Options {
    uint64_t seed = 1;
    uint64_t seeds = 1;
    int64_t steps = -1;
    double gameHours = -1;
    std::string dataDir;
    std::string assetDir = MOFUTA_SOAK_ASSET_DIR;
    bool trace = false;
};

template <class Number>
bool parse(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Reads the options; answers what is wrong, or empty.
std::string readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--trace") {
            options.trace = true;
            continue;
        }
        if (i + 1 >= argc) return "missing value after " + name;
        const std::string value = argv[++i];
        bool ok = true;
        if (name == "--seed") {
            ok = parse(value, options.seed);
        } else if (name == "--seeds") {
            ok = parse(value, options.seeds) && options.seeds > 0;
        } else if (name == "--steps") {
            ok = parse(value, options.steps) && options.steps > 0;
        } else if (name == "--game-hours") {
            ok = parse(value, options.gameHours) && options.gameHours > 0;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--assets") {
            options.assetDir = value;
        } else {
            return "unknown option " + name;
        }
        if (!ok) return "bad value for " + name + ": " + value;
    }
    if (options.steps < 0) {
        options.steps = options.gameHours > 0 ? std::numeric_limits<int64_t>::max() : 1000;
    }
    if (options.gameHours < 0) options.gameHours = std::numeric_limits<double>::infinity();
    return "";
}

void printFigures(uint64_t seed, const SoakPlayer::Figures& figures) {
    std::cout << "seed " << seed << ": " << figures.steps << " steps, " << figures.frames
              << " frames (" << figures.playedHours() << " h played), " << figures.gameHours()
              << " h of game time, " << figures.launches << " launches, " << figures.kills
              << " kills, " << figures.quits << " quits, " << figures.savesChecked
              << " saves checked\n";
    for (const auto& [scene, steps] : figures.stepsInScene) {
        std::cout << "    " << scene << ": " << steps << " steps\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::string error = readOptions(argc, argv, options);
    if (!error.empty()) {
        std::cerr << "soak: " << error << "\n" << kUsage;
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path root = options.dataDir.empty() ? fs::temp_directory_path() /
                                                        ("mofuta-soak-" + std::to_string(getpid()))
                                                  : fs::path(options.dataDir);
    SoakPlayer::Figures total;
    for (uint64_t seed = options.seed; seed < options.seed + options.seeds; ++seed) {
        const fs::path dataDir = root / ("seed-" + std::to_string(seed));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        SoakPlayer player(seed, dataDir.string(), options.assetDir);
        if (options.trace) player.setTrace(&std::cout);
        const auto finding = player.play(options.steps, options.gameHours);
        printFigures(seed, player.figures());
        if (finding) {
            std::cerr << finding->describe() << "\n  data: " << dataDir.string() << "\n";
            return 1;
        }
        fs::remove_all(dataDir);
        const SoakPlayer::Figures& f = player.figures();
        total.steps += f.steps;
        total.frames += f.frames;
        total.launches += f.launches;
        total.kills += f.kills;
        total.quits += f.quits;
        total.savesChecked += f.savesChecked;
        total.secondsAway += f.secondsAway;
    }
    if (options.seeds > 1) {
        std::cout << "all " << options.seeds << " seeds: " << total.steps << " steps, "
                  << total.playedHours() << " h played, " << total.gameHours()
                  << " h of game time, " << total.kills << " kills, " << total.quits << " quits, "
                  << total.savesChecked << " saves checked, no finding\n";
    } else {
        std::cout << "no finding\n";
    }
    if (options.dataDir.empty()) fs::remove_all(root);
    return 0;
}
