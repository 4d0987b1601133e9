/*
 * Compares a web origin, as exact text, with the server's own origin, the loopback http forms and
 * the added list. Nothing here locks, so an object shared between threads needs its owner's mutex.
 */
#include "gameserver/AllowedOrigins.h"

#include <algorithm>
#include <cctype>

void AllowedOrigins::add(const std::string& origin) {
    added_.push_back(origin);
}

void AllowedOrigins::setOwn(const std::string& origin) {
    own_ = origin;
}

bool AllowedOrigins::allows(const std::string& origin) const {
    // own_ is empty until setOwn() runs, so a request without an Origin header would otherwise
    // match it.
    if (origin.empty()) {
        return false;
    }
    return origin == own_ || isLoopbackHttp(origin) ||
           std::find(added_.begin(), added_.end(), origin) != added_.end();
}

bool AllowedOrigins::isLoopbackHttp(const std::string& origin) {
    for (const char* host : {"http://127.0.0.1", "http://localhost"}) {
        const std::string prefix = host;
        if (!origin.starts_with(prefix)) {
            continue;
        }
        const std::string rest = origin.substr(prefix.size());
        if (rest.empty()) {
            return true;
        }
        // A colon and one to five digits: ":8765" passes, while ".example.com", a lone ":" and
        // ":80/" do not.
        const bool isPort = rest.size() >= 2 && rest.size() <= 6 && rest[0] == ':' &&
                            std::all_of(rest.begin() + 1, rest.end(), [](char c) {
                                return std::isdigit(static_cast<unsigned char>(c));
                            });
        if (isPort) {
            return true;
        }
    }
    return false;
}
