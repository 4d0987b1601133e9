#pragma once

class PainterRegistry;

// Things: dust pieces, dust boxes, capsules, food, tools, fragments, geta, haramaki, coins,
// hit sparks, the parts drawn with the enemies and the story's pointer.
class ItemPainters {
  public:
    static void registerAll(PainterRegistry& registry);
};
