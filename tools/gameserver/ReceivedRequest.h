#pragma once

#include <map>
#include <string>

// A request the local game server received, kept so that tests can look at what the game
// sent.
struct ReceivedRequest {
    std::string method;
    // The path with its query, as sent ("/zabbo/version_check.php?pg=a").
    std::string target;
    std::string body;
    // The body read as an application/x-www-form-urlencoded form.
    std::multimap<std::string, std::string> fields;
    // The page's origin, as the browser sent it; empty from the native game.
    std::string origin;
};
