/*
 * Checks the small records around the save data: field objects, decorations and a stored position.
 * A SaveTestWorld supplies the registry in which ids become record pointers, and the scratch
 * directory in which a decoration looks for its image files. The date test moves the process-wide
 * clock and has to put it back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/WallClock.h"
#include "engine/platform/FileUtils.h"
#include "save/DecoData.h"
#include "save/GamePosition.h"
#include "save/SaveTestWorld.h"
#include "util/LocalNoon.h"

TEST(SaveRecords, CopyFromKeepsTheCopysDeleteFlag) {
    SaveTestWorld world;
    FieldObjData original;
    original.id = 3;
    original.gameObject = world.master().dusts[0];
    original.deleteFlg = true;
    original.posx = 1;
    original.posy = 2;
    original.dispCountMax = -1;
    original.objLevel = 4;
    original.iconImages = {"a.png"};
    original.iconFrameDurations = {2};
    FieldObjData copy;
    copy.copyFrom(original);
    // The target's own flag, false since construction, survives; a plain member-by-member copy
    // would bring over the true.
    EXPECT_FALSE(copy.deleteFlg);
    EXPECT_EQ(copy.id, 3);
    EXPECT_EQ(copy.gameObject, original.gameObject);
    EXPECT_EQ(copy.posx, 1);
    EXPECT_EQ(copy.posy, 2);
    EXPECT_EQ(copy.dispCountMax, -1);
    EXPECT_EQ(copy.objLevel, 4);
    EXPECT_EQ(copy.iconImages, original.iconImages);
    EXPECT_EQ(copy.iconFrameDurations, original.iconFrameDurations);
}

TEST(SaveRecords, DecorationIsCorrectOnlyWithNothingPendingAndItsFilesPresent) {
    SaveTestWorld world;
    const std::string directory = engine::FileUtils::getInstance().getWritablePath();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // decoration looks for it.
    std::ofstream(directory + "deco_field_bg01.png") << "png";
    DecoData deco;
    deco.setFieldImage("deco_field_bg01.png");
    deco.requestImgIndexes = {1, 3, 1};
    EXPECT_FALSE(deco.isCorrectDecoData());
    // Only the first match goes: {1, 3, 1} becomes {3, 1}. An index that is not listed, such as 2
    // below, changes nothing.
    deco.deleteRequestImgIndex(1);
    EXPECT_EQ(deco.requestImgIndexes, (std::vector<int>{3, 1}));
    deco.deleteRequestImgIndex(2);
    EXPECT_EQ(deco.requestImgIndexes, (std::vector<int>{3, 1}));
    deco.deleteRequestImgIndex(3);
    deco.deleteRequestImgIndex(1);
    EXPECT_TRUE(deco.isCorrectDecoData());
    // Nothing is pending any more, but this file was never written, which alone makes the
    // decoration incorrect.
    deco.setSnowPattern("deco_snow_pattern01.png");
    EXPECT_FALSE(deco.isCorrectDecoData());
}

TEST(SaveRecords, DecorationShowsOnItsExecDates) {
    engine::WallClock& clock = engine::WallClock::getInstance();
    clock.useVirtual(static_cast<double>(localNoon(2026, 12, 24)));
    DecoData deco;
    deco.execDates = {"2026/12/23", "2026/12/25"};
    EXPECT_FALSE(deco.isDecoExceDate());
    deco.execDates.push_back("2026/12/24");
    EXPECT_TRUE(deco.isDecoExceDate());
    // The clock is shared by the whole process and would otherwise stay at this date for later
    // tests.
    clock.useReal();
}

TEST(SaveRecords, GamePositionTextAndReadBack) {
    SaveTestWorld world;
    EnemyData* enemy = world.addEnemy("e04", 2, 4);
    GamePosition position;
    position.Rd = 1.2345678f;
    position.Ds = 400;
    position.Ot = 2;
    position.Sid = enemy;
    const std::string text = position.toSerialize();
    // Floats are written with six significant digits, so 1.2345678 becomes 1.23457 and the value
    // read back is compared with that. The enemy is written as its serial id.
    EXPECT_EQ(text, R"({"Rd":"1.23457","Ds":"400","Ot":"2","Sid":"e04"})");

    picojson::value parsed;
    // parse() returns its error text, so empty means success.
    ASSERT_TRUE(picojson::parse(parsed, text).empty());
    GamePosition back;
    back.initFromJsonData(parsed.get<picojson::object>(), &world.master());
    EXPECT_FLOAT_EQ(back.Rd, 1.23457f);
    EXPECT_FLOAT_EQ(back.Ds, 400);
    EXPECT_EQ(back.Ot, 2);
    EXPECT_EQ(back.Sid, enemy);

    ASSERT_TRUE(picojson::parse(parsed, R"({"Ot":"1","Sid":"d01"})").empty());
    back.initFromJsonData(parsed.get<picojson::object>(), &world.master());
    EXPECT_EQ(back.Sid, world.master().dusts[0]);
    // Ot chooses the kind of record Sid is looked up in: 2 found an enemy, 1 a dust, and 7 matches
    // none. As the same object is reused, the null also shows that the earlier pointer is
    // replaced.
    ASSERT_TRUE(picojson::parse(parsed, R"({"Ot":"7","Sid":"d01"})").empty());
    back.initFromJsonData(parsed.get<picojson::object>(), &world.master());
    EXPECT_EQ(back.Sid, nullptr);
}
