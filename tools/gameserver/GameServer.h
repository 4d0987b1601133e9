#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gameserver/AllowedOrigins.h"
#include "gameserver/GameServerReply.h"
#include "gameserver/ReceivedRequest.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class StaticSite;

// A stand-in for the game's server: it answers the app-id, version-check, status and
// decoration endpoints under "zabbo/", serves decoration pictures and the review and store
// pages, and remembers what it received. Each endpoint answers its default reply unless a
// reply was set for it. With a web root it also serves the browser build's page. Every answer
// lets the pages of the allowed origins read it (CORS), so that a page served from elsewhere
// on this machine can play against it.
class GameServer {
  public:
    enum class Endpoint { AppId, VersionCheck, GameStatus, Deco };

    // The pictures the default decoration reply names.
    static constexpr char kDecoFieldPicture[] = "deco/field_bg01.png";
    static constexpr char kDecoCenterPicture[] = "deco/center_img01.png";
    static constexpr char kDecoSnowPicture[] = "deco/snow_pattern01.png";

    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on `host` at `port` (0 picks a free port) on a thread of its own; answers the
    // port, or -1 when it cannot listen.
    int start(const std::string& host = "127.0.0.1", int port = 0);
    // Ends waiting replies at once and stops listening.
    void stop();
    // "http://host:port/", the base URL the game is given.
    std::string getBaseUrl() const;

    // Serves the files below `folder` read-only at "/" (see StaticSite); takes effect at the
    // next start(). Answers false, serving nothing, when `folder` is not a folder.
    bool setWebRoot(const std::filesystem::path& folder);
    // Lets pages from `origin` ("http://host:port") read the answers too; takes effect at the
    // next start().
    void allowOrigin(const std::string& origin);

    void setReply(Endpoint endpoint, GameServerReply reply);
    // The version the default version-check reply announces (at first "1.0.0").
    void setNewestVersion(const std::string& version);
    // A picture served under "zabbo/<name>".
    void addPicture(const std::string& name, std::string bytes);
    // How long every answer (replies and pictures) waits before it goes out, on top of a set
    // reply's own delay: a slow server, to try out what the game does meanwhile.
    void setAnswerDelay(std::chrono::milliseconds delay);

    std::vector<ReceivedRequest> getReceivedRequests() const;
    // Called on the server's threads with each request as it arrives.
    void setRequestListener(std::function<void(const ReceivedRequest&)> listener);

    // The two-level reply the game reads: {"Body": {"Items": items}}, `items` being JSON text.
    static std::string listReply(const std::string& items);
    // The endpoint of a reply-file key ("get_app_id", "version_check", "get_game_status_info",
    // "deco_get"), or nothing for another key.
    static std::optional<Endpoint> endpointNamed(const std::string& name);

  private:
    void route();
    void addCrossOriginHeaders(const httplib::Request& request, httplib::Response& response) const;
    void record(const httplib::Request& request);
    void answer(Endpoint endpoint, const httplib::Request& request, httplib::Response& response);
    void answerPicture(const httplib::Request& request, httplib::Response& response);
    // The reply set for `endpoint`, or its default reply; called with the mutex held.
    GameServerReply replyFor(Endpoint endpoint);
    // Waits `delay` unless the server is stopping; answers false when it is.
    bool waitUnlessStopping(std::chrono::milliseconds delay);

    std::unique_ptr<httplib::Server> server_;
    std::thread listener_;
    std::atomic<bool> listenerEnded_ = false;
    std::string host_;
    int port_ = -1;
    std::shared_ptr<StaticSite> site_;
    AllowedOrigins allowedOrigins_;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool isStopping_ = false;
    std::map<Endpoint, GameServerReply> replies_;
    std::string newestVersion_ = "1.0.0";
    std::map<std::string, std::string> pictures_;
    std::chrono::milliseconds answerDelay_{0};
    std::vector<ReceivedRequest> received_;
    std::function<void(const ReceivedRequest&)> requestListener_;
    int issuedAppIds_ = 0;
};
