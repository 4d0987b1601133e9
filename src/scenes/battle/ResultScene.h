#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "scenes/battle/GameResultDialogDelegate.h"

namespace engine {
class Event;
class LayerColor;
class StillLayer;
}  // namespace engine

struct EnemyData;
class FieldStageData;
class GameResultDialog;
class ResultEnemyChangeView;

// After a possessed person has been driven off: the reward is paid at once (coins, the
// area's clean rate, maybe an item), then the person is reformed before the player's eyes
// (flicker, white flash, the reformed person), the result dialog lists the rewards one by
// one and a tap goes back to the field.
class ResultScene : public engine::Scene, public GameResultDialogDelegate {
  public:
    // Children, each added with its number as z-order and tag. The backdrop, the person and
    // the dialog stand in the still layer, drawn from one kept picture while they hold still
    // (the dialog's tap sign drawn over it).
    static constexpr int kTouchBackTag = 0;
    static constexpr int kStillLayerTag = 1;
    static constexpr int kFlashTag = 4;
    // Children of the still layer.
    static constexpr int kBgLayerTag = 1;
    static constexpr int kEnemyChangeTag = 2;
    static constexpr int kResultDialogTag = 3;

    static constexpr int kFlashStartOpacity = 100;
    static constexpr int kFlashFadeStep = 20;
    // The flash fades for this many control steps before the reformed person is celebrated.
    static constexpr int kFlashSteps = 6;
    static constexpr float kDialogDelaySeconds = 1.0f;

    ENGINE_CREATE_FUNC(ResultScene)

    // `enemy`: the defeated enemy of the cleared field object, fought at `level`; `stage`:
    // the area's stage record (the save data's), handed back to the field. Pays the reward
    // into the save data, which the field writes when it is entered.
    bool initScene(const EnemyData* enemy, FieldStageData* stage, int level);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // The back key does nothing here: the player leaves through the dialog.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);

    void actionCtrl(float dt);
    // Called by the change view when the flicker ends: the white flash starts fading.
    void enemyChange();
    void showChangedEnemy();
    void showResultDialog();
    // Any tap on the fully shown dialog: back to the field.
    bool GameResultDialogOnTup(int dialogTag) override;
    void changeToFieldScene();

    int getFlashStep() const { return flashStep; }
    int getFlashOpacity() const { return flashOpacity; }
    // What this result paid, as the dialog lists it.
    int getRewardCoins() const { return rewardCoins; }
    int getRewardCleanPoints() const { return rewardCleanPoints; }
    const std::vector<std::string>& getDroppedItemIds() const { return droppedItemIds; }
    ResultEnemyChangeView* getEnemyChangeView() const;
    GameResultDialog* getResultDialog() const;
    engine::LayerColor* getFlashLayer() const;
    engine::StillLayer* getStillLayer() const;

  protected:
    ResultScene() = default;

  private:
    // Pays coins and clean points for each enemy and draws its drop.
    void pointGet(const std::vector<const EnemyData*>& enemies, int firstLevel);
    // The item drawn from the enemy's drop list by weight, or "" for none.
    static std::string drawDropItem(const EnemyData* enemy);
    // One more of the dropped item, unless the player holds as many as it can be held.
    void receiveDropItem(const std::string& itemId);
    void addKeyListener();
    void preloadSounds();

    int flashStep = 0;
    int flashOpacity = kFlashStartOpacity;
    // The save data's; not owned.
    FieldStageData* stageData = nullptr;
    int rewardCoins = 0;
    int rewardCleanPoints = 0;
    std::vector<std::string> droppedItemIds;
};
