/*
 * Writes the samples to a temporary WAV beside the target, has lame turn that into the MP3, then
 * deletes the WAV.
 */
#include "Mp3Encoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "Command.h"

namespace {

void writeLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void writeWav(const Pcm& pcm, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    // 36 counts what follows this size field besides the samples: 4 bytes of "WAVE", 24 of format
    // chunk and 8 of data chunk header.
    out.write("RIFF", 4), writeLittleEndian(out, 36 + dataBytes, 4), out.write("WAVE", 4);
    out.write("fmt ", 4), writeLittleEndian(out, 16, 4), writeLittleEndian(out, 1, 2),
        writeLittleEndian(out, 1, 2);
    writeLittleEndian(out, Pcm::rate, 4), writeLittleEndian(out, Pcm::rate * 2, 4);
    writeLittleEndian(out, 2, 2), writeLittleEndian(out, 16, 2);
    out.write("data", 4), writeLittleEndian(out, dataBytes, 4);
    for (float sample : pcm.samples) {
        // Clamping first keeps the scaled value within 16 bits: 1.5 becomes 32767 instead of
        // overflowing, and -1 becomes -32767.
        auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
        writeLittleEndian(out, static_cast<uint16_t>(value), 2);
    }
}

}  // namespace

void Mp3Encoder::encode(const Pcm& pcm, const std::string& mp3Path, int kilobitsPerSecond) {
    std::string wavPath = mp3Path + ".wav";
    writeWav(pcm, wavPath);
    // Constant bit rate, no replay-gain scan: the same samples always give the same bytes.
    bool ok = Command::run({"lame", "--quiet", "--noreplaygain", "-m", "m", "-b",
                            std::to_string(kilobitsPerSecond), wavPath, mp3Path});
    // Done before the result is checked, so that a failed run also cleans up its WAV.
    std::remove(wavPath.c_str());
    if (!ok)
        throw std::runtime_error("lame failed to encode " + mp3Path +
                                 " (is the lame package installed?)");
}
