/*
 * Loads the player's settings from a store of strings, checks each one on its own, and writes each
 * later change back under its key. The constructor reads the values through small checks that turn
 * away text they cannot use, which leaves that member at its default. Setters bring a value into
 * its allowed form or refuse it, then set the member and store the same value.
 */
#include "host/HostSettings.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* kMusicKey = "musicVolume";
constexpr const char* kEffectsKey = "effectsVolume";
constexpr const char* kMutedKey = "muted";
constexpr const char* kFullScreenKey = "fullScreen";
constexpr const char* kLanguageKey = "language";
constexpr const char* kTownKey = "town";

// Out-of-range numbers still count as numbers: "250" clamps to 100 and "-5" to 0. One too big for
// int is judged by its sign alone, as from_chars leaves `value` unchanged then.
std::optional<int> percentOf(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        return text.empty() || text[0] != '-' ? 100 : 0;
    }
    // Stopping short of the end means trailing text, so "50%" is no number at all rather than 50;
    // empty text fails with an error of its own.
    if (error != std::errc() || stop != end) return std::nullopt;
    return std::clamp(value, 0, 100);
}

std::optional<bool> switchOf(const std::string& text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

bool isLanguage(const std::string& code) {
    return code == "ja" || code == "en";
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF; and no control character, which a name never holds.
bool isPrintableUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + length > text.size()) return false;
        // Masks off the length bits of the lead byte. For the ideographic space E3 80 80 the
        // length is 3, the mask 0x0F leaves 3, and two shifts by six make 0x3000.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the sequence's length. C0 80 decodes to 0, below the 0x80 where two-byte
        // forms start, so this overlong zero is refused.
        static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallestOfLength[length] || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) return false;
        i += length;
    }
    return true;
}

}  // namespace

HostSettings::HostSettings(const std::string& folder) : store_(folder + kFileName, kMaxFileBytes) {
    if (auto music = percentOf(store_.getStringForKey(kMusicKey, "100"))) musicPercent_ = *music;
    if (auto effects = percentOf(store_.getStringForKey(kEffectsKey, "100"))) {
        effectsPercent_ = *effects;
    }
    if (auto muted = switchOf(store_.getStringForKey(kMutedKey, "off"))) muted_ = *muted;
    if (auto full = switchOf(store_.getStringForKey(kFullScreenKey, "off"))) fullScreen_ = *full;
    const std::string language = store_.getStringForKey(kLanguageKey);
    if (isLanguage(language)) language_ = language;
    // A stored town passes the same test as a typed one, so a name edited in the file to something
    // malformed or too long leaves no town.
    town_ = townFromInput(store_.getStringForKey(kTownKey));
}

bool HostSettings::store(const std::string& key, const std::string& value) {
    return store_.setStringForKey(key, value);
}

bool HostSettings::setMusicPercent(int percent) {
    musicPercent_ = std::clamp(percent, 0, 100);
    return store(kMusicKey, std::to_string(musicPercent_));
}

bool HostSettings::setEffectsPercent(int percent) {
    effectsPercent_ = std::clamp(percent, 0, 100);
    return store(kEffectsKey, std::to_string(effectsPercent_));
}

bool HostSettings::setMuted(bool muted) {
    muted_ = muted;
    return store(kMutedKey, muted ? "on" : "off");
}

bool HostSettings::setFullScreen(bool fullScreen) {
    fullScreen_ = fullScreen;
    return store(kFullScreenKey, fullScreen ? "on" : "off");
}

bool HostSettings::setLanguage(const std::string& code) {
    if (!isLanguage(code)) return false;
    language_ = code;
    return store(kLanguageKey, code);
}

bool HostSettings::setTown(const std::string& name) {
    std::optional<std::string> town = townFromInput(name);
    if (!town) return false;
    town_ = town;
    return store(kTownKey, *town);
}

std::optional<std::string> HostSettings::townFromInput(const std::string& typed) {
    // Blanks around the name, ideographic ones included, are no part of it.
    static const std::string kBlanks[] = {" ", "\xE3\x80\x80"};
    std::string name = typed;
    // Runs until a pass removes nothing, because the two kinds can alternate: space, ideographic
    // space, space, "A" loses the first two in one pass and the last in the next, and a third pass
    // ends the loop.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string& blank : kBlanks) {
            if (name.size() >= blank.size() && name.compare(0, blank.size(), blank) == 0) {
                name.erase(0, blank.size());
                trimmed = true;
            }
            if (name.size() >= blank.size() &&
                name.compare(name.size() - blank.size(), blank.size(), blank) == 0) {
                name.erase(name.size() - blank.size());
                trimmed = true;
            }
        }
    }
    // The limit counts bytes, after trimming: a three-byte kana uses up three of the 96.
    if (name.empty() || name.size() > kMaxTownBytes || !isPrintableUtf8(name)) return std::nullopt;
    return name;
}
