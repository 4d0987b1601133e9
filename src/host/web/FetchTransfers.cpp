/*
 * Runs the engine's HTTP jobs through the page's script. start() files a job under a fresh number
 * and sends that number out with the request; finish() gets it back, takes the job out of the map
 * and calls its callback. The page reaches the latest instance made through a file-level pointer.
 */
#include "host/web/FetchTransfers.h"

#include <cmath>
#include <string>

extern "C" {
void mofuta_page_fetch(int id, const char* method, const char* url, const char* headers,
                       const char* body, int bodyLength, double connectTimeoutMs,
                       double readTimeoutMs, double maxResponseBytes);
}

namespace {

FetchTransfers* currentTransfers = nullptr;

}  // namespace

std::unique_ptr<engine::HttpTransfers> engine::HttpTransfers::create() {
    return std::make_unique<FetchTransfers>();
}

FetchTransfers* FetchTransfers::current() {
    return currentTransfers;
}

FetchTransfers::FetchTransfers() {
    currentTransfers = this;
}

FetchTransfers::~FetchTransfers() {
    // A later instance may have taken the pointer over, so it is cleared only while it still names
    // this one.
    if (currentTransfers == this) currentTransfers = nullptr;
    for (auto& [id, job] : running_) job.finished(engine::HttpResponse{});
}

void FetchTransfers::start(Job job) {
    const int id = nextId_++;
    const engine::HttpRequest& request = job.request;
    std::string headers;
    for (const std::string& line : request.headers) headers += line + "\n";
    const bool post = request.method == engine::HttpRequest::Method::Post;
    // Rounded up: a positive time-out below a millisecond becomes 1, not 0.
    const double connectMs = std::ceil(*request.connectTimeoutSeconds * 1000);
    const double readMs = std::ceil(*request.readTimeoutSeconds * 1000);
    const double maxBytes = static_cast<double>(job.maxResponseBytes);
    // Copied before the job moves into the map, because `request` refers into `job`.
    const std::string url = request.url;
    const std::string body = post ? request.body : std::string();
    running_.emplace(id, std::move(job));
    mofuta_page_fetch(id, post ? "POST" : "GET", url.c_str(), headers.c_str(), body.data(),
                      static_cast<int>(body.size()), connectMs, readMs, maxBytes);
}

void FetchTransfers::finish(int id, long status, std::string body, std::string errorText) {
    auto found = running_.find(id);
    if (found == running_.end()) return;
    // Taken out before the callback runs, so a second answer for the same id finds nothing.
    Job job = std::move(found->second);
    running_.erase(found);
    engine::HttpResponse response;
    response.tag = job.request.tag;
    response.statusCode = status;
    // An error text drops the body; a 404 without one keeps it and fails as "HTTP status 404".
    if (!errorText.empty()) {
        response.errorText = std::move(errorText);
    } else if (status < 200 || status > 299) {
        response.errorText = "HTTP status " + std::to_string(status);
        response.body = std::move(body);
    } else {
        response.succeeded = true;
        response.body = std::move(body);
    }
    job.finished(std::move(response));
}
