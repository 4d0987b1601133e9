#include <gtest/gtest.h>

#include <string>

#include "data/PrizeAwarder.h"
#include "engine/platform/SettingsStore.h"
#include "save/DuvConverter.h"
#include "save/SaveTestWorld.h"

// Saves that the game cannot take as they are: what it mends or leaves out is kept aside in
// the text as it was, and nothing is paid twice.

namespace {

engine::SettingsStore& store() {
    return engine::SettingsStore::getInstance();
}

// Pays every ready prize the way the field does.
void payReadyPrizes() {
    while (GamePrizeData* prize = PrizeAwarder::findNextReadyPrize()) {
        PrizeAwarder::payReward(prize);
        PrizeAwarder::markAchieved(prize);
    }
}

}  // namespace

TEST(SaveDataKeptAside, APrizeBothReadyAndAchievedIsNotPaidAgain) {
    SaveTestWorld world;
    world.addPrize("p1", 1, 1)->rewardSyscoin = 950;
    world.addPrize("p2", 1, 1)->rewardSyscoin = 10;
    const std::string text = DuvConverter::toJsonFromMap({{"syscoinNum", "1175"},
                                                          {"achievedPrizeIDList", R"(["p1"])"},
                                                          {"readyPrizeIDList", R"(["p1","p2"])"}});
    store().setStringForKey(SaveData::kStoreKey, text);
    ASSERT_TRUE(world.save().load());
    EXPECT_EQ(world.save().readyPrizeIDList, std::set<std::string>{"p2"});
    payReadyPrizes();
    EXPECT_EQ(world.save().syscoinNum, 1185);
    EXPECT_EQ(world.save().achievedPrizeIDList, (std::set<std::string>{"p1", "p2"}));
    EXPECT_EQ(store().getStringForKey(SaveData::kUnreadableStoreKey), text);
}
