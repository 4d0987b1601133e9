/*
 * Fills the registry one table at a time, first the boxes and cheering lines defined here, then
 * the tables of the specialised loaders. Each box starts as a row of literals and is copied into a
 * heap record whose pointer the registry keeps. Boxes are appended to what is already there, so
 * loading the same registry twice would double them.
 */
#include "data/ObjectLoader.h"

#include <initializer_list>

#include "data/MainData.h"
#include "data/ObjectLoaderForEnemy.h"
#include "data/ObjectLoaderForEvent.h"
#include "data/ObjectLoaderForFamilyChara.h"
#include "data/ObjectLoaderForGameDust.h"
#include "data/ObjectLoaderForItem.h"
#include "data/ObjectLoaderForPrizeData.h"

void ObjectLoader::loadMainData(MainData* data) {
    loadGameTargetData(data);
    loadZabboComment(data);
    ObjectLoaderForItem::loadItems(data);
    ObjectLoaderForItem::loadShopItems(data);
    ObjectLoaderForEnemy::loadEnemies(data);
    ObjectLoaderForEnemy::loadEnemyParty(data);
    ObjectLoaderForGameDust::loadGameDust(data);
    ObjectLoaderForGameDust::loadRareCapsule(data);
    ObjectLoaderForGameDust::loadCapsuleResult(data);
    ObjectLoaderForFamilyChara::loadFamilyChara(data);
    ObjectLoaderForPrizeData::loadPrizeData(data);
    ObjectLoaderForEvent::loadEvents(data);
}

void ObjectLoader::loadGameTargetData(MainData* data) {
    // The initializer_list members do not own their elements. These stay alive because the rows
    // array is static; a Row filled from temporary lists elsewhere could be left pointing at dead
    // data.
    struct Row {
        const char* serialId;
        const char* name;
        // As it reads inside a sentence: "That's the %s bin!"
        const char* nameEn;
        // Keep this list and frameDurations the same length: the animated boxes have four pictures
        // and four durations, the others one of each.
        std::initializer_list<const char*> frameImages;
        std::initializer_list<int> frameDurations;
        // Types 0, 3 and 2 have three boxes each, while 8 and 9 have one each.
        int dustType;
        int viewWidth;
        int viewHeight;
        int collisionX;
        int collisionY;
        int collisionWidth;
        int collisionHeight;
        // Rows need not follow angle order: box "10" at 5.75 comes before box "11" at 5.25.
        float angle;
    };
    // clang-format off
    static const Row rows[] = {
        {"1", "燃えるゴミ", "burnables", {"system/dust_box_fire01.png"}, {10}, 0, 284, 284, 0, 0, 160, 284, 0.1f},
        {"2", "空き缶", "cans", {"system/dust_box_can01.png"}, {10}, 3, 284, 284, -10, 0, 204, 284, 0.55f},
        {"3", "ペットボトル", "bottles", {"system/dust_box_pet01.png"}, {10}, 2, 284, 284, 0, 0, 160, 284, 1.0f},
        {"4", "燃えるゴミ", "burnables", {"system/dust_box_fire01.png"}, {10}, 0, 284, 284, 0, 0, 160, 284, 1.64f},
        {"5", "空き缶", "cans", {"system/dust_box_can01.png"}, {10}, 3, 284, 284, -10, 0, 204, 284, 2.05f},
        {"6", "ペットボトル", "bottles", {"system/dust_box_pet01.png"}, {10}, 2, 284, 284, 0, 0, 160, 284, 2.5f},
        {"7", "燃えるゴミ", "burnables", {"system/dust_box_fire01.png"}, {10}, 0, 284, 284, 0, 0, 160, 284, 3.24f},
        {"8", "空き缶", "cans", {"system/dust_box_can01.png"}, {10}, 3, 284, 284, -10, 0, 204, 284, 3.79f},
        {"9", "ペットボトル", "bottles", {"system/dust_box_pet01.png"}, {10}, 2, 284, 284, 0, 0, 160, 284, 4.14f},
        {"10", "カケラBOX", "fragment",
         {"system/kakera_box01.png", "system/kakera_box02.png", "system/kakera_box03.png",
          "system/kakera_box04.png"},
         {2, 2, 2, 2}, 8, 284, 284, 0, 0, 244, 284, 5.75f},
        {"11", "ざっぼBOX", "Zabbo",
         {"system/dust_box_zabbo01.png", "system/dust_box_zabbo02.png",
          "system/dust_box_zabbo03.png", "system/dust_box_zabbo04.png"},
         {3, 3, 3, 3}, 9, 360, 334, 0, 0, 260, 240, 5.25f},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Fields not set below keep their defaults, so images stays empty and gameObjType stays 0.
        auto* box = new GameTargetData();
        box->serialId = row.serialId;
        box->name = row.name;
        box->nameEn = row.nameEn;
        // Each literal becomes a std::string here, hence the range copy; the durations are already
        // ints and can be assigned as a list.
        box->frameImages.assign(row.frameImages.begin(), row.frameImages.end());
        box->frameDurations = row.frameDurations;
        box->dustType = row.dustType;
        box->viewWidth = row.viewWidth;
        box->viewHeight = row.viewHeight;
        // Shared by every box, like distance below, so neither is a column of the table. With one
        // common distance the boxes stand on a single circle, and only the angle sets their places
        // on it.
        box->baseY = 440;
        box->collisionX = row.collisionX;
        box->collisionY = row.collisionY;
        box->collisionWidth = row.collisionWidth;
        box->collisionHeight = row.collisionHeight;
        box->angle = row.angle;
        box->distance = 1000.0f;
        // Keeps the row order, which the first-match lookups depend on.
        data->gameTargets.push_back(box);
    }
}

void ObjectLoader::loadZabboComment(MainData* data) {
    // Assignment replaces the old lines, so unlike the boxes these do not pile up on a second
    // call.
    data->zabboComments = {"町中をキレイにしたるで", "ゴミを拾ってコインゲットや！",
                           "その調子やで！"};
    // Keep the count and order equal to the Japanese list, so that an index means the same line in
    // either language.
    data->zabboCommentsEn = {"Let's make the whole town sparkle!",
                             "Pick up litter and grab some coins!", "That's the way!"};
}
