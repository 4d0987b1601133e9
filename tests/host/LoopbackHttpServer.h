#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

// An HTTP (or, given a certificate and key, HTTPS) server on 127.0.0.1 at a free port,
// serving on its own thread from start() until it is destroyed.
class LoopbackHttpServer {
  public:
    LoopbackHttpServer();
    LoopbackHttpServer(const std::string& certificatePath, const std::string& keyPath);
    ~LoopbackHttpServer();

    // Add handlers here before start().
    httplib::Server& routes() { return *server_; }
    void start();
    // "http://127.0.0.1:PORT" (or https) followed by `path`.
    std::string url(const std::string& path) const;

  private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::thread thread_;
};
