/*
 * Runs an httplib server on its own thread and builds URLs that point at it. The constructor picks
 * plain or TLS serving, start() binds a port and launches the thread, and url() gives a usable
 * address only after that, since port_ is -1 before.
 */
#include "host/LoopbackHttpServer.h"

#include <chrono>
#include <stdexcept>

LoopbackHttpServer::LoopbackHttpServer()
    : server_(std::make_unique<httplib::Server>()), scheme_("http") {}

LoopbackHttpServer::LoopbackHttpServer(const std::string& certificatePath,
                                       const std::string& keyPath)
    : server_(std::make_unique<httplib::SSLServer>(certificatePath.c_str(), keyPath.c_str())),
      scheme_("https") {}

LoopbackHttpServer::~LoopbackHttpServer() {
    server_->stop();
    // A server that was never started has no thread to join; a running one must be joined, as
    // destroying a joinable std::thread ends the process.
    if (thread_.joinable()) thread_.join();
}

void LoopbackHttpServer::start() {
    // Binding comes before the thread exists, so port_ is settled on the calling thread.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port to listen on");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only takes effect once the server runs, so wait for that.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}
