/*
 * Turns a line of kana into samples by running espeak-ng as a separate program and reading back
 * the WAV file it writes. Words and melody are checked first, so bad input throws before a process
 * starts. The file is then parsed, resampled to Pcm::rate and deleted, and the result is
 * normalised. Calls that run at the same time need different scratch paths, since each writes and
 * removes its own.
 */
#include "SpokenVoice.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "Command.h"

namespace {

// Both values stay text because they go straight into the command's argument list.
struct Delivery {
    const char* pitch;  // espeak-ng's 0..99
    const char* speed;  // words a minute
};

Delivery deliveryFor(const std::string& melody) {
    if (melody == "statement") return {"32", "150"};
    if (melody == "excited") return {"52", "170"};
    if (melody == "rising") return {"42", "140"};
    if (melody == "sad") return {"22", "120"};
    throw std::runtime_error("no voice melody called " + melody);
}

// Kana, the long-vowel mark, Japanese punctuation and spaces: what the Japanese voice says.
bool isKanaLine(const std::string& text) {
    bool anyKana = false;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        char32_t point = 0;
        // The lead byte gives the length of the UTF-8 sequence; a text that ends inside a sequence
        // is refused before its absent bytes are read.
        size_t length = byte < 0x80 ? 1 : byte >> 5 == 6 ? 2 : byte >> 4 == 14 ? 3 : 4;
        if (i + length > text.size()) return false;
        // The mask drops the length bits of the lead byte. For E3 81 82, 0xE3 & 0x0f leaves 3, and
        // the two six-bit tails make it 0x3042, あ.
        point = length == 1 ? byte : byte & (0x7f >> length);
        for (size_t k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        i += length;
        bool kana = point >= 0x3041 && point <= 0x30ff;
        bool punctuation = point == ' ' || point == 0x3001 || point == 0x3002 || point == 0xff01 ||
                           point == 0xff1f || point == 0x301c || point == 0x2026;
        if (!kana && !punctuation) return false;
        anyKana = anyKana || kana;
    }
    // An empty text or punctuation alone is refused too.
    return anyKana;
}

// Starts at the highest byte and shifts down to the lowest: 44 AC 00 00 gives 0x0000AC44, 44100.
// The caller must make sure that `count` bytes exist from `at`.
uint32_t littleEndian(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The synthesiser writes 16-bit mono PCM at its own rate; the game's sounds are all at one rate.
Pcm readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0)
        throw std::runtime_error("espeak-ng wrote no WAV file");
    uint32_t rate = littleEndian(bytes, 24, 4);
    // Chunks follow the 12-byte RIFF header, each with a four-letter name and a four-byte size, so
    // other chunks before the samples are stepped over.
    size_t at = 12;
    while (at + 8 <= bytes.size() && bytes.compare(at, 4, "data") != 0)
        at += 8 + littleEndian(bytes, at + 4, 4);
    if (at + 8 > bytes.size() || rate == 0)
        throw std::runtime_error("espeak-ng's WAV file has no samples");
    // The stated size may exceed what the file holds, so the smaller one counts, halved because a
    // sample takes two bytes.
    size_t count = std::min<size_t>(littleEndian(bytes, at + 4, 4), bytes.size() - at - 8) / 2;
    std::vector<float> source(count);
    for (size_t i = 0; i < count; ++i)
        source[i] = static_cast<int16_t>(littleEndian(bytes, at + 8 + 2 * i, 2)) / 32768.f;
    Pcm pcm(static_cast<float>(count) / rate);
    for (size_t i = 0; i < pcm.samples.size(); ++i) {  // linear interpolation to the game's rate
        double position = static_cast<double>(i) * rate / Pcm::rate;
        size_t left = static_cast<size_t>(position);
        float t = static_cast<float>(position - left);
        // Clamping holds the last source sample where the right neighbour would lie past the end.
        float a = source[std::min(left, count - 1)], b = source[std::min(left + 1, count - 1)];
        pcm.samples[i] = a + (b - a) * t;
    }
    return pcm;
}

}  // namespace

Pcm SpokenVoice::speak(const std::string& kana, const std::string& melody,
                       const std::string& scratchPath) {
    if (!isKanaLine(kana)) throw std::runtime_error("voice words must be kana: " + kana);
    Delivery delivery = deliveryFor(melody);
    // A lower male variant of the Japanese voice, with no pause after the line.
    bool spoken = Command::run({"espeak-ng", "-v", "ja+m3", "-p", delivery.pitch, "-s",
                                delivery.speed, "-z", "-w", scratchPath, kana});
    if (!spoken) {
        std::remove(scratchPath.c_str());
        throw std::runtime_error("espeak-ng failed to say " + kana +
                                 " (is the espeak-ng package installed?)");
    }
    Pcm pcm = readWav(scratchPath);
    std::remove(scratchPath.c_str());
    pcm.normalise(0.9f);
    return pcm;
}
