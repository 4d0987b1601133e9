#include "util/DuvUtils.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/WallClock.h"

bool DuvUtils::between(int low, int value, int high) {
    return low <= value && value <= high;
}

std::string DuvUtils::replaceAll(std::string text, const std::string& from, const std::string& to) {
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
    if (pieces.empty() || start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

int DuvUtils::convertToIntVer(const std::string& version) {
    int result = 0;
    double weight = 10000;
    for (const std::string& piece : split(version, ".")) {
        result += std::atoi(piece.c_str()) * static_cast<int>(weight);
        weight = static_cast<int>(weight * 0.01);
    }
    return result;
}
