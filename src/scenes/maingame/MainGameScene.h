#pragma once

#include <map>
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
class Texture2D;
class Touch;
}  // namespace engine

class AreaCleanRateData;
struct CapsuleResultData;
struct GameCapsuleData;
struct GameDustData;
struct GameTargetData;
class FieldObjData;
class FieldStageData;
class GamePosition;
class GameHeaderLayer;
class MainGameCommentPasteLayer;
class MainGameCapsuleFinishDialog;
class MainGameDustCountView;
class MainGameDustView;
class MainGameFinishDialog;
class MainGameMainLayer;
class MainGameYellCharaView;

// The dust-throwing game. The player stands in a ring of dust boxes; the phone's heading
// turns the view and a flick upwards throws the offered piece. The right box pays coins and
// clean rate for the area, a wrong one or a throw that lands nowhere uses the piece up. When
// every piece is thrown the tally shows and the player goes back to the field, where the
// thrown pieces are gone.
class MainGameScene : public engine::Scene,
                      public ModalLayerDelegate,
                      public HowtoDispLayerDelegate,
                      public GyroSensorNativeBridgeDelegate {
  public:
    // Children, each added with its number as z-order and tag.
    static constexpr int kMainLayerTag = 1;
    static constexpr int kNgDustViewTag = 2;
    static constexpr int kYellCharaTag = 3;
    static constexpr int kCommentFeedTag = 4;
    static constexpr int kDustCountTag = 900;
    static constexpr int kDustViewTag = 1000;
    static constexpr int kHeaderTag = 2000;
    static constexpr int kCapsuleParticleTag = 2001;
    static constexpr int kStatusTag = 2002;
    static constexpr int kEscapeButtonTag = 2003;
    static constexpr int kFinishDialogTag = 2004;
    static constexpr int kCapsuleDialogTag = 2005;
    static constexpr int kFlashLayerTag = 2006;
    static constexpr int kHowtoTag = 2007;

    // Where the offered piece waits, and where a throw starts from.
    static constexpr float kDustRestX = 258;
    static constexpr float kDustRestY = 120;
    static constexpr float kDustViewSize = 124;

    ENGINE_CREATE_FUNC(MainGameScene)
    ~MainGameScene() override;

    // `objs`: the field's dust objects, the tapped one first; the game works on copies.
    // `mode` has no effect.
    bool initScene(int mode, FieldStageData* stage, const std::vector<FieldObjData*>& objs);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    void updateGyroParams(float x, float y, float heading) override;
    // Button 0 of the finish dialog leads back to the field; of the capsule dialog, on with
    // the game. Always agrees to close.
    bool ModalLayerOnTupButton(int button, int dialogTag) override;
    void HowtoDispLayerOnTupped(const std::string& howtoId) override;

    void actionCtrl(float dt);
    void gamePause();
    void gameResume();

    void updateMainViewByRotation(float angle);
    void dustAction(int viewOffset);
    void checkCollisions();
    // 1 when the piece went into its own kind of box.
    int checkResultType(const GameDustData* dust, const GameTargetData* box);
    void successTarget(const GameDustData* dust);
    void pointGet(const GameDustData* dust);
    void mistakeTarget(const GameDustData* dust, const GameTargetData* box);
    // The wrong-box display: the game stops for a moment, the mark shows, a voice plays.
    void showMistakeEventViews(const GameDustData* dust, const GameTargetData* box);
    void missThrowEvent();
    void checkPrizeCondition();

    // The first piece not thrown yet, or nothing.
    FieldObjData* getNextObjData() const;
    void dustAppearAction(const GameDustData* dust);
    void nextChallenge();
    void delayedNextChallenge();
    void gameClear();
    void showClearEventViews();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void startDustThrowAction(const engine::Vec2& origin, int dx, int dy);
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);
    void onTupBackBtn();

    CapsuleResultData* getNextCapsuleResult() const;
    void successCapsule(const GameCapsuleData* capsule);
    // The fanfare of a card the player did not have.
    void successCapsuleFinished();
    void showCapsuleParticle(const engine::Vec2& point);
    // A short white flash over the whole screen.
    void flushScreen();
    void flushScreenFinish();

    void dispHowtoLayer(const std::string& howtoId);

    // Comment bubbles: at a point of the scene, at the feed's own place, or that after a delay.
    void addCommentView(const std::string& text, const engine::Vec2& point);
    void addCommentViewAuto(const std::string& text);
    void addCommentViewWithDelay(const std::string& text, float seconds);
    void updateCommentViews();

    // The cheering character: its idle lines every two seconds, a line said now, and the
    // lines it picks from (the base lines, then `lines`).
    void checkYellCharaView();
    void checkYellCharaComment();
    void putYellCharaComment(const std::string& text);
    void refreshYellMessage(const std::vector<std::string>& lines);

    void removeProcessedFieldObjs();
    void changeToFieldScene();

    float getViewAngle() const { return viewAngle; }
    int getViewOffset() const { return viewOffset; }
    bool getIsCleared() const { return isCleared; }
    bool getIsPaused() const { return isPaused; }
    MainGameMainLayer* getMainLayer() const;
    const std::vector<MainGameDustView*>& getDustViews() const { return dustViews; }
    const std::vector<FieldObjData*>& getGameObjs() const { return gameObjs; }
    FieldObjData* getCurrentObj() const { return currentObj; }
    const std::map<std::string, int>& getThrownDustCounts() const { return thrownDustCounts; }
    int getTotalCleanPoint() const { return totalCleanPoint; }
    int getTotalSyscoin() const { return totalSyscoin; }
    const std::vector<std::string>& getYellLines() const { return yellLines; }

  protected:
    MainGameScene() = default;

  private:
    void addEscapeButton();
    void addNgDustView();
    void addCommentFeed();
    void addPanels();
    void addFlashLayer();
    // The cheering character, the count badge and the two dialogs.
    void addGameViews();
    MainGameYellCharaView* getYellChara() const;
    MainGameDustCountView* getDustCount() const;
    void preloadSounds();
    GameHeaderLayer* getHeader() const;
    // The area's clean-rate record, or nothing when the area has none.
    AreaCleanRateData* findCleanArea() const;
    MainGameCommentPasteLayer* getCommentFeed() const;
    void removeDustView(MainGameDustView* view);
    // The picture of the kind's pieces, held for the whole game.
    engine::Texture2D* dustTexture(const GameDustData* dust) const;

    engine::Vec2 touchStartPoint;
    engine::Vec2 touchLastPoint;
    bool isTouchMoved = false;
    float viewAngle = 0;
    int viewOffset = 0;
    bool isCleared = false;
    bool isPaused = false;
    // Control steps of the cheering character's idle cycle, 0..19.
    int yellTimer = 0;
    int mistakeVoiceIndex = 0;
    int missVoiceIndex = 0;
    bool isGyroReceived = false;
    // Set once the way back has begun, so that a second press does not start it again.
    bool isLeaving = false;
    int screenKind = 0;
    // The waiting piece and the piece in flight; children of the scene.
    std::vector<MainGameDustView*> dustViews;
    // One holder per picture of the pieces, children of the scene.
    std::map<std::string, engine::SpriteBatchNode*> dustTextures;
    // The area's stage record; the save data's.
    FieldStageData* stageData = nullptr;
    // Owned copies of the pieces, in throwing order.
    std::vector<FieldObjData*> gameObjs;
    FieldObjData* currentObj = nullptr;
    // Owned: one per dust box.
    std::vector<GamePosition*> targetPositions;
    // Pieces of each dust kind put into the right box in this game.
    std::map<std::string, int> thrownDustCounts;
    // What the cheering character may say.
    std::vector<std::string> yellLines;
    // Clean-rate points (tenths of a percent) and coins earned in this game.
    int totalCleanPoint = 0;
    int totalSyscoin = 0;
};
