/*
 * Fills the places of a text by scanning it by hand instead of passing it to printf as a format,
 * so a wrong text cannot ask for arguments that are not there. The public methods turn their
 * values into strings and share one scanner.
 */
#include "ui/NumberFormat.h"

#include <cstdio>
#include <vector>

namespace {

// Fills each `conversion` place ("d", "s", ".1f") with the next piece; see the header for
// the other places.
std::string fillPlaces(const std::string& text, const std::string& conversion,
                       const std::vector<std::string>& pieces) {
    // With "d" and the single piece "3", "%d/%d" becomes "3/". Inserted pieces are not scanned
    // again, so a "%" inside a word stays as it is.
    std::string result;
    auto next = pieces.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const char place = text[i + 1];
        if (text.compare(i + 1, conversion.size(), conversion) == 0) {
            if (next != pieces.end()) result += *next++;
            // Skips the conversion; the loop's own increment steps over the "%".
            i += conversion.size();
        } else if (place == '%') {
            result += '%';
            ++i;
        } else {
            result += '%';
        }
    }
    return result;
}

}  // namespace

std::string NumberFormat::format(const std::string& text, std::initializer_list<int> numbers) {
    std::vector<std::string> pieces;
    for (int number : numbers) pieces.push_back(std::to_string(number));
    return fillPlaces(text, "d", pieces);
}

std::string NumberFormat::formatWords(const std::string& text,
                                      std::initializer_list<std::string> words) {
    return fillPlaces(text, "s", std::vector<std::string>(words));
}

std::string NumberFormat::formatTenths(const std::string& text, int tenths) {
    char number[32];
    // Dividing by 10.0 keeps the decimal: 987 gives "98.7".
    std::snprintf(number, sizeof number, "%.1f", tenths / 10.0);
    return fillPlaces(text, ".1f", {number});
}
