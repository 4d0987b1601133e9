// The battle's touches: the stance, the throw, the geta's flight and its hits.
#include <algorithm>

#include "app/GameApp.h"
#include "engine/actions/MoveTo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "save/SaveData.h"
#include "scenes/battle/GameAttackObjView.h"
#include "scenes/battle/GameDamagePointView.h"
#include "scenes/battle/GameMainCharaView.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameScene.h"
#include "scenes/battle/GameThrowShape.h"
#include "scenes/maingame/MainGamePanorama.h"

namespace {

// A flick needs more than this many points upwards to throw, or sideways to change stance.
constexpr int kMinFlick = 50;
// A sideways component beyond this tilts the thrown geta.
constexpr int kTiltThreshold = 140;
constexpr int kTiltStep = 20;
const engine::Size kAttackObjSize{100, 96};
const engine::Size kDamagePointSize{180, 40};
constexpr float kDamagePointDrop = 20;
constexpr float kSlideSeconds = 0.1f;
constexpr float kRightStanceX = 360;
constexpr float kLeftStanceX = 0;

// The geta slows as it flies away: points of the ring per step by flight progress.
int horizontalSpeed(int progress) {
    // The speed doesn't fall steadily: it starts at 18, peaks at 28 between 0.2 and 0.6 of the
    // radius, then drops to 20, 14 and 8. The upper limits are inclusive, so a progress of exactly
    // 0.2 R still gives 18.
    constexpr double R = MainGamePanorama::kRadius;
    if (progress <= 0.2 * R) return 18;
    if (progress <= 0.6 * R) return 28;
    if (progress <= 0.8 * R) return 20;
    if (progress <= 0.9 * R) return 14;
    return 8;
}

}  // namespace

// Only the start point is kept. onTouchEnded measures the whole flick from it, so the path in
// between has no effect.
bool GameScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchStartPoint = touch->getLocation();
    return true;
}

void GameScene::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void GameScene::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (isPaused) return;
    const engine::Vec2& end = touch->getLocation();
    const int dx = static_cast<int>(end.x - touchStartPoint.x);
    const int dy = static_cast<int>(end.y - touchStartPoint.y);
    // The upward part is tested first, so a flick of 200 sideways and 60 up is a throw, not a
    // change of stance. A flick of exactly 50 in either direction does nothing.
    if (dy > kMinFlick) {
        startAtackAction({kLaunchX, kLaunchY}, dx, dy);
    } else if (std::abs(dx) > kMinFlick) {
        startCharaSlideAction(dx);
    }
}

void GameScene::startCharaSlideAction(int dx) {
    GameMainCharaView* chara = getCharaView();
    const engine::Vec2& at = chara->getPosition();
    // The left stance is at x = 0, so a figure still sliding there counts as standing right until
    // it arrives. A flick towards the side it counts as standing on is ignored.
    const bool standsRight = at.x > 0;
    if ((standsRight && dx > 0) || (!standsRight && dx < 0)) return;
    // The flag changes at once, while the picture needs the length of the slide to get there.
    isCharaRight = dx >= 0;
    chara->runAction(
        engine::MoveTo::create(kSlideSeconds, {isCharaRight ? kRightStanceX : kLeftStanceX, at.y}));
}

// Shared by the waiting geta and the thrown one. The callers set stepX before they call initView,
// and add the object to the scene themselves.
GameAttackObjView* GameScene::createAttackObj() const {
    GameAttackObjView* obj = GameAttackObjView::create();
    obj->setContentSize(kAttackObjSize);
    obj->setAnchorPoint({0.5f, 0.5f});
    obj->setScale(1.0f);
    obj->progress = 0;
    return obj;
}

void GameScene::attackObjAppear() {
    GameAttackObjView* ready = getReadyObj();
    // The waiting geta is created once and then reused, because a throw only hides it. It is never
    // put into attackObjs, so the flight and hit loops don't see it.
    if (ready == nullptr) {
        ready = createAttackObj();
        ready->stepX = 0;
        ready->initView(weaponTextures.empty() ? nullptr : weaponTextures[0]->getTexture());
        addChild(ready, kReadyObjTag, kReadyObjTag);
    }
    ready->setVisible(true);
    // The side is set again at each appearance, since the stance may have changed while the geta
    // was hidden.
    ready->isFromLeft = isCharaLeftPosition();
    ready->setPosition(kLaunchX + (ready->isFromLeft ? -kStanceShift : kStanceShift), kReadyY);
    ready->startInitAction();
}

void GameScene::attackObjDisappear() {
    // The next geta waits until the last flying one is gone, so callers must take theirs out of
    // attackObjs first.
    if (attackObjs.empty()) attackObjAppear();
}

void GameScene::startAtackAction(const engine::Vec2& launch, int dx, int dy) {
    if (isGameEnd || isLeaving) return;
    // Without the kStateRansha bit only one geta may be in the air; with it, throws can overlap.
    if ((stateFlags & kStateRansha) == 0 && !attackObjs.empty()) return;
    if (GameAttackObjView* ready = getReadyObj()) {
        ready->setVisible(false);
        ready->stopAction();
    }
    GameAttackObjView* obj = createAttackObj();
    // The sign is opposite to the flick: a dx of 200 gives -20, -200 gives 20 and 100 gives 0.
    // attackObjAction puts the flight speed in its place on the first step.
    obj->stepX = dx > kTiltThreshold ? -kTiltStep : dx < -kTiltThreshold ? kTiltStep : 0;
    // The strength is fixed at the throw, so a change of ranshaCount during the flight doesn't
    // alter this geta.
    obj->attackPoint = getAttackPoint();
    obj->imageStage = GameAttackObjView::kImageRising;
    obj->initView(weaponTextures.empty() ? nullptr : weaponTextures[0]->getTexture());
    const int tag = kThrownObjTagBase + static_cast<int>(attackObjs.size());
    addChild(obj, tag, tag);
    attackObjs.push_back(obj);

    obj->isFromLeft = isCharaLeftPosition();
    // The ring position shifts the opposite way from the screen position below. The sum may lie
    // outside the ring; attackObjAction wraps it on the next step.
    obj->worldX = obj->isFromLeft ? viewOffset + static_cast<int>(kStanceShift)
                                  : viewOffset - static_cast<int>(kStanceShift);
    obj->setPosition(launch.x + (obj->isFromLeft ? -kStanceShift : kStanceShift), launch.y);

    // With 900 points between launch and top, a flick of 180 or more rises (900 - 100) / 8 = 100 a
    // step and falls (900 - 450) / 8 = 56. One below 140 gets 83 and 33.
    const GameThrowShape shape =
        GameThrowShape::forFlick(dy, screenKind, getContentSize().height, launch.y);
    obj->progressStep = shape.progressStep;
    obj->riseStep = shape.riseStep;
    obj->fallStep = shape.fallStep;

    engine::AudioEngine::getInstance().playEffect(
        voiceToggle == 0 ? "voice/voice_geta01_MISS04.mp3" : "voice/voice_geta02_TATAKI04.mp3");
    voiceToggle = voiceToggle == 0 ? 1 : 0;
}

int GameScene::getAttackPoint() const {
    const int attack = GameApp::getInstance()->saveData->getCurrentAttackPoint();
    // Rapid fire halves the strength in whole numbers, so 25 becomes 12.
    return ranshaCount > 0 ? attack / 2 : attack;
}

void GameScene::attackObjAction(int offset) {
    constexpr int kCircumference = MainGamePanorama::kCircumference;
    const float width = getContentSize().width;
    const int halfWidth = static_cast<int>(width * 0.5);
    const int screenWidth = static_cast<int>(width);
    // The loop runs over a copy because removeAttackObj erases from attackObjs, which would
    // invalidate the iteration.
    const std::vector<GameAttackObjView*> flying = attackObjs;
    for (GameAttackObjView* obj : flying) {
        const int speed = horizontalSpeed(obj->progress);
        obj->stepX = obj->isFromLeft ? -speed : speed;
        obj->worldX += obj->stepX;
        if (obj->worldX >= kCircumference) obj->worldX -= kCircumference;
        if (obj->worldX < 0) obj->worldX += kCircumference;

        const int d = MainGamePanorama::distanceFromView(offset, obj->worldX, screenWidth);

        // Progress grows at the end of a step, so the first position at or past the radius is
        // still drawn and the next step removes the geta. If the radius were 700, a short throw
        // would step by 59: 708 is drawn, 767 ends it.
        if (obj->progress >= obj->progressStep + MainGamePanorama::kRadius) {
            removeAttackObj(obj);
            attackObjDisappear();
            continue;
        }
        obj->setPositionX(static_cast<float>(halfWidth + d));
        if (obj->progress < MainGamePanorama::kHalfRadius) {
            obj->setPositionY(obj->getPositionY() + static_cast<float>(obj->riseStep));
            obj->setScale(obj->getScale() * 0.98f);
        } else {
            // The stage makes the picture change happen once, at the turn. With a single texture
            // the geta keeps its rising picture.
            if (obj->imageStage != GameAttackObjView::kImageFalling) {
                obj->imageStage = GameAttackObjView::kImageFalling;
                if (weaponTextures.size() > 1) obj->changeImage(weaponTextures[1]->getTexture());
            }
            obj->setPositionY(obj->getPositionY() - static_cast<float>(obj->fallStep));
            obj->setScale(obj->getScale() * 0.95f);
        }
        obj->progress += obj->progressStep;
    }
}

void GameScene::removeAttackObj(GameAttackObjView* obj) {
    // The geta must be in attackObjs, as the result of the search is erased unchecked. Callers
    // don't use the pointer after this call.
    attackObjs.erase(std::find(attackObjs.begin(), attackObjs.end(), obj));
    obj->removeFromParent();
}

void GameScene::checkCollisions() {
    // A copy again, since a hit removes the geta from the list. That removal also keeps one geta
    // from scoring twice.
    const std::vector<GameAttackObjView*> flying = attackObjs;
    for (GameAttackObjView* obj : flying) {
        if (!getMainLayer()->isAttackHit(obj->progress, obj->getPosition(), obj->attackPoint)) {
            continue;
        }
        // The number takes its place from the geta, so it has to be shown before the geta is
        // removed.
        showDamagePointView(obj->getPosition(), obj->attackPoint);
        totalDamage += obj->attackPoint;
        removeAttackObj(obj);
        attackObjDisappear();
        engine::AudioEngine::getInstance().playEffect("sound/se_hit_sound01.mp3");
    }
}

void GameScene::showDamagePointView(const engine::Vec2& position, int points) {
    GameDamagePointView* number = GameDamagePointView::create();
    number->setAnchorPoint({0, 0});
    number->setContentSize(kDamagePointSize);
    number->setPosition(position.x, position.y - kDamagePointDrop);
    number->initView(points);
    const int tag = kDamagePointTagBase + static_cast<int>(damagePointViews.size());
    addChild(number, tag, tag);
    number->appear();
    damagePointViews.push_back(number);
}

void GameScene::finishDamagePointView(GameDamagePointView* view) {
    auto found = std::find(damagePointViews.begin(), damagePointViews.end(), view);
    // A view that is no longer in the list is accepted and still leaves the scene.
    if (found != damagePointViews.end()) damagePointViews.erase(found);
    view->removeFromParent();
}
