#pragma once

#include <cstdint>
#include <ctime>

// Seconds since the epoch of noon, local time, on the given day: safely inside that local date.
inline int64_t localNoon(int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&noon));
}
