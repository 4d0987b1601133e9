#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

// Where the HTTP client's transfers run: one implementation a platform, and the build links
// one (libcurl on a worker thread on the desktop, the browser's fetch in a page). The client
// checks the address and fills in the time-outs before a job arrives here.
class HttpTransfers {
  public:
    // Called exactly once for every job started, on whatever thread the transfer ended on,
    // also for the jobs cut short when the transfers are destroyed.
    using Finished = std::function<void(HttpResponse response)>;

    struct Job {
        HttpRequest request;
        size_t maxResponseBytes = 0;
        Finished finished;
    };

    // The platform's implementation.
    static std::unique_ptr<HttpTransfers> create();

    virtual ~HttpTransfers() = default;
    // Call from the main thread; returns at once.
    virtual void start(Job job) = 0;
};

}  // namespace engine
