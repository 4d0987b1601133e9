#pragma once

// An opacity that climbs and falls by a fixed step between 0 and 255, turning round at the
// ends: the glow of the battle's figures.
class GlowPulse {
  public:
    // Moves `opacity` one step on, turning `step` round where it leaves 0..255.
    static void advance(int& opacity, int& step) {
        opacity += step;
        if (opacity >= 256) {
            opacity = 255;
            step = -step;
        } else if (opacity < 0) {
            opacity = 0;
            step = -step;
        }
    }
};
