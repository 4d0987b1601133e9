#include "scenes/maingame/MainGameMainLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/GameTargetData.h"
#include "engine/nodes/ParticleSystem.h"
#include "save/GamePosition.h"
#include "scenes/maingame/MainGamePanorama.h"
#include "scenes/maingame/MainGameTargetObject.h"
#include "scenes/maingame/MainGameTargetView.h"

namespace {

constexpr float kRadius = MainGamePanorama::kRadiusF;
constexpr double kFullTurn = MainGamePanorama::kFullTurn;

}  // namespace

MainGameMainLayer::~MainGameMainLayer() {
    for (MainGameTargetObject* box : targets_) delete box;
}

void MainGameMainLayer::initView(const std::vector<GamePosition*>& positions) {
    initTargetData(positions);
}

void MainGameMainLayer::initTargetData(const std::vector<GamePosition*>& positions) {
    for (const GamePosition* position : positions) {
        auto* box = new MainGameTargetObject();
        box->angle = position->Rd;
        box->distance = static_cast<int>(position->Ds);
        box->target = static_cast<const GameTargetData*>(position->Sid);
        box->setParent(this);
        targets_.push_back(box);
    }
    // Farthest first; equal distances keep their table order.
    std::stable_sort(targets_.begin(), targets_.end(),
                     [](const MainGameTargetObject* a, const MainGameTargetObject* b) {
                         return a->distance > b->distance;
                     });
    for (size_t i = 0; i < targets_.size(); ++i) targets_[i]->order = static_cast<int>(i);
}

void MainGameMainLayer::updateDustBoxInitPosition(float heading) {
    for (MainGameTargetObject* box : targets_) {
        float angle = box->angle + heading;
        if (angle >= 6.28) angle = static_cast<float>(angle - 6.28);
        if (angle == 0) angle = 0.1f;
        box->angle = angle;
    }
}

void MainGameMainLayer::updateTargetViews(float viewAngle) {
    const float width = getContentSize().width;
    const float halfView = std::atan2(width * 0.5f, kRadius);
    const double limit = kFullTurn - halfView;
    for (MainGameTargetObject* box : targets_) {
        const GameTargetData& target = *box->target;
        const float halfWidth =
            std::atan2(static_cast<float>(static_cast<int>(target.viewWidth * 0.5)), kRadius);
        if (!isTargetExistsInRange(viewAngle, halfView, box->angle + halfWidth,
                                   box->angle - halfWidth)) {
            removeTargetView(box);
            continue;
        }

        // Near the seam both angles are taken on the same side of 0.
        float seenView = viewAngle;
        float seenBox = box->angle;
        if (viewAngle > limit) {
            seenView = static_cast<float>(viewAngle - kFullTurn);
            if (box->angle > limit) seenBox = static_cast<float>(box->angle - kFullTurn);
        } else if (viewAngle < halfView && box->angle > limit) {
            seenBox = static_cast<float>(box->angle - kFullTurn);
        }

        const int chord =
            std::abs(static_cast<int>(2 * kRadius * std::sin((seenBox - seenView) * 0.5)));
        bool drawnLeft = seenBox >= seenView;
        if (viewAngle > limit && kFullTurn - 2 * halfView < box->angle && box->angle < viewAngle) {
            drawnLeft = false;
        }
        const int x = static_cast<int>(drawnLeft ? width * 0.5f - chord : width * 0.5f + chord);

        const int base = target.baseY;
        const int y = base > 279 ? base + static_cast<int>((kRadius - box->distance) * 0.2)
                                 : base + static_cast<int>((box->distance - kRadius) * 0.14);
        updateTargetViewOnPosition(box, x, y, box->distance);
    }
}

bool MainGameMainLayer::isTargetExistsInRange(float viewAngle, float halfView, float rightEdge,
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

void MainGameMainLayer::updateTargetViewOnPosition(MainGameTargetObject* box, int x, int y,
                                                   int distance) {
    MainGameTargetView* view = box->view;
    if (view == nullptr) {
        const GameTargetData& target = *box->target;
        view = MainGameTargetView::create();
        view->setContentSize(
            {static_cast<float>(target.viewWidth), static_cast<float>(target.viewHeight)});
        view->setAnchorPoint({0.5f, 0});
        view->initView(box);
        addChild(view, kTargetViewTagBase + box->order, kTargetViewTagBase + box->order);
        views_.push_back(view);
    }
    view->setPosition(static_cast<float>(x), static_cast<float>(y));
    view->setObjectScale(static_cast<float>(2.0 - distance / kRadius));
}

void MainGameMainLayer::removeTargetView(MainGameTargetObject* box) {
    MainGameTargetView* view = box->view;
    if (view == nullptr) return;
    box->view = nullptr;
    views_.erase(std::find(views_.begin(), views_.end(), view));
    view->removeFromParent();
}

void MainGameMainLayer::checkTargetAction() {
    for (MainGameTargetObject* box : targets_) {
        box->checkAction();
        if (box->view != nullptr) box->view->targetIdling();
    }
}

MainGameTargetView* MainGameMainLayer::getHitTarget(int progress, const engine::Vec2& point,
                                                    int /*unused*/) {
    const engine::Vec2 local = convertToNodeSpace(point);
    if (progress < MainGamePanorama::kHalfRadius) return nullptr;
    for (MainGameTargetView* view : views_) {
        if (!view->getCollisionRect().containsPoint(local)) continue;
        const engine::Vec2& at = view->getPosition();
        startSuccessEffect({static_cast<float>(static_cast<int>(at.x)),
                            static_cast<float>(static_cast<int>(at.y))});
        return view;
    }
    return nullptr;
}

engine::ParticleSystem* MainGameMainLayer::createTargetEffect(const engine::Vec2& position) {
    engine::ParticleSystem* particle =
        engine::ParticleSystem::create("particle/target_get_effect01.plist");
    particle->setPosition(position);
    particle->setAnchorPoint({0, 0});
    particle->setScale(0.4f);
    particle->setContentSize({240, 360});
    particle->setAutoRemoveOnFinish(true);
    return particle;
}

void MainGameMainLayer::showSuccessParticle(const engine::Vec2& point) {
    addChild(createTargetEffect({point.x, point.y + 100}), kSuccessParticleTag,
             kSuccessParticleTag);
}
