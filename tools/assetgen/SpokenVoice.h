#pragma once

#include <string>

#include "Pcm.h"

// A short spoken line in ざっぼ's voice, said by the espeak-ng speech synthesiser's Japanese
// voice. The words are kana (the synthesiser skips kanji); the melody sets pitch and pace:
// "statement", "excited", "rising" (a question) or "sad".
class SpokenVoice {
  public:
    // `scratchPath` is where the synthesiser's WAV file goes while it is read; it is removed.
    // Throws for words that are not kana, an unknown melody, or a synthesiser that fails.
    static Pcm speak(const std::string& kana, const std::string& melody,
                     const std::string& scratchPath);
};
