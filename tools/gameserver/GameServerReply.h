#pragma once

#include <chrono>
#include <string>

// What one endpoint of the local game server answers: a status, a body, and how long it
// waits before answering (to try out time-outs).
struct GameServerReply {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
};
