#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Small stateless text, date and version helpers shared by the scenes.
class DuvUtils {
  public:
    // low <= value <= high, both ends included.
    static bool between(int low, int value, int high);

    // Every occurrence of `from` replaced by `to`, left to right; the search resumes after
    // each inserted `to`, so inserted text is never searched again. `from` must not be empty.
    static std::string replaceAll(std::string text, const std::string& from, const std::string& to);

    // Whole seconds since the epoch on the game's clock. The argument is not used.
    static int64_t getSysDateTimeLong(int ignored = 0);

    // "%04d/%02d/%02d": byte-wise order of these texts is date order.
    static std::string getFormattedDate(int year, int month, int day);
    // The local date of `epochSeconds`.
    static std::string getFormattedDate(int64_t epochSeconds);
    // Today's local date on the game's clock.
    static std::string getFormattedDate();

    // Cuts at every `delimiter`; a text without one is its own only element, and an empty
    // piece after the last delimiter is dropped ("a," gives a; ",a" gives "" and a).
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);

    // "1.2.3" gives 1 * 10000 + 2 * 100 + 3; a fourth piece and beyond count nothing and a
    // piece that is not a number counts 0. Nothing when a piece or the sum does not fit an int.
    static std::optional<int> readIntVer(const std::string& version);
    // readIntVer, with 0 for a version whose numbers do not fit.
    static int convertToIntVer(const std::string& version);
};
