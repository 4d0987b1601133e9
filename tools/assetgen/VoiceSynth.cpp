/*
 * Turns a line of romaji syllables into sound by formant synthesis. speak() has segmentsFor() cut
 * the text into a row of short segments, each with target formants and loudnesses, then works
 * through them sample by sample. A buzzing pulse and white noise are shaped by resonators whose
 * memory carries on across segment borders, so that sounds flow into one another. The pitch
 * follows melodyAt() over the whole phrase, and the sum is normalised at the end. The noise
 * depends on the seed alone, so the same arguments give the same sound.
 */
#include "VoiceSynth.h"

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr float tau = 2 * std::numbers::pi_v<float>;

// Centre frequencies, in hertz, of the three resonances that tell one vowel from another.
struct Formants {
    float f1, f2, f3;
};

Formants vowelFormants(char vowel) {
    switch (vowel) {
        case 'a':
            return {800, 1250, 2600};
        case 'i':
            return {300, 2250, 3000};
        case 'u':
            return {350, 1350, 2400};
        case 'e':
            return {500, 1850, 2550};
        case 'o':
            return {480, 850, 2450};
        default:
            return {400, 1300, 2500};  // the nasal n
    }
}

// How one stretch of the utterance sounds; targets are approached smoothly sample by sample.
struct Segment {
    float seconds;
    Formants formants;
    float voiced;  // loudness of the buzzing voice
    float breath;  // noise through the mouth's resonances (h, whispered ends)
    float hiss;    // high noise of s, sh, ts
    float burst;   // a short click at the start (k, t, p, and their voiced kin)
};

// Two-pole resonator with unity gain at its centre frequency.
struct Resonator {
    // The last two outputs. Each formant of each source needs a resonator of its own, as sharing
    // one would mix their histories.
    float y1 = 0, y2 = 0;
    float process(float x, float hz, float bandwidth) {
        // r stays below 1 for a positive bandwidth, so the ringing dies away; a wider band makes r
        // smaller and the ringing shorter.
        float r = std::exp(-std::numbers::pi_v<float> * bandwidth / Pcm::rate);
        float c = 2 * r * std::cos(tau * hz / Pcm::rate);
        float y = (1 - r) * x + c * y1 - r * r * y2;
        y2 = y1, y1 = y;
        return y;
    }
};

std::vector<Segment> segmentsFor(const std::string& text) {
    std::vector<Segment> segments;
    std::stringstream words(text);
    // Gives a leading "-" or an empty text formants to work with.
    Formants last = vowelFormants('a');
    for (std::string syllable; words >> syllable;) {
        if (syllable == "-") {  // the previous vowel goes on
            segments.push_back({0.16f, last, 1, 0, 0, 0});
            continue;
        }
        if (syllable == "tt") {  // a held breath before the next consonant
            segments.push_back({0.08f, last, 0, 0, 0, 0});
            continue;
        }
        if (syllable == "n") {
            segments.push_back({0.12f, {250, 1200, 2400}, 0.55f, 0, 0, 0});
            // A "-" after n draws out the nasal, not the vowel before it.
            last = vowelFormants('n');
            continue;
        }
        // "sha" splits into the onset "sh" and the vowel 'a'; a lone vowel has an empty onset and
        // gets no consonant segment. Where a consonant takes `target`, the glide to the vowel
        // begins during the consonant.
        char vowel = syllable.back();
        std::string onset = syllable.substr(0, syllable.size() - 1);
        Formants target = vowelFormants(vowel);
        if (onset == "s" || onset == "sh" || onset == "ts" || onset == "ch")
            segments.push_back(
                {0.08f, target, 0, 0, 0.6f, onset == "ts" || onset == "ch" ? 0.5f : 0});
        else if (onset == "h" || onset == "f")
            segments.push_back({0.06f, target, 0, 0.7f, 0, 0});
        else if (onset == "k" || onset == "t" || onset == "p")
            segments.push_back({0.04f, target, 0, 0.2f, 0, 1});
        else if (onset == "g" || onset == "d" || onset == "b")
            segments.push_back({0.035f, target, 0.4f, 0, 0, 0.6f});
        else if (onset == "z" || onset == "j")
            segments.push_back({0.06f, target, 0.4f, 0, 0.35f, 0});
        else if (onset == "m" || onset == "n")
            segments.push_back({0.06f, {250, 1100, 2300}, 0.5f, 0, 0, 0});
        else if (onset == "r")
            segments.push_back({0.03f, {350, 1400, 2200}, 0.7f, 0, 0, 0});
        else if (onset == "y")
            segments.push_back({0.05f, vowelFormants('i'), 0.8f, 0, 0, 0});
        else if (onset == "w")
            segments.push_back({0.05f, vowelFormants('u'), 0.8f, 0, 0, 0});
        else if (!onset.empty())
            throw std::runtime_error("unknown syllable in voice: " + syllable);
        // With the closing fade, "ka" lasts 0.04 + 0.13 + 0.08 = 0.25 s.
        segments.push_back({0.13f, target, 1, 0, 0, 0});
        last = target;
    }
    // A short fade into breath closes the phrase.
    segments.push_back({0.08f, last, 0, 0.15f, 0, 0});
    // Holds at least the closing fade, even for an empty text; speak() relies on that when it
    // takes front().
    return segments;
}

// The factor on the speaker's pitch at `progress`, which runs from 0 to 1 over the phrase. At 200
// Hz a statement falls from 220 to 170 Hz and a rising phrase climbs from 190 to 270 Hz.
float melodyAt(VoiceSynth::Melody melody, float progress) {
    switch (melody) {
        case VoiceSynth::Melody::statement:
            return 1.1f - 0.25f * progress;
        case VoiceSynth::Melody::rising:
            return 0.95f + 0.4f * progress * progress;
        case VoiceSynth::Melody::excited:
            return 1.25f + 0.25f * std::sin(progress * 3.2f) - 0.2f * progress;
        case VoiceSynth::Melody::sad:
            return 1.0f - 0.35f * progress;
    }
    return 1;
}

}  // namespace

// Any other name, "statement" included, gives a statement rather than an error.
VoiceSynth::Melody VoiceSynth::melodyNamed(const std::string& name) {
    if (name == "rising") return Melody::rising;
    if (name == "excited") return Melody::excited;
    if (name == "sad") return Melody::sad;
    return Melody::statement;
}

Pcm VoiceSynth::speak(const std::string& syllables, float pitchHz, Melody melody, uint32_t seed) {
    auto segments = segmentsFor(syllables);
    float total = 0;
    for (auto& segment : segments) total += segment.seconds;
    Pcm pcm(total + 0.05f);

    std::array<Resonator, 3> voiceTract, breathTract;
    Resonator hissBand;
    // The formants start on the first target but the loudnesses at 0, so the sound fades in
    // without a sweep of the vowel.
    Formants now = segments.front().formants;
    float voiced = 0, breath = 0, hiss = 0, phase = 0, lowNoise = 0;
    // Xorshift would stay at 0 for ever if it began there.
    uint32_t state = seed ? seed : 7;
    long index = 0;
    float elapsed = 0;
    for (auto& segment : segments) {
        long count = static_cast<long>(segment.seconds * Pcm::rate);
        for (long i = 0; i < count; ++i, ++index) {
            // Covers about 63% of the remaining way in 12 ms, so the 0.03 s of an r gets some 92%
            // of the way to its targets.
            float smoothing = 1 - std::exp(-1.f / (0.012f * Pcm::rate));  // about 12 ms glides
            now.f1 += (segment.formants.f1 - now.f1) * smoothing;
            now.f2 += (segment.formants.f2 - now.f2) * smoothing;
            now.f3 += (segment.formants.f3 - now.f3) * smoothing;
            voiced += (segment.voiced - voiced) * smoothing;
            breath += (segment.breath - breath) * smoothing;
            hiss += (segment.hiss - hiss) * smoothing;

            float t = elapsed + static_cast<float>(i) / Pcm::rate;
            float hz = pitchHz * melodyAt(melody, t / total) * (1 + 0.01f * std::sin(tau * 5 * t));
            // Adding up the phase step by step keeps the wave unbroken while hz changes; the floor
            // wraps it back to between 0 and 1.
            phase += hz / Pcm::rate;
            phase -= std::floor(phase);
            // A glottal pulse: a sharp closing edge once a period, softened a little.
            float glottal = phase < 0.6f ? std::sin(std::numbers::pi_v<float> * phase / 0.6f) : 0.f;
            // The squared sine averages 0.5 over the 0.6 of the period it fills, so taking off 0.3
            // centres the pulse on zero.
            glottal = glottal * glottal - 0.3f;

            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            float white = static_cast<float>(state) / 4294967295.f * 2 - 1;
            lowNoise += 0.3f * (white - lowNoise);

            float source = glottal * voiced;
            float mouth = voiceTract[0].process(source, now.f1, 90) +
                          0.6f * voiceTract[1].process(source, now.f2, 110) +
                          0.3f * voiceTract[2].process(source, now.f3, 160);
            float aspirated = breathTract[0].process(white * breath, now.f1, 200) +
                              breathTract[1].process(white * breath, now.f2, 250);
            float sibilant = hissBand.process(white * hiss, 5500, 2500);
            // The click fills the first 10 ms of its segment and takes `burst` directly, as the 12
            // ms glide would blunt its start.
            float click =
                (segment.burst > 0 && i < Pcm::rate / 100) ? lowNoise * segment.burst * 1.5f : 0.f;
            pcm.add(index, mouth * 3.f + aspirated * 2.f + sibilant * 1.2f + click, false);
        }
        elapsed += segment.seconds;
    }
    pcm.normalise(0.85f);
    return pcm;
}
