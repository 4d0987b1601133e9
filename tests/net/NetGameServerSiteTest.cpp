/*
 * Runs a GameServer on a loopback port over a small site written to disk, and checks over HTTP
 * what it serves, what it refuses and which origins may read the answers. The fixture lays out the
 * files and links, names the web root and starts the server, in that order; the port it gets then
 * goes into client() and ownOrigin(). Expected bodies are read back from the disk rather than
 * spelled out. The last test checks the Accept-Encoding parsing alone, without a server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gameserver/GameServer.h"
#include "gameserver/Gzip.h"
#include "host/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

// The content of both files outside the site, so finding it in an answer shows an escape whatever
// the status says.
constexpr char kSecret[] = "the secret beside the site";

// Makes missing parent folders first, since a stream doesn't create them. The temporary stream
// closes at the end of its statement, so the bytes are written out before the next step reads or
// serves the file.
void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file's text, long enough to be worth compressing.
std::string repeatedText(const std::string& line) {
    // The counters and newlines add 690 bytes to 200 copies of the line: the 15 characters of the
    // page's line make a file of 3690 bytes.
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += line + std::to_string(i) + "\n";
    }
    return text;
}

// A site folder beside a secret file, with links inside the site that point out of it and one
// that stays inside.
class NetGameServerSiteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        site_ = dir_.path() / "site";
        writeFile(site_ / "index.html", repeatedText("<p>the page</p>"));
        writeFile(site_ / "shell.js", repeatedText("console.log('the shell');"));
        // The length of 4 keeps the leading zero byte; built from the bare literal, the string
        // would end there and be empty.
        writeFile(site_ / "mofuta.wasm", repeatedText(std::string("\0asm", 4)));
        writeFile(site_ / "assets" / "boot.data", repeatedText("boot package"));
        // Only the first eight bytes are a PNG's. The tests compare type and bytes and never
        // decode the picture.
        writeFile(site_ / "icon.png", "\x89PNG\r\n\x1a\nnot really a picture");
        writeFile(site_ / "app.webmanifest", repeatedText(R"({"name": "Mofuta"})"));
        writeFile(site_ / "docs" / "index.html", repeatedText("<p>docs</p>"));
        writeFile(dir_.path() / "outside" / "secret.txt", kSecret);
        // Gives the linked folder a page of its own, so that a 403 for "/outside-link/" is a
        // refusal and not just a folder with nothing to show.
        writeFile(dir_.path() / "outside" / "index.html", kSecret);
        fs::create_symlink(dir_.path() / "outside" / "secret.txt", site_ / "secret-link.txt");
        fs::create_directory_symlink(dir_.path() / "outside", site_ / "outside-link");
        // This link ends inside the site and has to be served, so a server that refused every link
        // would fail too.
        fs::create_symlink(site_ / "shell.js", site_ / "shell-link.js");

        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // site or a port.
        ASSERT_TRUE(server_.setWebRoot(site_));
        server_.allowOrigin("http://example.test:8000");
        port_ = server_.start();
        ASSERT_GT(port_, 0);
    }

    // Each call makes a new client, so settings changed by one request, such as decompression,
    // don't carry over to another.
    httplib::Client client() const {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(2, 0);
        // The targets go out exactly as written, "%2e%2e" and all.
        client.set_url_encode(false);
        return client;
    }

    // The port is known only after start(), so this can't be a constant and holds only once SetUp
    // has run.
    std::string ownOrigin() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // A file that can't be opened reads as an empty string, not as an error.
    std::string fileText(const std::string& name) const {
        std::ifstream in(site_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Members are destroyed in reverse order, so the server goes before the folder it serves from.
    ScratchDirectory dir_;
    fs::path site_;
    GameServer server_;
    int port_ = -1;
};

}  // namespace

TEST_F(NetGameServerSiteTest, ServesEachFileWithItsTypeGzippedWhenAccepted) {
    struct Case {
        const char* target;
        const char* file;
        const char* contentType;
        bool compressed;
    };
    const Case cases[] = {
        {"/", "index.html", "text/html; charset=utf-8", true},
        {"/shell.js", "shell.js", "text/javascript; charset=utf-8", true},
        {"/mofuta.wasm", "mofuta.wasm", "application/wasm", true},
        {"/assets/boot.data", "assets/boot.data", "application/octet-stream", true},
        {"/app.webmanifest", "app.webmanifest", "application/manifest+json", true},
        {"/icon.png", "icon.png", "image/png", false},
        {"/docs/", "docs/index.html", "text/html; charset=utf-8", true},
        {"/shell-link.js", "shell.js", "text/javascript; charset=utf-8", true},
    };
    for (const Case& c : cases) {
        for (const bool acceptsGzip : {true, false}) {
            SCOPED_TRACE(std::string(c.target) + (acceptsGzip ? " accepting gzip" : ""));
            httplib::Client http = client();
            // Leaves the body as it came over the wire, so that it can be compared with the
            // compressed bytes.
            http.set_decompress(false);
            httplib::Headers headers;
            if (acceptsGzip) {
                // gzip comes second and with a lower quality than br, and is still the encoding
                // expected.
                headers.emplace("Accept-Encoding", "br;q=1.0, gzip;q=0.8");
            }
            const auto answer = http.Get(c.target, headers);
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->status, 200);
            EXPECT_EQ(answer->get_header_value("Content-Type"), c.contentType);
            EXPECT_EQ(answer->get_header_value("Cache-Control"), "no-cache");
            const bool gzipped = acceptsGzip && c.compressed;
            // A missing header reads as an empty string, so "" asks for no Content-Encoding.
            EXPECT_EQ(answer->get_header_value("Content-Encoding"), gzipped ? "gzip" : "");
            const std::string expected = fileText(c.file);
            // Relies on gzipCompress giving the same bytes for the same input. "/shell.js"
            // accepting gzip must match the compressed file; "/icon.png" must match the plain file
            // both times.
            EXPECT_EQ(answer->body, gzipped ? gzipCompress(expected) : expected);
        }
    }
}

TEST_F(NetGameServerSiteTest, AGzippedAnswerDecodesToTheFile) {
    httplib::Client http = client();
    // This client keeps its decompression on: the header shows that the body travelled gzipped,
    // and the body must already be plain text again.
    const auto answer = http.Get("/shell.js", {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->get_header_value("Content-Encoding"), "gzip");
    EXPECT_EQ(answer->body, fileText("shell.js"));
}

TEST_F(NetGameServerSiteTest, NoPathLeavesTheSite) {
    struct Case {
        std::string target;
        int status;
    };
    // 403 is for paths that climb out, links that lead out and a zero byte in the name; 404 is for
    // paths that stay below the root and find nothing. "/docs/../../outside/secret.txt" goes down
    // one folder and up two, so it ends beside the site.
    const Case cases[] = {
        {"/../outside/secret.txt", 403},
        {"/%2e%2e/outside/secret.txt", 403},
        {"/%2E%2E%2Foutside%2Fsecret.txt", 403},
        {"/docs/../../outside/secret.txt", 403},
        {"/docs/%2e%2e/%2e%2e/outside/secret.txt", 403},
        {"/secret-link.txt", 403},
        {"/outside-link/secret.txt", 403},
        {"/outside-link/", 403},
        {"/index.html%00.png", 403},
        // An absolute path stays below the site, where there is no such file.
        {(dir_.path() / "outside" / "secret.txt").string(), 404},
        {"//etc/passwd", 404},
        {"/%2Fetc%2Fpasswd", 404},
        {"/missing.js", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const auto answer = client().Get(c.target.c_str());
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        // Checked apart from the status, so a refusal that still carried the file's text would
        // fail.
        EXPECT_EQ(answer->body.find(kSecret), std::string::npos);
    }
    // A file is served read-only.
    const auto post = client().Post("/index.html", "x", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 404);
    EXPECT_EQ(fileText("index.html"), repeatedText("<p>the page</p>"));
}

// Every answer, the game's endpoints, a preflight and the site's files alike, lets the page of
// an allowed origin read it, and names no origin to any other.
TEST_F(NetGameServerSiteTest, AnswersLetOnlyTheAllowedOriginsRead) {
    struct Case {
        std::string origin;
        bool allowed;
    };
    const Case cases[] = {
        {ownOrigin(), true},
        {"http://localhost:5173", true},
        {"http://127.0.0.1:1", true},
        {"http://example.test:8000", true},
        {"http://example.com", false},
        {"http://example.test:8001", false},
        {"http://127.0.0.1.example.com", false},
        {"http://localhost.example.com:80", false},
        {"https://127.0.0.1:8000", false},
        {"null", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        httplib::Client http = client();
        const httplib::Headers origin = {{"Origin", c.origin}};
        const auto api = http.Post("/zabbo/version_check.php?pg=a", origin, "",
                                   "application/x-www-form-urlencoded");
        const auto file = http.Get("/shell.js", origin);
        const auto preflight = http.Options("/zabbo/deco_get.php",
                                            {{"Origin", c.origin},
                                             {"Access-Control-Request-Method", "POST"},
                                             {"Access-Control-Request-Headers", "content-type"}});
        // The three results are dereferenced below, which needs an answer in each.
        ASSERT_TRUE(api && file && preflight);
        EXPECT_EQ(api->status, 200);
        EXPECT_EQ(preflight->status, 204);
        for (const auto* answer : {&*api, &*file, &*preflight}) {
            // An allowed origin gets its own name back, not a wildcard.
            EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"),
                      c.allowed ? c.origin : "");
            // Expected for refused origins as well: the answer depends on the origin, and a cache
            // must not hand one origin's copy to another.
            EXPECT_NE(answer->get_header_value("Vary").find("Origin"), std::string::npos);
        }
        if (c.allowed) {
            EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Methods").find("POST"),
                      std::string::npos);
            // The preflight asked for "content-type" in lower case; the answer has its own
            // spelling.
            EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"), "Content-Type");
        } else {
            EXPECT_FALSE(preflight->has_header("Access-Control-Allow-Methods"));
        }
    }
    // The request keeps its origin for the log.
    EXPECT_EQ(server_.getReceivedRequests().front().origin, ownOrigin());
}

TEST(NetGameServerGzip, AcceptEncodingAcceptsGzipUnlessItsQualityIsZero) {
    struct Case {
        const char* acceptEncoding;
        bool accepts;
    };
    // An entry naming gzip outweighs the star in both directions: "*;q=0, gzip" accepts, while
    // "gzip ; q=0.000, *" refuses. Names compare whole and without regard to case, so "GZIP"
    // counts and "notgzip" doesn't.
    const Case cases[] = {
        {"gzip", true},
        {"gzip, deflate, br, zstd", true},
        {"br;q=1.0, GZIP;q=0.5", true},
        {"x-gzip", true},
        {"*", true},
        {"*;q=0, gzip", true},
        {"", false},
        {"identity", false},
        {"br, deflate", false},
        {"gzip;q=0", false},
        {"gzip ; q=0.000, *", false},
        {"notgzip", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(acceptsGzip(c.acceptEncoding), c.accepts) << c.acceptEncoding;
    }
}
