#pragma once

#include "engine/base/Color4B.h"

namespace engine {
class Label;
}

// A plate of one colour behind a label's lines, so that a small text reads over whatever lies
// beneath it (the houses of the field behind the item bar and the shop's caption). The plate is the
// label's child, drawn before the label's own text: it moves, scales and fades with the label.
class TextPlate {
  public:
    static constexpr int kTag = -7001;
    // How far the plate reaches past the lines on every side, in the label's points.
    static constexpr float kPadding = 3;

    // Nearly white: the field's small pink and dark texts read on it.
    static constexpr engine::Color4B kColour{255, 255, 255, 225};

    // Puts a plate behind `label`'s lines.
    static void put(engine::Label* label, const engine::Color4B& colour = kColour);
    // Fits the plate to the label's lines again after its text changed.
    static void refit(engine::Label* label);
};
