// The how-to pages of the dust game and the battle are pictures of a phone; played with mouse
// and keyboard they also name those controls, and on a phone they do not.
#include <gtest/gtest.h>

#include <string>

#include "bridges/HostActivity.h"
#include "engine/nodes/Label.h"
#include "save/SaveData.h"
#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameScene.h"
#include "scenes/maingame/MainGameScene.h"
#include "ui/HowtoDispLayer.h"
#include "util/LocalizedString.h"

namespace {

class ControlsHost : public HostActivity {
  public:
    explicit ControlsHost(bool desktop) : desktop_(desktop) { HostActivity::setCurrent(this); }
    ~ControlsHost() override { HostActivity::setCurrent(nullptr); }
    std::optional<bool> hasDesktopControls() override { return desktop_; }

  private:
    bool desktop_;
};

// The hint's text on the page at `tag` of `scene`, or nothing without a hint.
std::optional<std::string> hintOn(engine::Node* scene, int tag) {
    engine::Node* page = scene->getChildByTag(tag);
    EXPECT_NE(page, nullptr);
    if (page == nullptr) return std::nullopt;
    const auto* hint =
        dynamic_cast<engine::Label*>(page->getChildByTag(HowtoDispLayer::kDesktopHintTag));
    if (hint == nullptr) return std::nullopt;
    return hint->getString();
}

}  // namespace

TEST(HowtoDesktopHint, BothGamesPagesNameTheMouseAndKeysOnlyAtADesktop) {
    for (bool desktop : {true, false}) {
        SCOPED_TRACE(desktop ? "desktop" : "phone");
        BattleTestWorld world;
        ControlsHost host(desktop);
        world.save().finishedHowto.clear();
        const std::optional<std::string> expected =
            desktop ? std::optional<std::string>(LocalizedString("HowtoDesktopControls", ""))
                    : std::nullopt;
        ASSERT_FALSE(std::string(LocalizedString("HowtoDesktopControls", "")).empty());

        MainGameScene* game = world.startGame(world.putDust("d01"));
        EXPECT_EQ(hintOn(game, MainGameScene::kHowtoTag), expected);
        world.runner.tap({320, 500});  // the second page keeps the hint
        EXPECT_EQ(hintOn(game, MainGameScene::kHowtoTag), expected);

        GameScene* battle = world.startBattle(world.putEnemy("e01"));
        EXPECT_EQ(hintOn(battle, GameScene::kHowtoTag), expected);
    }
}
