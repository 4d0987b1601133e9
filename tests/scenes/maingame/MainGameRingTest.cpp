/*
 * Checks the ring of boxes around the player without running a game scene: where a box appears for
 * a view angle, which box takes a piece, and how a box keeps its animation frame. The tests build
 * a layer from positions and call updateTargetViews with a view angle, which gives boxes in sight
 * a view and takes it from the others. Hit tests and frame steps then work on those views, so the
 * view update has to come first. A box object outlives its view, and its angle and frame stay with
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "data/GameTargetData.h"
#include "data/MainData.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "save/GamePosition.h"
#include "scenes/maingame/MainGameMainLayer.h"
#include "scenes/maingame/MainGameTargetObject.h"
#include "scenes/maingame/MainGameTargetView.h"
#include "scenes/maingame/MainGameTestWorld.h"

namespace {

// A ring of hand-placed copies of box "1" (280 wide, hit area its left 160 points).
class Ring {
  public:
    // Each angle gets its own copy of the model, because box and position both carry the angle.
    // The positions point at the boxes and the layer is given pointers to the positions; the
    // unique_ptrs keep those addresses fixed while the vectors grow.
    Ring(const MainData& master, const std::vector<float>& angles) {
        const GameTargetData* model = master.getGameTargetDataBySerialId("1");
        for (float angle : angles) {
            auto box = std::make_unique<GameTargetData>(*model);
            box->angle = angle;
            auto position = std::make_unique<GamePosition>();
            position->Rd = angle;
            position->Ds = box->distance;
            position->Sid = box.get();
            positions_.push_back(position.get());
            boxes_.push_back(std::move(box));
            ownedPositions_.push_back(std::move(position));
        }
        layer = MainGameMainLayer::create();
        // The layer has no parent here, so this hold is what the destructor's release gives back.
        // That release runs before the members are destroyed, while boxes and positions still
        // exist.
        layer->retain();
        layer->initView(positions_);
    }
    ~Ring() { layer->release(); }

    MainGameTargetObject* box(int index) const { return layer->getTargetObjects()[index]; }

    MainGameMainLayer* layer;

  private:
    std::vector<std::unique_ptr<GameTargetData>> boxes_;
    std::vector<std::unique_ptr<GamePosition>> ownedPositions_;
    std::vector<GamePosition*> positions_;
};

struct ProjectionCase {
    float boxAngle;
    float viewAngle;
    // Empty when the box is out of sight and must have no view.
    std::optional<float> x;
};

std::ostream& operator<<(std::ostream& out, const ProjectionCase& c) {
    return out << "box at " << c.boxAngle << ", view at " << c.viewAngle;
}

class MainGameProjectionTest : public testing::TestWithParam<ProjectionCase> {};

// The expected places fit a circle 5120 points round, with a radius of about 815. A box 0.3 rad
// away has a chord of 2 x 815 x sin(0.15), about 243 whole points, and as its angle is greater
// than the view's it stands to the left: 320 - 243 = 77.
TEST_P(MainGameProjectionTest, PlacesTheBoxAtItsChordFromTheCentreOnItsSide) {
    const ProjectionCase& c = GetParam();
    MainGameTestWorld world;
    Ring ring(world.master(), {c.boxAngle});
    ring.layer->updateTargetViews(c.viewAngle);

    MainGameTargetView* view = ring.box(0)->view;
    // Stops here on a mismatch, so the lines below may rely on both the view and the expected x
    // being there.
    ASSERT_EQ(view != nullptr, c.x.has_value());
    if (view == nullptr) {
        EXPECT_TRUE(ring.layer->getTargetViews().empty());
        return;
    }
    EXPECT_EQ(view->getPositionX(), *c.x);
    EXPECT_EQ(view->getPositionY(), 403);
    EXPECT_NEAR(view->getScale(), 0.7728, 1e-4);
    EXPECT_EQ(view->getParent(), ring.layer);
}

INSTANTIATE_TEST_SUITE_P(
    MainGame, MainGameProjectionTest,
    testing::Values(
        // Seen across the seam: 0.083 rad to the right, a chord of 67 points.
        ProjectionCase{6.2f, 0.0f, 387.0f},
        // Straight ahead.
        ProjectionCase{2.0f, 2.0f, 320.0f}, ProjectionCase{0.3f, 0.0f, 77.0f},
        // Looking just short of a full turn: the box past the seam is ahead, to the left...
        ProjectionCase{0.1f, 6.1f, 91.0f},
        // ... and one just behind the view angle is to the right.
        ProjectionCase{5.85f, 6.2f, 603.0f},
        // Behind the player.
        ProjectionCase{3.0f, 0.0f, std::nullopt}));

TEST(MainGameRing, FirstHeadingTurnsEveryBoxAndWrapsPastAFullTurn) {
    MainGameTestWorld world;
    Ring ring(world.master(), {0.1f, 3.0f, 6.0f});
    ring.layer->updateDustBoxInitPosition(1.0f);
    EXPECT_FLOAT_EQ(ring.box(0)->angle, 1.1f);
    EXPECT_FLOAT_EQ(ring.box(1)->angle, 4.0f);
    // The wrap takes off 6.28, not the finer 6.2832: 6.0 + 1.0 - 6.28 = 0.72. The narrow tolerance
    // tells it from 0.7168.
    EXPECT_NEAR(ring.box(2)->angle, 0.72f, 1e-6);
}

struct OverlapCase {
    // The view angle from which the ring turns to show both boxes.
    float firstSeenFrom;
    int hitBox;
};

std::ostream& operator<<(std::ostream& out, const OverlapCase& c) {
    return out << "first seen from " << c.firstSeenFrom;
}

class MainGameOverlapTest : public testing::TestWithParam<OverlapCase> {};

// The boxes stand at 1.0 and 1.05. From 0.5 they are 0.5 and 0.55 away and only the first shows;
// from 1.58 they are 0.58 and 0.53 away and only the second does. Turning to 1.025 then shows
// both, so the two cases differ only in which view came first.
TEST_P(MainGameOverlapTest, TheBoxThatCameIntoViewFirstTakesThePiece) {
    const OverlapCase& c = GetParam();
    MainGameTestWorld world;
    Ring ring(world.master(), {1.0f, 1.05f});
    ring.layer->updateTargetViews(c.firstSeenFrom);
    ASSERT_EQ(ring.layer->getTargetViews().size(), 1u);
    ring.layer->updateTargetViews(1.025f);
    ASSERT_EQ(ring.layer->getTargetViews().size(), 2u);

    const engine::Vec2 inBoth{260, 450};
    // Makes sure the point lies in both rectangles; otherwise the order of the views would not
    // decide the hit.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ring.box(i)->view->getCollisionRect().containsPoint(inBoth));
    }
    EXPECT_EQ(ring.layer->getHitTarget(408, inBoth, 1), ring.box(c.hitBox)->view);
}

INSTANTIATE_TEST_SUITE_P(MainGame, MainGameOverlapTest,
                         testing::Values(OverlapCase{0.5f, 0}, OverlapCase{1.58f, 1}));

TEST(MainGameRing, BoxesHitOnlyFallingPiecesInsideTheirHitRectangleEdgesIncluded) {
    MainGameTestWorld world;
    Ring ring(world.master(), {2.0f});
    ring.layer->updateTargetViews(2.0f);
    MainGameTargetView* view = ring.box(0)->view;
    const engine::Rect rect = view->getCollisionRect();
    EXPECT_NEAR(rect.origin.x, 210.26, 0.01);
    EXPECT_EQ(rect.origin.y, 403);
    // The hit area's 160 points at a scale of 0.7728 make 123.6, of which the whole 123 are kept.
    EXPECT_EQ(rect.size.width, 123);
    EXPECT_EQ(rect.size.height, 219);

    const engine::Vec2 inside{260, 500};
    // 408 is where the rise ends for either strength of flick: six steps of 68 or eight of 51. At
    // 407 the piece still counts as rising and passes through.
    EXPECT_EQ(ring.layer->getHitTarget(407, inside, 1), nullptr);
    EXPECT_EQ(ring.layer->getHitTarget(408, inside, 1), view);
    // The far corner itself still hits, and one point further right misses.
    EXPECT_EQ(ring.layer->getHitTarget(408, {rect.getMaxX(), rect.getMaxY()}, 1), view);
    EXPECT_EQ(ring.layer->getHitTarget(408, {rect.getMaxX() + 1, 500}, 1), nullptr);
    EXPECT_NE(ring.layer->getChildByTag(MainGameMainLayer::kSuccessParticleTag), nullptr);
}

// Four frames of three steps each, told apart by their pictures.
TEST(MainGameRing, ABoxThatLeavesTheViewAndComesBackGoesOnWithItsFrame) {
    MainGameTestWorld world;
    const GameTargetData* kakera = world.master().getGameTargetDataBySerialId("10");
    ASSERT_EQ(kakera->frameImages.size(), 4u);
    std::vector<engine::Texture2D*> frames;
    for (const std::string& picture : kakera->frameImages) {
        frames.push_back(engine::TextureCache::getInstance().addImage(picture));
        ASSERT_NE(frames.back(), nullptr) << picture;
    }
    // If these two pictures were the same, the texture check at the end could not tell the frames
    // apart.
    ASSERT_NE(frames[1], frames[2]);
    auto position = std::make_unique<GamePosition>();
    position->Rd = kakera->angle;
    position->Ds = kakera->distance;
    position->Sid = const_cast<GameTargetData*>(kakera);
    MainGameMainLayer* layer = MainGameMainLayer::create();
    layer->retain();
    layer->initView({position.get()});
    MainGameTargetObject* box = layer->getTargetObjects()[0];
    // Goes through box->view on each call, since the box gets another view after coming back. It
    // may be called only while the box is in sight.
    auto shownTexture = [&] {
        auto* sprite = static_cast<engine::Sprite*>(
            box->view->getInnerLayer()->getChildByTag(MainGameTargetView::kSpriteTag));
        return sprite->getTexture();
    };

    layer->updateTargetViews(kakera->angle);
    // Three steps belong to frame 0, so the fourth call brings frame 1.
    for (int step = 0; step < 4; ++step) layer->checkTargetAction();
    EXPECT_EQ(box->frameIndex, 1);
    EXPECT_EQ(shownTexture(), frames[1]);

    // Three radians away the box is behind the player and loses its view, while the box object
    // keeps frameIndex.
    layer->updateTargetViews(kakera->angle - 3.0f);
    EXPECT_EQ(box->view, nullptr);
    layer->updateTargetViews(kakera->angle);
    ASSERT_NE(box->view, nullptr);
    // Three more steps make seven in all and reach frame 2. Had the box begun again at frame 0,
    // three steps could not have brought it there.
    for (int step = 0; step < 3; ++step) layer->checkTargetAction();
    EXPECT_EQ(box->frameIndex, 2);
    EXPECT_EQ(shownTexture(), frames[2]);
    layer->release();
}

}  // namespace
