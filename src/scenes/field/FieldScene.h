#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bridges/LocationNativeBridgeDelegate.h"
#include "bridges/MaioAdNativeBridgeDelegate.h"
#include "engine/base/Vec2.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "net/DuvNetWorkerDelegate.h"
#include "save/FieldStageData.h"
#include "scenes/field/FieldEventMainLayerDelegate.h"
#include "scenes/field/FieldPrizeGetViewDelegate.h"
#include "scenes/field/FieldUseItemPanelLayerDelegate.h"
#include "ui/HowtoDispLayerDelegate.h"
#include "ui/ModalLayerDelegate.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

struct EnemyData;
struct FamilyCharaData;
struct GameDustData;
class FieldMainLayer;
class FieldObjData;
class FieldObjIconView;

// The town map: the hub every game scene returns to. Once every 0.1 s it recovers stamina
// and lets new objects appear from the wall-clock time that passed, and steps the icons; a
// tap on an object leads to the game that deals with it.
class FieldScene : public engine::Scene,
                   public ModalLayerDelegate,
                   public HowtoDispLayerDelegate,
                   public LocationNativeBridgeDelegate,
                   public FieldPrizeGetViewDelegate,
                   public FieldEventMainLayerDelegate,
                   public DuvNetWorkerDelegate,
                   public MaioAdNativeBridgeDelegate,
                   public FieldUseItemPanelLayerDelegate {
  public:
    // Where the player comes from (the argument of initScene).
    static constexpr int kEntryTitle = 0;
    static constexpr int kEntryShop = 1;
    static constexpr int kEntryMainGame = 2;
    static constexpr int kEntryBattle = 3;
    static constexpr int kEntryBonus = 4;
    static constexpr int kEntryBattleResult = 5;

    // Children, by tag (= z-order).
    static constexpr int kTagTouchBack = 0;
    static constexpr int kTagBg = 2;
    static constexpr int kTagMainLayer = 4;
    static constexpr int kTagSnowLayer = 5;
    static constexpr int kTagHeader = 6;
    static constexpr int kTagStatus = 7;
    static constexpr int kTagComment = 8;
    static constexpr int kTagTitleButton = 9;
    static constexpr int kTagShopCaption = 10;
    static constexpr int kTagShopButton = 11;
    static constexpr int kTagItemPanel = 12;
    static constexpr int kTagEnemyDetail = 14;
    static constexpr int kTagParamUp = 15;
    static constexpr int kTagErrDialog = 16;
    static constexpr int kTagAdConfirm = 17;
    static constexpr int kTagEventLayer = 18;
    static constexpr int kTagWaiting = 20;
    static constexpr int kTagHowto = 21;
    static constexpr int kTagPrizeGet = 22;
    static constexpr int kTagTupPoint = 23;
    static constexpr int kTagVersionDialog = 24;

    // What stands on the field: the gameObjType of an object's master record.
    static constexpr int kObjTypeDust = 1;
    static constexpr int kObjTypeEnemy = 2;
    static constexpr int kObjTypeSubEnemy = 3;
    static constexpr int kObjTypeFamily = 4;

    static constexpr int kErrStaminaShort = 1;
    static constexpr int kErrNoArea = 2;

    static constexpr int kMaxFieldObjects = static_cast<int>(FieldStageData::kMaxObjs);
    // A touch that moved further than this on either axis was a drag, not a tap.
    static constexpr int kTapSlop = 20;
    static constexpr float kStepSeconds = 0.1f;

    static FieldScene* create();
    ~FieldScene() override;

    // Hands over the area's stage record (owned by the save data); read from the entrance on.
    void setFieldStageData(FieldStageData* stage) { stageData = stage; }
    FieldStageData* getFieldStageData() const { return stageData; }
    bool initScene(int entryCode);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    void gamePause();
    void gameResume();
    bool isGamePaused() const { return isPaused; }

    // --- the control step ---
    void actionCtrl(float dt);
    void checkInterval();
    int checkCharaKaifuku(int64_t elapsedSeconds);
    int checkFieldObjAppear(int64_t elapsedSeconds);
    void checkFieldObjAction();
    void checkStatusLayerAction();
    void updateCommentView();
    // Puts a comment on the field when the game could not be saved since the last step.
    void tellSaveFailure();
    void putNewComment(const std::string& text);
    void updateParamUpDialog();
    void prizeAction();
    void snowFlakeAction();

    // --- area and objects ---
    void LocationNativeBridgeGetCurrentLocationResult(const std::string& areaName) override;
    void initCurrentDate();
    void initFieldObjs();
    void initDustList();
    GameDustData* getGameDustData();
    FamilyCharaData* getFamilyCharaData();
    EnemyData* getNextEnemyData(const std::string& id);
    EnemyData* getNextSubEnemyData(const std::string& id);
    void putNewFieldObject(int count, int mode) { putNewFieldObject(count, mode, ""); }
    void putNewFieldObject(int count, int mode, const std::string& enemyId);
    // New objects as putNewFieldObject makes them, for the story: they never leave by
    // themselves (a visitor or an enemy otherwise leaves after its lifetime of play).
    void putStoryFieldObjects(int count, int mode, const std::string& enemyId = "");
    void setFieldObjPosition(FieldObjData* object);
    void removeFieldObj(FieldObjData* object);
    void removeFieldAllObjs();

    // --- story events ---
    bool showEvent(const std::string& eventId, float delay);
    void FieldEventMainLayerFinishEvent(const std::string& eventId) override;
    bool isEventPlayingNow() const { return isEventPlaying; }

    // --- prizes, items and video offers ---
    void checkNewPrize();
    void FieldPrizeGetViewOnTupView(int tag) override;
    bool isPrizeShowingNow() const { return isPrizeShowing; }
    void FieldUseItemPanelLayerOnTupItem(const std::string& itemId, engine::Node* view) override;
    void useItem(const std::string& itemId, engine::Node* view);
    void checkADConfirm();
    void checkStaminaADConfirm();
    void showAdMovie();
    void MaioAdNativeBridgeDelegateFinishAdMovie() override;
    bool isAdOfferMade() const { return isAdConfirmShown; }

    // --- enemies ---
    void dispEnemyDetailDialog(FieldObjData* object);

    // --- input ---
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode code, engine::Event* event);
    void zabboTupEvent();
    FieldObjIconView* getSelectedIcon() const { return selectedIcon; }

    // --- dialogs ---
    void dispErrModal(int type);
    int getErrModalType() const { return errModalType; }
    bool ModalLayerOnTupButton(int buttonIndex, int dialogTag) override;
    void dispHowtoLayer(const std::string& id);
    void HowtoDispLayerOnTupped(const std::string& id) override;

    // --- the game server ---
    void DuvNetWorkerResponseBack(int tag, std::string body) override;
    // A decoration picture: stored as its file, shown from the next field scene on.
    void DuvNetWorkerResponseImage(engine::Image* image, int index) override;
    void checkVersionResult(const std::string& version, const std::string& jumpUrl,
                            const std::string& message, bool critical);
    const std::string& getVersionUrl() const { return versionUrl; }

    // --- scene changes ---
    void changeToTopScene();
    void onTupTitleBtn();
    void onTupShopBtn();
    void changeToShopScene();
    void changeToMainGameScene();
    void changeToBonusScene();
    void changeToSubGameScene();

    FieldMainLayer* getMainLayer() const;
    const std::vector<GameDustData*>& getDustList() const { return dustList; }
    bool isAreaKnown() const { return isAreaSet; }

    // The eight voices of the centre figure, by the low three bits of a draw.
    static const char* const kZabboVoices[8];

  protected:
    FieldScene() = default;

  private:
    void buildPanels();
    void buildDialogs();
    // The falling snow, on the days of a decoration with a snow pattern.
    void buildSnow();
    void buildInput();
    void showBannerAd();
    void showFullScreenAd();
    bool isErrDialogShown() const;
    // Whether a story event, a how-to page, a dialog, a prize announcement or the wait for the
    // server lies over the field.
    bool isFieldCovered() const;
    void preloadSounds();
    std::string decoratedImagePath(const std::string& decoName, const char* builtIn) const;
    void showAreaOnHeader();
    void unlockStoryEvents();
    bool showPendingStoryEvent();
    void createStageIcons();
    void sendServerRequests();
    void startSelectedObject(FieldObjIconView* icon);
    void afterDelay(float seconds, std::function<void()> work);
    // The tapped object is no longer there to deal with: the field goes on.
    void stayOnField();
    void playEffect(const char* file);
    int drawObjectKind(int mode, int objectCount);

    std::string versionUrl;
    bool isAreaSet = false;
    int64_t lastRecoverTime = 0;
    int64_t lastAppearTime = 0;
    engine::Vec2 touchStartPoint;
    engine::Vec2 touchLastPoint;
    bool isTouchMoved = false;
    bool isPaused = true;
    int appearCheckCount = 0;
    bool isPrizeShowing = false;
    bool isAdConfirmShown = false;
    int adConfirmType = 0;
    bool isEventPlaying = false;
    int errModalType = 0;
    int actionCount = 0;
    bool isFirstEmptyCheck = true;
    std::vector<GameDustData*> dustList;
    FieldObjData* centerObjData = nullptr;
    FieldObjIconView* selectedIcon = nullptr;
    FieldStageData* stageData = nullptr;
};
