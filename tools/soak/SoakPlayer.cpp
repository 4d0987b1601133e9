/*
 * Plays the game at random and stops at the first thing that breaks a rule. play() launches a game
 * and repeats step(), which picks one weighted action and mostly lets some frames run after it;
 * runFrames() checks a save whenever the stored text changes. Problems meet in fail(), which keeps
 * the first in problem_, and the loops end once it is set. The player's random choices come from
 * random_, so adding, dropping or moving one draw changes the rest of the game for a given seed.
 */
#include "soak/SoakPlayer.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <typeinfo>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostNativeMethods.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/TouchPhase.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "host/DesktopHost.h"
#include "save/SaveData.h"
#include "soak/SoakInvariants.h"
#include "soak/SoakTargets.h"

namespace {

constexpr const char* kHomeArea = "渋谷区";
// Areas the host may report on its own, as a player moving about.
const char* const kAreas[] = {"渋谷区", "新宿区", "千代田区", "港区"};
// Shared by the runner's frame, the random points and the search for targets, so that taps land
// inside the frame.
const engine::Size kScreen{640, 1136};
constexpr double kPi = 3.14159265358979;

// The steps a player takes, and how often: mostly taps, flicks and waits.
enum class Action {
    TapTarget,
    TapAnywhere,
    Flick,
    Drag,
    TwoFingers,
    Wait,
    Gyro,
    Back,
    Host,
    Away,
    Kill
};
// The weights add up to 100, so each reads as a percentage. step() adds them up itself, so they
// may be changed freely.
struct WeightedAction {
    Action action;
    int weight;
};
constexpr WeightedAction kActions[] = {
    {Action::TapTarget, 30}, {Action::TapAnywhere, 10}, {Action::Flick, 20}, {Action::Drag, 4},
    {Action::TwoFingers, 2}, {Action::Wait, 15},        {Action::Gyro, 8},   {Action::Back, 1},
    {Action::Host, 4},       {Action::Away, 4},         {Action::Kill, 2},
};

// Six significant digits, so 12.3456789 becomes 12.3457. The trace is therefore rounded, and an
// exact replay needs the seed.
std::string number(double value) {
    std::ostringstream out;
    out.precision(6);
    out << value;
    return out.str();
}

std::string point(const engine::Vec2& at) {
    return number(std::round(at.x)) + " " + number(std::round(at.y));
}

}  // namespace

// The launched game as one process holds it: dropping it is a kill.
struct SoakPlayer::Game {
    // The runner is held by pointer so that it can be made here in the body, after the language is
    // set and the host is the current one. The console is declared before the host, which is built
    // with it.
    Game(const engine::HeadlessRunner::Settings& settings, const std::string& language)
        : host({std::string(kHomeArea), /*launchBrowser=*/false}, console) {
        app.setCurrentLanguageCode(language);
        HostActivity::setCurrent(&host);
        runner = std::make_unique<engine::HeadlessRunner>(settings);
    }

    // Writes go nowhere: the host's console lines are not the soak's business.
    std::ostream console{nullptr};
    // The app outlives the host and the runner: the scenes go before the data they use.
    GameApp app;
    DesktopHost host;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

// The replay plays just as many steps as it took to get here, so its last step is the one that
// failed.
std::string SoakPlayer::Finding::describe() const {
    return "soak: seed " + std::to_string(seed) + ", step " + std::to_string(step) + " (" + action +
           "): " + problem + "\n  replay: soak --seed " + std::to_string(seed) + " --steps " +
           std::to_string(step) + " --trace";
}

SoakPlayer::SoakPlayer(uint64_t seed, std::string dataDir, std::string assetDir)
    : seed_(seed), dataDir_(std::move(dataDir)), assetDir_(std::move(assetDir)), random_(seed) {}

// Defined here because Game is complete only in this file, and deleting it through the unique_ptr
// needs the whole type.
SoakPlayer::~SoakPlayer() = default;

// The figures run on between calls, so `steps` is a total: after play(100, h), play(150, h) plays
// at most 50 more. The limits are looked at between steps, so the last step may overshoot the
// hours, by up to half a day when it is time away.
std::optional<SoakPlayer::Finding> SoakPlayer::play(int64_t steps, double gameHours) {
    if (!game_) launch();
    while (problem_.empty() && figures_.steps < steps && figures_.gameHours() < gameHours) {
        ++figures_.steps;
        // Counted before the step, which may itself change the scene.
        ++figures_.stepsInScene[currentSceneName()];
        const std::string action = step();
        if (trace_ != nullptr) *trace_ << figures_.steps << ": " << action << "\n";
        if (problem_.empty()) fail(SoakInvariants::checkState(*game_->app.saveData));
        if (!problem_.empty()) return Finding{seed_, figures_.steps, action, problem_};
        if (game_->runner->hasEnded()) {
            // The title's back key saved and ended the game; the player starts it again.
            ++figures_.quits;
            // Must come before launch(), which drops the state in memory that the save is compared
            // with.
            fail(SoakInvariants::checkStoredSaveIs(*game_->app.saveData));
            if (problem_.empty()) launch();
            if (!problem_.empty()) return Finding{seed_, figures_.steps, action, problem_};
        }
    }
    return std::nullopt;
}

void SoakPlayer::launch() {
    // Read before the old game is dropped, so that the new one goes on from the same moment and
    // time does not jump back to kStartTime.
    const double now = game_ ? engine::WallClock::getInstance().now() : kStartTime;
    // The old game goes before the new one is made: both would use the same engine singletons and
    // the same current host.
    game_.reset();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(dataDir_);
    files.setResourceRoot(assetDir_);
    engine::HeadlessRunner::Settings settings;
    settings.frameSize = kScreen;
    settings.startTime = now;
    // The game's own seed is drawn from the player's, so that a replay repeats it at each launch.
    settings.seed = random_();
    game_ = std::make_unique<Game>(settings, chance(0.5) ? "ja" : "en");
    ++figures_.launches;
    const std::string stored =
        engine::SettingsStore::getInstance().getStringForKey(SaveData::kStoreKey);
    // Taken before the game runs, so that runFrames() checks only texts stored from here on.
    lastStored_ = stored;
    if (!game_->runner->launch(game_->app)) {
        fail("the game did not launch");
        return;
    }
    // What was stored is what the new game holds.
    if (!stored.empty()) fail(SoakInvariants::checkStoredSaveIs(*game_->app.saveData));
    runFrames(1);
}

// Drops the game without saving: what was played since the last save is lost, and launch() checks
// that the new game holds what was stored.
void SoakPlayer::kill() {
    ++figures_.kills;
    // What the store holds in memory must be on the disk: a kill loses the rest.
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    // A second store on the same file reads what is on the disk, while the shared one answers from
    // memory. Only the save's key is compared.
    engine::SettingsStore onDisk(store.getFilePath());
    if (onDisk.getStringForKey(SaveData::kStoreKey) != store.getStringForKey(SaveData::kStoreKey)) {
        fail("the stored save never reached the disk");
        return;
    }
    launch();
}

std::string SoakPlayer::step() {
    int total = 0;
    for (const WeightedAction& entry : kActions) total += entry.weight;
    // Walks the table and takes off each weight passed. A pick of 45 loses 30 (TapTarget) and 10
    // (TapAnywhere), and the 5 left is below 20, so it is a Flick.
    int pick = static_cast<int>(uniform(0, total - 1));
    Action action = Action::Wait;
    for (const WeightedAction& entry : kActions) {
        if (pick < entry.weight) {
            action = entry.action;
            break;
        }
        pick -= entry.weight;
    }
    engine::HeadlessRunner& runner = *game_->runner;
    const bool away = runner.isInBackground();
    std::string line;
    switch (action) {
        case Action::TapTarget:
            if (away) return "(in the background)";
            line = tapSomething();
            break;
        case Action::TapAnywhere: {
            if (away) return "(in the background)";
            const engine::Vec2 at = randomPoint();
            runner.tap(at);
            line = "tap " + point(at);
            break;
        }
        case Action::Flick:
            if (away) return "(in the background)";
            line = flick();
            break;
        case Action::Drag: {
            if (away) return "(in the background)";
            const engine::Vec2 from = randomPoint();
            line = drag(from, randomPoint(), uniformReal(0.05, 1.0));
            break;
        }
        case Action::TwoFingers:
            if (away) return "(in the background)";
            line = twoFingers();
            break;
        case Action::Wait: {
            // Mostly a moment, now and then a minute.
            const double seconds = chance(0.1) ? uniformReal(5, 60) : uniformReal(0.1, 5);
            // At 60 frames a second, a wait of 0.1 s is 6 frames and one of 60 s is 3600. The wait
            // has run its own frames, so it returns without the ones at the end.
            runFrames(std::llround(seconds * 60));
            return "wait " + number(seconds);
        }
        case Action::Gyro: {
            // In radians, a full turn from -pi to pi. The heading goes both to the host, which
            // holds it, and to the game's native callback.
            const double heading = uniformReal(-kPi, kPi);
            game_->host.setGyroValues(0, 0, static_cast<float>(heading));
            host_native::updateGyroParams(0, 0, static_cast<float>(heading));
            line = "gyro 0 0 " + number(heading);
            break;
        }
        case Action::Back:
            if (away) return "(in the background)";
            runner.pressBack();
            line = "key back";
            break;
        case Action::Host:
            line = hostEvent();
            break;
        case Action::Away:
            // Time away and a kill run their own frames too, and so return directly.
            return timeAway();
        case Action::Kill:
            kill();
            return "kill";
    }
    // The game answers before the next step.
    runFrames(uniform(1, 40));
    return line;
}

std::string SoakPlayer::tapSomething() {
    const std::vector<engine::Vec2> targets =
        SoakTargets::find(engine::Director::getInstance().getRunningScene(), kScreen);
    // Must come before the draw: with no targets, size() - 1 would wrap and leave no valid range
    // to draw from.
    if (targets.empty()) return "(nothing to tap)";
    const engine::Vec2 at = targets[static_cast<size_t>(uniform(0, targets.size() - 1))];
    game_->runner->tap(at);
    return "tap " + point(at);
}

std::string SoakPlayer::flick() {
    // Upwards from the lower half, as a throw: mostly straight, now and then aside.
    const engine::Vec2 from{static_cast<float>(uniformReal(150, 490)),
                            static_cast<float>(uniformReal(150, 450))};
    // Three in ten flicks may go up to 250 aside, the others at most 40. From x = 490 that can end
    // at 740, beyond the screen's width of 640.
    const float side =
        static_cast<float>(chance(0.3) ? uniformReal(-250, 250) : uniformReal(-40, 40));
    const engine::Vec2 to{from.x + side, from.y + static_cast<float>(uniformReal(30, 320))};
    return drag(from, to, uniformReal(0.05, 0.3));
}

std::string SoakPlayer::drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    // As the headless runner's drag, one move a frame, with each frame's save checked.
    engine::HeadlessRunner& runner = *game_->runner;
    // At least one frame, so that the division below holds and the finger moves. A drag of 0.05 s
    // takes 3 frames, with t at 1/3 and 2/3 and then the end point.
    const int64_t frames = std::max<int64_t>(1, std::llround(seconds * 60));
    runner.touch(engine::TouchPhase::Began, from);
    for (int64_t i = 1; i <= frames; ++i) {
        runFrames(1);
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // The last move uses `to` itself, so that rounding cannot leave the finger beside the
        // point where it lifts.
        runner.touch(engine::TouchPhase::Moved, i == frames ? to : from + (to - from) * t);
    }
    runner.touch(engine::TouchPhase::Ended, to);
    return "drag " + point(from) + " " + point(to) + " " + number(seconds);
}

std::string SoakPlayer::twoFingers() {
    // A second finger comes down on a target while the first still rests, and they lift in
    // either order.
    engine::HeadlessRunner& runner = *game_->runner;
    const std::vector<engine::Vec2> targets =
        SoakTargets::find(engine::Director::getInstance().getRunningScene(), kScreen);
    const engine::Vec2 first = randomPoint();
    const engine::Vec2 second = targets.empty()
                                    ? randomPoint()
                                    : targets[static_cast<size_t>(uniform(0, targets.size() - 1))];
    const bool firstLiftsFirst = chance(0.5);
    runner.touch(engine::TouchPhase::Began, first, 0);
    // May be no frame at all, so that both fingers can come down within the same one.
    runFrames(uniform(0, 5));
    runner.touch(engine::TouchPhase::Began, second, 1);
    runFrames(uniform(0, 5));
    // A finger must lift with its own number and point: if the second goes first, this ends
    // `second` as 1 and the next call ends `first` as 0. No frame runs between the two.
    runner.touch(engine::TouchPhase::Ended, firstLiftsFirst ? first : second,
                 firstLiftsFirst ? 0 : 1);
    runner.touch(engine::TouchPhase::Ended, firstLiftsFirst ? second : first,
                 firstLiftsFirst ? 1 : 0);
    return "touch two fingers " + point(first) + " and " + point(second);
}

engine::Vec2 SoakPlayer::randomPoint() {
    // Values in braces are worked out from left to right, so x is drawn before y.
    return {static_cast<float>(uniformReal(0, kScreen.width)),
            static_cast<float>(uniformReal(0, kScreen.height))};
}

std::string SoakPlayer::hostEvent() {
    // Seven reports, equally likely; the default is number 6. They are sent without looking
    // whether the game asked for one, so it must cope with them at any time.
    switch (uniform(0, 6)) {
        case 0: {
            const char* area = kAreas[uniform(0, std::size(kAreas) - 1)];
            host_native::getCurrentLocationResult(area);
            return std::string("area ") + area;
        }
        case 1:
            host_native::getCurrentLocationResultError(DesktopHost::kLocationUnavailable);
            return "area-error 1";
        case 2:
            game_->host.finishVideoNow();
            return "ad-finished";
        case 3:
            host_native::tweetSuccess(0);
            return "tweet-success";
        case 4:
            host_native::LINESuccess(0);
            return "line-success";
        case 5:
            host_native::onTupBannerView();
            return "banner-tap";
        default:
            host_native::onTupInterstitialView();
            return "interstitial-tap";
    }
}

std::string SoakPlayer::timeAway() {
    engine::HeadlessRunner& runner = *game_->runner;
    // Minutes to half a day; now and then the clock is set back an hour at most.
    const double seconds = chance(0.05) ? -uniformReal(1, 3600) : uniformReal(60, 12 * 3600);
    std::string line;
    // In the other cases the clock jumps while the game stays in front.
    if (!runner.isInBackground() && chance(0.6)) {
        runner.enterBackground();
        // Going to the background saves the whole state, and nothing runs after it.
        lastStored_ = engine::SettingsStore::getInstance().getStringForKey(SaveData::kStoreKey);
        // Checked here directly, because runFrames() compares with lastStored_ and would not see
        // this save as new.
        checkSave();
        line = "background\nclock +";
    } else {
        line = "clock +";
    }
    runner.moveClock(seconds);
    // A clock set back adds nothing, so the game hours cannot shrink: 7200 adds two hours, -1800
    // none.
    figures_.secondsAway += std::max(0.0, seconds);
    line += number(seconds);
    if (runner.isInBackground()) {
        // Comes after the clock has moved, so that the game returns to a later time than it left.
        runner.enterForeground();
        line += "\nforeground";
    }
    runFrames(uniform(1, 40));
    return line;
}

void SoakPlayer::runFrames(int64_t count) {
    engine::HeadlessRunner& runner = *game_->runner;
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    for (int64_t i = 0; i < count && problem_.empty() && !runner.hasEnded(); ++i) {
        runner.stepFrame();
        ++figures_.frames;
        std::string stored = store.getStringForKey(SaveData::kStoreKey);
        // A save is noticed by its text, so one that writes the same text again is not checked.
        // The check runs before the next frame can move the state in memory away from what was
        // saved.
        if (stored != lastStored_) {
            lastStored_ = std::move(stored);
            checkSave();
        }
    }
}

void SoakPlayer::checkSave() {
    ++figures_.savesChecked;
    fail(SoakInvariants::checkStoredSaveLoads(*game_->app.mainData));
    fail(SoakInvariants::checkStoredSaveIs(*game_->app.saveData));
}

void SoakPlayer::fail(const std::string& problem) {
    // Takes a check's answer as it is: an empty one changes nothing, and a later problem does not
    // replace the first.
    if (problem_.empty()) problem_ = problem;
}

// Both ends can come up, so an index needs size - 1 as `high`.
int64_t SoakPlayer::uniform(int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(random_);
}

double SoakPlayer::uniformReal(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

bool SoakPlayer::chance(double probability) {
    return uniformReal(0, 1) < probability;
}

std::string SoakPlayer::currentSceneName() const {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) return "(none)";
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied and then freed. On failure it
    // is null, which free() accepts, and the raw type name is used.
    char* name = abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status);
    std::string readable = status == 0 ? name : typeid(*scene).name();
    std::free(name);
    return readable;
}
