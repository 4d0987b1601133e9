/*
 * Checks ranges, replaces and splits text, and formats dates and versions without keeping state of
 * its own. The current time comes from the game's WallClock, and the date overloads all end in the
 * one that takes year, month and day. Version reading cuts its text with split and weighs the
 * pieces.
 */
#include "util/DuvUtils.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/WallClock.h"

bool DuvUtils::between(int low, int value, int high) {
    return low <= value && value <= high;
}

std::string DuvUtils::replaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    std::string::size_type pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

int64_t DuvUtils::getSysDateTimeLong(int) {
    return static_cast<int64_t>(engine::WallClock::getInstance().now());
}

std::string DuvUtils::getFormattedDate(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", year, month, day);
    return text;
}

std::string DuvUtils::getFormattedDate(int64_t epochSeconds) {
    const std::time_t time = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // std::tm counts years from 1900 and months from 0.
    return getFormattedDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string DuvUtils::getFormattedDate() {
    return getFormattedDate(engine::WallClock::getInstance().nowSeconds());
}

std::vector<std::string> DuvUtils::split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    std::string::size_type found;
    while ((found = text.find(delimiter, start)) != std::string::npos) {
        pieces.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    // For "a," start is now 2, the text's size, so nothing more is added. For an empty text pieces
    // is still empty, so one empty piece is returned.
    if (pieces.empty() || start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

// A result of 0 is ambiguous: "0.0.0" and a text without digits give it as well.
int DuvUtils::convertToIntVer(const std::string& version) {
    return readIntVer(version).value_or(0);
}

std::optional<int> DuvUtils::readIntVer(const std::string& version) {
    static constexpr int64_t kWeights[] = {10000, 100, 1};
    const std::vector<std::string> pieces = split(version, ".");
    // Summed in 64 bits, so that a sum past int can be seen and refused: "300000" fits an int, but
    // its weighted value of 3000000000 does not.
    int64_t result = 0;
    for (size_t i = 0; i < pieces.size() && i < std::size(kWeights); ++i) {
        // As atoi reads a piece, but a number beyond int is refused instead of undefined.
        errno = 0;
        const long long piece = std::strtoll(pieces[i].c_str(), nullptr, 10);
        if (errno == ERANGE || piece > INT_MAX || piece < INT_MIN) return std::nullopt;
        result += piece * kWeights[i];
    }
    if (result > INT_MAX || result < INT_MIN) return std::nullopt;
    return static_cast<int>(result);
}
