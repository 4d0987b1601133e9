/*
 * Queries a GameServer over plain HTTP with httplib instead of the game's own client, and reads
 * the answers with the game's reply readers, so that both sides are held to one format. The
 * fixture starts a server for each test and keeps its port for the requests. The tests cover
 * default replies, pictures, and reply files that take effect as a whole or not at all.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>

#include "gameserver/GameServer.h"
#include "gameserver/GameServerReplyFile.h"
#include "net/AppIdReply.h"
#include "net/DecoReply.h"
#include "net/VersionCheckReply.h"

namespace {

class NetGameServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        port_ = server_.start();
        ASSERT_GT(port_, 0);
    }

    // The result is false only if no HTTP answer came; a status such as 503 still gives a true
    // one. Callers assert it before they dereference it.
    httplib::Result post(const std::string& path) {
        httplib::Client client("127.0.0.1", port());
        // Ends the read after two seconds without data, so a silent server fails the test instead
        // of blocking it.
        client.set_read_timeout(2, 0);
        return client.Post(path.c_str(), "", "application/x-www-form-urlencoded");
    }

    int port() const { return port_; }

    GameServer server_;
    int port_ = -1;
};

// The local date in the ten-character form that exec_date starts with, such as 2026/12/24.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y/%m/%d", &local);
    return text;
}

}  // namespace

TEST_F(NetGameServerTest, DefaultRepliesAreReadByTheGame) {
    const auto first = post("/zabbo/get_app_id.php");
    const auto second = post("/zabbo/get_app_id.php");
    ASSERT_TRUE(first && second);
    // The default reply carries a new app id for each request, so two in a row must differ.
    EXPECT_NE(AppIdReply::read(first->body).appId, AppIdReply::read(second->body).appId);

    server_.setNewestVersion("3.1.4");
    const auto version = post("/zabbo/version_check.php?pg=a");
    ASSERT_TRUE(version);
    const VersionCheckReply versionReply = VersionCheckReply::read(version->body);
    EXPECT_EQ(versionReply.version, "3.1.4");
    // The base URL ends in a slash, so the path is appended without one.
    EXPECT_EQ(versionReply.jumpUrl, server_.getBaseUrl() + "zabbo/store_page.php");

    const auto deco = post("/zabbo/deco_get.php");
    ASSERT_TRUE(deco);
    const DecoReply decoReply = DecoReply::read(deco->body);
    EXPECT_EQ(decoReply.execDate.substr(0, 10), today());  // a player sees it today
    EXPECT_EQ(decoReply.fieldImage, GameServer::kDecoFieldPicture);

    // Requests are recorded in order of arrival: two for the app id, then the version check at
    // index 2, then the decoration.
    ASSERT_EQ(server_.getReceivedRequests().size(), 4u);
    EXPECT_EQ(server_.getReceivedRequests()[2].target, "/zabbo/version_check.php?pg=a");
}

TEST_F(NetGameServerTest, ServesOnlyThePicturesItHas) {
    server_.addPicture("deco/a.png", "PNGBYTES");
    httplib::Client client("127.0.0.1", port());
    const auto found = client.Get("/zabbo/deco/a.png");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->status, 200);
    EXPECT_EQ(found->body, "PNGBYTES");
    // A picture never added, a path that climbs out of the folder, and a folder without a file
    // name. Each must be answered with 404; a dropped connection would fail the ASSERT instead.
    for (const char* path : {"/zabbo/deco/b.png", "/zabbo/../GameServer.cpp", "/zabbo/deco/"}) {
        const auto missing = client.Get(path);
        ASSERT_TRUE(missing) << path;
        EXPECT_EQ(missing->status, 404) << path;
    }
}

TEST_F(NetGameServerTest, AReplyFileSetsRepliesAllOrNothing) {
    // An empty string from apply means success; anything else is the error text.
    EXPECT_EQ(GameServerReplyFile::apply(R"({"get_app_id":{"items":{"app_id":"fixed"}},)"
                                         R"("deco_get":{"status":503,"body":"busy"}})",
                                         server_),
              "");
    const auto appId = post("/zabbo/get_app_id.php");
    ASSERT_TRUE(appId);
    EXPECT_EQ(AppIdReply::read(appId->body).appId, "fixed");
    const auto deco = post("/zabbo/deco_get.php");
    ASSERT_TRUE(deco);
    EXPECT_EQ(deco->status, 503);
    EXPECT_EQ(deco->body, "busy");

    // The first two texts open with a good get_app_id entry and go wrong after it. If entries took
    // effect one by one, the app id would become "other".
    const char* broken[] = {
        R"({"get_app_id":{"items":{"app_id":"other"}},"get_nothing":{"body":"x"}})",
        R"({"get_app_id":{"items":{"app_id":"other"}},"deco_get":{"delay":5}})",
        R"({"get_app_id":"other"})",
        "[1]",
        "{",
    };
    for (const char* text : broken) {
        EXPECT_NE(GameServerReplyFile::apply(text, server_), "") << text;
    }
    const auto unchanged = post("/zabbo/get_app_id.php");
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(AppIdReply::read(unchanged->body).appId, "fixed");
}
