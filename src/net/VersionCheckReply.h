#pragma once

#include <string>

// The version-check reply: the newest app version, the store page, the dialog text and whether
// the update is mandatory.
struct VersionCheckReply {
    std::string version;
    // Only an http or https address is kept; anything else from the server becomes empty, so
    // the dialog's OK hands nothing else to the browser.
    std::string jumpUrl;
    std::string message;
    bool critical = false;

    // Raises HttpResponseAnalyzer::Error when the reply cannot be read or lacks one of
    // "version", "jump_url", "msg" and "critical".
    static VersionCheckReply read(const std::string& text);

    // Whether the update dialog shows: the app's own version is older than `version`, compared
    // as dotted numbers (1.2.0 is older than 1.10.0, and the same as 1.2). A version with
    // numbers too big to compare is not newer.
    bool isNewerThan(const std::string& appVersion) const;
};
