#pragma once

#include <cstdint>

#include "Pcm.h"

// The sound-making primitives the effects, voices and tunes are built from.
class Synth {
  public:
    enum class Wave { sine, square, triangle, saw };

    struct Note {
        float start = 0, length = 0.2f;  // seconds
        float fromHz = 440, toHz = 440;  // exponential glide over the note
        Wave wave = Wave::sine;
        float volume = 0.5f;
        float attack = 0.005f, release = 0.08f;  // seconds; release overlaps the note's end
        float vibrato = 0;                       // depth in semitones at 5.5 Hz
    };

    static void tone(Pcm& pcm, const Note& note, bool wrap = false);

    struct Noise {
        float start = 0, length = 0.2f;
        float volume = 0.4f;
        float attack = 0.002f, release = 0.1f;
        float fromCutoffHz = 8000, toCutoffHz = 8000;  // one-pole low-pass, glides over the burst
        bool highPass = false;                         // keep what lies above the cutoff instead
    };

    static void noise(Pcm& pcm, const Noise& burst, uint32_t seed, bool wrap = false);

    static float midiToHz(float midi);
};
