#pragma once

#include <memory>
#include <string>

#include "net/ServerRequest.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

class DuvNetWorkerDelegate;

// The one channel to the game server. It posts text requests and fetches pictures through the
// engine's HTTP client and hands each outcome, on the main thread, to the delegate that was set
// when the request went out, with the caller's tag (or picture index). Several requests may be
// outstanding at once.
class DuvNetWorker {
  public:
    static constexpr double kTimeoutSeconds = 3;

    // The game's worker, created at launch; nullptr before.
    static DuvNetWorker* getInstance();

    explicit DuvNetWorker(engine::HttpClient& client);
    DuvNetWorker(const DuvNetWorker&) = delete;
    DuvNetWorker& operator=(const DuvNetWorker&) = delete;

    // Not owned; replies of requests sent from now on go to it.
    void setDelegate(DuvNetWorkerDelegate* delegate) { delegate_ = delegate; }
    DuvNetWorkerDelegate* getDelegate() const { return delegate_; }

    // True while a text request is waiting for its reply to be handled.
    bool isProcessing() const { return requestsInProcess_ > 0; }

    // POSTs `body` (nothing when empty) to `url` with 3 s connect and read time-outs; the reply
    // comes back as DuvNetWorkerResponseBack(tag, text) or DuvNetWorkerFailed().
    void sendRequest(const std::string& url, int tag, const std::string& body);
    void sendRequest(const ServerRequest& request);
    // GETs a picture; a decoded one comes back as DuvNetWorkerResponseImage(image, index). A
    // failed or undecodable one is dropped without a word.
    void getImageData(const std::string& url, int index);

  private:
    // Where a reply goes: the delegate of the moment the request went out, while it lives.
    struct Receiver {
        DuvNetWorkerDelegate* delegate = nullptr;
        std::weak_ptr<void> lifetime;

        DuvNetWorkerDelegate* get() const { return lifetime.expired() ? nullptr : delegate; }
    };

    Receiver currentReceiver() const;
    void httpResponsePrc(const engine::HttpResponse& response, int tag, const Receiver& receiver);
    // A picture that cannot be decoded is refused with a line on standard error.
    void imgGetResponsePrc(const engine::HttpResponse& response, const std::string& url, int index,
                           const Receiver& receiver);
    static void reportFailure(const Receiver& receiver);

    engine::HttpClient& client_;
    DuvNetWorkerDelegate* delegate_ = nullptr;
    int requestsInProcess_ = 0;
    // Completions that arrive after the worker is gone do nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>();
};
