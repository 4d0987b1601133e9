#pragma once

#include <map>

#include "engine/network/HttpTransfers.h"

// The page's transfers: the browser's fetch, asynchronous, with the same connect and read
// time-outs and the same size cap as the desktop's (the page's script enforces them and hands
// the outcome back through mofuta_web_fetch_done, between two frames). The browser's own
// rules apply on top: the server must allow the page's origin (CORS).
class FetchTransfers : public engine::HttpTransfers {
  public:
    FetchTransfers();
    ~FetchTransfers() override;
    FetchTransfers(const FetchTransfers&) = delete;
    FetchTransfers& operator=(const FetchTransfers&) = delete;

    void start(Job job) override;
    // The outcome of transfer `id`: its status (0: no answer), its body and, when it failed
    // before the body was whole, why. A transfer no longer known is ignored.
    void finish(int id, long status, std::string body, std::string errorText);

    // The transfers of the page (one client makes them).
    static FetchTransfers* current();

  private:
    std::map<int, Job> running_;
    int nextId_ = 1;
};
