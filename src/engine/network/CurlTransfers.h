#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/network/HttpTransfers.h"

namespace engine {

// The desktop's transfers: libcurl's multi interface on a worker thread of its own. Destroying
// it stops the transfers in progress and ends them, and the ones still waiting, as failed.
class CurlTransfers : public HttpTransfers {
  public:
    CurlTransfers();
    ~CurlTransfers() override;
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;

    void start(Job job) override;

  private:
    class Transfer;

    void runWorker();
    // Jobs queued since the last call, or nothing when stopping.
    std::deque<Job> takeJobs();

    // The worker's libcurl multi handle; made before the worker starts so that start() can
    // wake it.
    void* multi_ = nullptr;
    std::mutex mutex_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
