#pragma once

class PainterRegistry;

// Buttons, dialog frames, gauges, word plates, marks and particle dots.
class UiPainters {
  public:
    static void registerAll(PainterRegistry& registry);
};
