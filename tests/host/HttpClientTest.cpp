/*
 * Exercises the HTTP client against servers on the loopback interface, covering delivery, limits,
 * time-outs, refused addresses and shutdown. A finished transfer is not reported at once: its
 * completion waits in the main thread's queue, so a test sends, then pumps that queue through
 * RecordingCall::finish, and only then looks at the response. LoopbackHttpServer provides the
 * answers and SilentPort the lack of them. Request handlers write into the test's local variables
 * by reference, and the tests read these after the matching completion has arrived.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Director.h"
#include "engine/network/HttpClient.h"
#include "host/LoopbackHttpServer.h"
#include "host/ScratchDirectory.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using Clock = std::chrono::steady_clock;

namespace {

// Runs the main thread's queue until `done` or the deadline; the HTTP client hands its
// completions over through that queue.
template <class Predicate>
bool pumpMainThreadUntil(Predicate done, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    // The condition is tested before the deadline, so a completion delivered by the last round
    // still counts, and a condition that already holds returns true without running any task.
    while (!done()) {
        if (Clock::now() > deadline) return false;
        engine::Director::getInstance().runMainThreadTasks();
        // The short sleep leaves the processor to the transfers instead of spinning; it also means
        // a time-out may be noticed about 2 ms late.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A client whose completion records the response and the thread it ran on.
struct RecordingCall {
    std::optional<HttpResponse> response;
    std::thread::id thread;

    // The returned function holds a pointer to this object, so the recorder must stay in place for
    // as long as the completion can still be run.
    HttpClient::Completion completion() {
        return [this](const HttpResponse& r) {
            response = r;
            thread = std::this_thread::get_id();
        };
    }
    // The limit is an upper bound, not a delay: the call returns as soon as a response is there,
    // and false means none came in time.
    bool finish(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        return pumpMainThreadUntil([this] { return response.has_value(); }, limit);
    }
};

std::string binaryBytes(size_t size) {
    std::string bytes(size, '\0');
    // The values cover zero bytes too, so a body cut at the first zero is noticed. For i = 7 the
    // sum is 917 + 1 = 918, which leaves 150. Without the i / 7 term the pattern would repeat
    // every 256 bytes and could hide a misplaced block.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return bytes;
}

// A TCP port on 127.0.0.1 that never answers. By default it completes connections and then
// stays silent; with a full backlog the kernel drops new connection attempts, so connecting
// itself hangs.
class SilentPort {
  public:
    enum class Stage { Connected, Connecting };

    explicit SilentPort(Stage stage) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so bind picks a free one. getsockname then writes the real port into
        // this same structure, which the fillers below also use to connect.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(fd_, stage == Stage::Connected ? 8 : 0);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Nothing accepts these connections, so they occupy the tiny backlog and a later attempt
        // by the client is left hanging.
        if (stage == Stage::Connecting) {
            for (int& filler : fillers_) {
                // Non-blocking, because a filler that finds the backlog full would otherwise hang
                // this constructor.
                filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                ::connect(filler, reinterpret_cast<sockaddr*>(&address), length);
            }
            // Gives the fillers time to take their places before the client tries to connect.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~SilentPort() {
        for (int filler : fillers_) {
            // In the Connected stage the fillers were never opened and are still -1.
            if (filler >= 0) ::close(filler);
        }
        ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/never"; }

  private:
    int fd_ = -1;
    int fillers_[3] = {-1, -1, -1};
    int port_ = 0;
};

HttpRequest requestFor(const std::string& url) {
    HttpRequest request;
    request.url = url;
    return request;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

TEST(HostHttpClient, PostBodyArrivesIntactAndCompletionRunsOnTheMainThread) {
    struct Received {
        std::string body, type, header;
    };
    LoopbackHttpServer server;
    Received received[2];
    server.routes().Post(
        "/zabbo/(\\d).php", [&](const httplib::Request& req, httplib::Response& res) {
            // The digit in the path picks the slot, 0 for the form and 1 for the binary body, so
            // the two requests do not write to the same entry.
            Received& r = received[std::stoi(req.matches[1])];
            r = {req.body, req.get_header_value("Content-Type"), req.get_header_value("X-Mofuta")};
            res.set_content("{\"app_id\":\"7\"}", "application/json");
        });
    server.start();

    // A form body as the game sends it, and a large binary one with its own type.
    HttpRequest form;
    form.url = server.url("/zabbo/0.php");
    form.method = HttpRequest::Method::Post;
    form.body = "uuid=abc&area=%E6%B8%8B%E8%B0%B7&lang=ja";
    form.tag = "appid";
    // Copying the form keeps the POST method; the address, body, headers and tag are replaced
    // below.
    HttpRequest binary = form;
    binary.url = server.url("/zabbo/1.php");
    binary.body = binaryBytes(200000);
    binary.headers = {"Content-Type: application/octet-stream", "X-Mofuta: yes"};
    binary.tag = "binary";

    HttpClient client;
    RecordingCall formCall, binaryCall;
    client.send(form, formCall.completion());
    client.send(binary, binaryCall.completion());

    // Nothing is delivered behind the main thread's back, even once the transfers are over.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Although the server has had time to answer both, nothing may have arrived, because the queue
    // has not been run yet.
    EXPECT_FALSE(formCall.response.has_value());
    EXPECT_FALSE(binaryCall.response.has_value());

    ASSERT_TRUE(formCall.finish());
    // Pumping for the first call may already have delivered this one, in which case it returns at
    // once.
    ASSERT_TRUE(binaryCall.finish());
    for (RecordingCall* call : {&formCall, &binaryCall}) {
        EXPECT_EQ(call->thread, std::this_thread::get_id());
        EXPECT_TRUE(call->response->succeeded) << call->response->errorText;
        EXPECT_EQ(call->response->statusCode, 200);
        EXPECT_EQ(call->response->body, "{\"app_id\":\"7\"}");
    }
    EXPECT_EQ(formCall.response->tag, "appid");
    EXPECT_EQ(binaryCall.response->tag, "binary");
    EXPECT_EQ(received[0].body, form.body);
    // The form set no type of its own, so this is the client's default; the binary request's own
    // header replaces it.
    EXPECT_EQ(received[0].type, "application/x-www-form-urlencoded");
    // Compared inside EXPECT_TRUE so that a failure does not print 200000 bytes.
    EXPECT_TRUE(received[1].body == binary.body) << "binary body changed on the way";
    EXPECT_EQ(received[1].type, "application/octet-stream");
    EXPECT_EQ(received[1].header, "yes");
}

TEST(HostHttpClient, GetReturnsTheBytesAndRequestsCompleteWithTheirOwnTags) {
    LoopbackHttpServer server;
    const std::string image = binaryBytes(300000);
    server.routes().Get(
        "/deco/(\\d+).png", [&](const httplib::Request& req, httplib::Response& res) {
            // The number in the path counts thousands of bytes: 300 gives the whole image, 1 gives
            // 1000 bytes and 0 an empty body.
            res.set_content(image.substr(0, 1000 * std::stoul(req.matches[1])), "image/png");
        });
    server.start();

    HttpClient client;
    RecordingCall calls[3];
    // The largest is asked for first, so the smaller ones may overtake it; the tags must still
    // match. The empty body must count as a success.
    const int sizes[3] = {300, 1, 0};
    for (int i = 0; i < 3; ++i) {
        HttpRequest request;
        request.url = server.url("/deco/" + std::to_string(sizes[i]) + ".png");
        request.tag = std::to_string(i);
        client.send(request, calls[i].completion());
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(calls[i].finish());
        EXPECT_TRUE(calls[i].response->succeeded) << calls[i].response->errorText;
        EXPECT_EQ(calls[i].response->tag, std::to_string(i));
        EXPECT_TRUE(calls[i].response->body == image.substr(0, 1000 * sizes[i]))
            << "body of " << calls[i].response->body.size() << " bytes differs";
    }
}

TEST(HostHttpClient, FailuresAreReportedAsFailures) {
    LoopbackHttpServer server;
    server.routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server.routes().Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(4096, 'x'), "text/plain");
    });
    // Streams without announcing a length, so only counting the bytes can stop it.
    server.routes().Get("/stream", [](const httplib::Request&, httplib::Response& res) {
        // Eight chunks of 1024 bytes make 8192, four times the limit set below.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            std::string chunk(1024, 'y');
            for (int i = 0; i < 8; ++i) sink.write(chunk.data(), chunk.size());
            sink.done();
            return true;
        });
    });
    server.start();

    // A port nothing listens on: bind one, note it, close it.
    std::string closedUrl;
    {
        LoopbackHttpServer gone;
        gone.start();
        // The address is noted while the server lives; its port is given up at the end of this
        // block.
        closedUrl = gone.url("/");
    }

    struct Case {
        std::string url;
        long status;
        std::string errorMentions;
    };
    // An oversized answer fails but keeps its status 200, since the status comes ahead of the
    // body. A refused connection has no status, hence 0.
    const Case cases[] = {
        {server.url("/missing"), 404, "404"},
        {server.url("/huge"), 200, "larger than 2048"},
        {server.url("/stream"), 200, "larger than 2048"},
        {closedUrl, 0, ""},
    };
    HttpClient client;
    client.setMaxResponseBytes(2048);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        RecordingCall call;
        client.send(requestFor(c.url), call.completion());
        ASSERT_TRUE(call.finish());
        EXPECT_FALSE(call.response->succeeded);
        EXPECT_EQ(call.response->statusCode, c.status);
        EXPECT_NE(call.response->errorText, "");
        EXPECT_NE(call.response->errorText.find(c.errorMentions), std::string::npos)
            << call.response->errorText;
    }
}

TEST(HostHttpClient, AddressesThatAreNotWebAddressesFailWithoutTheNetwork) {
    LoopbackHttpServer server;
    // Atomic because the handler counts on a server thread while the test reads on its own.
    std::atomic<int> hits = 0;
    server.routes().Get(".*", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("{}", "application/json");
    });
    server.start();
    // Cutting the 17 characters of scheme and host leaves the port, so the ftp and gopher
    // addresses below name a port that really is listening.
    const std::string port = server.url("").substr(std::string("http://127.0.0.1:").size());

    // An unset server base leaves just the path; other schemes must not be fetched either.
    const std::string urls[] = {"zabbo/app_id.php",           "",
                                "file:///etc/passwd",         "ftp://127.0.0.1:" + port + "/",
                                "gopher://127.0.0.1:" + port, "http://"};
    HttpClient client;
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        RecordingCall call;
        client.send(requestFor(url), call.completion());
        EXPECT_FALSE(call.response.has_value());  // still only through the main thread's queue
        // A short limit is enough, as a refusal needs no network wait.
        ASSERT_TRUE(call.finish(std::chrono::milliseconds(200)));
        EXPECT_FALSE(call.response->succeeded);
        EXPECT_EQ(call.response->statusCode, 0);
    }
    EXPECT_EQ(hits.load(), 0);
}

TEST(HostHttpClient, ServerThatNeverAnswersFailsWithinTheTimeOuts) {
    struct Case {
        SilentPort::Stage stage;
        std::optional<double> ownConnect, ownRead;  // unset: the client's shared 0.5 s
        double atLeast, atMost;
    };
    // Each lower bound sits just under the time-out that should apply, and the upper one leaves
    // room for a slow machine. In the second case the request's own 1.0 s must win over the shared
    // 0.5 s, which would end below 0.95. In the last, a read time-out counted from the start would
    // also end too early.
    const Case cases[] = {
        {SilentPort::Stage::Connected, std::nullopt, std::nullopt, 0.45, 1.5},
        {SilentPort::Stage::Connected, std::nullopt, 1.0, 0.95, 2.0},
        {SilentPort::Stage::Connecting, std::nullopt, std::nullopt, 0.45, 1.5},
        // The read time-out only starts once connected.
        {SilentPort::Stage::Connecting, 1.0, std::nullopt, 0.95, 2.0},
    };
    HttpClient client;
    client.setTimeoutForConnect(0.5);
    client.setTimeoutForRead(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "connecting: " << (c.stage == SilentPort::Stage::Connecting)
                     << ", own read " << c.ownRead.value_or(0));
        // A new port for each case, so no connection left from the case before takes up its
        // backlog.
        SilentPort silent(c.stage);
        HttpRequest request = requestFor(silent.url());
        request.method = HttpRequest::Method::Post;
        request.body = "a=1";
        request.connectTimeoutSeconds = c.ownConnect;
        request.readTimeoutSeconds = c.ownRead;
        RecordingCall call;
        auto start = Clock::now();
        client.send(request, call.completion());
        // Longer than the largest upper bound of 2.0 s, so a late time-out is reported with its
        // measured time below rather than as a missing completion.
        ASSERT_TRUE(call.finish(std::chrono::milliseconds(4000)));
        double seconds = secondsSince(start);
        EXPECT_FALSE(call.response->succeeded);
        EXPECT_EQ(call.response->statusCode, 0);
        EXPECT_GE(seconds, c.atLeast);
        EXPECT_LE(seconds, c.atMost);
    }
}

TEST(HostHttpClient, ASilentTransferDoesNotHoldUpTheOnesSentAfterIt) {
    SilentPort silent(SilentPort::Stage::Connected);
    LoopbackHttpServer server;
    server.routes().Get("/quick", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    server.start();

    HttpClient client;
    // Long enough to tell the two behaviours apart: if the quick requests had to wait behind the
    // silent one, either their own limit would run out or the silent one would have a response by
    // the final check.
    client.setTimeoutForRead(5);
    RecordingCall stuck, quick[3];
    client.send(requestFor(silent.url()), stuck.completion());
    for (RecordingCall& call : quick)
        client.send(requestFor(server.url("/quick")), call.completion());
    for (RecordingCall& call : quick) {
        ASSERT_TRUE(call.finish());
        EXPECT_TRUE(call.response->succeeded) << call.response->errorText;
    }
    // The silent one is still waiting for its read time-out; destroying the client ends it.
    EXPECT_FALSE(stuck.response.has_value());
}

TEST(HostHttpClient, DestroyingTheClientStopsATransferAndDropsItsCompletion) {
    SilentPort silent(SilentPort::Stage::Connected);
    // Declared outside the block so that they outlive the client and could still record a
    // completion that came too late.
    RecordingCall inFlight, waiting;
    auto start = Clock::now();
    {
        HttpClient client;
        // Far above the 2.5 s allowed below, so a destructor that waited for the read time-out
        // would fail the test.
        client.setTimeoutForRead(30);
        client.send(requestFor(silent.url()), inFlight.completion());
        client.send(requestFor(silent.url()), waiting.completion());
        // Lets a transfer get under way, so that the client is destroyed in the middle of it and
        // not before it starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_LT(secondsSince(start), 2.5);
    // The queue is run once more after the client is gone, because a completion left in it would
    // show up here. False is the good result: 100 ms passed without either.
    EXPECT_FALSE(pumpMainThreadUntil([&] { return inFlight.response || waiting.response; },
                                     std::chrono::milliseconds(100)));
}

TEST(HostHttpClient, HttpsRefusesACertificateItCannotVerify) {
    ScratchDirectory dir;
    const std::string cert = dir.file("cert.pem"), key = dir.file("key.pem");
    // The certificate signs itself but names the right address, so the missing trust in its issuer
    // is what should be refused, not a wrong host name.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "
        "/CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make a certificate";
    LoopbackHttpServer server(cert, key);
    std::atomic<int> hits = 0;
    server.routes().Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("{}", "application/json");
    });
    server.start();

    HttpClient client;
    RecordingCall call;
    client.send(requestFor(server.url("/secret")), call.completion());
    ASSERT_TRUE(call.finish());
    EXPECT_FALSE(call.response->succeeded);
    // The text must mention the certificate, or a plain connection failure would pass as a
    // refusal.
    EXPECT_NE(call.response->errorText.find("certificate"), std::string::npos)
        << call.response->errorText;
    // The refusal comes during the TLS handshake, before a request is sent, so the handler is not
    // reached.
    EXPECT_EQ(hits.load(), 0);
}
