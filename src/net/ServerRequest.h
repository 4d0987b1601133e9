#pragma once

#include <string>

// One POST to the game server: its address, the tag its reply comes back with, and its body.
struct ServerRequest {
    std::string url;
    int tag = 0;
    std::string body;
};
