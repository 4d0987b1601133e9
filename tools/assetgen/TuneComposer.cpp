/*
 * Writes a looping tune bar by bar into a buffer that is exactly as long as its bars. A named
 * style supplies tempo, key, chords and timbres; for each bar the bass, chords, drums and melody
 * are laid over one another. Each sound is added with wrapping on, because swing and long notes
 * can carry it past the end of the buffer. The seed drives the melody's choices and the noise of
 * the drums, while bass, chords and rhythm depend on the style alone.
 */
#include "TuneComposer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Synth.h"

namespace {

using Wave = Synth::Wave;

// A new style needs at least `bars` chords of three tones or more, because the composer indexes
// the chords by bar and the melody picks among the first three tones.
struct Style {
    float bpm;
    int bars;
    int key;                               // midi note of the tonic
    std::vector<std::vector<int>> chords;  // one chord a bar, semitones above the key
    Wave lead, pad;
    float swing;  // delay of off-beat eighths, in eighths
    bool drive;   // eighth-note bass and busier drums
};

// Chord tones count from the key and may pass the octave: in "field", {7, 11, 14} on key 60 means
// notes 67, 71 and 74.
Style styleNamed(const std::string& name) {
    if (name == "field")
        return {118,
                8,
                60,
                {{0, 4, 7},
                 {5, 9, 12},
                 {7, 11, 14},
                 {0, 4, 7},
                 {9, 12, 16},
                 {5, 9, 12},
                 {2, 5, 9},
                 {7, 11, 14}},
                Wave::square,
                Wave::triangle,
                0.25f,
                false};
    if (name == "battle")
        return {150,
                8,
                57,
                {{0, 3, 7},
                 {0, 3, 7},
                 {8, 12, 15},
                 {10, 14, 17},
                 {0, 3, 7},
                 {5, 8, 12},
                 {8, 12, 15},
                 {7, 11, 14}},
                Wave::square,
                Wave::saw,
                0,
                true};
    if (name == "boss")
        return {162,
                8,
                52,
                {{0, 3, 7},
                 {1, 5, 8},
                 {0, 3, 7},
                 {1, 5, 8},
                 {8, 12, 15},
                 {7, 11, 14},
                 {5, 8, 12},
                 {7, 11, 14}},
                Wave::saw,
                Wave::saw,
                0,
                true};
    throw std::runtime_error("no tune style called " + name);
}

}  // namespace

Pcm TuneComposer::compose(const std::string& name, uint32_t seed) {
    Style style = styleNamed(name);
    // At 150 bpm a beat lasts 0.4 s, an eighth 0.2 s and a bar 1.6 s, so eight bars make a 12.8 s
    // loop. The bar is fixed at four beats.
    float beat = 60.f / style.bpm, eighth = beat / 2, bar = beat * 4;
    Pcm pcm(bar * style.bars);
    // A zero state would stay zero and make each draw the same.
    uint32_t state = seed ? seed : 3;
    // Returns 0 to range - 1 and advances the shared state, so an added or removed draw changes
    // the melody from there on.
    auto random = [&state](int range) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return static_cast<int>(state % static_cast<uint32_t>(range));
    };
    // Odd eighths start late by the swing. At 0.25, eighth 1 starts 1.25 eighths into the bar,
    // while eighth 2 stays on the beat.
    auto at = [&](int barIndex, int eighthIndex) {
        float offBeat = eighthIndex % 2 ? style.swing * eighth : 0.f;
        return barIndex * bar + eighthIndex * eighth + offBeat;
    };
    auto hz = [&](int semitones) {
        return Synth::midiToHz(static_cast<float>(style.key + semitones));
    };

    // The melody starts an octave above the key, the same note that the last bar aims for. It
    // carries over from bar to bar, so the line doesn't jump at a bar line.
    int previous = 12;
    for (int b = 0; b < style.bars; ++b) {
        const auto& chord = style.chords[b];
        // Bass: the root, on the beats or driving eighths.
        for (int e = 0; e < 8; e += style.drive ? 1 : 2) {
            // An octave below the chord's root; without drive, the fourth beat moves up a fifth to
            // lead into the next bar.
            int note = chord[0] - 12 + (e == 6 && !style.drive ? 7 : 0);
            Synth::tone(pcm,
                        {.start = at(b, e),
                         .length = eighth * (style.drive ? 0.9f : 1.8f),
                         .fromHz = hz(note),
                         .toHz = hz(note),
                         .wave = Wave::triangle,
                         .volume = 0.45f,
                         .release = 0.05f},
                        true);
        }
        // Chords on the off-beats.
        for (int e = 1; e < 8; e += 2)
            for (int tone : chord)
                Synth::tone(pcm,
                            {.start = at(b, e),
                             .length = eighth * 0.8f,
                             .fromHz = hz(tone + 12),
                             .toHz = hz(tone + 12),
                             .wave = style.pad,
                             .volume = 0.07f,
                             .release = 0.05f},
                            true);
        // Drums: kick on 1 and 3 (every beat when driving), snare on 2 and 4, hats on the eighths.
        for (int e = 0; e < 8; ++e) {
            bool kick = style.drive ? e % 2 == 0 : e % 4 == 0;
            // A sine that drops from 140 to 45 Hz within 0.12 s, heard as a thump rather than a
            // note.
            if (kick)
                Synth::tone(pcm,
                            {.start = at(b, e),
                             .length = 0.12f,
                             .fromHz = 140,
                             .toHz = 45,
                             .volume = 0.6f,
                             .release = 0.1f},
                            true);
            if (e == 2 || e == 6)
                Synth::noise(pcm,
                             {.start = at(b, e),
                              .length = 0.12f,
                              .volume = 0.35f,
                              .release = 0.1f,
                              .fromCutoffHz = 5000,
                              .toCutoffHz = 2000},
                             seed + b * 8 + e, true);
            // Bar and step make each hit's noise differ. The offset of 1000 keeps these seeds
            // apart from the snare's, which reach at most 63 above the base in an eight-bar style.
            Synth::noise(pcm,
                         {.start = at(b, e),
                          .length = 0.04f,
                          .volume = 0.12f,
                          .release = 0.03f,
                          .fromCutoffHz = 7000,
                          .toCutoffHz = 7000,
                          .highPass = true},
                         seed + 1000 + b * 8 + e, true);
        }
        // Melody: steps through chord tones and their neighbours, with rests now and then; the
        // last bar comes home to the tonic so that the loop closes.
        for (int e = 0; e < 8;) {
            // One or two eighths. A two-eighth note begun on the last eighth rings into the next
            // bar, whose melody still starts on its own first eighth.
            int length = 1 + random(2);
            // About one step in six is a rest. `previous` is left alone, so the line resumes from
            // the last note played.
            if (random(6) == 0) {
                e += length;
                continue;
            }
            // Usually one octave above the chord tone, and two octaves about a third of the time.
            int target = chord[random(3)] + 12 * (random(3) == 0 ? 2 : 1);
            if (b == style.bars - 1 && e >= 4) target = 12;
            // Moves at most four semitones towards the target, so notes between chord tones occur.
            // From 12 with a target of 31 the next note is 16; in the last half bar, a line at 20
            // comes home through 16 to 12.
            int note = previous + std::clamp(target - previous, -4, 4);
            previous = note;
            Synth::tone(pcm,
                        {.start = at(b, e),
                         .length = eighth * length * 0.95f,
                         .fromHz = hz(note),
                         .toHz = hz(note),
                         .wave = style.lead,
                         .volume = 0.16f,
                         .release = 0.04f,
                         .vibrato = 0.1f},
                        true);
            e += length;
        }
    }
    // Comes after the last bar, since the level of the summed layers isn't known before then.
    pcm.normalise(0.8f);
    return pcm;
}
