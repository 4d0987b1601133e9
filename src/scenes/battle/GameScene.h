#pragma once

#include <string>
#include <vector>

#include "bridges/GyroSensorNativeBridgeDelegate.h"
#include "engine/base/Vec2.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "ui/HowtoDispLayerDelegate.h"
#include "ui/ModalLayerDelegate.h"

namespace engine {
class Event;
class SpriteBatchNode;
class Touch;
}  // namespace engine

struct EnemyData;
struct ItemData;
class AreaCleanRateData;
class FieldObjData;
class FieldStageData;
class GameAttackObjView;
class GameDamagePointView;
class GameMainCharaView;
class GameMainLayer;
class GamePosition;
class GameStatusLayer;
class GameYellCharaPlaceLayer;
class ModalLayer;
class SubGameControlPanel;

// The battle. The enemy's party stands on the ring around the player, which turns with the
// phone's heading; an upward flick throws a geta at whoever is straight ahead, a sideways
// drag changes the stance. Enemies attack on their own counters; items restore stamina or
// call a family member's yell. The battle ends once: in a clear (every enemy driven off),
// in a game over (stamina 0), or by escaping through the pause dialog. A cleared possessed
// person goes on to the result scene; everything else returns to the field.
class GameScene : public engine::Scene,
                  public ModalLayerDelegate,
                  public HowtoDispLayerDelegate,
                  public GyroSensorNativeBridgeDelegate {
  public:
    // Children, by tag (= z-order unless noted).
    static constexpr int kMainLayerTag = 1;
    static constexpr int kCharaViewTag = 2;
    static constexpr int kThrownObjTagBase = 1000;
    static constexpr int kDamagePointTagBase = 1500;
    static constexpr int kReadyObjTag = 10000;
    static constexpr int kFlashLayerTag = 10100;
    static constexpr int kHitParticleTag = 10101;
    static constexpr int kCommentFeedTag = 10102;
    static constexpr int kYellLayerTag = 10103;
    static constexpr int kControlPanelTag = 10104;
    static constexpr int kPauseDialogTag = 10105;
    static constexpr int kHeaderTag = 10106;
    static constexpr int kStatusTag = 10107;
    static constexpr int kPauseButtonTag = 10108;
    static constexpr int kMultiEnemiesDialogTag = 10109;
    static constexpr int kHowtoTag = 10110;
    static constexpr int kGameOverDialogTag = 10111;
    static constexpr int kConfirmDialogTag = 10112;
    static constexpr int kSubEnemyResultDialogTag = 10113;

    // stateFlags
    static constexpr int kStateMuteki = 0x1;
    static constexpr int kStateRansha = 0x10;

    // Where a throw starts, and where the ready geta waits in either stance.
    static constexpr float kLaunchX = 320;
    static constexpr float kLaunchY = 180;
    static constexpr float kReadyY = 200;
    static constexpr float kStanceShift = 100;

    ENGINE_CREATE_FUNC(GameScene)
    ~GameScene() override;

    // `objs`: the field object the battle is about (the field passes exactly one); the battle
    // works on copies. `entryCode` has no effect.
    bool initScene(int entryCode, FieldStageData* stage, const std::vector<FieldObjData*>& objs);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    void actionCtrl(float dt);
    void gamePause();
    void gameResume();
    void updateMainViewByRotation(float angle);
    void updateGyroParams(float x, float y, float heading) override;

    // --- input ---
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);
    void startCharaSlideAction(int dx);
    void startAtackAction(const engine::Vec2& launch, int dx, int dy);

    // --- the geta ---
    void attackObjAppear();
    void attackObjDisappear();
    void attackObjAction(int viewOffset);
    void checkCollisions();
    void showDamagePointView(const engine::Vec2& position, int points);
    // A damage number is done: it leaves the list and the scene.
    void finishDamagePointView(GameDamagePointView* view);
    // The equipped weapon's attack, halved while rapid fire lasts.
    int getAttackPoint() const;

    // --- from the enemy layer ---
    void enemyAttack(const EnemyData* enemy, int attackPoint);
    int calcCharaDamage(int attackPoint) const;
    void charaDamageAction();
    void afterCharaDamageAction();
    void putNewComment(const std::string& text);
    // An enemy has been driven off: the fanfare of a beaten enemy.
    static void enemyRetreat();
    void enemyDestroyed() { gameClear(); }

    // --- items and yells ---
    void useItemEvent(const std::string& itemId);
    void startMutekiAction(int steps);
    void startRanshaAction(int steps);

    // --- pause, escape and the dialogs ---
    void onTupPauseBtn();
    void escapeEvent();
    void dispModalMsg(int kind);
    // Escaping costs half the stamina, the odd point kept.
    void reducePoint();
    bool ModalLayerOnTupButton(int button, int dialogTag) override;
    void dispHowtoLayer(const std::string& howtoId);
    void HowtoDispLayerOnTupped(const std::string& howtoId) override;

    // --- the end ---
    void gameOver();
    void gameClear();
    void pointGet(const std::vector<const EnemyData*>& enemies);
    void checkNextAvailableEnemy(const EnemyData* enemy);
    void addBattleCount(int count);
    void checkPrizeCondition(const EnemyData* enemy);
    void dispSubEnemyResultMsg(const FieldObjData* obj);
    void removeProcessedFieldObjs();
    void updateSaveData();
    // Back to the field (game over, escape, a germ's result, the back key after the end).
    void changeToPrevScene();
    void changeToNextScene() { changeToPrevScene(); }
    void changeToResultScene(const FieldObjData* obj);

    bool isCharaLeftPosition() const { return !isCharaRight; }

    // --- for tests and the window ---
    GameMainLayer* getMainLayer() const;
    GameMainCharaView* getCharaView() const;
    GameStatusLayer* getStatusLayer() const;
    SubGameControlPanel* getControlPanel() const;
    GameYellCharaPlaceLayer* getYellLayer() const;
    ModalLayer* getDialog(int tag) const;
    GameAttackObjView* getReadyObj() const;
    const std::vector<GameAttackObjView*>& getAttackObjs() const { return attackObjs; }
    const std::vector<GameDamagePointView*>& getDamagePointViews() const {
        return damagePointViews;
    }
    const std::vector<GamePosition*>& getEnemyPositions() const { return enemyPositions; }
    const std::vector<FieldObjData*>& getFieldObjs() const { return fieldObjs; }
    bool getIsPaused() const { return isPaused; }
    bool getIsGameEnd() const { return isGameEnd; }
    bool getIsLeaving() const { return isLeaving; }
    int getCharaStamina() const { return charaStamina; }
    void setCharaStamina(int stamina) { charaStamina = stamina; }
    int getStateFlags() const { return stateFlags; }
    int getMutekiCount() const { return mutekiCount; }
    int getRanshaCount() const { return ranshaCount; }
    int getTotalDamage() const { return totalDamage; }
    int getFlashCount() const { return flashCount; }
    int getViewOffset() const { return viewOffset; }
    float getViewAngle() const { return viewAngle; }
    int getBgmType() const { return bgmType; }
    int getSubEnemyCoin() const { return subEnemyCoin; }
    int getSubEnemyCleanPoint() const { return subEnemyCleanPoint; }

  protected:
    GameScene() = default;

  private:
    void addPanels();
    void addPauseButton();
    void addDialogs();
    void preloadSounds();
    GameAttackObjView* createAttackObj() const;
    void removeAttackObj(GameAttackObjView* obj);
    // Closing the how-to pages or the several-enemies warning (`closingTag`, still up while
    // it is answered) lets the battle run only when the other one is not up as well.
    void resumeUnlessCovered(int closingTag);
    AreaCleanRateData* findCleanArea() const;
    const EnemyData* firstEnemy() const;
    // Music off, the host back in its own view, the stage record and stamina updated.
    void leaveBattle();
    void tickYells();

    engine::Vec2 touchStartPoint;
    bool isPaused = false;
    int screenKind = 0;
    int bgmType = 1;
    int voiceToggle = 0;
    float viewAngle = 0;
    int viewOffset = 0;
    int flashCount = -1;
    bool isCharaRight = false;
    int charaStamina = 0;
    bool isGameEnd = false;
    bool isEscapeConfirm = false;
    int stateFlags = 0;
    int mutekiCount = 0;
    int ranshaCount = 0;
    int totalDamage = 0;
    int subEnemyCoin = 0;
    int subEnemyCleanPoint = 0;
    bool isGyroReceived = false;
    // Set once a way out has begun, so that no second one starts behind it.
    bool isLeaving = false;
    // Where the player's figure stood when the current damage shake began.
    engine::Vec2 shakeBase;
    // Holders of the weapon's rising and falling pictures; children of the scene.
    std::vector<engine::SpriteBatchNode*> weaponTextures;
    // In flight, oldest first; children of the scene.
    std::vector<GameAttackObjView*> attackObjs;
    // The area's stage record; the save data's.
    FieldStageData* stageData = nullptr;
    // Owned copies.
    std::vector<FieldObjData*> fieldObjs;
    // Children of the scene.
    std::vector<GameDamagePointView*> damagePointViews;
    // Owned: the party's formation, one per member.
    std::vector<GamePosition*> enemyPositions;
    // A master record, not owned; null when the equipped weapon is unknown.
    const ItemData* weaponData = nullptr;
};
