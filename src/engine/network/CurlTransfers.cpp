#include "engine/network/CurlTransfers.h"

#include <curl/curl.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

using Clock = std::chrono::steady_clock;

// How often the worker looks at the read time-outs while transfers run, and how long it
// sleeps when none runs (a new request or shutdown wakes it at once).
constexpr int kPollMilliseconds = 50;
constexpr int kIdlePollMilliseconds = 1000;

// Bytes moved so far in either direction, headers included.
curl_off_t bytesMoved(CURL* curl) {
    curl_off_t down = 0, up = 0;
    long headers = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &down);
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &up);
    curl_easy_getinfo(curl, CURLINFO_HEADER_SIZE, &headers);
    return down + up + headers;
}

}  // namespace

// One request on its way through the worker's multi handle: the easy handle with what its
// callbacks fill, and the watch on its read time-out.
class CurlTransfers::Transfer {
  public:
    Transfer(CURLM* multi, Job job) : multi_(multi), job_(std::move(job)) {}
    ~Transfer() {
        if (added_) curl_multi_remove_handle(multi_, handle_.get());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Sets the transfer up and adds it to the multi handle; false when libcurl could not.
    bool start();
    CURL* handle() const { return handle_.get(); }
    // libcurl has no read time-out of its own (its low-speed check averages over seconds), so
    // the worker watches for silence itself. These are real seconds on a steady clock: network
    // waits do not follow the game's (possibly virtual) clock. The read clock starts once
    // connected (TLS handshake included: that is the connect time-out's), when the request is
    // about to go out.
    bool hasReadTimedOut(Clock::time_point now);

    // The response of a transfer that libcurl ended with `result`.
    HttpResponse finished(CURLcode result);
    HttpResponse failed(std::string errorText) const;
    // Ends the job with `response`; once only.
    void finish(HttpResponse response) { job_.finished(std::move(response)); }
    const HttpRequest& request() const { return job_.request; }

  private:
    // libcurl's body callback; `context` is the transfer.
    static size_t receiveBody(char* data, size_t size, size_t count, void* context);

    CURLM* multi_;
    Job job_;
    std::unique_ptr<CURL, CurlHandleDeleter> handle_;
    std::unique_ptr<curl_slist, HeaderListDeleter> headers_;
    bool added_ = false;
    std::string body_;
    bool tooLarge_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    std::optional<Clock::time_point> lastActivity_;
    curl_off_t lastBytes_ = -1;
};

size_t CurlTransfers::Transfer::receiveBody(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    size_t bytes = size * count;
    if (transfer->body_.size() + bytes > transfer->job_.maxResponseBytes) {
        transfer->tooLarge_ = true;
        return 0;  // aborts the transfer
    }
    transfer->body_.append(data, bytes);
    return bytes;
}

bool CurlTransfers::Transfer::start() {
    handle_.reset(curl_easy_init());
    if (!handle_ || multi_ == nullptr) return false;
    CURL* curl = handle_.get();
    const HttpRequest& request = job_.request;
    for (const std::string& line : request.headers) {
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "mofuta/" MOFUTA_VERSION_NAME);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::ceil(*request.connectTimeoutSeconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(job_.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    added_ = curl_multi_add_handle(multi_, curl) == CURLM_OK;
    return added_;
}

bool CurlTransfers::Transfer::hasReadTimedOut(Clock::time_point now) {
    curl_off_t connected = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_PRETRANSFER_TIME_T, &connected);
    if (connected <= 0) return false;
    curl_off_t bytes = bytesMoved(handle_.get());
    if (bytes != lastBytes_ || !lastActivity_) {
        lastBytes_ = bytes;
        lastActivity_ = now;
        return false;
    }
    return now - *lastActivity_ > std::chrono::duration<double>(*job_.request.readTimeoutSeconds);
}

HttpResponse CurlTransfers::Transfer::failed(std::string errorText) const {
    HttpResponse response;
    response.tag = job_.request.tag;
    response.errorText = std::move(errorText);
    if (handle_) curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &response.statusCode);
    return response;
}

HttpResponse CurlTransfers::Transfer::finished(CURLcode result) {
    HttpResponse response = failed("");
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        response.errorText =
            "response larger than " + std::to_string(job_.maxResponseBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.errorText = errorBuffer_[0] != '\0' ? errorBuffer_ : curl_easy_strerror(result);
    } else if (response.statusCode < 200 || response.statusCode > 299) {
        response.errorText = "HTTP status " + std::to_string(response.statusCode);
        response.body = std::move(body_);
    } else {
        response.succeeded = true;
        response.body = std::move(body_);
    }
    return response;
}

std::unique_ptr<HttpTransfers> HttpTransfers::create() {
    return std::make_unique<CurlTransfers>();
}

CurlTransfers::CurlTransfers() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { runWorker(); });
}

CurlTransfers::~CurlTransfers() {
    std::deque<Job> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    for (Job& job : dropped) job.finished(HttpResponse{});
    if (multi_ != nullptr) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlTransfers::start(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    if (multi_ != nullptr) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

std::deque<CurlTransfers::Job> CurlTransfers::takeJobs() {
    std::deque<Job> taken;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stopping_) taken.swap(jobs_);
    return taken;
}

void CurlTransfers::runWorker() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    while (!stopping_) {
        for (Job& job : takeJobs()) {
            auto transfer = std::make_unique<Transfer>(multi, std::move(job));
            if (!transfer->start()) {
                transfer->finish(transfer->failed("could not start a transfer"));
                continue;
            }
            CURL* handle = transfer->handle();
            running.emplace(handle, std::move(transfer));
        }
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            auto done = running.find(message->easy_handle);
            if (message->msg != CURLMSG_DONE || done == running.end()) continue;
            done->second->finish(done->second->finished(message->data.result));
            running.erase(done);
        }
        const Clock::time_point now = Clock::now();
        for (auto it = running.begin(); it != running.end();) {
            Transfer& transfer = *it->second;
            if (transfer.hasReadTimedOut(now)) {
                const double seconds = *transfer.request().readTimeoutSeconds;
                transfer.finish(transfer.failed("no data for " + std::to_string(seconds) + " s"));
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        curl_multi_poll(multi, nullptr, 0,
                        running.empty() ? kIdlePollMilliseconds : kPollMilliseconds, nullptr);
    }
    // Cut short by shutdown.
    for (auto& [handle, transfer] : running) transfer->finish(transfer->failed("stopped"));
}

}  // namespace engine
