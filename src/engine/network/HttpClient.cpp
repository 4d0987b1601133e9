#include "engine/network/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>

#include "engine/core/Director.h"

namespace engine {

namespace {

bool hasWebScheme(const std::string& url) {
    auto startsWith = [&url](const char* prefix) {
        size_t length = std::char_traits<char>::length(prefix);
        return url.size() > length &&
               std::equal(prefix, prefix + length, url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

// Transfers of every client between send() and the hand-over of their completion. Never
// destroyed: clients living in static storage still count down at exit.
struct InFlight {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
};
InFlight& inFlight() {
    static InFlight* counter = new InFlight;
    return *counter;
}
void countInFlight(int change) {
    InFlight& counter = inFlight();
    std::lock_guard<std::mutex> lock(counter.mutex);
    counter.count += change;
    if (counter.count == 0) counter.idle.notify_all();
}

}  // namespace

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    return client;
}

// Taking the director first makes it outlive the shared client at exit, so a late completion
// never reaches a destroyed queue.
HttpClient::HttpClient()
    : HttpClient([director = &Director::getInstance()](std::function<void()> task) {
          director->performInMainThread(std::move(task));
      }) {}

HttpClient::HttpClient(MainThreadDispatch dispatch)
    : dispatch_(std::move(dispatch)), transfers_(HttpTransfers::create()) {}

HttpClient::~HttpClient() {
    stopping_ = true;
    transfers_.reset();
}

void HttpClient::send(HttpRequest request, Completion completion) {
    request.connectTimeoutSeconds = request.connectTimeoutSeconds.value_or(connectTimeoutSeconds_);
    request.readTimeoutSeconds = request.readTimeoutSeconds.value_or(readTimeoutSeconds_);
    if (!hasWebScheme(request.url)) {
        HttpResponse response;
        response.tag = request.tag;
        response.errorText = "not an http or https address: \"" + request.url + "\"";
        complete(std::move(completion), std::move(response));
        return;
    }
    countInFlight(+1);
    // Handed over unless the client is stopping: a transfer cut short by shutdown reports to
    // no one. It stays counted until its completion waits in the main thread's queue.
    auto finished = [this, completion = std::move(completion)](HttpResponse response) mutable {
        if (!stopping_) complete(std::move(completion), std::move(response));
        countInFlight(-1);
    };
    transfers_->start({std::move(request), maxResponseBytes_, std::move(finished)});
}

int HttpClient::transfersInFlight() {
    InFlight& counter = inFlight();
    std::lock_guard<std::mutex> lock(counter.mutex);
    return counter.count;
}

void HttpClient::waitForTransfersInFlight() {
    InFlight& counter = inFlight();
    std::unique_lock<std::mutex> lock(counter.mutex);
    counter.idle.wait(lock, [&counter] { return counter.count <= 0; });
}

void HttpClient::complete(Completion completion, HttpResponse response) {
    dispatch_([completion = std::move(completion), response = std::move(response)] {
        if (completion) completion(response);
    });
}

}  // namespace engine
