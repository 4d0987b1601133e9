/*
 * Checks how VersionCheckReply reads a version reply and decides whether it is newer than the
 * running app. Versions are compared as numbers, and values too large to weigh count as not newer.
 * The address meant for the browser survives only with an http or https scheme.
 */
#include <gtest/gtest.h>

#include "net/HttpResponseAnalyzer.h"
#include "net/VersionCheckReply.h"

namespace {

// The arguments are pasted in without JSON escaping, so they must not contain quotes or
// backslashes.
std::string versionReply(const std::string& jumpUrl, const std::string& critical) {
    return R"({"Body":{"Items":[{"version":"1.10.0","jump_url":")" + jumpUrl +
           R"(","msg":"Update!","critical":")" + critical + R"("}]}})";
}

}  // namespace

TEST(NetVersionCheckReplyTest, TheDialogShowsOnlyForANewerVersion) {
    struct Case {
        const char* app;
        const char* newest;
        bool shows;
    };
    // With weights of 10000, 100 and 1, 214748.36.47 comes to 2147483647, the largest 32-bit int,
    // and still counts. 429498.0.0 comes to 4294980000, which is 12704 past 2^32 and, wrapped,
    // would beat the 10000 of 1.0.0. A missing part adds nothing, so 1.2 is no newer than 1.2.0.
    const Case cases[] = {
        {"1.2.0", "1.10.0", true},  // compared as numbers, not as text
        {"1.2.0", "1.2", false},
        {"1.2.0", "1.2.0", false},
        {"1.10.0", "1.9.9", false},
        {"1.0.9", "1.0.10", true},
        {"2.0", "1.99.99", false},
        // Numbers too big to weigh are no newer version, however they overflow.
        {"1.0.0", "300000.99999.99999", false},
        {"1.0.0", "1.99999999999.0", false},
        {"1.0.0", "99999999999999999999999", false},
        {"1.0.0", "214748.36.47", true},
        {"1.0.0", "-300000.0.0", false},
        {"1.0.0", "1.0.0.99999999999999999999", false},
        {"1.0.0", "429498.0.0", false},  // once wrapped round to 12704, newer than 1.0.0
    };
    for (const Case& c : cases) {
        VersionCheckReply reply;
        // The comparison needs no other field of the reply.
        reply.version = c.newest;
        EXPECT_EQ(reply.isNewerThan(c.app), c.shows) << c.app << " against " << c.newest;
    }
}

TEST(NetVersionCheckReplyTest, ReadsTheReplyAndNeedsCritical) {
    const VersionCheckReply reply =
        VersionCheckReply::read(versionReply("https://store.example/app?id=1", "1"));
    EXPECT_EQ(reply.version, "1.10.0");
    EXPECT_EQ(reply.jumpUrl, "https://store.example/app?id=1");
    EXPECT_EQ(reply.message, "Update!");
    EXPECT_TRUE(reply.critical);
    EXPECT_FALSE(VersionCheckReply::read(versionReply("http://a.example/", "0")).critical);

    // Version, address and message are all there, so the Error comes from the missing critical; an
    // empty jump_url is accepted.
    EXPECT_THROW(VersionCheckReply::read(
                     R"({"Body":{"Items":[{"version":"9.0","jump_url":"","msg":"m"}]}})"),
                 HttpResponseAnalyzer::Error);
}

TEST(NetVersionCheckReplyTest, OnlyAWebAddressIsKeptForTheBrowser) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://store.example/", "https://store.example/"},
        {"HTTP://store.example/", "HTTP://store.example/"},
        {"market://details?id=app", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"httpx://store.example/", ""},
        {"", ""},
    };
    for (const auto& [sent, kept] : cases) {
        EXPECT_EQ(VersionCheckReply::read(versionReply(sent, "0")).jumpUrl, kept) << sent;
    }
}
