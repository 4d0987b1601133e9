// The seeded soak: a random player through the whole game, headless, checking the player's
// state after every step and every save after the frame that made it.
//
//   soak [--seed N] [--seeds K] [--steps N] [--game-hours H] [--data-dir DIR] [--assets DIR]
//        [--server URL] [--trace]
//
// Plays seeds N, N+1, ... N+K-1, each in a fresh data folder, until it has taken its steps or
// seen its hours of game time; a finding prints its seed and step and ends the run with 1.

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>

#include "host/LaunchOptions.h"
#include "soak/SoakPlayer.h"

namespace {

constexpr char kUsage[] =
    "usage: soak [--seed N] [--seeds K] [--steps N] [--game-hours H] [--data-dir DIR]\n"
    "            [--assets DIR] [--server URL] [--trace]\n"
    "  --seed        the first seed (1)\n"
    "  --seeds       how many seeds, one after another (1)\n"
    "  --steps       steps per seed at the most (no limit when --game-hours is given; else 1000)\n"
    "  --game-hours  hours of game time per seed at the most (frames played and time away)\n"
    "  --data-dir    where each seed's data folder is made (a fresh temporary folder)\n"
    "  --assets      the game's assets (this build's)\n"
    "  --server      the game server to play against (none: offline)\n"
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
        } else if (name == "--server") {
            LaunchOptions launch = LaunchOptions::current();
            launch.server = value;
            LaunchOptions::setCurrent(launch);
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

// What a seed's process reports to the one that started it.
struct Totals {
    int64_t steps = 0, frames = 0, kills = 0, quits = 0, savesChecked = 0;
    double gameHours = 0;

    void add(const Totals& other) {
        steps += other.steps;
        frames += other.frames;
        kills += other.kills;
        quits += other.quits;
        savesChecked += other.savesChecked;
        gameHours += other.gameHours;
    }
};

// Plays one seed in a fresh data folder and writes its totals to `report`; answers the exit
// status: 1 for a finding (printed, the data folder kept).
int playSeed(uint64_t seed, const std::filesystem::path& dataDir, const Options& options,
             int report) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    SoakPlayer player(seed, dataDir.string(), options.assetDir);
    if (options.trace) player.setTrace(&std::cout);
    const auto finding = player.play(options.steps, options.gameHours);
    const SoakPlayer::Figures& f = player.figures();
    printFigures(seed, f);
    std::cout.flush();
    if (finding) {
        std::cerr << finding->describe() << "\n  data: " << dataDir.string() << std::endl;
        return 1;
    }
    std::filesystem::remove_all(dataDir);
    const Totals totals{f.steps, f.frames, f.kills, f.quits, f.savesChecked, f.gameHours()};
    return write(report, &totals, sizeof totals) == sizeof totals ? 0 : 1;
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
    // Each seed plays in a process of its own: the master records of a launch live on after it
    // (by design: a phone launches once a process), so thousands of relaunches in one process
    // would pile them up.
    Totals total;
    for (uint64_t seed = options.seed; seed < options.seed + options.seeds; ++seed) {
        const fs::path dataDir = root / ("seed-" + std::to_string(seed));
        int channel[2];
        if (pipe(channel) != 0) return 1;
        std::cout.flush();
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            _exit(playSeed(seed, dataDir, options, channel[1]));
        }
        close(channel[1]);
        Totals seedTotals;
        const bool reported = read(channel[0], &seedTotals, sizeof seedTotals) == sizeof seedTotals;
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
        total.add(seedTotals);
    }
    std::cout << "all " << options.seeds << " seeds: " << total.steps << " steps, "
              << total.frames / 60.0 / 3600 << " h played, " << total.gameHours
              << " h of game time, " << total.kills << " kills, " << total.quits << " quits, "
              << total.savesChecked << " saves checked, no finding" << std::endl;
    if (options.dataDir.empty()) fs::remove_all(root);
    return 0;
}
