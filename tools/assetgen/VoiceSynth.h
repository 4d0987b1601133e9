#pragma once

#include <string>

#include "Pcm.h"

// A short spoken exclamation made by formant synthesis: Japanese syllables written in romaji,
// separated by spaces ("ya tta -" for a stretched vowel, "n" alone for the syllabic n), with the
// speaker's pitch and the melody of the phrase.
class VoiceSynth {
  public:
    enum class Melody { statement, rising, excited, sad };

    static Pcm speak(const std::string& syllables, float pitchHz, Melody melody, uint32_t seed);
    static Melody melodyNamed(const std::string& name);
};
