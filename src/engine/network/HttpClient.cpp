#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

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

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the body callback shares with the worker.
struct Transfer {
    std::string body;
    size_t maxResponseBytes;
    bool tooLarge = false;
};

size_t receiveBody(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxResponseBytes) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

struct CurlHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiHandleDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// How often a waiting transfer looks at its read time-out and at shutdown.
constexpr int kPollMilliseconds = 50;

enum class Outcome { Finished, ReadTimedOut, Stopped };

// Bytes moved so far in either direction, headers included.
curl_off_t bytesMoved(CURL* curl) {
    curl_off_t down = 0, up = 0;
    long headers = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &down);
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &up);
    curl_easy_getinfo(curl, CURLINFO_HEADER_SIZE, &headers);
    return down + up + headers;
}

// Drives one transfer to its end. libcurl has no read time-out of its own (its low-speed
// check averages over seconds), so the worker watches for silence itself. These are real
// seconds on a steady clock: network waits do not follow the game's (possibly virtual) clock.
Outcome runTransfer(CURLM* multi, CURL* curl, double readTimeoutSeconds,
                    const std::atomic<bool>& stopping, CURLcode& result) {
    using Clock = std::chrono::steady_clock;
    const auto readTimeout = std::chrono::duration<double>(readTimeoutSeconds);
    std::optional<Clock::time_point> lastActivity;
    curl_off_t lastBytes = -1;
    int running = 1;
    curl_multi_add_handle(multi, curl);
    Outcome outcome = Outcome::Finished;
    while (running > 0) {
        curl_multi_perform(multi, &running);
        if (running == 0) break;
        if (stopping) {
            outcome = Outcome::Stopped;
            break;
        }
        // The read clock starts once connected (TLS handshake included: that is the connect
        // time-out's), when the request is about to go out.
        curl_off_t connected = 0;
        curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &connected);
        if (connected > 0) {
            curl_off_t bytes = bytesMoved(curl);
            if (bytes != lastBytes || !lastActivity) {
                lastBytes = bytes;
                lastActivity = Clock::now();
            } else if (Clock::now() - *lastActivity > readTimeout) {
                outcome = Outcome::ReadTimedOut;
                break;
            }
        }
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    result = CURLE_OK;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
            result = message->data.result;
    }
    curl_multi_remove_handle(multi, curl);
    return outcome;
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

HttpClient::HttpClient(MainThreadDispatch dispatch) : dispatch_(std::move(dispatch)) {
    initialiseCurlOnce();
    worker_ = std::thread([this] { runWorker(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wakeWorker_.notify_all();
    worker_.join();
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
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{std::move(request), std::move(completion), maxResponseBytes_});
    }
    wakeWorker_.notify_one();
}

void HttpClient::complete(Completion completion, HttpResponse response) {
    dispatch_([completion = std::move(completion), response = std::move(response)] {
        if (completion) completion(response);
    });
}

void HttpClient::runWorker() {
    std::unique_ptr<CURLM, MultiHandleDeleter> multi(curl_multi_init());
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wakeWorker_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResponse response = perform(multi.get(), job);
        // A transfer cut short by shutdown reports to no one.
        if (stopping_) return;
        complete(std::move(job.completion), std::move(response));
    }
}

HttpResponse HttpClient::perform(void* multi, const Job& job) {
    const HttpRequest& request = job.request;
    HttpResponse response;
    response.tag = request.tag;

    std::unique_ptr<CURL, CurlHandleDeleter> handle(curl_easy_init());
    if (!handle || multi == nullptr) {
        response.errorText = "could not start a transfer";
        return response;
    }
    CURL* curl = handle.get();
    Transfer transfer{{}, job.maxResponseBytes, false};
    char errorBuffer[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    for (const std::string& line : request.headers) {
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "mofuta/" MOFUTA_VERSION_NAME);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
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
                     static_cast<curl_off_t>(job.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);

    CURLcode result = CURLE_OK;
    Outcome outcome = runTransfer(static_cast<CURLM*>(multi), curl, *request.readTimeoutSeconds,
                                  stopping_, result);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);

    if (outcome == Outcome::Stopped) {
        response.errorText = "stopped";
    } else if (outcome == Outcome::ReadTimedOut) {
        response.errorText = "no data for " + std::to_string(*request.readTimeoutSeconds) + " s";
    } else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.errorText =
            "response larger than " + std::to_string(job.maxResponseBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.errorText = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result);
    } else if (response.statusCode < 200 || response.statusCode > 299) {
        response.errorText = "HTTP status " + std::to_string(response.statusCode);
        response.body = std::move(transfer.body);
    } else {
        response.succeeded = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace engine
