/*
 * Generates tones and filtered noise one sample at a time and hands each sample to Pcm::add at its
 * place in the buffer, together with the caller's wrap flag. Both generators turn seconds into
 * sample counts, glide their frequency exponentially and share one envelope for attack and
 * release.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float tau = 2 * std::numbers::pi_v<float>;

// Rise and fall are multiplied, so a note too short for both never reaches full level. With length
// 0.2 and release 0.08 the fall starts at 0.12 s and is at half by 0.16 s.
float envelope(float t, float length, float attack, float release) {
    if (t < 0) return 0;
    float rise = attack > 0 ? std::min(1.f, t / attack) : 1.f;
    float fallStart = std::max(0.f, length - release);
    float fall =
        t < fallStart ? 1.f : std::max(0.f, 1.f - (t - fallStart) / std::max(release, 1e-4f));
    return rise * fall;
}

// Phase is counted in cycles, and only its fraction matters. Square and saw peak at 0.6, sine and
// triangle at 1.
float wave(Synth::Wave shape, float phase) {
    float p = phase - std::floor(phase);
    switch (shape) {
        case Synth::Wave::sine:
            return std::sin(tau * p);
        case Synth::Wave::square:
            return p < 0.5f ? 0.6f : -0.6f;
        case Synth::Wave::triangle:
            return 4 * std::abs(p - 0.5f) - 1;
        case Synth::Wave::saw:
            return (2 * p - 1) * 0.6f;
    }
    return 0;
}

}  // namespace

void Synth::tone(Pcm& pcm, const Note& note, bool wrap) {
    long first = static_cast<long>(note.start * Pcm::rate);
    long count = static_cast<long>(note.length * Pcm::rate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / Pcm::rate;
        float progress = static_cast<float>(i) / std::max(count, 1L);
        // Equal times give equal ratios: a glide from 140 to 45 Hz passes about 79 Hz halfway.
        // Both frequencies must be above zero.
        float hz = note.fromHz * std::pow(note.toHz / note.fromHz, progress);
        if (note.vibrato > 0) hz *= std::pow(2.f, note.vibrato * std::sin(tau * 5.5f * t) / 12.f);
        // Summing the phase step by step keeps the wave continuous while the pitch moves;
        // computing it from hz * t would bend it.
        phase += hz / Pcm::rate;
        pcm.add(first + i,
                wave(note.wave, static_cast<float>(phase)) * note.volume *
                    envelope(t, note.length, note.attack, note.release),
                wrap);
    }
}

void Synth::noise(Pcm& pcm, const Noise& burst, uint32_t seed, bool wrap) {
    long first = static_cast<long>(burst.start * Pcm::rate);
    long count = static_cast<long>(burst.length * Pcm::rate);
    // Xorshift never leaves a state of zero, so seed 0 is replaced.
    uint32_t state = seed ? seed : 1;
    float low = 0;
    for (long i = 0; i < count; ++i) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;  // xorshift32
        float white = static_cast<float>(state) / 4294967295.f * 2 - 1;
        float progress = static_cast<float>(i) / std::max(count, 1L);
        float cutoff =
            burst.fromCutoffHz * std::pow(burst.toCutoffHz / burst.fromCutoffHz, progress);
        float alpha = 1 - std::exp(-tau * cutoff / Pcm::rate);
        low += alpha * (white - low);
        // Subtracting the low-passed signal from the input leaves the part above the cutoff.
        float value = burst.highPass ? white - low : low;
        float t = static_cast<float>(i) / Pcm::rate;
        pcm.add(first + i,
                value * burst.volume * envelope(t, burst.length, burst.attack, burst.release),
                wrap);
    }
}

float Synth::midiToHz(float midi) {
    // Note 69 is 440 Hz and 12 notes make an octave, so note 60 gives about 261.6 Hz.
    return 440.f * std::pow(2.f, (midi - 69.f) / 12.f);
}
