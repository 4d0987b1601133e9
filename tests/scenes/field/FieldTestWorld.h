#pragma once

#include <cstdint>
#include <string>

#include "app/GameApp.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/ScratchDirectory.h"

class FieldScene;
class FieldStageData;
class SaveData;

// The launched game, headless, on a virtual clock and seeded chance, with the save data of
// a new player in a scratch directory. Scenes are entered without a transition.
class FieldTestWorld {
  public:
    static constexpr int64_t kStartTime = 1767225600;  // 2026-01-01 00:00 UTC

    // `screen`: the physical screen in pixels (640 x 854 plays the short layout).
    explicit FieldTestWorld(uint64_t seed = 7,
                            const engine::Size& screen = engine::Size(640, 1136));
    FieldTestWorld(const FieldTestWorld&) = delete;
    FieldTestWorld& operator=(const FieldTestWorld&) = delete;
    // The sound settings the scenes changed go back to their defaults for the next test.
    ~FieldTestWorld();

    SaveData& save() { return *app.saveData; }
    // A player past every story event that the field set-up offers.
    void skipStory();
    // The stage record of `area`, made if the player has never been there.
    FieldStageData* stage(const std::string& area = "渋谷区");
    // A field scene built for `entryCode` and running from the next frame on; with a stage it
    // knows its area at once, without one it waits for the host's location.
    FieldScene* enterField(FieldStageData* stage, int entryCode = 0);
    // Control steps of 0.1 s of field time.
    void steps(int count);

    ScratchDirectory scratch;
    GameApp app;
    engine::HeadlessRunner runner;

  private:
    static engine::HeadlessRunner::Settings settings(uint64_t seed, const engine::Size& screen);
};
