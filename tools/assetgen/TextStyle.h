#pragma once

#include "Rgba.h"

// How a centred line (or several lines separated by '\n') of words is set into a box of a picture.
struct TextStyle {
    float centreX = 0, centreY = 0;  // centre of the box, drawing units
    float boxWidth = 100, boxHeight = 40;
    float size = 32;  // largest font size; shrunk until the text fits the box
    Rgba colour{1, 1, 1, 1};
    Rgba outline{0, 0, 0, 0};  // alpha 0: no outline
    float outlineWidth = 0;
    bool bold = false;
};
