#pragma once

#include <string>

#include "Pcm.h"

// Seamlessly looping background tunes: a chord progression with bass, chords, drums and a melody
// drawn from the chord tones. Styles: "field" (cheerful stroll), "battle" and "boss".
class TuneComposer {
  public:
    static Pcm compose(const std::string& style, uint32_t seed);
};
