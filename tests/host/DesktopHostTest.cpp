#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/GyroSensorNativeBridge.h"
#include "bridges/LocationNativeBridge.h"
#include "bridges/MaioAdNativeBridge.h"
#include "bridges/ManageControllerNativeBridge.h"
#include "bridges/OpenBrowserNativeBridge.h"
#include "bridges/SocialToolNativeBridge.h"
#include "bridges/SysUtilNativeBridge.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/RecordingScene.h"
#include "host/ScratchDirectory.h"

namespace {

using Calls = std::vector<std::string>;

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A headless run with a recording scene on screen and a desktop host registered, writing into
// a scratch data directory.
class HostDesktopHost : public testing::Test {
  protected:
    // The writable path is set first, so whatever the test writes lands in its own scratch
    // directory. The frame stepped here happens before the test body, so frame counts in the tests
    // start after it.
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
        scene = RecordingScene::create();
        engine::Director::getInstance().runWithScene(scene);
        runner.stepFrame();
    }
    // FileUtils is shared by the whole process, so without this reset the next test would inherit
    // this test's directory.
    void TearDown() override { engine::FileUtils::getInstance().setWritablePath(""); }

    // The host, made on first use with `settings`.
    DesktopHost& host(DesktopHost::Settings settings = {"渋谷区", false}) {
        // Settings count only on the call that makes the host; later calls return the same one and
        // ignore their argument.
        if (!host_) {
            host_ = std::make_unique<DesktopHost>(std::move(settings), console);
            HostActivity::setCurrent(host_.get());
        }
        return *host_;
    }

    ScratchDirectory dataDir;
    // Handed to the host, which writes its messages here for the tests to read. It is declared
    // before host_, so it is destroyed after it.
    std::ostringstream console;
    engine::HeadlessRunner runner;
    // Set in SetUp and never deleted by the fixture.
    RecordingScene* scene = nullptr;

  private:
    std::unique_ptr<DesktopHost> host_;
};

}  // namespace

// The second request comes 0.25 s after the first. At 0.55 s only the first is answered, the
// second being 0.3 s old; at 0.85 s both are. Each request thus has its own delay and its own
// answer, even when they overlap.
TEST_F(HostDesktopHost, EveryLocationRequestIsAnsweredShortlyAfterwards) {
    host({"渋谷区", false});
    LocationNativeBridge::getCurrentLocation();
    runner.advance(0.25);
    LocationNativeBridge::getCurrentLocation();
    EXPECT_EQ(scene->calls, Calls{});
    runner.advance(0.3);
    EXPECT_EQ(scene->calls, Calls{"location [渋谷区]"});
    runner.advance(0.3);
    EXPECT_EQ(scene->calls, (Calls{"location [渋谷区]", "location [渋谷区]"}));
}

TEST_F(HostDesktopHost, WithoutAnAreaTheLocationFails) {
    host({std::nullopt, false});
    LocationNativeBridge::getCurrentLocation();
    runner.advance(1);
    EXPECT_EQ(scene->calls, Calls{"location []"});
}

// Left raises the heading by 1.5 radians a second and right lowers it at the same rate: 1.0 s left
// gives 1.5, then 0.5 s right gives 0.75. A wheel step is worth 0.1, so 2 steps give 0.95, and 10
// back give -0.05, which wraps to 2π - 0.05.
TEST_F(HostDesktopHost, GyroReportsEveryFrameWhileStartedAndTurnsWithArrowsAndWheel) {
    DesktopHost& desktop = host();
    runner.stepFrames(5);
    EXPECT_TRUE(scene->calls.empty());  // not started yet

    EXPECT_TRUE(GyroSensorNativeBridge::startGyroSystem(10));
    runner.stepFrames(3);
    EXPECT_EQ(scene->calls,
              (Calls{"gyro 0.00 0.00 0.00", "gyro 0.00 0.00 0.00", "gyro 0.00 0.00 0.00"}));

    desktop.setTurningLeft(true);
    runner.advance(1.0);
    desktop.setTurningLeft(false);
    EXPECT_NEAR(scene->lastHeading, 1.5f, 0.03f);
    desktop.setTurningRight(true);
    runner.advance(0.5);
    desktop.setTurningRight(false);
    EXPECT_NEAR(scene->lastHeading, 0.75f, 0.03f);

    desktop.turnByWheel(2);
    runner.stepFrame();
    EXPECT_NEAR(scene->lastHeading, 0.95f, 0.03f);
    // Turning right past north comes round to just under 2π.
    desktop.turnByWheel(-10);
    runner.stepFrame();
    EXPECT_NEAR(scene->lastHeading, 6.283185f - 0.05f, 0.03f);

    desktop.setGyroValues(0.25f, -0.5f, 2);
    runner.stepFrame();
    EXPECT_EQ(scene->calls.back(), "gyro 0.25 -0.50 2.00");
    // One report for each frame since the start: 3 stepped, 60 and 30 from the 1.0 s and 0.5 s
    // turns, then one for each of the three single frames.
    EXPECT_EQ(scene->calls.size(), 3u + 60 + 30 + 1 + 1 + 1);

    // Stopping ends the reports at once, so ten more frames must leave the count as it was.
    GyroSensorNativeBridge::stopGyroSystem();
    size_t delivered = scene->calls.size();
    runner.stepFrames(10);
    EXPECT_EQ(scene->calls.size(), delivered);
    EXPECT_FALSE(desktop.isGyroStarted());
}

TEST_F(HostDesktopHost, VideoCoversTheSceneTakesItsTouchesThenReportsItsEnd) {
    host();
    int touchesBelow = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++touchesBelow;
        // Returning true claims the touch. The counter rises only when a tap gets past whatever
        // covers the scene.
        return true;
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        below, scene);
    runner.tap({320, 568});
    ASSERT_EQ(touchesBelow, 1);

    EXPECT_TRUE(MaioAdNativeBridge::isAvailableMaioAd());
    EXPECT_TRUE(MaioAdNativeBridge::showMaioAd());
    EXPECT_NE(scene->getChildByTag(DesktopHost::kVideoCoverTag), nullptr);
    EXPECT_FALSE(MaioAdNativeBridge::isAvailableMaioAd());
    EXPECT_FALSE(MaioAdNativeBridge::showMaioAd());  // one at a time
    runner.tap({320, 568});
    EXPECT_EQ(touchesBelow, 1);

    // Stops 0.1 s short of the end to show that nothing is reported early; the next 0.2 s crosses
    // it.
    runner.advance(DesktopHost::kVideoSeconds - 0.1);
    EXPECT_EQ(scene->calls, Calls{});
    runner.advance(0.2);
    EXPECT_EQ(scene->calls, Calls{"ad finished"});
    EXPECT_EQ(scene->getChildByTag(DesktopHost::kVideoCoverTag), nullptr);
    EXPECT_TRUE(MaioAdNativeBridge::isAvailableMaioAd());
    runner.tap({320, 568});
    EXPECT_EQ(touchesBelow, 2);
    runner.advance(DesktopHost::kVideoSeconds);
    EXPECT_EQ(scene->calls, Calls{"ad finished"});  // reported once
}

TEST_F(HostDesktopHost, AVideoEndedEarlyIsReportedOnce) {
    DesktopHost& desktop = host();
    ASSERT_TRUE(MaioAdNativeBridge::showMaioAd());
    runner.advance(1);
    desktop.finishVideoNow();
    EXPECT_EQ(scene->calls, Calls{"ad finished"});
    EXPECT_EQ(scene->getChildByTag(DesktopHost::kVideoCoverTag), nullptr);
    // Runs past the moment the video would have ended by itself, to show that the early finish
    // leaves no second report pending.
    runner.advance(DesktopHost::kVideoSeconds);
    EXPECT_EQ(scene->calls, Calls{"ad finished"});
}

TEST_F(HostDesktopHost, OnlyWebAddressesReachTheBrowser) {
    DesktopHost& desktop = host();
    std::vector<std::string> opened;
    desktop.setBrowserOpener([&](const std::string& url) { opened.push_back(url); });
    const std::string urls[] = {
        "https://mofuta.example/zabbo/revue_page.php?pg=a&lang=ja",
        "HTTP://mofuta.example/update",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "-https://mofuta.example/",
        "https://mofuta.example/ --new-window",
        "https://mofuta.example/\x1b]0;title\x07",
        "",
    };
    for (const std::string& url : urls) OpenBrowserNativeBridge::openURL(url.c_str());
    EXPECT_EQ(opened, (std::vector<std::string>{urls[0], urls[1]}));
    const std::string printed = console.str();
    EXPECT_NE(printed.find("not opening \"file:///etc/passwd\""), std::string::npos) << printed;
    // The refused address with an escape character must not put that character into the console
    // output.
    EXPECT_EQ(printed.find('\x1b'), std::string::npos);  // nothing reaches the terminal raw
}

TEST_F(HostDesktopHost, WithoutLaunchingABrowserTheAddressIsPrinted) {
    host({"渋谷区", false});
    OpenBrowserNativeBridge::openURL("https://mofuta.example/update");
    EXPECT_EQ(console.str(), "mofuta: open in a browser: https://mofuta.example/update\n");
}

TEST_F(HostDesktopHost, PostsAreWrittenToTheOutboxThenReportedAsSent) {
    host();
    const std::string capture =
        engine::FileUtils::getInstance().getWritablePath() + "capture001.jpg";
    // The explicit length of 16 keeps the zero byte and the one after it; a plain C string would
    // end after 14. The temporary stream closes at the end of the statement, so the file is
    // complete before the post copies it.
    std::ofstream(capture, std::ios::binary) << std::string("\xFF\xD8\xFF jpeg bytes\0\x01", 16);

    EXPECT_TRUE(
        SocialToolNativeBridge::tweet("ごみ拾い #モフタ ", "https://mofuta.example/app", capture));
    EXPECT_TRUE(SocialToolNativeBridge::tweet("second", "https://mofuta.example/app", capture));
    EXPECT_TRUE(SocialToolNativeBridge::postToLINE("LINE で共有 https://mofuta.example/app"));
    // Files are numbered separately for each kind, so the LINE post gets 0001 although two tweets
    // precede it. A tweet's text and address are joined by a newline, with the text's trailing
    // space kept.
    const std::string outbox = DesktopHost::outboxPath();
    EXPECT_EQ(readFile(outbox + "tweet-0001.txt"), "ごみ拾い #モフタ \nhttps://mofuta.example/app");
    EXPECT_EQ(readFile(outbox + "tweet-0001.jpg"), readFile(capture));
    EXPECT_EQ(readFile(outbox + "tweet-0002.txt"), "second\nhttps://mofuta.example/app");
    EXPECT_EQ(readFile(outbox + "line-0001.txt"), "LINE で共有 https://mofuta.example/app");
    EXPECT_EQ(scene->calls, Calls{});
    // The files exist as soon as the calls return, but the scene hears of them only after this
    // delay, in posting order.
    runner.advance(DesktopHost::kPostAnswerSeconds + 0.1);
    EXPECT_EQ(scene->calls, (Calls{"tweet", "tweet", "line"}));
}

// The capture is never created here. The refusal must leave neither a later answer nor a text file
// without its picture.
TEST_F(HostDesktopHost, ATweetWithoutItsPictureIsRefused) {
    host();
    EXPECT_FALSE(SocialToolNativeBridge::tweet("text", "https://mofuta.example/app",
                                               dataDir.file("capture001.jpg")));
    runner.advance(1);
    EXPECT_EQ(scene->calls, Calls{});
    EXPECT_FALSE(std::filesystem::exists(DesktopHost::outboxPath() + "tweet-0001.txt"));
}

TEST_F(HostDesktopHost, AnOutboxThatIsASymbolicLinkIsRefused) {
    host();
    ScratchDirectory elsewhere;
    // The link is placed before the first post, because making it would throw if something already
    // stood at that path.
    std::filesystem::create_directory_symlink(elsewhere.path(), dataDir.file("outbox"));
    const std::string capture = dataDir.file("capture001.jpg");
    std::ofstream(capture, std::ios::binary) << "jpeg";

    EXPECT_FALSE(SocialToolNativeBridge::tweet("text", "https://mofuta.example/app", capture));
    EXPECT_FALSE(SocialToolNativeBridge::postToLINE("LINE"));
    runner.advance(DesktopHost::kPostAnswerSeconds + 0.1);
    EXPECT_EQ(scene->calls, Calls{});
    // An empty target shows that neither post was written through the link.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    EXPECT_NE(console.str().find("is a symbolic link"), std::string::npos) << console.str();
}

TEST_F(HostDesktopHost, APostFileThatIsASymbolicLinkIsNotFollowed) {
    host();
    ScratchDirectory elsewhere;
    const std::string outbox = DesktopHost::outboxPath();
    // The link's target does not exist, so a plain open for writing would create it; the empty
    // folder checked below proves the link was not followed. The outbox folder must already exist
    // here, or create_symlink throws.
    std::filesystem::create_symlink(elsewhere.file("stolen.txt"), outbox + "line-0001.txt");

    EXPECT_FALSE(SocialToolNativeBridge::postToLINE("LINE"));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST_F(HostDesktopHost, VersionFitAndViewSwitches) {
    DesktopHost& desktop = host();
    EXPECT_EQ(SysUtilNativeBridge::getVersionNo(), MOFUTA_VERSION_NAME);
    // Guards the comparison above, which would also hold if both names were empty.
    EXPECT_FALSE(SysUtilNativeBridge::getVersionNo().empty());
    EXPECT_TRUE(SysUtilNativeBridge::isScreenFit());
    ManageControllerNativeBridge::changeToGameViewController();
    ManageControllerNativeBridge::changeToDefaultViewController();
    ManageControllerNativeBridge::changeToGameViewController();
    // Repeated switches are kept in call order, not merged.
    EXPECT_EQ(desktop.viewSwitches(), (std::vector<std::string>{"game", "default", "game"}));
}
