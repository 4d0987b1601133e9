#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/HttpTransfers.h"

namespace engine {

// Performs HTTP and HTTPS transfers (certificates checked), several at once, away from the main
// thread (see HttpTransfers) and hands every completion to the main thread, where the frame loop
// runs it; a slow transfer holds up no other. Addresses that are not http or https fail at once,
// without touching the network. A response body above the size cap fails rather than filling
// memory. Destroying the client stops the transfers in progress; their completions and those of
// requests still waiting are dropped.
class HttpClient {
  public:
    using Completion = std::function<void(const HttpResponse&)>;
    // Runs a task on the main thread; by default Director::performInMainThread.
    using MainThreadDispatch = std::function<void(std::function<void()>)>;

    static constexpr double kDefaultTimeoutSeconds = 30;
    static constexpr size_t kDefaultMaxResponseBytes = 8 * 1024 * 1024;

    static HttpClient& getInstance();

    HttpClient();
    explicit HttpClient(MainThreadDispatch dispatch);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The time-outs for requests that do not set their own.
    void setTimeoutForConnect(double seconds) { connectTimeoutSeconds_ = seconds; }
    void setTimeoutForRead(double seconds) { readTimeoutSeconds_ = seconds; }
    double getTimeoutForConnect() const { return connectTimeoutSeconds_; }
    double getTimeoutForRead() const { return readTimeoutSeconds_; }
    void setMaxResponseBytes(size_t bytes) { maxResponseBytes_ = bytes; }

    // Call from the main thread. `completion` runs there later, exactly once, unless the
    // client is destroyed first.
    void send(HttpRequest request, Completion completion);

    // Transfers of every client that went to the network and whose completion has not yet
    // been handed to the main thread (or dropped).
    static int transfersInFlight();
    // Blocks until transfersInFlight() is 0: every transfer sent so far has completed or
    // timed out, and its completion waits in the main thread's queue. Each transfer ends
    // within its own time-outs, so this waits no longer than those. Only where transfers run
    // on a thread of their own: a page's transfers end between its frames instead.
    static void waitForTransfersInFlight();

  private:
    void complete(Completion completion, HttpResponse response);

    MainThreadDispatch dispatch_;
    double connectTimeoutSeconds_ = kDefaultTimeoutSeconds;
    double readTimeoutSeconds_ = kDefaultTimeoutSeconds;
    size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    // Set before the transfers are destroyed: what they cut short reports to no one.
    std::atomic<bool> stopping_ = false;
    std::unique_ptr<HttpTransfers> transfers_;
};

}  // namespace engine
