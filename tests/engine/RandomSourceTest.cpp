/*
 * Checks that the seed alone decides what the shared random source draws: 7 gives the same twenty
 * values twice, 8 gives others.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/RandomSource.h"

using engine::RandomSource;

namespace {

std::vector<uint32_t> draws(int count) {
    std::vector<uint32_t> values;
    // Each call moves the shared source on, so seed before comparing.
    for (int i = 0; i < count; ++i) values.push_back(RandomSource::getInstance().next());
    return values;
}

TEST(EngineRandomSourceTest, ASeedRepeatsTheSameDraws) {
    RandomSource::getInstance().seed(7);
    std::vector<uint32_t> first = draws(20);
    RandomSource::getInstance().seed(7);
    EXPECT_EQ(draws(20), first);
    RandomSource::getInstance().seed(8);
    EXPECT_NE(draws(20), first);
}

}  // namespace
