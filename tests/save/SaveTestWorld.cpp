/*
 * Builds the small game the save tests run on. The constructor points the settings store at the
 * scratch directory, creates the registry, and then the save data that reads through it; the add
 * methods put further records into the same registry. The world owns each record it makes through
 * a unique_ptr, while the registry gets only the raw pointer, so a returned pointer must not
 * outlive the world.
 */
#include "save/SaveTestWorld.h"

#include "data/ObjectLoaderForItem.h"
#include "engine/platform/FileUtils.h"

SaveTestWorld::SaveTestWorld() {
    engine::FileUtils::getInstance().setWritablePath(scratch.path().string());
    app.mainData = new MainData();
    app.mainData->init(640, 1136);
    app.saveData = new SaveData(app.mainData);
    app.volatileData = new VolatileData();

    // Two images and two durations: the two lists are kept equally long.
    auto dust = std::make_unique<GameDustData>();
    dust->serialId = "d01";
    dust->gameObjType = 1;
    dust->iconImages = {"dust/can01.png", "dust/can02.png"};
    dust->iconFrameDurations = {3, 4};
    app.mainData->dusts.push_back(dust.get());
    dusts_.push_back(std::move(dust));

    auto chara = std::make_unique<FamilyCharaData>();
    chara->serialId = "f01";
    chara->gameObjType = 4;
    app.mainData->familyCharas.push_back(chara.get());
    charas_.push_back(std::move(chara));
}

EnemyData* SaveTestWorld::addEnemy(const std::string& id, int type, int level) {
    auto enemy = std::make_unique<EnemyData>();
    enemy->serialId = id;
    enemy->gameObjType = type;
    enemy->level = level;
    // The picture name follows from the id: "a01" gives "enemy/a01_icon.png".
    enemy->iconImages = {"enemy/" + id + "_icon.png"};
    enemy->iconFrameDurations = {5};
    EnemyData* raw = enemy.get();
    // The raw pointer is taken before the move, which leaves `enemy` null. Moving the unique_ptr
    // does not move the record, so the registry's pointer stays good.
    app.mainData->enemies.push_back(raw);
    enemies_.push_back(std::move(enemy));
    return raw;
}

ItemData* SaveTestWorld::addItem(const std::string& id, int type, int effectValue, int maxCount,
                                 std::vector<std::string> releases) {
    auto item = std::make_unique<ItemData>();
    item->serialId = id;
    item->itemType = type;
    item->effectValue = effectValue;
    item->maxCount = maxCount;
    item->releaseItemIDs = std::move(releases);
    ItemData* raw = item.get();
    app.mainData->items.push_back(raw);
    items_.push_back(std::move(item));
    return raw;
}

GamePrizeData* SaveTestWorld::addPrize(const std::string& id, int conditionType,
                                       int conditionValue) {
    auto prize = std::make_unique<GamePrizeData>();
    prize->serialId = id;
    prize->conditionType = conditionType;
    prize->conditionValue = conditionValue;
    GamePrizeData* raw = prize.get();
    app.mainData->prizes.push_back(raw);
    prizes_.push_back(std::move(prize));
    return raw;
}

void SaveTestWorld::loadGameItemTable() {
    ObjectLoaderForItem::loadItems(app.mainData);
}
