/*
 * Turns a JSON text of replies into settings on the game server, all or nothing. The text is
 * parsed and its members are read into a list of replies first; the server is touched only once
 * the whole text has proved good, so an error leaves its replies as they were. Errors travel up as
 * text, and one found inside a reply gets the endpoint's name put in front.
 */
#include "gameserver/GameServerReplyFile.h"

#include <picojson.h>

#include <utility>
#include <vector>

#include "gameserver/GameServer.h"

namespace {

// Reads one endpoint's reply; answers what is wrong with it, or empty.
std::string readReply(const picojson::value& spec, GameServerReply& reply) {
    if (!spec.is<picojson::object>()) {
        return "is not an object";
    }
    const picojson::object& members = spec.get<picojson::object>();
    // The object is a map sorted by name, so the order in the file does not count: with both
    // "body" and "items" given, "items" comes later and its text stays.
    for (const auto& [name, value] : members) {
        if (name == "items" && (value.is<picojson::object>() || value.is<picojson::array>())) {
            reply.body = GameServer::listReply(value.serialize());
        } else if (name == "body" && value.is<std::string>()) {
            reply.body = value.get<std::string>();
        } else if (name == "status" && value.is<double>()) {
            reply.status = static_cast<int>(value.get<double>());
        } else if (name == "delay_ms" && value.is<double>()) {
            reply.delay = std::chrono::milliseconds(static_cast<long>(value.get<double>()));
        } else {
            return "has an unexpected \"" + name + "\"";
        }
    }
    return "";
}

}  // namespace

std::string GameServerReplyFile::apply(const std::string& text, GameServer& server) {
    picojson::value document;
    const std::string parseError = picojson::parse(document, text);
    if (!parseError.empty()) {
        return "not JSON: " + parseError;
    }
    if (!document.is<picojson::object>()) {
        return "not a JSON object";
    }
    std::vector<std::pair<GameServer::Endpoint, GameServerReply>> replies;
    for (const auto& [name, spec] : document.get<picojson::object>()) {
        const auto endpoint = GameServer::endpointNamed(name);
        if (!endpoint) {
            return "unknown endpoint \"" + name + "\"";
        }
        // Starts from the defaults for each endpoint, so {"body": "OK"} answers with status 200
        // and no delay.
        GameServerReply reply;
        const std::string error = readReply(spec, reply);
        if (!error.empty()) {
            return "the reply of \"" + name + "\" " + error;
        }
        replies.emplace_back(*endpoint, reply);
    }
    for (auto& [endpoint, reply] : replies) {
        server.setReply(endpoint, std::move(reply));
    }
    return "";
}
