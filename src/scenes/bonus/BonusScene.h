#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "ui/ModalLayerDelegate.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

struct FamilyCharaData;
class BonusMainCommentLayer;
class BonusMainLayer;
class BonusItemGetDialog;
class FieldObjData;
class FieldStageData;

// A family member's visit, from a tap on them on the field: they walk in beside ざっぼ, say
// their lines, and bring a slot box that flickers between gifts until a tap stops it. The gift
// it shows is the player's; the dialog's OK goes back to the field, where the visitor is gone.
// The back key does nothing here.
class BonusScene : public engine::Scene, public ModalLayerDelegate {
  public:
    // Children, by tag (= z-order).
    static constexpr int kTagTouchBack = 0;
    static constexpr int kTagBg = 1;
    static constexpr int kTagMainLayer = 2;
    static constexpr int kTagComment = 3;
    static constexpr int kTagHeader = 4;
    static constexpr int kTagStatus = 5;
    static constexpr int kTagGetDialog = 6;

    // A touch that moved further than this from its start was a swipe, not a tap.
    static constexpr float kTapSlop = 10;
    // A tap stops the slot only once it has turned more steps than this.
    static constexpr int kMinSlotSteps = 1;
    static constexpr float kGiftDelaySeconds = 1.0f;

    ENGINE_CREATE_FUNC(BonusScene)

    // `obj`: the visitor's object on the field, `stage`: the area's stage record holding it;
    // both belong to the save data.
    bool initScene(FieldObjData* obj, FieldStageData* stage);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void actionCtrl(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode code, engine::Event* event);

    void dispFamilyCharacter();
    void startEvent() { startBonusCharaComment(); }
    void startBonusCharaComment();
    // The slot has stopped: a fanfare, and the gift a second later.
    void finishEvent();
    void dispItemGetModal();
    void removeFieldObjDataInStageData(const FieldObjData* obj);
    void changeToPrevScene();
    bool ModalLayerOnTupButton(int button, int dialogTag) override;

    bool getIsSlotStarted() const { return isSlotStarted; }
    bool getIsSlotStopped() const { return isSlotStopped; }
    BonusMainLayer* getMainLayer() const;
    BonusMainCommentLayer* getCommentLayer() const;
    BonusItemGetDialog* getGetDialog() const;

  protected:
    BonusScene() = default;

  private:
    void buildPanels(int screenKind);

    engine::Vec2 touchStartPoint;
    bool isTouchMoved = false;
    bool isSlotStarted = false;
    bool isSlotStopped = false;
    // Not owned: the save data's.
    FieldStageData* stageData = nullptr;
    // Not owned: the visitor's object in stageData, until the gift is given.
    FieldObjData* fieldObj = nullptr;
    // The visitor's master record, kept past the removal of its object.
    const FamilyCharaData* chara = nullptr;
    bool isLeaving = false;
};
