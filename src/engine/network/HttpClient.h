#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

// Performs HTTP and HTTPS transfers (certificates checked) one after another on its own worker
// thread and hands every completion to the main thread, where the frame loop runs it.
// Addresses that are not http or https fail at once, without touching the network. A response
// body above the size cap fails rather than filling memory. Destroying the client stops the
// transfer in progress; requests still waiting and their completions are dropped.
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

  private:
    struct Job {
        HttpRequest request;
        Completion completion;
        size_t maxResponseBytes;
    };

    void runWorker();
    // `multi` is the worker's libcurl multi handle.
    HttpResponse perform(void* multi, const Job& job);
    void complete(Completion completion, HttpResponse response);

    MainThreadDispatch dispatch_;
    double connectTimeoutSeconds_ = kDefaultTimeoutSeconds;
    double readTimeoutSeconds_ = kDefaultTimeoutSeconds;
    size_t maxResponseBytes_ = kDefaultMaxResponseBytes;

    std::mutex mutex_;
    std::condition_variable wakeWorker_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
