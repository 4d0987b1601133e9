#pragma once

class PainterRegistry;

// Whole-screen pictures: the town map, the title, scene backgrounds and the how-to pages.
class ScenePainters {
  public:
    static void registerAll(PainterRegistry& registry);
};
