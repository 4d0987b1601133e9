#pragma once

#include <string>

#include "Pcm.h"

// Short sound effects by recipe name ("tap", "coin", "bomb", ...), tuned by a pitch factor.
class EffectRecipes {
  public:
    static Pcm make(const std::string& recipe, float pitch, uint32_t seed);
};
