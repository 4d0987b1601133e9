#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/base/Vec2.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/ScratchDirectory.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

class CollectionScene;
class RareColleScene;

// A host that writes nothing down but what the collection screens ask of it: each tweet with
// whether its picture file was there at that moment, and each LINE text. It answers the
// posts as told and reports no success by itself.
class ShareRecordingHost : public HostActivity {
  public:
    struct Tweet {
        std::string message;
        std::string imagePath;
        // The picture's size in bytes when the tweet was asked for; nothing when missing.
        std::optional<uintmax_t> imageBytes;
    };

    ShareRecordingHost() { HostActivity::setCurrent(this); }
    ~ShareRecordingHost() override { HostActivity::setCurrent(nullptr); }
    std::optional<bool> tweet(const std::string& message, const std::string& image) override;
    std::optional<bool> postToLineForText(const std::string& text) override;

    bool acceptsPosts = true;
    std::vector<Tweet> tweets;
    std::vector<std::string> lineTexts;
};

// A launched game on the headless runner with the real assets, a fresh player and a host that
// records posts, ready to open either collection screen.
class CollectionTestWorld {
  public:
    // Frames per control step of the scenes (0.1 s at 60 frames a second).
    static constexpr int kFramesPerStep = 6;

    // `language` as the device would report it; nullptr: the game's own default.
    explicit CollectionTestWorld(engine::Size screen = {640, 1136}, const char* language = nullptr);
    ~CollectionTestWorld();

    // The screen, made from the save data as it is now and running at once.
    CollectionScene* openCollection();
    RareColleScene* openRareCollection();
    engine::Scene* runningScene() const;
    void steps(int count);
    // Taps the middle of `node`'s content rectangle.
    void tapOn(const engine::Node* node);
    static engine::Vec2 worldCentre(const engine::Node* node);
    // Whether `sprite` shows the asset `picture`.
    static bool shows(const engine::Sprite* sprite, const std::string& picture);
    // The prize id of the first prize of that condition kind.
    std::string firstPrizeOfKind(int conditionType) const;

    SaveData& save() { return *app.saveData; }
    MainData& master() { return *app.mainData; }
    std::string writablePath() const;

    ShareRecordingHost host;
    ScratchDirectory dataDir;
    GameApp app;
    engine::HeadlessRunner runner;

  private:
    static engine::HeadlessRunner::Settings settingsFor(engine::Size screen);
};
