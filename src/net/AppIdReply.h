#pragma once

#include <string>

// The app-id reply: the id the server issued to this installation.
struct AppIdReply {
    std::string appId;

    // Raises HttpResponseAnalyzer::Error when the reply cannot be read or lacks "app_id".
    static AppIdReply read(const std::string& text);
};
