/*
 * Runs an HTTP server on a listener thread and answers the game's posts and picture requests from
 * settings held in memory. start() builds the server, registers the handlers, binds and then
 * listens. The endpoint and picture handlers record the request, wait out the delay and answer
 * from a set reply, a default or a stored picture. Handlers run on the server's threads, so what
 * they share with the setters lies under mutex_; stop() sets a flag under that mutex and wakes the
 * waiting handlers before it joins the listener.
 */
#include "gameserver/GameServer.h"

#include <httplib.h>
#include <picojson.h>

#include <chrono>
#include <ctime>

#include "gameserver/StaticSite.h"

namespace {

struct EndpointPath {
    GameServer::Endpoint endpoint;
    const char* name;
};

// Both route(), which serves each name as /zabbo/<name>.php, and endpointNamed() read this table,
// so an endpoint left out of it would have neither a route nor a key.
constexpr EndpointPath kEndpoints[] = {
    {GameServer::Endpoint::AppId, "get_app_id"},
    {GameServer::Endpoint::VersionCheck, "version_check"},
    {GameServer::Endpoint::GameStatus, "get_game_status_info"},
    {GameServer::Endpoint::Deco, "deco_get"},
};

// "%04d/%02d/%02d" of the local date `daysFromToday` days from now.
std::string localDate(int daysFromToday) {
    const std::time_t when = std::time(nullptr) + daysFromToday * 24 * 60 * 60;
    std::tm local{};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y/%m/%d", &local);
    return text;
}

// Each value becomes a JSON string, even a number: the pair "snow_on", "1" gives {"snow_on":"1"}.
// Quotes and backslashes in a value are escaped by serialize().
std::string jsonObject(std::initializer_list<std::pair<const std::string, std::string>> members) {
    picojson::object object;
    for (const auto& [name, value] : members) {
        object.emplace(name, picojson::value(value));
    }
    return picojson::value(object).serialize();
}

// What the game's requests use: form posts, GETs of pictures and pages.
constexpr char kAllowedMethods[] = "GET, HEAD, POST, OPTIONS";
constexpr char kAllowedHeaders[] = "Content-Type";
// How long a browser may keep a preflight's answer.
constexpr char kPreflightMaxAgeSeconds[] = "600";

// Goes by the lower-case ending alone; a name with another ending is announced as PNG, whatever
// its bytes are.
const char* pictureContentType(const std::string& name) {
    const bool isJpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
    return isJpeg ? "image/jpeg" : "image/png";
}

}  // namespace

GameServer::GameServer() = default;

GameServer::~GameServer() {
    stop();
}

int GameServer::start(const std::string& host, int port) {
    // Ends an earlier run first: assigning to listener_ below while it is still joinable would
    // terminate the program.
    stop();
    {
        std::lock_guard lock(mutex_);
        // stop() has just set the flag, even on a first start. Left set, it would make
        // waitUnlessStopping() give up at once and the endpoints answer 503.
        isStopping_ = false;
    }
    server_ = std::make_unique<httplib::Server>();
    // One request a connection: a connection the game keeps open for its next request would
    // hold stop() up until the keep-alive time-out.
    server_->set_keep_alive_max_count(1);
    // Uses site_ as it is now, which is why a web root set later waits for the next start.
    route();
    host_ = host;
    port_ = port == 0 ? server_->bind_to_any_port(host)
                      : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ < 0) {
        server_.reset();
        return -1;
    }
    {
        std::lock_guard lock(mutex_);
        // The port is known only after binding. If port 0 was asked for and 40123 was given, the
        // own origin ends in ":40123", without the slash that getBaseUrl() adds.
        allowedOrigins_.setOwn("http://" + host_ + ":" + std::to_string(port_));
    }
    // Cleared before the thread starts; a true left from an earlier run could end the wait below
    // too early.
    listenerEnded_ = false;
    listener_ = std::thread([this] {
        server_->listen_after_bind();
        // Lets the wait below end when listening returns before is_running() was seen true;
        // otherwise start() could loop forever.
        listenerEnded_ = true;
    });
    // stop() is only heard once the server runs.
    while (!server_->is_running() && !listenerEnded_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return port_;
}

// The order matters: the flag is set and the sleepers are woken first, so that handlers in a delay
// end at once with 503, and only then is the listener joined. server_ goes last because the
// listener thread uses it until it ends. With nothing running, this only sets the flag.
void GameServer::stop() {
    {
        std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    stopping_.notify_all();
    if (server_) {
        server_->stop();
    }
    if (listener_.joinable()) {
        listener_.join();
    }
    server_.reset();
}

// Takes no lock, because replyFor() calls it with mutex_ held and a std::mutex must not be locked
// twice by one thread. start() writes host_ and port_ before the listener thread exists.
std::string GameServer::getBaseUrl() const {
    return "http://" + host_ + ":" + std::to_string(port_) + "/";
}

bool GameServer::setWebRoot(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        // A failed call also drops the root set by an earlier one.
        site_.reset();
        return false;
    }
    site_ = std::make_shared<StaticSite>(folder);
    return true;
}

void GameServer::allowOrigin(const std::string& origin) {
    std::lock_guard lock(mutex_);
    allowedOrigins_.add(origin);
}

void GameServer::setReply(Endpoint endpoint, GameServerReply reply) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier reply for the endpoint; requests already waiting out their delay keep
    // the copy they took.
    replies_[endpoint] = std::move(reply);
}

void GameServer::setNewestVersion(const std::string& version) {
    std::lock_guard lock(mutex_);
    newestVersion_ = version;
}

void GameServer::addPicture(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    pictures_[name] = std::move(bytes);
}

void GameServer::setAnswerDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    answerDelay_ = delay;
}

std::vector<ReceivedRequest> GameServer::getReceivedRequests() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void GameServer::setRequestListener(std::function<void(const ReceivedRequest&)> listener) {
    std::lock_guard lock(mutex_);
    requestListener_ = std::move(listener);
}

// `items` is pasted in unchecked, so it must be valid JSON already: "[]" gives
// {"Body":{"Items":[]}}.
std::string GameServer::listReply(const std::string& items) {
    return R"({"Body":{"Items":)" + items + "}}";
}

std::optional<GameServer::Endpoint> GameServer::endpointNamed(const std::string& name) {
    for (const EndpointPath& path : kEndpoints) {
        if (name == path.name) {
            return path.endpoint;
        }
    }
    return std::nullopt;
}

void GameServer::route() {
    // Runs after a request's own handler, so it sees the Vary header that StaticSite may have set.
    server_->set_post_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            addCrossOriginHeaders(request, response);
        });
    // A preflight of any path; the headers that allow it come with every answer.
    server_->Options(
        ".*", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    for (const EndpointPath& path : kEndpoints) {
        const Endpoint endpoint = path.endpoint;
        server_->Post(
            std::string("/zabbo/") + path.name + ".php",
            [this, endpoint](const httplib::Request& request, httplib::Response& response) {
                answer(endpoint, request, response);
            });
    }
    // For GET the order of registration decides, as the first matching pattern wins. The two fixed
    // pages must come before "/zabbo/(.+)", which matches them too, and the site's catch-all must
    // come last. These two pages are recorded but do not wait for the answer delay.
    server_->Get("/zabbo/revue_page.php", [this](const httplib::Request& request,
                                                 httplib::Response& response) {
        record(request);
        response.set_content("<html><body><h1>ざっぼ</h1><p>Thank you for playing! (" +
                                 request.get_param_value("lang") + ")</p></body></html>",
                             "text/html; charset=utf-8");
    });
    server_->Get("/zabbo/store_page.php", [this](const httplib::Request& request,
                                                 httplib::Response& response) {
        record(request);
        response.set_content(
            "<html><body><h1>ざっぼ</h1><p>The newest version would be here.</p></body></html>",
            "text/html; charset=utf-8");
    });
    server_->Get("/zabbo/(.+)",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     answerPicture(request, response);
                 });
    if (site_) {
        // The handler holds its own share of the site, so a later setWebRoot() does not destroy it
        // while requests still use it.
        server_->Get("/(.*)",
                     [site = site_](const httplib::Request& request, httplib::Response& response) {
                         site->answer(request, response);
                     });
    }
}

void GameServer::addCrossOriginHeaders(const httplib::Request& request,
                                       httplib::Response& response) const {
    // One Vary header naming every request header the answer depends on.
    const std::string vary = response.get_header_value("Vary");
    // set_header() adds a header beside an existing one, so the old value is removed first.
    // "Accept-Encoding" thus becomes the single value "Accept-Encoding, Origin".
    response.headers.erase("Vary");
    response.set_header("Vary", vary.empty() ? "Origin" : vary + ", Origin");
    const std::string origin = request.get_header_value("Origin");
    {
        std::lock_guard lock(mutex_);
        if (!allowedOrigins_.allows(origin)) {
            // Vary is already set for a refused origin too, so that a cache does not reuse this
            // answer, which lacks the allow header, for an allowed page.
            return;
        }
    }
    response.set_header("Access-Control-Allow-Origin", origin);
    // Only a preflight names the method it wants to use; a plain OPTIONS request gets just the
    // allowed origin.
    if (request.method == "OPTIONS" && request.has_header("Access-Control-Request-Method")) {
        response.set_header("Access-Control-Allow-Methods", kAllowedMethods);
        response.set_header("Access-Control-Allow-Headers", kAllowedHeaders);
        response.set_header("Access-Control-Max-Age", kPreflightMaxAgeSeconds);
    }
}

void GameServer::record(const httplib::Request& request) {
    ReceivedRequest received{
        request.method, request.target, request.body, {}, request.get_header_value("Origin")};
    // Only the body is read as a form; a query stays unparsed in `target`, so a GET without a body
    // has no fields.
    httplib::detail::parse_query_text(request.body, received.fields);
    std::lock_guard lock(mutex_);
    if (requestListener_) {
        // Called with mutex_ held, so calls come one at a time and in the order of received_. The
        // listener must not call a method that locks mutex_, such as getReceivedRequests(), or it
        // would deadlock.
        requestListener_(received);
    }
    received_.push_back(std::move(received));
}

void GameServer::answer(Endpoint endpoint, const httplib::Request& request,
                        httplib::Response& response) {
    record(request);
    GameServerReply reply;
    std::chrono::milliseconds delay;
    {
        // Reply and delay are copied here because waitUnlessStopping() locks mutex_ itself. Both
        // delays add up: 200 ms for the server and 300 ms for the reply make 500 ms.
        std::lock_guard lock(mutex_);
        reply = replyFor(endpoint);
        delay = answerDelay_ + reply.delay;
    }
    if (!waitUnlessStopping(delay)) {
        response.status = 503;
        return;
    }
    response.status = reply.status;
    response.set_content(reply.body, "application/json; charset=utf-8");
}

void GameServer::answerPicture(const httplib::Request& request, httplib::Response& response) {
    record(request);
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(mutex_);
        delay = answerDelay_;
    }
    if (!waitUnlessStopping(delay)) {
        response.status = 503;
        return;
    }
    // The pattern's group spans slashes, so "/zabbo/deco/field_bg01.png" gives
    // "deco/field_bg01.png", the key used by addPicture().
    const std::string name = request.matches[1];
    // Unlike a reply, the picture is looked up after the wait, so one added during the delay is
    // found. The lock is kept while the bytes are handed over, since addPicture() may replace
    // them.
    std::lock_guard lock(mutex_);
    const auto picture = pictures_.find(name);
    if (picture == pictures_.end()) {
        response.status = 404;
        return;
    }
    response.set_content(picture->second, pictureContentType(name));
}

GameServerReply GameServer::replyFor(Endpoint endpoint) {
    const auto set = replies_.find(endpoint);
    if (set != replies_.end()) {
        return set->second;
    }
    GameServerReply reply;
    // Items is a plain object for the app id and the status, but an array holding one object for
    // the version check and the decoration.
    switch (endpoint) {
        case Endpoint::AppId:
            // The time tells ids of different runs apart, and the counter those issued within the
            // same second. The increment relies on the caller's lock.
            reply.body =
                listReply(jsonObject({{"app_id", "local-" + std::to_string(std::time(nullptr)) +
                                                     "-" + std::to_string(++issuedAppIds_)}}));
            break;
        case Endpoint::VersionCheck:
            reply.body = listReply("[" +
                                   jsonObject({{"version", newestVersion_},
                                               {"jump_url", getBaseUrl() + "zabbo/store_page.php"},
                                               {"msg", "A new version of the game is out."},
                                               {"critical", "0"}}) +
                                   "]");
            break;
        case Endpoint::GameStatus:
            reply.body = listReply(jsonObject({{"result", "OK"}}));
            break;
        case Endpoint::Deco:
            // exec_date runs from today to tomorrow, joined by "|", and is worked out at each
            // request, so it moves on when the server runs past midnight.
            reply.body = listReply("[" +
                                   jsonObject({{"deco_id", "local-winter"},
                                               {"deco_on", "1"},
                                               {"snow_on", "1"},
                                               {"field_image", kDecoFieldPicture},
                                               {"center_image", kDecoCenterPicture},
                                               {"snow_pattern", kDecoSnowPicture},
                                               {"exec_date", localDate(0) + "|" + localDate(1)}}) +
                                   "]");
            break;
    }
    return reply;
}

bool GameServer::waitUnlessStopping(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // wait_for() gives the predicate's value, true when stopping, hence the negation. It releases
    // mutex_ while it sleeps, so other requests go on, and the predicate keeps a chance wake-up
    // from ending the delay early. With a delay of 0 the flag is still checked.
    return !stopping_.wait_for(lock, delay, [this] { return isStopping_; });
}
