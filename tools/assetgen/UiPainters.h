#pragma once

class PainterRegistry;

// Buttons, dialog frames, gauges, word plates, marks, particle dots and beams of light.
class UiPainters {
  public:
    static void registerAll(PainterRegistry& registry);
};
