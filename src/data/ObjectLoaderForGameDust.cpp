/*
 * Builds three separate lists of the master data: dusts from a full table, rareCapsules from a
 * counter alone, and capsuleResults from a list of titles whose position supplies id and picture.
 * The three loaders share no state and can run in any order. Each appends records made with new
 * and clears nothing first, so calling one twice would double its list. Capsules and cards both
 * use ids from "c01" up, so such an id means something only together with its list.
 */
#include "data/ObjectLoaderForGameDust.h"

#include <cstdio>
#include <string>

#include "data/MainData.h"

namespace {

// Ids and picture names numbered "01", "02", ...
std::string numbered(const char* prefix, int number, const char* suffix = "") {
    // Two digits are a minimum, not a limit: 7 gives "07" and 123 gives "123". The buffer holds
    // seven characters and the terminator; snprintf cuts off longer output.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    // The conversion to std::string makes this a concatenation; two bare char pointers cannot be
    // added.
    return prefix + std::string(digits) + suffix;
}

// Every dust piece shows one picture, in the game and as its field icon alike.
constexpr int kDustIconFrameDuration = 4;

}  // namespace

void ObjectLoaderForGameDust::loadGameDust(MainData* data) {
    struct Row {
        const char* serialId;
        const char* name;
        const char* nameEn;
        const char* picture;
        // Cans use 3, paper 0, plastic bottles 2 and fragments 8; loadRareCapsule gives its
        // capsules 9, so the kinds stay distinct across both lists.
        int dustType;
        int cleanPoint;
        int syscoin;
        // Relative to the other rows, not a percentage: the ten weights add up to 1397, of which
        // the four fragments hold 47.
        int appearWeight;
    };
    // The fragment kinds share their ids with the fragment items; "k2" is never found as dust.
    static const Row rows[] = {
        {"d01", "空き缶", "Empty can", "dust/empty_can01.png", 3, 1, 5, 250},
        {"d02", "空き缶", "Empty can", "dust/empty_can02.png", 3, 1, 10, 200},
        {"d03", "紙くず", "Scrap paper", "dust/paper_ball01.png", 0, 1, 5, 250},
        {"d04", "使い捨ての皿", "Paper plate", "dust/paper_dish01.png", 0, 1, 10, 200},
        {"d05", "ペットボトル", "Plastic bottle", "dust/petbottle01.png", 2, 1, 5, 250},
        {"d06", "ペットボトル", "Plastic bottle", "dust/petbottle02.png", 2, 1, 10, 200},
        {"k1", "タマハガネ", "Tamahagane", "item/kakera_tamahagane01.png", 8, 0, 0, 30},
        {"k3", "緋色のカケラ", "Scarlet fragment", "item/kakera_red01.png", 8, 0, 0, 10},
        {"k4", "水晶石", "Crystal stone", "item/kakera_crystal01.png", 8, 0, 0, 5},
        {"k5", "謎の鉱石", "Mystery ore", "item/kakera_oriharukon01.png", 8, 0, 0, 2},
    };
    for (const Row& row : rows) {
        auto* dust = new GameDustData();
        dust->serialId = row.serialId;
        dust->name = row.name;
        dust->nameEn = row.nameEn;
        dust->images = {row.picture};
        dust->gameObjType = 1;
        dust->iconImages = {row.picture};
        dust->iconFrameDurations = {kDustIconFrameDuration};
        dust->cleanPoint = row.cleanPoint;
        dust->syscoin = row.syscoin;
        dust->dustType = row.dustType;
        dust->appearWeight = row.appearWeight;
        data->dusts.push_back(dust);
    }
}

void ObjectLoaderForGameDust::loadRareCapsule(MainData* data) {
    constexpr int kCapsuleLooks = 4;
    constexpr int kCapsuleDustType = 9;
    for (int number = 1; number <= kCapsuleLooks; ++number) {
        auto* capsule = new GameCapsuleData();
        // Number 1 gives the id "c01" and the picture "capsule/cupsule01.png".
        capsule->serialId = numbered("c", number);
        capsule->name = "レアカプセル";
        capsule->nameEn = "Rare capsule";
        // The asset files are spelled "cupsule".
        capsule->images = {numbered("capsule/cupsule", number, ".png")};
        capsule->gameObjType = 1;
        capsule->iconFrameDurations = {kDustIconFrameDuration};
        capsule->dustType = kCapsuleDustType;
        data->rareCapsules.push_back(capsule);
    }
}

void ObjectLoaderForGameDust::loadCapsuleResult(MainData* data) {
    struct Title {
        const char* japanese;
        const char* english;
    };
    // Order matters: the third title becomes card "c03" with "capsule_zabbo03.png". A title
    // inserted in the middle would shift the id and picture of all that follow. Prize "r04" asks
    // for 12 cards, which is the length of this list.
    static const Title titles[] = {
        {"卒業のなみだ", "Graduation Tears"},       {"むくわれたざっぼ", "Zabbo Rewarded"},
        {"団子ラッシュ", "Dumpling Rush"},          {"超くしゃみ", "Super Sneeze"},
        {"スイカの季節", "Watermelon Season"},      {"トロピカル気分", "Tropical Mood"},
        {"夏の思い出", "Summer Memories"},          {"1リットルのアセ", "A Litre of Sweat"},
        {"ふうてんのざっぼ", "Zabbo the Wanderer"}, {"しゃしょざっぼ", "Conductor Zabbo"},
        {"食の尊さ", "Food Is Precious"},           {"ミノむっさん", "Bagworm Zabbo"},
    };
    int number = 0;
    for (const Title& title : titles) {
        ++number;
        auto* card = new CapsuleResultData();
        card->serialId = numbered("c", number);
        card->name = title.japanese;
        card->nameEn = title.english;
        card->images = {numbered("capsule/capsule_zabbo", number, ".png")};
        data->capsuleResults.push_back(card);
    }
}
