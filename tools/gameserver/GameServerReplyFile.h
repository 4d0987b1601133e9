#pragma once

#include <string>

class GameServer;

// A file of replies for the local game server, one member per endpoint:
//   {"version_check": {"items": {"version": "9.0.0", ...}, "status": 200, "delay_ms": 0},
//    "deco_get": {"body": "OK"}}
// "items" (an object or an array) is wrapped as {"Body": {"Items": ...}}; "body" is sent as it
// stands. Endpoints the file does not name keep their default replies.
class GameServerReplyFile {
  public:
    // Sets the file's replies on `server`; answers what is wrong with the text, or empty.
    static std::string apply(const std::string& text, GameServer& server);
};
