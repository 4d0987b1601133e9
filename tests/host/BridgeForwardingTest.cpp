#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridges/GyroSensorNativeBridgeDelegate.h"
#include "bridges/HostNativeMethods.h"
#include "bridges/LocationNativeBridgeDelegate.h"
#include "bridges/MaioAdNativeBridgeDelegate.h"
#include "bridges/SocialToolNativeBridgeDelegate.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"

namespace {

// Shared by all the scenes and tests here, and nothing empties it between tests. Clear it after
// the scene has started and before the calls under test, or lines from an earlier case turn up in
// the comparison.
std::vector<std::string> received;

// Stand-ins for the game's scenes, by the delegates they implement.
class PlainScene : public engine::Scene {
  public:
    ENGINE_CREATE_FUNC(PlainScene)
};

class FieldLikeScene : public engine::Scene,
                       public LocationNativeBridgeDelegate,
                       public MaioAdNativeBridgeDelegate {
  public:
    ENGINE_CREATE_FUNC(FieldLikeScene)
    void LocationNativeBridgeGetCurrentLocationResult(const std::string& areaName) override {
        // The brackets keep an empty name visible: a failed location request shows up as "field
        // location []".
        received.push_back("field location [" + areaName + "]");
    }
    void MaioAdNativeBridgeDelegateFinishAdMovie() override {
        received.push_back("field ad finished");
    }
};

class GameLikeScene : public engine::Scene, public GyroSensorNativeBridgeDelegate {
  public:
    ENGINE_CREATE_FUNC(GameLikeScene)
    void updateGyroParams(float x, float y, float z) override {
        // `std::to_string` prints six decimals, so 0.5 becomes "0.500000". The table's gyro values
        // are exact in binary, which keeps the expected text free of rounding.
        received.push_back("game gyro " + std::to_string(x) + " " + std::to_string(y) + " " +
                           std::to_string(z));
    }
};

class CollectionLikeScene : public engine::Scene, public SocialToolNativeBridgeDelegate {
  public:
    ENGINE_CREATE_FUNC(CollectionLikeScene)
    void SocialToolNativeBridgeTweetSuccess() override { received.push_back("collection tweet"); }
    void SocialToolNativeBridgeFbSuccess() override { received.push_back("collection fb"); }
    void SocialToolNativeBridgeLINESuccess() override { received.push_back("collection line"); }
};

// A scene that implements a delegate but keeps its default (empty) bodies.
class DefaultsScene : public engine::Scene,
                      public LocationNativeBridgeDelegate,
                      public GyroSensorNativeBridgeDelegate,
                      public MaioAdNativeBridgeDelegate,
                      public SocialToolNativeBridgeDelegate {
  public:
    ENGINE_CREATE_FUNC(DefaultsScene)
};

// One host call with its arguments already bound, so that calls with different signatures can sit
// in one table.
struct HostCall {
    const char* name;
    std::function<void()> call;
};

const std::vector<HostCall>& allHostCalls() {
    // The numbers given to the tweet, fb and line calls (1, 0 and 7) don't reach the scene, whose
    // methods take no argument. They differ to show that each call is delivered whatever its
    // value, zero included. A new entry here changes the expected list of every scene that takes
    // the call.
    static const std::vector<HostCall> calls = {
        {"location", [] { host_native::getCurrentLocationResult("渋谷区"); }},
        {"location error", [] { host_native::getCurrentLocationResultError(3); }},
        {"gyro", [] { host_native::updateGyroParams(0.5f, -1, 3.25f); }},
        {"ad finished", [] { host_native::finishMaioAd(); }},
        {"tweet", [] { host_native::tweetSuccess(1); }},
        {"fb", [] { host_native::fbSuccess(0); }},
        {"line", [] { host_native::LINESuccess(7); }},
    };
    return calls;
}

// Every host call while the scene that `makeScene` creates runs (none when it gives nullptr),
// and what the scene received.
std::vector<std::string> deliverAllTo(const std::function<engine::Scene*()>& makeScene) {
    // Declared outside the `if` so that it lives until the last host call has been made, with or
    // without a scene.
    engine::HeadlessRunner runner;
    if (engine::Scene* scene = makeScene()) {
        engine::Director::getInstance().runWithScene(scene);
        // The scene takes over during a frame, so without this step the calls would come before it
        // is running.
        runner.stepFrame();
    }
    received.clear();
    for (const HostCall& hostCall : allHostCalls()) hostCall.call();
    // Returns a copy, so the next case's `clear` can't alter a list already handed out.
    return received;
}

}  // namespace

TEST(HostBridgeForwarding, EachSceneGetsOnlyTheCallsItsDelegatesCover) {
    using List = std::vector<std::string>;
    // Both location calls arrive by the same method: the error's code 3 is dropped and an empty
    // name is delivered in its place.
    EXPECT_EQ(deliverAllTo(FieldLikeScene::create),
              (List{"field location [渋谷区]", "field location []", "field ad finished"}));
    EXPECT_EQ(deliverAllTo(GameLikeScene::create), (List{"game gyro 0.500000 -1.000000 3.250000"}));
    EXPECT_EQ(deliverAllTo(CollectionLikeScene::create),
              (List{"collection tweet", "collection fb", "collection line"}));
}

TEST(HostBridgeForwarding, CallsNoSceneCanTakeAreDropped) {
    // A title-like scene implements none of the delegates; the default bodies do nothing;
    // before the first scene runs there is no one to tell.
    EXPECT_TRUE(deliverAllTo(PlainScene::create).empty());
    EXPECT_TRUE(deliverAllTo(DefaultsScene::create).empty());
    EXPECT_TRUE(deliverAllTo([]() -> engine::Scene* { return nullptr; }).empty());
}

TEST(HostBridgeForwarding, ACallGoesToTheSceneRunningAtThatMoment) {
    engine::HeadlessRunner runner;
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(PlainScene::create());
    runner.stepFrame();
    received.clear();
    // Replaced, but the field only takes over at the next frame.
    director.replaceScene(FieldLikeScene::create());
    // `PlainScene` is still the running one here and takes no locations, so "early" is lost. It
    // must not be held back and handed to the next scene either, or the final list would have two
    // entries.
    host_native::getCurrentLocationResult("early");
    runner.stepFrame();
    host_native::getCurrentLocationResult("late");
    EXPECT_EQ(received, (std::vector<std::string>{"field location [late]"}));
}

TEST(HostBridgeForwarding, AreaNamesReachTheSceneAsValidUtf8) {
    // Every byte that can't be decoded becomes its own U+FFFD (EF BF BD): the two bytes of the
    // cut-off character give two marks, the three of the surrogate give three. A decoder that puts
    // one mark for a whole broken sequence fails here. The literals before "abc" are split because
    // a, b and c are hex digits and would be read as part of the escape.
    const std::pair<std::string, std::string> cases[] = {
        {"渋谷区", "渋谷区"},
        {"Minato-ku", "Minato-ku"},
        {"\xff"
         "abc",
         "\xEF\xBF\xBD"
         "abc"},                                                   // a byte that never starts UTF-8
        {"\xE6\xB8", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut off mid-character
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "/"
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a lone surrogate
        {"🐕zi", "🐕zi"},
    };
    for (const auto& [sent, expected] : cases) {
        SCOPED_TRACE(sent);
        // A new runner and scene for each case, so none depends on what the one before it left
        // running.
        engine::HeadlessRunner runner;
        engine::Director::getInstance().runWithScene(FieldLikeScene::create());
        runner.stepFrame();
        received.clear();
        host_native::getCurrentLocationResult(sent);
        EXPECT_EQ(received, (std::vector<std::string>{"field location [" + expected + "]"}));
    }
}
