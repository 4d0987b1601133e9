/*
 * Turns the battle's formation into a list of enemy objects that last until they are driven off,
 * while their views come and go with the field of view. Damage and turn state sit in the object,
 * so a view can be dropped and rebuilt without losing them. The scene calls in with the heading,
 * the enemies' turns and the geta's position; the results go back to it through the parent
 * pointer. The object's view pointer and views_ must agree, which is why views are created and
 * removed in one place each.
 */
#include "scenes/battle/GameMainLayer.h"

#include <algorithm>

#include "data/AppSysUtil.h"
#include "data/EnemyData.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "save/GamePosition.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameEnemyView.h"
#include "scenes/battle/GameHitEffectView.h"
#include "scenes/battle/GameScene.h"
#include "scenes/maingame/MainGamePanorama.h"

namespace {

constexpr float kRadius = MainGamePanorama::kRadiusF;
constexpr const char* kHitImages[] = {
    "system/game_hit_effect01.png", "system/game_hit_effect02.png", "system/game_hit_effect03.png"};
constexpr float kHitEffectSize = 180;
// A hit brings the enemy's next attack this many steps closer.
constexpr int kHitTurnBonus = 2;

}  // namespace

GameMainLayer::~GameMainLayer() {
    for (GameEnemyObject* enemy : enemies_) delete enemy;
}

void GameMainLayer::initView(const std::vector<GamePosition*>& positions,
                             const std::vector<int>& levels) {
    // The holders draw nothing themselves. They keep the three textures at hand for the sparks, in
    // the order in which they are shown.
    for (const char* picture : kHitImages) {
        engine::SpriteBatchNode* holder = engine::SpriteBatchNode::create(picture);
        addChild(holder);
        hitImages_.push_back(holder);
    }
    initEnemyData(positions, levels);
}

void GameMainLayer::initEnemyData(const std::vector<GamePosition*>& positions,
                                  const std::vector<int>& levels) {
    // The two lists are read in step, so the shorter one sets the end and a position without a
    // level is dropped.
    for (size_t i = 0; i < positions.size() && i < levels.size(); ++i) {
        const auto* enemy = static_cast<const EnemyData*>(positions[i]->Sid);
        if (enemy == nullptr ||
            (enemy->gameObjType != kEnemyType && enemy->gameObjType != kSubEnemyType)) {
            continue;
        }
        auto* member = new GameEnemyObject();
        member->angle = positions[i]->Rd;
        member->distance = static_cast<int>(positions[i]->Ds);
        member->enemy = enemy;
        member->hp = AppSysUtil::getEnemyHpByCondition(enemy, levels[i]);
        member->attackPoint = AppSysUtil::getEnemyAttackPtByCondition(enemy, levels[i]);
        member->setParent(this);
        enemies_.push_back(member);
    }
    // Farthest first; equal distances keep their party order.
    std::stable_sort(enemies_.begin(), enemies_.end(),
                     [](const GameEnemyObject* a, const GameEnemyObject* b) {
                         return a->distance > b->distance;
                     });
    // The order is fixed once and serves as tag and z-order, so nearer enemies are drawn over
    // farther ones. Distances 500, 1000 and 800 get orders 2, 0 and 1, hence tags 102, 100 and
    // 101. It is not renumbered when a member leaves, which keeps the tags distinct.
    for (size_t i = 0; i < enemies_.size(); ++i) enemies_[i]->order = static_cast<int>(i);
}

// Overwrites each angle with its value relative to the heading, so a second call would shift the
// party again.
void GameMainLayer::updateEnemyInitPosition(float heading) {
    for (GameEnemyObject* member : enemies_) {
        member->angle = MainGamePanorama::angleFromFirstHeading(member->angle, heading);
    }
}

void GameMainLayer::updateEnemyViews(float viewAngle) {
    const float width = getContentSize().width;
    for (GameEnemyObject* member : enemies_) {
        const EnemyData& enemy = *member->enemy;
        const auto place = MainGamePanorama::project(
            viewAngle, width, member->angle, enemy.viewWidth, enemy.baseY, member->distance);
        if (!place) {
            // Out of sight only the view goes; the member keeps its damage and goes on taking
            // turns.
            removeEnemyView(member);
            continue;
        }
        updateEnemyViewOnPosition(member, place->x, place->y, member->distance);
    }
}

bool GameMainLayer::isEnemyExistsInRange(float viewAngle, float halfView, float rightEdge,
                                         float leftEdge) {
    return MainGamePanorama::isInView(viewAngle, halfView, rightEdge, leftEdge);
}

// Creates the view on first sight, then places it on each call. Size and anchor come before
// initView, which relies on them and links the member to the view.
void GameMainLayer::updateEnemyViewOnPosition(GameEnemyObject* member, int x, int y, int distance) {
    GameEnemyView* view = member->view;
    if (view == nullptr) {
        const EnemyData& enemy = *member->enemy;
        view = GameEnemyView::create();
        view->setContentSize(
            {static_cast<float>(enemy.viewWidth), static_cast<float>(enemy.viewHeight)});
        view->setAnchorPoint({0.5f, 0});
        view->initView(member);
        const int tag = kEnemyViewTagBase + member->order;
        addChild(view, tag, tag);
        views_.push_back(view);
    }
    view->setPosition(static_cast<float>(x), static_cast<float>(y));
    // The scale falls evenly with distance: 1.5 at half the radius, 1 at the full radius.
    view->setEnemyScale(static_cast<float>(2.0 - distance / kRadius));
    // Has to follow setPosition, since the bob is added to the place just set.
    view->waitingAction();
    view->updateTurnGuage();
}

void GameMainLayer::removeEnemyView(GameEnemyObject* member) {
    GameEnemyView* view = member->view;
    if (view == nullptr) return;
    // The link and the list entry are cleared before the view leaves its parent, so neither can
    // point to a view that is gone.
    member->view = nullptr;
    views_.erase(std::find(views_.begin(), views_.end(), view));
    view->removeFromParent();
}

void GameMainLayer::checkEnemyAction() {
    for (GameEnemyObject* member : enemies_) {
        // Once an attack is noted, the members after the attacker are not asked in this step. The
        // mark is cleared after the loop so that the next step starts open.
        if (attackingEnemy_ != nullptr) break;
        if (member->checkAction() == 1) {
            if (member->view != nullptr) member->view->enemyAttack();
            member->enemyAttack();
        } else if (member->view != nullptr) {
            member->view->enemyIdling();
        }
    }
    attackingEnemy_ = nullptr;
}

bool GameMainLayer::isAttackHit(int progress, const engine::Vec2& position, int attackPoint) {
    // A geta in the first half of its flight passes over everyone.
    if (progress < MainGamePanorama::kHalfRadius) return false;
    const engine::Vec2 local = convertToNodeSpace(position);
    for (GameEnemyView* view : views_) {
        if (!view->getCollisionRect().containsPoint(local)) continue;
        startHitEffect(static_cast<int>(local.x), static_cast<int>(local.y));
        GameEnemyObject& member = *view->getEnemyObject();
        // Damage adds up and may pass the HP: with 30 HP and 25 damage, a hit of 10 gives 35 and
        // starts the retreat.
        member.damage += attackPoint;
        view->updateHpGuage();
        member.addAttackIntervalPoint(kHitTurnBonus);
        view->updateTurnGuage();
        if (member.damage >= member.hp) {
            view->startRetreatAction();
            GameScene::enemyRetreat();
        }
        return true;
    }
    return false;
}

void GameMainLayer::startHitEffect(int x, int y) {
    GameHitEffectView* spark = GameHitEffectView::create();
    spark->setContentSize({kHitEffectSize, kHitEffectSize});
    spark->setAnchorPoint({0.5f, 0.5f});
    spark->setPosition(static_cast<float>(x), static_cast<float>(y));
    spark->initView(hitImages_.front()->getTexture());
    // Spark z-orders start at 1000, above the enemies' 100 and up.
    const int tag = kHitEffectTagBase + static_cast<int>(hitEffects_.size());
    addChild(spark, tag, tag);
    hitEffects_.push_back(spark);
}

void GameMainLayer::updateHitEffects() {
    // Works on a copy because finished sparks are erased from hitEffects_ inside the loop. A new
    // spark shows pictures 0, 1 and 2 in its first three updates and is removed in the fourth.
    const std::vector<GameHitEffectView*> sparks = hitEffects_;
    for (GameHitEffectView* spark : sparks) {
        if (spark->frameNo < static_cast<int>(hitImages_.size())) {
            spark->updateView(hitImages_[spark->frameNo]->getTexture());
            ++spark->frameNo;
            continue;
        }
        hitEffects_.erase(std::find(hitEffects_.begin(), hitEffects_.end(), spark));
        spark->removeFromParent();
    }
}

void GameMainLayer::enemyAttack(const EnemyData* enemy, int attackPoint) {
    // Noted even without a battle scene as parent, because checkEnemyAction() ends its round on
    // this mark.
    attackingEnemy_ = enemy;
    if (auto* scene = dynamic_cast<GameScene*>(getParent())) {
        scene->enemyAttack(enemy, attackPoint);
    }
}

void GameMainLayer::putNewComment(const std::string& text) {
    if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->putNewComment(text);
}

// The view is removed first, as it is found through the member. After the delete the caller's
// pointer is dead. The scene hears of it only when the last enemy has left.
void GameMainLayer::enemyDisappear(GameEnemyObject* member) {
    removeEnemyView(member);
    auto found = std::find(enemies_.begin(), enemies_.end(), member);
    if (found == enemies_.end()) return;
    enemies_.erase(found);
    delete member;
    if (!enemies_.empty()) return;
    if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->enemyDestroyed();
}
