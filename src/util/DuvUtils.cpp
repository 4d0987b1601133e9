/*
 * Text replacement and splitting, date formatting from the game's clock, and the packing of
 * version texts into one int. The dateless getFormattedDate feeds the clock's seconds to the epoch
 * overload, which shifts them to local time, counts days and has civilFromDays turn the count into
 * a date. Version reading rests on split. Nothing is kept between calls.
 */
#include "util/DuvUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/WallClock.h"

namespace {

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

// The proleptic Gregorian date of a day counted from 1970-01-01 (Howard Hinnant's
// civil_from_days), in 64-bit arithmetic.
CivilDate civilFromDays(int64_t days) {
    // Moves day 0 to 0000-03-01, so that a leap day ends its year. Day 0 of 1970 becomes 719468:
    // era 4, year of era 369, day of year 306, which gives January 1.
    days += 719468;
    // Division truncates toward zero; taking off 146096 first makes negative days round down, so
    // dayOfEra stays within 0 to 146096.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February close the March-based year, so they belong to the next calendar year:
    // 369 + 1600 + 1 = 1970.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// The local zone's offset from UTC in seconds at `epochSeconds`. time_t is 32 bits on some
// platforms (the browser's): past its range the offset of its nearest moment is taken, and the
// date itself is never computed through time_t.
int64_t localOffsetSeconds(int64_t epochSeconds) {
    constexpr int64_t kLow = INT32_MIN;
    constexpr int64_t kHigh = INT32_MAX;
    const std::time_t time = static_cast<std::time_t>(
        sizeof(std::time_t) >= 8 ? epochSeconds : std::clamp(epochSeconds, kLow, kHigh));
    std::tm local{};
    // Without a local time the offset is 0, so the date comes out in UTC.
    if (localtime_r(&time, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace

bool DuvUtils::between(int low, int value, int high) {
    return low <= value && value <= high;
}

std::string DuvUtils::replaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` would match at every position and the loop would not end.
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
    constexpr int64_t kSecondsPerDay = 86400;
    // With an offset of 32400, second 72000 becomes 104400, which falls on day 1: 1970/01/02.
    const int64_t local = epochSeconds + localOffsetSeconds(epochSeconds);
    // Rounds down for times before 1970: second -1 belongs to day -1, not day 0.
    const int64_t days = local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0);
    const CivilDate date = civilFromDays(days);
    return getFormattedDate(static_cast<int>(date.year), date.month, date.day);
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
    // An empty text still yields one empty piece, so the result is never empty.
    if (pieces.empty() || start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

int DuvUtils::convertToIntVer(const std::string& version) {
    return readIntVer(version).value_or(0);
}

std::optional<int> DuvUtils::readIntVer(const std::string& version) {
    static constexpr int64_t kWeights[] = {10000, 100, 1};
    const std::vector<std::string> pieces = split(version, ".");
    int64_t result = 0;
    for (size_t i = 0; i < pieces.size() && i < std::size(kWeights); ++i) {
        // As atoi reads a piece, but a number beyond int is refused instead of undefined.
        errno = 0;
        const long long piece = std::strtoll(pieces[i].c_str(), nullptr, 10);
        // ERANGE catches what even long long cannot hold, the comparisons what lies between that
        // and int.
        if (errno == ERANGE || piece > INT_MAX || piece < INT_MIN) return std::nullopt;
        result += piece * kWeights[i];
    }
    // The 64-bit sum cannot overflow with pieces of int size; "214748.36.47" gives exactly
    // INT_MAX, and one more in the last piece gives nothing.
    if (result > INT_MAX || result < INT_MIN) return std::nullopt;
    return static_cast<int>(result);
}
