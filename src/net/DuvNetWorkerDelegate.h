#pragma once

#include <memory>
#include <string>

namespace engine {
class Image;
}

// Receives the game server's replies from DuvNetWorker. A reply goes to the delegate that was
// set when its request went out, and only while that delegate lives: a scene destroyed (or
// detached) before its reply arrives is never called.
class DuvNetWorkerDelegate {
  public:
    DuvNetWorkerDelegate() = default;
    // A copy is another receiver with a life of its own.
    DuvNetWorkerDelegate(const DuvNetWorkerDelegate&) : DuvNetWorkerDelegate() {}
    DuvNetWorkerDelegate& operator=(const DuvNetWorkerDelegate&) { return *this; }
    virtual ~DuvNetWorkerDelegate() = default;

    // `body` is the reply's JSON object text, or empty when the reply was not one. Raising an
    // error while reading it turns the reply into DuvNetWorkerFailed.
    virtual void DuvNetWorkerResponseBack(int /*tag*/, std::string /*body*/) {}
    // `image` is autoreleased: retain it to keep it past this call.
    virtual void DuvNetWorkerResponseImage(engine::Image* /*image*/, int /*index*/) {}
    virtual void DuvNetWorkerFailed() {}

    // From now on, replies to the requests this delegate has sent reach nobody (a scene that
    // goes away while it waits calls this when it leaves the stage).
    void detachFromNetWorker() { lifetime_ = std::make_shared<int>(); }

  private:
    friend class DuvNetWorker;

    // Expires when the delegate is destroyed or detached.
    std::weak_ptr<void> lifetimeToken() const { return lifetime_; }

    std::shared_ptr<int> lifetime_ = std::make_shared<int>();
};
