#pragma once

#include <string>
#include <vector>

#include "engine/nodes/ScreenTexts.h"

// What a player would find wrong with a screen's texts, read from engine::ScreenTexts:
// - two texts whose boxes overlap, unless a picture drawn between them hides the overlap
//   (a dialog over the scene it opened from);
// - texts of two panels side by side on one line, closer than the smaller one's line height:
//   they read as one;
// - a text that runs off the screen or off its own label's box (lines that do not fit the
//   height the label was given);
// - a text that crosses the edge of a picture of its own panel (the label's parent and all
//   it holds) drawn beneath it: it runs off its plate, or into an icon beside it (a picture
//   that a clip cuts short, as a gauge's fill under its figures, ends at the clip's edge, not
//   its own, and is not looked at for this);
// - a picture of its own panel drawn over part of a text (one over all of it dims or hides
//   the whole text, as a dialog's shade does);
// - a paragraph whose last line is one character while the line above holds more.
// A text that a picture drawn over it hides altogether is not looked at.
class TextLayoutCheck {
  public:
    // One line for each fault, naming the texts (empty: the screen reads well).
    static std::vector<std::string> faults(const engine::ScreenTexts& screen);
};
