#pragma once

class PainterRegistry;

// People and creatures: the possessed townspeople and their reformed selves, the germs,
// ざっぼ, his dog zi, his family, the yell items, the rare cards and the field's person icon.
class CharacterPainters {
  public:
    static void registerAll(PainterRegistry& registry);
};
