#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/headless/HeadlessRunner.h"

class FieldObjData;
class FieldStageData;
struct GameObject;
namespace engine {
class Scene;
}  // namespace engine

// The game launched headless for measuring its scenes: seeded chance, a fixed clock, a
// scratch data directory, and a player past the story and every how-to page standing in one
// area. Each show... function runs one scene and lets its entrance play out, so that the
// frames measured after it are the scene's steady ones.
class SceneBenchWorld {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 1136;

    SceneBenchWorld();
    ~SceneBenchWorld();
    SceneBenchWorld(const SceneBenchWorld&) = delete;
    SceneBenchWorld& operator=(const SceneBenchWorld&) = delete;

    void showTitle();
    // Ten pieces of dust, the decoration's falling snow and three comment bubbles.
    void showField();
    // The ring of dust boxes, the first of five pieces offered.
    void showMainGame();
    // A battle with one enemy, turned towards it.
    void showBattle();
    // A battle with a party of five, its warning read, turned towards its leader.
    void showBattleParty();
    // The reform after a won battle, its dialog listing the rewards.
    void showResult();
    // The collection of a player with every prize and a cleaned area.
    void showCollection();
    void showRareCollection();
    // The shop's shelf for a player with coins to spend.
    void showShop();
    // A family member's visit, the item slot turning.
    void showBonus();

    // Stores a save holding a usable-item record for each of `itemIds` (repeated ones too, as
    // a hand-edited save can) and `fieldObjects` pieces of dust on the area's field.
    void storeSave(const std::vector<std::string>& itemIds, int fieldObjects);
    // Reads the stored save as a launch does, and enters the area's field until its icons stand.
    void showStoredField();

    engine::HeadlessRunner& getRunner() { return runner_; }

  private:
    static std::filesystem::path makeScratchDirectory();
    static engine::HeadlessRunner::Settings settings();
    // A piece of the area's field, each a little right of the one before.
    FieldObjData* putObject(GameObject* master);
    // Replaces the running scene and lets it settle for `seconds`.
    void run(engine::Scene* scene, double seconds);
    void addSnow(engine::Scene* field);

    std::filesystem::path scratch_ = makeScratchDirectory();
    GameApp app_;
    engine::HeadlessRunner runner_;
    FieldStageData* stage_ = nullptr;
};
