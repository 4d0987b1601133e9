/*
 * Pins down the small helpers for ranges, text, versions, dates and node scaling, mostly by their
 * edge cases. The date tests switch the shared wall clock to a virtual time and must switch it
 * back, or later tests would see the false date. The node tests run without a scene and empty the
 * autorelease pool themselves.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/core/WallClock.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "util/DuvNodeUtils.h"
#include "util/DuvUtils.h"
#include "util/LocalNoon.h"

using Pieces = std::vector<std::string>;

// The middle argument is the value, the outer two are the bounds.
TEST(UtilDuvUtils, BetweenIncludesBothEnds) {
    EXPECT_TRUE(DuvUtils::between(1, 1, 2));
    EXPECT_TRUE(DuvUtils::between(1, 2, 2));
    EXPECT_FALSE(DuvUtils::between(2, 1, 3));
    EXPECT_FALSE(DuvUtils::between(2, 4, 3));
}

TEST(UtilDuvUtils, ReplaceAllDoesNotRescanInsertedText) {
    EXPECT_EQ(DuvUtils::replaceAll("one\\ntwo\\nthree", "\\n", "\n"), "one\ntwo\nthree");
    // Each original "a" becomes "aa" once; scanning the inserted text again would never finish.
    EXPECT_EQ(DuvUtils::replaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(DuvUtils::replaceAll("abc", "x", "y"), "abc");
}

// Only an empty piece after the last delimiter is dropped. An empty text still gives one empty
// piece, and so does a lone delimiter.
TEST(UtilDuvUtils, SplitKeepsInnerEmptiesAndDropsAnEmptyTail) {
    const std::vector<std::pair<std::string, Pieces>> cases = {
        {"a,b", {"a", "b"}}, {"a,", {"a"}}, {",a", {"", "a"}}, {"a,,b", {"a", "", "b"}},
        {"abc", {"abc"}},    {"", {""}},    {",", {""}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DuvUtils::split(text, ","), expected) << "text: " << text;
    }
}

// The weights are 10000, 100 and 1: "1.2.3" gives 10000 + 200 + 3. Missing or non-numeric pieces
// count as 0, and a fourth piece is ignored.
TEST(UtilDuvUtils, ConvertToIntVerWeighsThreePieces) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"1.2.3", 10203}, {"2.10", 21000},    {"1.0", 10000}, {"1.0.12", 10012},
        {"", 0},          {"1.2.3.4", 10203}, {"x.5", 500},   {"3", 30000},
    };
    for (const auto& [version, expected] : cases) {
        EXPECT_EQ(DuvUtils::convertToIntVer(version), expected) << "version: " << version;
    }
}

TEST(UtilDuvUtils, FormattedDatesArePaddedAndLocal) {
    EXPECT_EQ(DuvUtils::getFormattedDate(2027, 1, 5), "2027/01/05");
    const int64_t epoch = localNoon(2027, 12, 31);
    EXPECT_EQ(DuvUtils::getFormattedDate(epoch), "2027/12/31");

    engine::WallClock& clock = engine::WallClock::getInstance();
    // The extra 0.75 s shows that the whole-second reading drops the fraction instead of rounding
    // up.
    clock.useVirtual(static_cast<double>(epoch) + 0.75);
    EXPECT_EQ(DuvUtils::getSysDateTimeLong(), epoch);
    EXPECT_EQ(DuvUtils::getFormattedDate(), "2027/12/31");
    clock.useReal();
}

TEST(UtilDuvUtils, EpochSecondsPast2038StayExact) {
    const int64_t epoch = localNoon(2040, 3, 1);
    // Stands before the clock is switched, because a failed ASSERT leaves the test at once and
    // would skip useReal().
    ASSERT_GT(epoch, int64_t{INT32_MAX});
    EXPECT_EQ(DuvUtils::getFormattedDate(epoch), "2040/03/01");
    engine::WallClock& clock = engine::WallClock::getInstance();
    clock.useVirtual(static_cast<double>(epoch));
    EXPECT_EQ(DuvUtils::getSysDateTimeLong(), epoch);
    clock.useReal();
}

TEST(UtilDuvNodeUtils, ScaleStretchesAndAspectFitTakesTheSmallerRatio) {
    engine::Node* node = engine::Node::create();
    node->setContentSize({200, 200});
    // The scale is content size over the given size: 200 / 100 = 2 across and 200 / 50 = 4
    // upwards. Aspect fit uses the smaller, 2, for both.
    DuvNodeUtils::setScale(node, {100, 50});
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 4);
    DuvNodeUtils::setScaleWithAspectFit(node, {100, 50});
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2);
    engine::AutoreleasePool::getInstance().clear();
}

TEST(UtilDuvNodeUtils, SpriteScalesByItsTextureSize) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    engine::Texture2D* texture = engine::Texture2D::createWithSurface(surface);
    SDL_FreeSurface(surface);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setContentSize({200, 200});
    DuvNodeUtils::setScale(sprite);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 4);

    // With no texture there is no size to divide by, and the scale stays at 1.
    engine::Sprite* blank = engine::Sprite::create();
    blank->setContentSize({200, 200});
    DuvNodeUtils::setScale(blank);
    EXPECT_FLOAT_EQ(blank->getScaleX(), 1);
    engine::AutoreleasePool::getInstance().clear();
}
