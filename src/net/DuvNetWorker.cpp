/*
 * Sends text POSTs and picture GETs through one shared HTTP client and routes each outcome back to
 * a delegate. Each request captures two lifetime tokens as it is sent: the worker's, checked
 * before the completion touches the worker, and the delegate's, checked before the delegate is
 * called. Text replies are cleaned and counted in and out; pictures are decoded first and stay
 * outside the count, so isProcessing ignores them.
 */
#include "net/DuvNetWorker.h"

#include <exception>
#include <iostream>

#include "app/GameApp.h"
#include "engine/network/HttpClient.h"
#include "engine/render/Image.h"
#include "net/DuvNetWorkerDelegate.h"

namespace {

constexpr unsigned char kByteOrderMarkStart = 0xEF;
constexpr size_t kByteOrderMarkLength = 3;

// The reply text handed to the delegate: without a UTF-8 byte-order mark, and empty when it is
// not a JSON object.
std::string replyText(const std::string& body) {
    std::string text = body;
    // The first byte alone decides, since a JSON object cannot start with 0xEF. The bytes EF BB BF
    // 7B 7D become "{}"; erase stops at the end of the text, so a body shorter than three bytes
    // just becomes empty.
    if (!text.empty() && static_cast<unsigned char>(text[0]) == kByteOrderMarkStart) {
        text.erase(0, kByteOrderMarkLength);
    }
    return text.starts_with('{') ? text : std::string();
}

}  // namespace

DuvNetWorker* DuvNetWorker::getInstance() {
    GameApp* app = GameApp::getInstance();
    return app != nullptr ? app->netWorker : nullptr;
}

DuvNetWorker::DuvNetWorker(engine::HttpClient& client) : client_(client) {}

DuvNetWorker::Receiver DuvNetWorker::currentReceiver() const {
    if (delegate_ == nullptr) {
        // An empty Receiver holds a weak_ptr that counts as expired, so its get() answers nullptr
        // and the reply is dropped.
        return {};
    }
    return {delegate_, delegate_->lifetimeToken()};
}

void DuvNetWorker::sendRequest(const ServerRequest& request) {
    sendRequest(request.url, request.tag, request.body);
}

void DuvNetWorker::sendRequest(const std::string& url, int tag, const std::string& body) {
    ++requestsInProcess_;
    engine::HttpRequest request;
    request.url = url;
    request.method = engine::HttpRequest::Method::Post;
    request.body = body;
    client_.setTimeoutForConnect(kTimeoutSeconds);
    client_.setTimeoutForRead(kTimeoutSeconds);
    client_.send(std::move(request),
                 [this, alive = std::weak_ptr<void>(lifetime_), tag,
                  receiver = currentReceiver()](const engine::HttpResponse& response) {
                     if (!alive.expired()) {
                         httpResponsePrc(response, tag, receiver);
                     }
                 });
}

void DuvNetWorker::getImageData(const std::string& url, int index) {
    engine::HttpRequest request;
    request.url = url;
    request.method = engine::HttpRequest::Method::Get;
    client_.send(std::move(request),
                 [this, alive = std::weak_ptr<void>(lifetime_), url, index,
                  receiver = currentReceiver()](const engine::HttpResponse& response) {
                     if (!alive.expired()) {
                         imgGetResponsePrc(response, url, index, receiver);
                     }
                 });
}

void DuvNetWorker::httpResponsePrc(const engine::HttpResponse& response, int tag,
                                   const Receiver& receiver) {
    // Counted down before any return or delegate call, so every outcome is counted once and a
    // delegate that asks isProcessing or sends again from its callback sees this request as
    // finished.
    --requestsInProcess_;
    if (!response.succeeded) {
        reportFailure(receiver);
        return;
    }
    DuvNetWorkerDelegate* delegate = receiver.get();
    if (delegate == nullptr) {
        return;
    }
    try {
        delegate->DuvNetWorkerResponseBack(tag, replyText(response.body));
    } catch (const std::exception&) {
        // The delegate could not read the reply.
        reportFailure(receiver);
    }
}

void DuvNetWorker::imgGetResponsePrc(const engine::HttpResponse& response, const std::string& url,
                                     int index, const Receiver& receiver) {
    DuvNetWorkerDelegate* delegate = receiver.get();
    if (!response.succeeded || delegate == nullptr) {
        return;
    }
    engine::Image* image = engine::Image::create();
    if (!image->initWithImageData(reinterpret_cast<const unsigned char*>(response.body.data()),
                                  response.body.size())) {
        // Its request stays pending: the decoration is not complete, so the picture is
        // downloaded again the next time the server is asked for the decoration.
        std::cerr << "mofuta: the picture " << url << " was refused (" << image->getLastError()
                  << ")\n";
        return;
    }
    delegate->DuvNetWorkerResponseImage(image, index);
}

void DuvNetWorker::reportFailure(const Receiver& receiver) {
    // The lifetime is looked up again here: a delegate that detached itself or was destroyed
    // before its exception arrived gets no failure call.
    if (DuvNetWorkerDelegate* delegate = receiver.get()) {
        delegate->DuvNetWorkerFailed();
    }
}
