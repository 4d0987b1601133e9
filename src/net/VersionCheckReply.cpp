/*
 * Reads the version-check reply into a plain struct and compares its version with the app's. read
 * takes the reply's first item and lets a missing member's Error pass to the caller, so no partly
 * filled reply is returned.
 */
#include "net/VersionCheckReply.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "net/HttpResponseAnalyzer.h"
#include "util/DuvUtils.h"

namespace {

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return wanted == std::tolower(static_cast<unsigned char>(given));
           });
}

bool isWebAddress(const std::string& url) {
    return startsWithIgnoringCase(url, "http://") || startsWithIgnoringCase(url, "https://");
}

}  // namespace

VersionCheckReply VersionCheckReply::read(const std::string& text) {
    const HttpResponseAnalyzer::Item item = HttpResponseAnalyzer::firstItem(text);
    auto value = [&item](const std::string& key) {
        return HttpResponseAnalyzer::valueOf(item, key);
    };
    VersionCheckReply reply;
    reply.version = value("version");
    const std::string jumpUrl = value("jump_url");
    reply.jumpUrl = isWebAddress(jumpUrl) ? jumpUrl : "";
    reply.message = value("msg");
    // Text that does not start with a number reads as 0, so "1" is critical while "0", "" and
    // "yes" are not.
    reply.critical = std::atoi(value("critical").c_str()) != 0;
    return reply;
}

bool VersionCheckReply::isNewerThan(const std::string& appVersion) const {
    // A version whose numbers do not fit is no newer version.
    const std::optional<int> ours = DuvUtils::readIntVer(appVersion);
    const std::optional<int> theirs = DuvUtils::readIntVer(version);
    return ours && theirs && *ours < *theirs;
}
