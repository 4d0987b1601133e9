#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/core/WallClock.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/network/HttpClient.h"
#include "gameserver/GameServer.h"

namespace {

constexpr double kStart = 1767225600;

engine::HttpRequest post(const std::string& url, std::optional<double> readTimeout) {
    engine::HttpRequest request;
    request.url = url;
    request.method = engine::HttpRequest::Method::Post;
    request.readTimeoutSeconds = readTimeout;
    return request;
}

}  // namespace

// However long the network takes, the frame after a request handles its outcome, and no game
// time passes while it waits: a reply in time arrives, a silent server times out in real time.
TEST(NetHeadlessFrame, TheNextFrameHandlesEveryOutcomeWhileTheClockStandsStill) {
    GameServer server;
    server.setReply(GameServer::Endpoint::AppId, {200, "{}", std::chrono::milliseconds(300)});
    server.setReply(GameServer::Endpoint::VersionCheck, {200, "{}", std::chrono::seconds(20)});
    ASSERT_GT(server.start(), 0);
    engine::HeadlessRunner::Settings settings;
    settings.startTime = kStart;
    engine::HeadlessRunner runner(settings);
    engine::HttpClient client;

    std::optional<engine::HttpResponse> slow, silent;
    client.send(post(server.getBaseUrl() + "zabbo/get_app_id.php", 3.0),
                [&](const engine::HttpResponse& response) { slow = response; });
    client.send(post(server.getBaseUrl() + "zabbo/version_check.php", 0.5),
                [&](const engine::HttpResponse& response) { silent = response; });
    runner.stepFrame();

    ASSERT_TRUE(slow.has_value());
    EXPECT_TRUE(slow->succeeded) << slow->errorText;
    ASSERT_TRUE(silent.has_value());
    EXPECT_FALSE(silent->succeeded);
    EXPECT_EQ(engine::HttpClient::transfersInFlight(), 0);
    EXPECT_DOUBLE_EQ(engine::WallClock::getInstance().now(),
                     kStart + engine::HeadlessRunner::kFrameSeconds);
}
