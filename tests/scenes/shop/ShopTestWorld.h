#pragma once

#include <string>

#include "app/GameApp.h"
#include "engine/base/Vec2.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/ScratchDirectory.h"

class SaveData;
class ShopItemListItemView;
class ShopScene;
class UsableItem;

// A launched game with a new player past the story, ready to walk into the shop. Scenes are
// entered without a transition; chance is seeded and the clock fixed.
class ShopTestWorld {
  public:
    static constexpr int kFramesPerStep = 6;

    explicit ShopTestWorld(engine::Size screen = {640, 1136});
    ~ShopTestWorld();

    SaveData& save() { return *app.saveData; }
    // Sets the held count (a weapon's or protector's level) of `itemId`, making the record and
    // the item available when needed.
    void hold(const std::string& itemId, int count);
    // The held count, or -1 without a record.
    int held(const std::string& itemId) const;
    // The shop, entered and past its first scroll of the shelf.
    ShopScene* enterShop();
    // The tile of the shop entry, or nothing when the shelf does not hold it.
    ShopItemListItemView* tile(const std::string& entryId) const;
    // Selects the entry as a tap on its tile would (the tile may be scrolled out of sight).
    void select(const std::string& entryId);
    // The centre of a child of the scene, in world points.
    engine::Vec2 centreOf(int tag) const;
    void tapButton(int tag);
    // Whole control steps of 0.1 s.
    void steps(int count);
    // How many times an effect or voice was played since the world was made.
    int timesPlayed(const std::string& file) const;

    ScratchDirectory scratch;
    GameApp app;
    engine::HeadlessRunner runner;
    ShopScene* scene = nullptr;

  private:
    static engine::HeadlessRunner::Settings settings(engine::Size screen);
};
