/*
 * Turns the fixed table of box positions into views that come and go as the player turns. initView
 * builds the long-lived box objects, updateDustBoxInitPosition shifts their angles, and each
 * updateTargetViews call creates, moves or drops the matching views. A box and its view are linked
 * through box->view, while views_ lists just the boxes on screen. Hit tests read that list, so
 * they reflect the last updateTargetViews call.
 */
#include "scenes/maingame/MainGameMainLayer.h"

#include <algorithm>

#include "data/GameTargetData.h"
#include "engine/nodes/ParticleSystem.h"
#include "save/GamePosition.h"
#include "scenes/maingame/MainGamePanorama.h"
#include "scenes/maingame/MainGameTargetObject.h"
#include "scenes/maingame/MainGameTargetView.h"

namespace {

constexpr float kRadius = MainGamePanorama::kRadiusF;

}  // namespace

MainGameMainLayer::~MainGameMainLayer() {
    // Only the boxes are deleted here. Their views are children of the layer, and box->target
    // points to data this layer does not own.
    for (MainGameTargetObject* box : targets_) delete box;
}

void MainGameMainLayer::initView(const std::vector<GamePosition*>& positions) {
    initTargetData(positions);
}

// Copies what it needs from each position, except that box->target keeps the pointer held in Sid,
// so that data must outlive the layer. It appends to targets_, so a second call would add the
// boxes again.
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
    // order becomes part of the view's tag and z-order, so a nearer box, sorted later, is drawn
    // over a farther one.
    for (size_t i = 0; i < targets_.size(); ++i) targets_[i]->order = static_cast<int>(i);
}

void MainGameMainLayer::updateDustBoxInitPosition(float heading) {
    for (MainGameTargetObject* box : targets_) {
        // The result replaces the stored angle, so calling this twice would add the heading twice.
        box->angle = MainGamePanorama::angleFromFirstHeading(box->angle, heading);
    }
}

void MainGameMainLayer::updateTargetViews(float viewAngle) {
    const float width = getContentSize().width;
    for (MainGameTargetObject* box : targets_) {
        const GameTargetData& target = *box->target;
        const auto place = MainGamePanorama::project(viewAngle, width, box->angle, target.viewWidth,
                                                     target.baseY, box->distance);
        if (!place) {
            // Out of view, only the view goes; the box keeps its angle and order and gets a new
            // view when it comes back.
            removeTargetView(box);
            continue;
        }
        updateTargetViewOnPosition(box, place->x, place->y, box->distance);
    }
}

bool MainGameMainLayer::isTargetExistsInRange(float viewAngle, float halfView, float rightEdge,
                                              float leftEdge) {
    return MainGamePanorama::isInView(viewAngle, halfView, rightEdge, leftEdge);
}

void MainGameMainLayer::updateTargetViewOnPosition(MainGameTargetObject* box, int x, int y,
                                                   int distance) {
    MainGameTargetView* view = box->view;
    // A null view means the box has just come into view. Nothing here assigns box->view, so reuse
    // on the next call rests on initView(box) having set the link.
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
    // A box at the full radius has scale 1 and nearer ones grow: distance 407 gives about 1.5.
    view->setObjectScale(static_cast<float>(2.0 - distance / kRadius));
}

// Does nothing for a box without a view. Otherwise the view must be in views_, since erasing the
// end iterator is undefined.
void MainGameMainLayer::removeTargetView(MainGameTargetObject* box) {
    MainGameTargetView* view = box->view;
    if (view == nullptr) return;
    // Both references are cleared before removeFromParent, which may destroy the view.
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
    // progress is whole, so 408 is the first value that can hit; a rising piece passes in front of
    // boxes untouched.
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
    // The effect starts 100 points above the given point and, with auto-remove set, needs no later
    // clean-up.
    addChild(createTargetEffect({point.x, point.y + 100}), kSuccessParticleTag,
             kSuccessParticleTag);
}
