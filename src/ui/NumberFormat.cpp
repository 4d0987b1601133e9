#include "ui/NumberFormat.h"

std::string NumberFormat::format(const std::string& text, std::initializer_list<int> numbers) {
    std::string result;
    const int* next = numbers.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        char conversion = text[i + 1];
        if (conversion == 'd') {
            if (next != numbers.end()) result += std::to_string(*next++);
            ++i;
        } else if (conversion == '%') {
            result += '%';
            ++i;
        } else {
            result += '%';
        }
    }
    return result;
}
