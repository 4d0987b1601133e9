/*
 * Drives a DuvNetWorker through a real HttpClient against a local GameServer and checks what its
 * delegate is told. A test usually sets the server's replies, registers a SpyDelegate, sends
 * requests and then runs the main thread's task queue, because outcomes arrive there as tasks. The
 * spy writes into a ReplyLog that the test owns, and the assertions compare that log. The last two
 * tests do without the fixture: one runs with no server configured, the other launches the whole
 * app.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "gameserver/GameServer.h"
#include "host/LaunchOptions.h"
#include "host/ScratchDirectory.h"
#include "net/AppIdReply.h"
#include "net/DuvNetWorker.h"
#include "net/DuvNetWorkerDelegate.h"
#include "net/GameServerApi.h"

namespace {

using Clock = std::chrono::steady_clock;
using Endpoint = GameServer::Endpoint;

// A 3 x 2 red PNG.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9D,
    0x74, 0x66, 0x1A, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
    0xCF, 0xC0, 0xF0, 0x1F, 0x86, 0x19, 0x90, 0x39, 0x00, 0x9B, 0x7E, 0x0B, 0xF5, 0x72, 0xB0,
    0xB9, 0x3C, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Kept outside the delegate, so that it can still be read after the delegate has been destroyed.
struct ReplyLog {
    // Tag and body in order of arrival, which need not be the order of sending.
    std::vector<std::pair<int, std::string>> replies;
    // A bare count: DuvNetWorkerFailed carries no tag, so a failure cannot be matched to its
    // request.
    int failures = 0;
    // index -> width x height
    std::map<int, std::pair<int, int>> images;

    // Serves as a wait condition. A reply that its reader rejects counts twice, as a reply and as
    // a failure, while two pictures with the same index count once.
    size_t outcomes() const { return replies.size() + failures + images.size(); }
};

// Logs what reaches it; with `readsAppId` it reads each reply as the title does.
class SpyDelegate : public DuvNetWorkerDelegate {
  public:
    // The log is held by reference and must outlive the spy.
    explicit SpyDelegate(ReplyLog& log, bool readsAppId = false)
        : log_(log), readsAppId_(readsAppId) {}

    // Logs before reading, since AppIdReply::read throws on a body it cannot use. The exception
    // passes out of this method to the worker, which then calls DuvNetWorkerFailed, so such a body
    // leaves both a reply and a failure in the log.
    void DuvNetWorkerResponseBack(int tag, std::string body) override {
        log_.replies.emplace_back(tag, body);
        if (readsAppId_) {
            AppIdReply::read(body);
        }
    }
    // Copies out the size alone, so the log never holds on to the image after the call.
    void DuvNetWorkerResponseImage(engine::Image* image, int index) override {
        log_.images[index] = {image->getWidth(), image->getHeight()};
    }
    void DuvNetWorkerFailed() override { ++log_.failures; }

  private:
    ReplyLog& log_;
    bool readsAppId_;
};

// Members are destroyed in reverse order: the worker goes before the client it was built on, and
// the client ends its transfers while the server still exists. Keep the order of declaration.
class NetDuvNetWorkerTest : public ::testing::Test {
  protected:
    // A port above 0 means that the server is listening; otherwise the ASSERT keeps the test body
    // from running.
    void SetUp() override { ASSERT_GT(server_.start(), 0); }

    // Runs the main thread's queued tasks until `done` answers true or `limit` has passed.
    bool runMainThreadUntil(const std::function<bool()>& done,
                            std::chrono::milliseconds limit = std::chrono::seconds(8)) {
        // The default of 8 seconds lies well above the worker's timeout of about 3 seconds, so a
        // timeout shows up as a logged failure and not as an expired wait.
        const auto deadline = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > deadline) {
                return false;
            }
            // The delegates are called from in here, on the test's own thread, so the log needs no
            // lock.
            engine::Director::getInstance().runMainThreadTasks();
            // Keeps the loop from spinning while a transfer is out; 2 ms hardly disturbs the times
            // measured by the tests.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    GameServer server_;
    engine::HttpClient client_;
    DuvNetWorker worker_{client_};
    ReplyLog log_;
};

}  // namespace

// The spy reads replies here, so a body without an app id ends as a failure even with status 200.
// An error status hands over no body at all, although the one sent with it would have been
// readable.
TEST_F(NetDuvNetWorkerTest, HandsTheReaderTheReplyTextOrAFailure) {
    // The last two fields are the whole log expected for a case. The worker changes some bodies
    // before handing them on: a leading byte-order mark is removed, and text that is no JSON
    // object becomes empty, so "OK" arrives as "" under tag 2 and then fails to read.
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::vector<std::pair<int, std::string>> replies;
        int failures;
    };
    const std::string appId = R"({"Body":{"Items":{"app_id":"x1"}}})";
    const Case cases[] = {
        {"byte-order mark", 200, "\xEF\xBB\xBF" + appId, {{2, appId}}, 0},
        {"not an object", 200, "OK", {{2, ""}}, 1},
        {"no item", 200, R"({"Body":{"Items":[]}})", {{2, R"({"Body":{"Items":[]}})"}}, 1},
        {"error status", 500, appId, {}, 1},
    };
    for (const Case& c : cases) {
        server_.setReply(Endpoint::AppId, {c.status, c.body});
        // The fixture's log is shared by all rounds, so it must be emptied before each.
        log_ = {};
        SpyDelegate title(log_, true);
        worker_.setDelegate(&title);
        worker_.sendRequest(GameServerApi(server_.getBaseUrl()).appIdRequest());
        // The request counts as under way as soon as sendRequest returns, so the wait below cannot
        // end before it has begun.
        EXPECT_TRUE(worker_.isProcessing());
        // Waiting for the worker to become idle suits the cases with one outcome and those with
        // two alike.
        ASSERT_TRUE(runMainThreadUntil([&] { return !worker_.isProcessing(); })) << c.name;
        EXPECT_EQ(log_.replies, c.replies) << c.name;
        EXPECT_EQ(log_.failures, c.failures) << c.name;
    }
}

TEST_F(NetDuvNetWorkerTest, NoAnswerWithinThreeSecondsFails) {
    server_.setReply(Endpoint::VersionCheck, {200, "{}", std::chrono::seconds(20)});
    SpyDelegate field(log_);
    worker_.setDelegate(&field);
    // Taken before sending, so that the measured time covers the whole request.
    const auto sent = Clock::now();
    worker_.sendRequest(GameServerApi(server_.getBaseUrl()).versionCheckRequest());
    ASSERT_TRUE(runMainThreadUntil([&] { return log_.outcomes() > 0; }));
    const double waited = std::chrono::duration<double>(Clock::now() - sent).count();
    EXPECT_EQ(log_.failures, 1);
    EXPECT_TRUE(log_.replies.empty());
    // The lower bound shows that the timeout ended the request, since a refused connection would
    // fail much sooner. The upper bound lies far below the server's 20 seconds but leaves room for
    // a slow machine.
    EXPECT_GT(waited, 2.5);
    EXPECT_LT(waited, 6.0);
}

TEST_F(NetDuvNetWorkerTest, TheDecorationIsNotHeldUpByASilentVersionCheck) {
    const GameServerApi api(server_.getBaseUrl());
    server_.setReply(Endpoint::VersionCheck, {200, "{}", std::chrono::seconds(20)});
    server_.setReply(Endpoint::Deco, {200, R"({"reply":"deco"})"});
    SpyDelegate field(log_);
    worker_.setDelegate(&field);
    // As the field sends them: the version check first, then the decoration request.
    worker_.sendRequest(api.versionCheckRequest());
    worker_.sendRequest(api.decoRequest("id", "jpn"));
    // The first outcome ends the wait. If the requests ran one after the other, that would be the
    // version check's failure after some 3 seconds instead of the decoration's reply.
    ASSERT_TRUE(runMainThreadUntil([&] { return log_.outcomes() > 0; }));
    EXPECT_EQ(log_.replies, (std::vector<std::pair<int, std::string>>{{4, R"({"reply":"deco"})"}}));
    // The version check is still out; the client stops it when the test ends.
    EXPECT_EQ(log_.failures, 0);
    // One reply is in, yet the worker stays busy: isProcessing covers all outstanding requests,
    // not just the latest.
    EXPECT_TRUE(worker_.isProcessing());
}

TEST_F(NetDuvNetWorkerTest, AServerThatIsNotThereFails) {
    // Taken while the server runs, so that it names a real port on which nobody listens after
    // stop.
    const std::string baseUrl = server_.getBaseUrl();
    server_.stop();
    SpyDelegate field(log_);
    worker_.setDelegate(&field);
    worker_.sendRequest(GameServerApi(baseUrl).decoRequest("id", "eng"));
    ASSERT_TRUE(runMainThreadUntil([&] { return log_.outcomes() > 0; }));
    EXPECT_EQ(log_.failures, 1);
    EXPECT_TRUE(log_.replies.empty());
}

TEST_F(NetDuvNetWorkerTest, RepliesOfOutstandingRequestsAreToldApartByTag) {
    const GameServerApi api(server_.getBaseUrl());
    // The keys are the request tags: 1 for the version check, 2 for the app id, 4 for the
    // decoration.
    const std::map<int, std::string> bodies = {
        {1, R"({"reply":"version"})"}, {2, R"({"reply":"app id"})"}, {4, R"({"reply":"deco"})"}};
    server_.setReply(Endpoint::VersionCheck, {200, bodies.at(1)});
    server_.setReply(Endpoint::AppId, {200, bodies.at(2)});
    server_.setReply(Endpoint::Deco, {200, bodies.at(4)});
    SpyDelegate field(log_);
    worker_.setDelegate(&field);
    worker_.sendRequest(api.versionCheckRequest());
    worker_.sendRequest(api.decoRequest("id", "jpn"));
    worker_.sendRequest(api.appIdRequest());
    // Failures count as outcomes too, which is why their number is checked separately below.
    ASSERT_TRUE(runMainThreadUntil([&] { return log_.outcomes() == 3; }));
    EXPECT_FALSE(worker_.isProcessing());
    EXPECT_EQ(log_.failures, 0);
    // The order of arrival is not fixed, so the replies are sorted by tag before comparing. Were
    // one tag delivered twice, another would be missing from the map and the comparison would
    // fail.
    std::map<int, std::string> received(log_.replies.begin(), log_.replies.end());
    EXPECT_EQ(received, bodies);
}

TEST_F(NetDuvNetWorkerTest, AReplyAfterItsDelegateIsGoneReachesNobody) {
    const GameServerApi api(server_.getBaseUrl());
    // The delay of 200 ms keeps both replies out until their delegates are destroyed or detached.
    server_.setReply(Endpoint::AppId, {200, R"({"Body":{}})", std::chrono::milliseconds(200)});
    server_.setReply(Endpoint::Deco, {200, R"({"late":"reply"})", std::chrono::milliseconds(200)});

    // The scene is destroyed while its request is out, and a new scene takes its place in
    // memory: a worker keeping the old pointer would call the new scene.
    alignas(SpyDelegate) unsigned char place[sizeof(SpyDelegate)];
    ReplyLog goneLog;
    // Placement new makes the reuse of the address certain, where the heap would leave it to
    // chance.
    auto* gone = new (place) SpyDelegate(goneLog);
    worker_.setDelegate(gone);
    worker_.sendRequest(api.appIdRequest());
    // No detach comes first: destruction alone must make the worker forget this delegate.
    gone->~SpyDelegate();
    ReplyLog newcomerLog;
    // Never registered with the worker, so an entry in its log could only have come through the
    // old pointer.
    auto* newcomer = new (place) SpyDelegate(newcomerLog);

    // A scene that detaches as it leaves hears nothing either.
    ReplyLog leavingLog;
    SpyDelegate leaving(leavingLog);
    worker_.setDelegate(&leaving);
    worker_.sendRequest(api.decoRequest("id", "eng"));
    leaving.detachFromNetWorker();

    // Requests without a receiver still run to their end and free the worker. Waiting for a log
    // entry instead would use up the limit, as none is expected.
    ASSERT_TRUE(runMainThreadUntil([&] { return !worker_.isProcessing(); }));
    EXPECT_EQ(goneLog.outcomes() + newcomerLog.outcomes() + leavingLog.outcomes(), 0u);

    // Requests sent after detaching reach the scene again.
    worker_.sendRequest(api.decoRequest("id", "eng"));
    // No second setDelegate was needed: detaching drops the requests already out but leaves the
    // delegate registered.
    ASSERT_TRUE(runMainThreadUntil([&] { return leavingLog.outcomes() > 0; }));
    EXPECT_EQ(leavingLog.replies,
              (std::vector<std::pair<int, std::string>>{{4, R"({"late":"reply"})"}}));
    // The storage is a plain byte array, so the object in it has to be destroyed by hand.
    newcomer->~SpyDelegate();
}

TEST_F(NetDuvNetWorkerTest, PicturesArriveDecodedByIndexAndFailuresStaySilent) {
    const GameServerApi api(server_.getBaseUrl());
    // Built from a pair of pointers because the PNG contains zero bytes, at which a C string would
    // end.
    server_.addPicture("deco/red.png", std::string(std::begin(kPng), std::end(kPng)));
    server_.addPicture("deco/broken.png", "not a picture");
    SpyDelegate field(log_);
    worker_.setDelegate(&field);
    // Index 1 asks for a picture the server lacks, 2 for one that cannot be decoded and 3 for the
    // good one, so the key in the log tells which came through.
    worker_.getImageData(api.decoImageUrl("deco/missing.png"), 1);
    worker_.getImageData(api.decoImageUrl("deco/broken.png"), 2);
    worker_.getImageData(api.decoImageUrl("deco/red.png"), 3);
    // Once no transfer is under way, every completion waits in the main thread's queue.
    ASSERT_TRUE(runMainThreadUntil([] { return engine::HttpClient::transfersInFlight() == 0; }));
    // The wait can end just after the last completion was queued and before it has run, so the
    // queue needs one more pass.
    engine::Director::getInstance().runMainThreadTasks();
    EXPECT_EQ(log_.images, (std::map<int, std::pair<int, int>>{{3, {3, 2}}}));
    // Unlike a failed sendRequest, a failed picture does not call DuvNetWorkerFailed.
    EXPECT_EQ(log_.failures, 0);
}

TEST_F(NetDuvNetWorkerTest, AnAreaNameArrivesAsOneField) {
    SpyDelegate field(log_);
    worker_.setDelegate(&field);
    // Sent without escaping, the two "&" would start fields of their own: a second area and a
    // dust_count of 9.
    const std::string area = "渋谷区&area=forged&dust_count=9";
    worker_.sendRequest(
        GameServerApi(server_.getBaseUrl()).gameStatusRequest("id7", "1.0.0", 42, area));
    // Either outcome will do, since the test looks at what the server received.
    ASSERT_TRUE(runMainThreadUntil([&] { return log_.outcomes() > 0; }));
    const auto received = server_.getReceivedRequests();
    ASSERT_EQ(received.size(), 1u);
    const auto& fields = received[0].fields;
    // The five are app_id, platform, app_ver, dust_count and area; a forged field would raise the
    // count.
    EXPECT_EQ(fields.size(), 5u);
    ASSERT_EQ(fields.count("area"), 1u);
    EXPECT_EQ(fields.find("area")->second, area);
    ASSERT_EQ(fields.count("dust_count"), 1u);
    EXPECT_EQ(fields.find("dust_count")->second, "42");
    EXPECT_EQ(fields.find("platform")->second, "Android");
}

TEST(NetDuvNetWorkerLaunchTest, WithoutAServerEveryRequestFailsAtOnceWithoutTheNetwork) {
    // Launch options are shared by the whole process, so they are saved here and put back at the
    // end for the tests that follow.
    const LaunchOptions before = LaunchOptions::current();
    LaunchOptions::setCurrent(LaunchOptions{});
    const GameServerApi api = GameServerApi::forThisRun();
    engine::HttpClient client;
    DuvNetWorker worker(client);
    ReplyLog log;
    SpyDelegate field(log);
    worker.setDelegate(&field);
    worker.sendRequest(api.versionCheckRequest());
    worker.sendRequest(api.decoRequest("id", "eng"));
    worker.getImageData(api.decoImageUrl(GameServer::kDecoFieldPicture), 1);
    // No real time passes: the failures are there at the first look.
    engine::Director::getInstance().runMainThreadTasks();
    // One for each sendRequest; the picture request fails without a call to the delegate.
    EXPECT_EQ(log.failures, 2);
    EXPECT_TRUE(log.replies.empty());
    EXPECT_TRUE(log.images.empty());
    EXPECT_FALSE(worker.isProcessing());
    LaunchOptions::setCurrent(before);
}

TEST(NetDuvNetWorkerLaunchTest, TheLaunchCreatesTheGamesWorker) {
    ScratchDirectory dataDir;
    // Set before the launch, so that what the app writes lands in the scratch directory.
    engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
    // The instance is null until a launch, so an earlier test in this process must not leave one
    // behind.
    EXPECT_EQ(DuvNetWorker::getInstance(), nullptr);
    GameApp app;
    // Declared after the app and therefore destroyed first, while the app it launched still
    // exists.
    engine::HeadlessRunner runner;
    ASSERT_TRUE(runner.launch(app));
    ASSERT_NE(DuvNetWorker::getInstance(), nullptr);
    EXPECT_EQ(DuvNetWorker::getInstance(), app.netWorker);
    EXPECT_FALSE(app.netWorker->isProcessing());
    EXPECT_EQ(app.netWorker->getDelegate(), nullptr);
}
