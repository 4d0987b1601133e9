#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One transfer for the HTTP client. Time-outs left unset take the client's at the moment the
// request is sent.
struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    // Sent as it stands with a POST (a form body unless a Content-Type header says otherwise).
    std::string body;
    // Whole header lines, "Name: value".
    std::vector<std::string> headers;
    std::optional<double> connectTimeoutSeconds;
    // The longest the transfer may go without receiving anything once connected.
    std::optional<double> readTimeoutSeconds;
    // Chosen by the caller; handed back with the response.
    std::string tag;
};

}  // namespace engine
