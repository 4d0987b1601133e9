/*
 * Steps the director frame by frame through scene changes and checks the order in which the old
 * and new scenes are told, how dark the fade's cover is, and what happens to a replacement asked
 * for during a fade. Scenes write their life events to one log shared by the tests, and a frame
 * lasts 1/60 s, so the expected events can be pinned to exact frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/headless/HeadlessRunner.h"

using namespace engine;

namespace {

// Outside the fixture, so that a scene can write to it from create and from its destructor without
// knowing the test.
std::vector<std::string> eventLog;

// Logs its life in the running scene as "<name>.<event>".
class LoggingScene : public Scene {
  public:
    static LoggingScene* create(const std::string& name) {
        auto* scene = new LoggingScene();
        // Set before init runs in the next line, because init already logs the name.
        scene->name_ = name;
        return autoreleaseIfInitialised(scene, scene->init());
    }
    bool init() override {
        if (!Scene::init()) return false;
        eventLog.push_back(name_ + ".init");
        return true;
    }
    void onEnter() override {
        // The base class goes first in each of these overrides, so an entry means that the step
        // has been done, not that it is about to be.
        Scene::onEnter();
        eventLog.push_back(name_ + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        eventLog.push_back(name_ + ".enterFinished");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        eventLog.push_back(name_ + ".exitStarted");
    }
    void onExit() override {
        Scene::onExit();
        eventLog.push_back(name_ + ".exit");
    }
    ~LoggingScene() override { eventLog.push_back(name_ + ".destroyed"); }

  private:
    std::string name_;
};

class EngineSceneTransitionTest : public ::testing::Test {
  protected:
    // The log outlives each test, so entries left by an earlier one are dropped here.
    void SetUp() override { eventLog.clear(); }
    HeadlessRunner runner_;
};

TEST_F(EngineSceneTransitionTest, FadeNotifiesOldAndNewSceneInOrder) {
    Director& director = Director::getInstance();
    director.runWithScene(LoggingScene::create("title"));
    runner_.stepFrame();
    EXPECT_EQ(eventLog,
              (std::vector<std::string>{"title.init", "title.enter", "title.enterFinished"}));
    eventLog.clear();

    director.replaceScene(TransitionFade::create(0.4f, LoggingScene::create("field")));
    // replaceScene has told neither scene anything yet; the change waits for the next frame.
    EXPECT_EQ(eventLog, (std::vector<std::string>{"field.init"}));  // built before it shows
    runner_.stepFrame();
    EXPECT_EQ(eventLog,
              (std::vector<std::string>{"field.init", "title.exitStarted", "field.enter"}));
    eventLog.clear();

    // 0.4 s is 24 frames; the first of them started the fade.
    runner_.stepFrames(22);
    // 1 + 22 = 23 frames are 0.383 s, just short of 0.4 s; the next frame is the 24th and ends the
    // fade.
    EXPECT_TRUE(director.isInTransition());
    EXPECT_TRUE(eventLog.empty());
    runner_.stepFrame();
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(eventLog,
              (std::vector<std::string>{"title.exit", "field.enterFinished", "title.destroyed"}));
    // The transition has stepped aside: the running scene is the new scene itself, not the fade
    // that carried it.
    EXPECT_NE(dynamic_cast<LoggingScene*>(director.getRunningScene()), nullptr);
}

TEST_F(EngineSceneTransitionTest, CoverDarkensToFullAtHalfTimeThenClears) {
    Director& director = Director::getInstance();
    director.runWithScene(LoggingScene::create("a"));
    runner_.stepFrame();
    // The raw pointer is read only while the fade runs: the loop stops at frame 23, one before the
    // end.
    auto* fade = TransitionFade::create(0.4f, LoggingScene::create("b"));
    director.replaceScene(fade);
    runner_.stepFrame();
    std::vector<int> cover;
    // The frame that started the fade was its first 1/60 s.
    for (int frame = 2; frame < 24; ++frame) {
        runner_.stepFrame();
        // Frame 6 is 0.1 s, halfway to full cover, so about 255 / 2 = 127.5. Frame 12 is 0.2 s,
        // half the fade, with full cover; frame 18 mirrors frame 6.
        if (frame == 6 || frame == 12 || frame == 18) cover.push_back(fade->getCoverOpacity());
    }
    ASSERT_EQ(cover.size(), 3u);
    EXPECT_NEAR(cover[0], 128, 1);
    EXPECT_EQ(cover[1], 255);
    EXPECT_NEAR(cover[2], 128, 1);
}

TEST_F(EngineSceneTransitionTest, ReplacementAskedDuringAFadeWaitsForItsEnd) {
    Director& director = Director::getInstance();
    director.runWithScene(LoggingScene::create("a"));
    runner_.stepFrame();
    director.replaceScene(TransitionFade::create(0.4f, LoggingScene::create("b")));
    runner_.stepFrame();
    director.replaceScene(LoggingScene::create("c"));
    // Drops the entries made so far, among them c's init, which ran when c was created.
    eventLog.clear();
    // 24 frames, while the fade needs only 23 more, so time is left for the waiting scene to come
    // in.
    runner_.advance(0.4);
    // b is not skipped: it finishes entering, then leaves and is destroyed before c enters.
    EXPECT_EQ(eventLog,
              (std::vector<std::string>{"a.exit", "b.enterFinished", "a.destroyed", "b.exitStarted",
                                        "b.exit", "b.destroyed", "c.enter", "c.enterFinished"}));
}

}  // namespace
