/*
 * Turns a recipe name into a finished sound effect. A chain of string tests in build picks one
 * block, which creates a Pcm, mixes tones and noise bursts into it through Synth and returns it;
 * make then brings the result to a common peak. Layers add into the same buffer, so their volumes
 * set the balance inside an effect rather than its final loudness. The seed reaches only the noise
 * layers, so recipes built from tones alone ignore it.
 */
#include "EffectRecipes.h"

#include <stdexcept>
#include <vector>

#include "Synth.h"

namespace {

using Wave = Synth::Wave;

// Notes of a run, one after the other, each `step` seconds apart.
void arpeggio(Pcm& pcm, const std::vector<float>& midi, float step, float hold, Wave wave,
              float pitch, float volume) {
    // A hold longer than the step lets notes ring over each other. The last note ends at (count -
    // 1) * step + hold, and the caller's Pcm needs that length to hold it all: for "chime", 3 *
    // 0.1 + 0.6 = 0.9 s in a buffer of 1.0 s.
    for (size_t i = 0; i < midi.size(); ++i) {
        // Pitch multiplies the frequency, not the note number, so the intervals of the run stay
        // the same; a pitch of 2 lifts it by an octave.
        float hz = Synth::midiToHz(midi[i]) * pitch;
        Synth::tone(pcm, {.start = i * step,
                          .length = hold,
                          .fromHz = hz,
                          .toHz = hz,
                          .wave = wave,
                          .volume = volume,
                          .release = hold * 0.6f});
    }
}

// Names match exactly, case included. In each block the latest layer ends no later than the length
// given to Pcm, which has to grow along with a lengthened layer. Designated initialisers must
// follow the order in which the fields are declared, and a field left out takes its default.
Pcm build(const std::string& recipe, float pitch, uint32_t seed) {
    if (recipe == "tap") {
        Pcm pcm(0.12f);
        Synth::tone(pcm, {.length = 0.09f,
                          .fromHz = 1400 * pitch,
                          .toHz = 900 * pitch,
                          .volume = 0.7f,
                          .release = 0.07f});
        return pcm;
    }
    if (recipe == "swish") {  // a swung stick
        Pcm pcm(0.35f);
        Synth::noise(pcm,
                     {.length = 0.3f,
                      .volume = 0.9f,
                      .attack = 0.08f,
                      .release = 0.2f,
                      .fromCutoffHz = 800 * pitch,
                      .toCutoffHz = 5000 * pitch,
                      .highPass = true},
                     seed);
        return pcm;
    }
    if (recipe == "hit") {  // a blow landing
        Pcm pcm(0.3f);
        Synth::tone(pcm, {.length = 0.2f,
                          .fromHz = 180 * pitch,
                          .toHz = 60 * pitch,
                          .volume = 0.9f,
                          .release = 0.15f});
        // These cutoffs leave out pitch, so pitch tunes the thump while the crack of the blow
        // stays the same.
        Synth::noise(pcm,
                     {.length = 0.12f,
                      .volume = 0.7f,
                      .release = 0.1f,
                      .fromCutoffHz = 6000,
                      .toCutoffHz = 1500},
                     seed);
        return pcm;
    }
    if (recipe == "slash") {
        Pcm pcm(0.35f);
        Synth::noise(pcm,
                     {.length = 0.18f,
                      .volume = 0.8f,
                      .attack = 0.01f,
                      .release = 0.12f,
                      .fromCutoffHz = 9000,
                      .toCutoffHz = 2500,
                      .highPass = true},
                     seed);
        Synth::tone(pcm, {.start = 0.02f,
                          .length = 0.25f,
                          .fromHz = 2400 * pitch,
                          .toHz = 1800 * pitch,
                          .wave = Wave::triangle,
                          .volume = 0.25f,
                          .release = 0.2f});
        return pcm;
    }
    if (recipe == "bomb") {
        Pcm pcm(1.0f);
        // The end points, 200 here and 35 for the tone, are fixed, so pitch moves only where each
        // fall begins. The tone stops at 0.6 s and leaves the tail to the noise.
        Synth::noise(pcm,
                     {.length = 0.95f,
                      .volume = 1.0f,
                      .attack = 0.005f,
                      .release = 0.8f,
                      .fromCutoffHz = 3000 * pitch,
                      .toCutoffHz = 200},
                     seed);
        Synth::tone(
            pcm,
            {.length = 0.6f, .fromHz = 120 * pitch, .toHz = 35, .volume = 0.8f, .release = 0.5f});
        return pcm;
    }
    if (recipe == "magic") {  // a spell or zap
        Pcm pcm(0.6f);
        // Three staggered sweeps, each starting higher and climbing further than the one before:
        // at pitch 1 they run 600 to 1800, 800 to 2100 and 1000 to 2400 Hz. The last ends at 0.1 +
        // 0.45 = 0.55 s.
        for (int i = 0; i < 3; ++i)
            Synth::tone(pcm, {.start = i * 0.05f,
                              .length = 0.45f,
                              .fromHz = (600 + 200 * i) * pitch,
                              .toHz = (1800 + 300 * i) * pitch,
                              .wave = Wave::triangle,
                              .volume = 0.3f,
                              .release = 0.3f,
                              .vibrato = 1.5f});
        return pcm;
    }
    if (recipe == "shot") {  // a bean flicked away
        Pcm pcm(0.25f);
        Synth::tone(pcm, {.length = 0.18f,
                          .fromHz = 1600 * pitch,
                          .toHz = 300 * pitch,
                          .wave = Wave::square,
                          .volume = 0.4f,
                          .release = 0.1f});
        return pcm;
    }
    if (recipe == "pop") {  // something appears
        Pcm pcm(0.5f);
        Synth::tone(pcm, {.length = 0.08f,
                          .fromHz = 300 * pitch,
                          .toHz = 900 * pitch,
                          .volume = 0.7f,
                          .release = 0.05f});
        arpeggio(pcm, {84, 88, 91}, 0.07f, 0.2f, Wave::sine, pitch, 0.3f);
        return pcm;
    }
    if (recipe == "whoosh") {  // changing scenes
        Pcm pcm(0.6f);
        // Attack and release add up to the full 0.55 s, so the noise swells and then fades with no
        // steady stretch between.
        Synth::noise(pcm,
                     {.length = 0.55f,
                      .volume = 0.8f,
                      .attack = 0.25f,
                      .release = 0.3f,
                      .fromCutoffHz = 400 * pitch,
                      .toCutoffHz = 3000 * pitch},
                     seed);
        return pcm;
    }
    if (recipe == "fanfare") {
        Pcm pcm(1.3f);
        arpeggio(pcm, {72, 76, 79, 84}, 0.12f, 0.25f, Wave::square, pitch, 0.35f);
        // The run's top note, 84, sounds from 0.36 s to 0.61 s; the same note enters here at 0.5
        // s, so the ending is held without a gap.
        Synth::tone(pcm, {.start = 0.5f,
                          .length = 0.75f,
                          .fromHz = Synth::midiToHz(84) * pitch,
                          .toHz = Synth::midiToHz(84) * pitch,
                          .wave = Wave::square,
                          .volume = 0.35f,
                          .release = 0.4f,
                          .vibrato = 0.3f});
        return pcm;
    }
    if (recipe == "lose") {
        Pcm pcm(1.4f);
        // Three notes a semitone apart, falling. The third ends at 0.92 s, just after the slide
        // below starts at 0.9 s, so no silence opens between them. The slide drops six more
        // semitones and ends at 1.4 s, exactly where the buffer does.
        arpeggio(pcm, {67, 66, 65}, 0.3f, 0.32f, Wave::triangle, pitch, 0.5f);
        Synth::tone(pcm, {.start = 0.9f,
                          .length = 0.5f,
                          .fromHz = Synth::midiToHz(64) * pitch,
                          .toHz = Synth::midiToHz(58) * pitch,
                          .wave = Wave::triangle,
                          .volume = 0.5f,
                          .release = 0.3f,
                          .vibrato = 0.5f});
        return pcm;
    }
    if (recipe == "heal") {
        Pcm pcm(0.9f);
        Synth::tone(pcm, {.length = 0.8f,
                          .fromHz = 500 * pitch,
                          .toHz = 1500 * pitch,
                          .volume = 0.4f,
                          .attack = 0.05f,
                          .release = 0.4f,
                          .vibrato = 0.8f});
        arpeggio(pcm, {79, 83, 86, 91}, 0.12f, 0.35f, Wave::sine, pitch, 0.2f);
        return pcm;
    }
    if (recipe == "powerup") {
        Pcm pcm(0.9f);
        arpeggio(pcm, {60, 64, 67, 72, 76, 79, 84}, 0.08f, 0.18f, Wave::square, pitch, 0.3f);
        return pcm;
    }
    if (recipe == "equip") {  // a metallic clink
        Pcm pcm(0.6f);
        // The three frequencies stand at about 1 : 1.5 : 2.5, not at whole multiples of the
        // lowest, so they sound like struck metal rather than one clear note.
        for (float hz : {1250.f, 1870.f, 3100.f})
            Synth::tone(pcm, {.length = 0.5f,
                              .fromHz = hz * pitch,
                              .toHz = hz * pitch,
                              .volume = 0.25f,
                              .attack = 0.001f,
                              .release = 0.45f});
        return pcm;
    }
    if (recipe == "coin") {
        Pcm pcm(0.6f);
        arpeggio(pcm, {88, 95}, 0.08f, 0.45f, Wave::square, pitch, 0.3f);
        return pcm;
    }
    if (recipe == "chime") {  // something new
        Pcm pcm(1.0f);
        arpeggio(pcm, {76, 79, 84, 88}, 0.1f, 0.6f, Wave::sine, pitch, 0.35f);
        return pcm;
    }
    if (recipe == "bell") {  // an announcement
        Pcm pcm(1.2f);
        for (float midi : {72.f, 76.f, 79.f})
            Synth::tone(pcm, {.length = 1.1f,
                              .fromHz = Synth::midiToHz(midi) * pitch,
                              .toHz = Synth::midiToHz(midi) * pitch,
                              .wave = Wave::triangle,
                              .volume = 0.3f,
                              .attack = 0.002f,
                              .release = 1.0f});
        return pcm;
    }
    if (recipe == "drumroll") {  // the slot stops
        Pcm pcm(1.1f);
        // Strokes start 0.045 s apart and last 0.05 s, so they run together, growing in volume
        // from 0.3 to 0.56. The last one ends at 13 * 0.045 + 0.05 = 0.635 s, just ahead of the
        // crash at 0.65 s. Each stroke has its own seed so that the roll isn't one burst repeated.
        for (int i = 0; i < 14; ++i)
            Synth::noise(pcm,
                         {.start = i * 0.045f,
                          .length = 0.05f,
                          .volume = 0.3f + i * 0.02f,
                          .release = 0.04f,
                          .fromCutoffHz = 2500,
                          .toCutoffHz = 1200},
                         seed + i);
        // The offset of 99 keeps clear of the strokes' seeds, which go up to seed + 13.
        Synth::noise(pcm,
                     {.start = 0.65f,
                      .length = 0.45f,
                      .volume = 0.8f,
                      .release = 0.4f,
                      .fromCutoffHz = 9000,
                      .toCutoffHz = 4000,
                      .highPass = true},
                     seed + 99);
        Synth::tone(pcm, {.start = 0.65f,
                          .length = 0.4f,
                          .fromHz = Synth::midiToHz(84) * pitch,
                          .toHz = Synth::midiToHz(84) * pitch,
                          .wave = Wave::square,
                          .volume = 0.3f,
                          .release = 0.3f});
        return pcm;
    }
    // An unknown name ends here, and the exception passes out through make; no default sound
    // stands in for it.
    throw std::runtime_error("no sound recipe called " + recipe);
}

}  // namespace

Pcm EffectRecipes::make(const std::string& recipe, float pitch, uint32_t seed) {
    // Overlapping layers may add up past full scale; every effect ends at the same peak.
    Pcm pcm = build(recipe, pitch, seed);
    pcm.normalise(0.9f);
    return pcm;
}
