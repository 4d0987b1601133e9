#include "scenes/battle/GameMainLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
constexpr double kFullTurn = MainGamePanorama::kFullTurn;
constexpr const char* kHitImages[] = {"system/game_hit_effect01.png",
                                      "system/game_hit_effect02.png",
                                      "system/game_hit_effect03.png"};
constexpr float kHitEffectSize = 180;
// A hit brings the enemy's next attack this many steps closer.
constexpr int kHitTurnBonus = 2;

}  // namespace

GameMainLayer::~GameMainLayer() {
    for (GameEnemyObject* enemy : enemies_) delete enemy;
}

void GameMainLayer::initView(const std::vector<GamePosition*>& positions,
                             const std::vector<int>& levels) {
    for (const char* picture : kHitImages) {
        engine::SpriteBatchNode* holder = engine::SpriteBatchNode::create(picture);
        addChild(holder);
        hitImages_.push_back(holder);
    }
    initEnemyData(positions, levels);
}

void GameMainLayer::initEnemyData(const std::vector<GamePosition*>& positions,
                                  const std::vector<int>& levels) {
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
    for (size_t i = 0; i < enemies_.size(); ++i) enemies_[i]->order = static_cast<int>(i);
}

void GameMainLayer::updateEnemyInitPosition(float heading) {
    for (GameEnemyObject* enemy : enemies_) {
        float angle = heading + enemy->angle;
        if (angle >= 6.28) angle = static_cast<float>(angle - 6.28);
        if (angle == 0) angle = 0.1f;
        enemy->angle = angle;
    }
}

void GameMainLayer::updateEnemyViews(float viewAngle) {
    const float width = getContentSize().width;
    const float halfView = std::atan2(width * 0.5f, kRadius);
    const double limit = kFullTurn - halfView;
    // A retreat may end inside this loop's calls: walk a copy.
    const std::vector<GameEnemyObject*> members = enemies_;
    for (GameEnemyObject* member : members) {
        const EnemyData& enemy = *member->enemy;
        const float halfWidth =
            std::atan2(static_cast<float>(static_cast<int>(enemy.viewWidth * 0.5)), kRadius);
        if (!isEnemyExistsInRange(viewAngle, halfView, member->angle + halfWidth,
                                  member->angle - halfWidth)) {
            removeEnemyView(member);
            continue;
        }

        // Near the seam both angles are taken on the same side of 0.
        float seenView = viewAngle;
        float seenEnemy = member->angle;
        if (viewAngle > limit) {
            seenView = static_cast<float>(viewAngle - kFullTurn);
            if (member->angle > limit) seenEnemy = static_cast<float>(member->angle - kFullTurn);
        } else if (viewAngle < halfView && member->angle > limit) {
            seenEnemy = static_cast<float>(member->angle - kFullTurn);
        }

        const int chord =
            std::abs(static_cast<int>(2 * kRadius * std::sin((seenEnemy - seenView) * 0.5)));
        bool drawnLeft = seenEnemy >= seenView;
        if (viewAngle > limit && kFullTurn - 2 * halfView < member->angle &&
            member->angle < viewAngle) {
            drawnLeft = false;
        }
        const int half = static_cast<int>(width * 0.5f);
        const int x = drawnLeft ? half - chord : half + chord;

        const int base = enemy.baseY;
        const int y = base < 280 ? base + static_cast<int>((member->distance - kRadius) * 0.14)
                                 : base + static_cast<int>((kRadius - member->distance) * 0.2);
        updateEnemyViewOnPosition(member, x, y, member->distance);
    }
}

bool GameMainLayer::isEnemyExistsInRange(float viewAngle, float halfView, float rightEdge,
                                         float leftEdge) {
    const double limit = kFullTurn - halfView;
    const float x = viewAngle > limit ? static_cast<float>(viewAngle - kFullTurn) : viewAngle;
    const float low = x - halfView;
    const float high = x + halfView;
    const float right = rightEdge > limit ? static_cast<float>(rightEdge - kFullTurn) : rightEdge;
    const float left = leftEdge > limit ? static_cast<float>(leftEdge - kFullTurn) : leftEdge;
    return (low <= right && right < high) || (low <= left && left < high) ||
           (left <= high && high < right) || (left <= low && low < right);
}

void GameMainLayer::updateEnemyViewOnPosition(GameEnemyObject* member, int x, int y,
                                              int distance) {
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
    view->setEnemyScale(static_cast<float>(2.0 - distance / kRadius));
    view->waitingAction();
    view->updateTurnGuage();
}

void GameMainLayer::removeEnemyView(GameEnemyObject* member) {
    GameEnemyView* view = member->view;
    if (view == nullptr) return;
    member->view = nullptr;
    views_.erase(std::find(views_.begin(), views_.end(), view));
    view->removeFromParent();
}

void GameMainLayer::checkEnemyAction() {
    for (GameEnemyObject* member : enemies_) {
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
    if (progress < MainGamePanorama::kHalfRadius) return false;
    const engine::Vec2 local = convertToNodeSpace(position);
    for (GameEnemyView* view : views_) {
        if (!view->getCollisionRect().containsPoint(local)) continue;
        startHitEffect(static_cast<int>(local.x), static_cast<int>(local.y));
        GameEnemyObject& member = *view->getEnemyObject();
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
    const int tag = kHitEffectTagBase + static_cast<int>(hitEffects_.size());
    addChild(spark, tag, tag);
    hitEffects_.push_back(spark);
}

void GameMainLayer::updateHitEffects() {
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
    attackingEnemy_ = enemy;
    if (auto* scene = dynamic_cast<GameScene*>(getParent())) {
        scene->enemyAttack(enemy, attackPoint);
    }
}

void GameMainLayer::putNewComment(const std::string& text) {
    if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->putNewComment(text);
}

void GameMainLayer::enemyDisappear(GameEnemyObject* member) {
    removeEnemyView(member);
    auto found = std::find(enemies_.begin(), enemies_.end(), member);
    if (found == enemies_.end()) return;
    enemies_.erase(found);
    delete member;
    if (!enemies_.empty()) return;
    if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->enemyDestroyed();
}
