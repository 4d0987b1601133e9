#pragma once

#include <cstddef>
#include <vector>

// Mono sound being made, as floating-point samples around 0 at a fixed rate.
struct Pcm {
    static constexpr int rate = 44100;

    std::vector<float> samples;

    explicit Pcm(float seconds) : samples(static_cast<size_t>(seconds * rate), 0.f) {}

    // Adds a sample, wrapping past the end when the sound loops (so a tail runs into the start).
    void add(long index, float value, bool wrap);
    // Scales the loudest sample to the given peak.
    void normalise(float peak);
};
