#pragma once

#include <string>

namespace engine {

// The outcome of one transfer. `succeeded` only when the transfer completed with a 2xx status.
struct HttpResponse {
    bool succeeded = false;
    // The server's status code; 0 when no response arrived.
    long statusCode = 0;
    std::string body;
    // Why the transfer failed; empty on success.
    std::string errorText;
    std::string tag;
};

}  // namespace engine
