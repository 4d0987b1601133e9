/*
 * Answers the game's host calls on a desktop: location, gyro, video, browser and posts. Requests
 * with a later answer return at once, and the answer reaches the game through host_native from the
 * director's scheduler, under the timer_ node that belongs to this host. Keys, wheel and stick all
 * feed one heading, which goes out with the gyro values while the gyro runs. Posts become numbered
 * files in the outbox, and success is reported only after the files are written.
 */
#include "host/DesktopHost.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "bridges/HostNativeMethods.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/FileUtils.h"
#include "host/LinkBelowFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOutboxFolder = "outbox";

constexpr float kTwoPi = 6.283185307f;
constexpr const char* kVideoFont = "fonts/keifont.ttf";

bool hasWebScheme(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

// A web address the browser may get: http or https, with no blanks or control characters
// (which no well-formed address has).
bool isOpenableAddress(const std::string& url) {
    // The bytes are compared unsigned, so those of UTF-8 letters (0x80 and up) pass instead of
    // counting as negative and being refused.
    return hasWebScheme(url) && std::none_of(url.begin(), url.end(), [](unsigned char c) {
               return c <= 0x20 || c == 0x7F;
           });
}

// The text with control characters shown as '?', safe to print to a terminal.
std::string printable(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    return out;
}

std::optional<std::string> findInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty PATH entry means the current folder.
        std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Starts `program url` detached (no shell: the address is one argument), so that no child is
// left to reap.
void launchDetached(const std::string& program, const std::string& url) {
    pid_t child = ::fork();
    if (child == 0) {
        // The first child exits right after starting a second one, so the wait below is short and
        // the system adopts and reaps the second. _exit leaves without running the exit handlers
        // or flushing the stdio buffers copied from this process. A failed execv ends there too,
        // so the caller never learns of it.
        if (::fork() == 0) {
            const char* argv[] = {program.c_str(), url.c_str(), nullptr};
            ::execv(program.c_str(), const_cast<char* const*>(argv));
        }
        ::_exit(0);
    }
    if (child > 0) ::waitpid(child, nullptr, 0);
}

// A link in its place is refused rather than followed: the file stays inside the data folder.
bool writeFileNotThroughLink(const std::string& path, const std::string& contents) {
    // O_NOFOLLOW covers only the last part of the path; a link at the outbox folder itself is
    // looked for in writeToOutbox.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = true;
    // A write may take only part of the bytes, so the loop goes on from what is done. An
    // interrupted write is tried again; any other error, or a write of nothing, ends the loop as a
    // failure. Empty contents skip the loop and leave an empty file.
    for (size_t done = 0; written && done < contents.size();) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    // The file is closed whether or not the writing worked, and a failing close counts as a failed
    // write.
    return ::close(fd) == 0 && written;
}

// The file's bytes; none when it could not be opened or read.
std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) return std::nullopt;
    return contents;
}

}  // namespace

DesktopHost::DesktopHost(Settings settings, std::ostream& console)
    : settings_(std::move(settings)), console_(console), timer_(engine::Node::create()) {
    // This reference is the host's own and is given back in the destructor.
    timer_->retain();
    openBrowser_ = [this](const std::string& url) { openWithSystemBrowser(url); };
}

DesktopHost::~DesktopHost() {
    // Waiting timers hold `this`, so they have to go before the members do.
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(timer_);
    timer_->release();
    // Another host that has become current in the meantime stays in place.
    if (HostActivity::current() == this) HostActivity::setCurrent(nullptr);
}

void DesktopHost::after(double seconds, const std::string& key, std::function<void()> work) {
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [work = std::move(work)](float) { work(); }, timer_, static_cast<float>(seconds), false,
        key);
}

std::string DesktopHost::uniqueKey(const std::string& kind) {
    // The counter is shared by all kinds: a location request and then a tweet give "location#1"
    // and "tweet#2". With a fixed key, a second request would replace the first one's waiting
    // answer.
    return kind + "#" + std::to_string(++answersScheduled_);
}

// --- location ---

void DesktopHost::setTownService(std::function<std::optional<std::string>()> rememberedTown,
                                 TownAsker ask) {
    rememberedTown_ = std::move(rememberedTown);
    askTown_ = std::move(ask);
}

bool DesktopHost::getCurrentLocation() {
    // The configured area wins over the remembered town, and the player is asked only when both
    // are missing. The remembered town is looked up again on each request, since it is not kept
    // here.
    std::optional<std::string> area = settings_.area;
    if (!area && rememberedTown_) area = rememberedTown_();
    if (!area && askTown_) {
        // The answer goes out as soon as the player has said (or would not say).
        askTown_([this](const std::optional<std::string>& town) {
            // The town is copied into the timer's work, because the reference need not outlive
            // this call.
            after(0, uniqueKey("location"), [town] {
                if (town) {
                    host_native::getCurrentLocationResult(*town);
                } else {
                    host_native::getCurrentLocationResultError(kLocationUnavailable);
                }
            });
        });
        return true;
    }
    after(kLocationAnswerSeconds, uniqueKey("location"), [area] {
        if (area) {
            host_native::getCurrentLocationResult(*area);
        } else {
            host_native::getCurrentLocationResultError(kLocationUnavailable);
        }
    });
    return true;
}

// --- gyro ---

std::optional<bool> DesktopHost::startGyroSystem(int) {
    // The requested rate is ignored: an interval of 0 delivers the values every frame. The name
    // "gyro" is what stopGyroSystem() unschedules by.
    gyroStarted_ = true;
    engine::Director::getInstance().getScheduler().schedule([this](float dt) { deliverGyro(dt); },
                                                            timer_, 0, false, "gyro");
    return true;
}

bool DesktopHost::stopGyroSystem() {
    gyroStarted_ = false;
    engine::Director::getInstance().getScheduler().unschedule("gyro", timer_);
    return true;
}

void DesktopHost::setGyroValues(float x, float y, float z) {
    gyro_[0] = x;
    gyro_[1] = y;
    gyro_[2] = z;
}

void DesktopHost::turnByWheel(float notches) {
    // This turns the heading at once, even while the gyro is stopped; held keys and the stick
    // count only in delivered frames.
    turnBy(notches * kRadiansPerWheelNotch);
}

void DesktopHost::setStickTurn(float share) {
    stickTurn_ = std::clamp(share, -1.0f, 1.0f);
}

void DesktopHost::turnBy(float radians) {
    // fmod keeps the sign of its first argument, so one call could leave a negative heading. From
    // 0.1, a turn of -0.3 gives -0.2; adding a full turn makes it about 6.083, and the outer fmod
    // brings sums past a full turn back into range.
    gyro_[2] = std::fmod(std::fmod(gyro_[2] + radians, kTwoPi) + kTwoPi, kTwoPi);
}

void DesktopHost::deliverGyro(float dt) {
    turnForFrame(dt);
    host_native::updateGyroParams(gyro_[0], gyro_[1], gyro_[2]);
}

// Both keys together cancel out, and the stick adds to the keys without exceeding their full rate:
// left (1) plus a stick at 0.5 is held to 1, right (-1) plus 0.5 gives -0.5. At full rate a frame
// of 0.02 seconds turns 0.03 radians.
void DesktopHost::turnForFrame(float dt) {
    // Looking left raises the heading: the ring's boxes further left have larger angles.
    float direction = std::clamp(
        static_cast<float>((turningLeft_ ? 1 : 0) - (turningRight_ ? 1 : 0)) + stickTurn_, -1.0f,
        1.0f);
    if (direction != 0) turnBy(direction * kTurnRadiansPerSecond * dt);
}

// --- maio video ---

std::optional<bool> DesktopHost::isAvailableMaioAd() {
    return !showingVideo_;
}

std::optional<bool> DesktopHost::showMaioAds() {
    // One video at a time, which is why the fixed key "video" is enough for its timer.
    if (showingVideo_) return false;
    showingVideo_ = true;
    coverRunningScene();
    after(kVideoSeconds, "video", [this] { finishVideoNow(); });
    return true;
}

void DesktopHost::finishVideoNow() {
    if (showingVideo_) {
        // When the video is ended early its timer is still waiting and would report the end a
        // second time.
        engine::Director::getInstance().getScheduler().unschedule("video", timer_);
        showingVideo_ = false;
        removeVideoCover();
    }
    // The report comes after the state is reset, so a game that asks for the next video from
    // inside it is not refused.
    host_native::finishMaioAd();
}

void DesktopHost::coverRunningScene() {
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = director.getRunningScene();
    // Without a scene there is nothing to cover, but the video's timer still runs and reports its
    // end.
    if (scene == nullptr) return;
    engine::Size size = director.getVisibleSize();
    engine::Vec2 origin = director.getVisibleOrigin();

    auto* cover =
        engine::LayerColor::create(engine::Color4B(10, 10, 20, 235), size.width, size.height);
    cover->setPosition(origin);
    // The video takes every touch while it plays.
    auto* swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(swallow, cover);

    // The title is optional: without the font the cover shows only the bar.
    if (!engine::FileUtils::getInstance().fullPathForFilename(kVideoFont).empty()) {
        if (auto* title = engine::Label::createWithTTF("video", kVideoFont, 48)) {
            title->setPosition(size.width / 2, size.height / 2 + 40);
            cover->addChild(title);
        }
    }
    // A bar that fills up as the video plays.
    const float barWidth = size.width * 0.6f;
    auto* bar = engine::LayerColor::create(engine::Color4B(240, 200, 60, 255), 0, 12);
    bar->setPosition((size.width - barWidth) / 2, size.height / 2 - 20);
    cover->addChild(bar);
    // The time is held by a shared pointer so that copies of the callback add to the same count.
    auto played = std::make_shared<float>(0.0f);
    bar->schedule(
        [bar, barWidth, played](float dt) {
            *played += dt;
            // After 1.5 of the 3 seconds the share is 0.5, half of barWidth. The limit keeps a
            // late last frame from drawing the bar too long.
            float share = std::min(1.0f, *played / static_cast<float>(kVideoSeconds));
            bar->setContentSize(engine::Size(barWidth * share, 12));
        },
        0, "progress");
    scene->addChild(cover, kVideoCoverTag, kVideoCoverTag);
}

void DesktopHost::removeVideoCover() {
    // The cover left with its scene if the game moved on meanwhile.
    if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) {
        scene->removeChildByTag(kVideoCoverTag);
    }
}

// --- views, browser, version, screen ---

bool DesktopHost::changeToGameViewController() {
    viewSwitches_.push_back("game");
    return true;
}

bool DesktopHost::changeToDefaultViewController() {
    viewSwitches_.push_back("default");
    return true;
}

bool DesktopHost::openURL(const std::string& url) {
    if (!isOpenableAddress(url)) {
        // A refused address may hold control characters, so it is cleaned for the terminal. The
        // game still gets true, as for an opened one.
        console_ << "mofuta: not opening \"" << printable(url) << "\": not a web address\n";
        return true;
    }
    openBrowser_(url);
    return true;
}

void DesktopHost::openWithSystemBrowser(const std::string& url) {
    std::optional<std::string> opener =
        settings_.launchBrowser ? findInPath("xdg-open") : std::nullopt;
    if (opener) {
        launchDetached(*opener, url);
    } else {
        console_ << "mofuta: open in a browser: " << url << "\n";
    }
}

std::optional<std::string> DesktopHost::getVersionNo() {
    return std::string(MOFUTA_VERSION_NAME);
}

std::optional<bool> DesktopHost::isScreenFit() {
    return true;
}

std::optional<bool> DesktopHost::hasDesktopControls() {
    return settings_.desktopControls;
}

// --- posts ---

std::string DesktopHost::outboxPath() {
    std::string path = engine::FileUtils::getInstance().getWritablePath() + kOutboxFolder + "/";
    std::error_code ec;
    // With an error code this does not throw. A folder that could not be made shows up later, when
    // writing into it fails.
    fs::create_directories(path, ec);
    return path;
}

bool DesktopHost::writeToOutbox(const std::string& kind, const std::string& text,
                                const std::string& image) {
    std::error_code ec;
    // A missing picture is refused before the outbox is created or a number is chosen.
    if (!image.empty() && !fs::is_regular_file(image, ec)) return false;
    const std::string outbox = outboxPath();
    const fs::path link = LinkBelowFolder::firstLink(
        engine::FileUtils::getInstance().getWritablePath(), kOutboxFolder);
    if (!link.empty()) {
        console_ << "mofuta: not sharing: " << link.string()
                 << " is a symbolic link; make the outbox a plain folder\n";
        return false;
    }
    std::string stem;
    // Takes the first number without a text file: with tweet-0001.txt and tweet-0002.txt present,
    // the next post is tweet-0003.
    for (int n = 1;; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%04d", n);
        stem = outbox + kind + "-" + number;
        if (!fs::exists(stem + ".txt", ec)) break;
    }
    // The picture goes first and the text last, because the text file is what marks a number as
    // used. If the picture fails, the number stays free and the next post of this kind takes it.
    if (!image.empty()) {
        const std::optional<std::string> picture = readWholeFile(image);
        if (!picture ||
            !writeFileNotThroughLink(stem + fs::path(image).extension().string(), *picture)) {
            return false;
        }
    }
    return writeFileNotThroughLink(stem + ".txt", text);
}

std::optional<bool> DesktopHost::tweet(const std::string& message, const std::string& image) {
    // A post that could not be written answers false here and schedules no success report.
    if (!writeToOutbox("tweet", message, image)) return false;
    after(kPostAnswerSeconds, uniqueKey("tweet"), [] { host_native::tweetSuccess(0); });
    return true;
}

std::optional<bool> DesktopHost::postToLineForText(const std::string& text) {
    if (!writeToOutbox("line", text, "")) return false;
    after(kPostAnswerSeconds, uniqueKey("line"), [] { host_native::LINESuccess(0); });
    return true;
}
