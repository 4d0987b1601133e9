#pragma once

namespace engine {

// How a drawn picture combines with what is already there.
enum class BlendMode {
    // Ordinary transparency.
    Alpha,
    // Colours add up (glows, sparks).
    Additive,
};

}  // namespace engine
