#pragma once

#include <string>

#include "Pcm.h"

// Encodes a sound to MP3 with the `lame` command (16-bit mono WAV in between).
class Mp3Encoder {
  public:
    // Throws when the encoder cannot run or fails.
    static void encode(const Pcm& pcm, const std::string& mp3Path, int kilobitsPerSecond);
};
