/*
 * Turns a constant table of prizes into GamePrizeData records and appends them to
 * MainData::prizes. A condition is only stored here, as a type, a value and a target id; no
 * progress is checked. The reward texts in both languages are built from the same numbers that are
 * stored as the reward, so what the player reads and what the record holds cannot drift apart.
 * Prizes for beaten enemies also get a pair of pictures. The records are made with new, and
 * nothing here deletes them.
 */
#include "data/ObjectLoaderForPrizeData.h"

#include <string>

#include "data/MainData.h"
#include "data/PrizeConditionType.h"

namespace {

using K = PrizeConditionType;

struct Row {
    const char* serialId;
    const char* title;
    const char* titleEn;
    // areaRate(n) packs the number of areas into the type itself, which leaves conditionValue free
    // for the rate. It must stay usable in constant expressions, because kRows is constexpr.
    int conditionType;
    // The unit follows the type: pieces, battles, germs, damage or cards. For area prizes it is
    // the rate in tenths of a percent, so 20 % is written 200 and 100 % is 1000. Review, share and
    // defeat prizes have 0, as they count nothing.
    int conditionValue;
    // Enemy id, filled for the defeat prizes "b01" to "b12" and empty for the others. These ids
    // look like those of the daily prizes: "e01" here is an enemy, not the prize with the serialId
    // "e01".
    const char* conditionTargetId;
    int rewardSyscoin;
    // An id from the item table, or an empty string when the prize gives no item. A prize can name
    // one item at most.
    const char* rewardItemId;
    // 10 for "b04" to "b12" and 0 elsewhere, so all prizes together give 90.
    int rewardHp;
    // Picture name of a reformed enemy; only the defeat prizes have pictures.
    const char* picture;
};

// Display order. Where an area prize's title names a rate, the threshold is that rate
// ("p14", "p33", "p42", "p62" name 80 %, 80 %, 50 % and 40 %): the title is the promise.
// clang-format off
constexpr Row kRows[] = {
    {"e01", "毎日モフタ！", "Mofuta every day!", K::dustToday, 1, "", 50, "", 0, nullptr},
    {"e02", "毎日バトル！", "Battle every day!", K::battleToday, 1, "", 50, "", 0, nullptr},
    {"e03", "１日10個ゴミ投入", "Bin 10 pieces in a day", K::dustToday, 10, "", 100, "i3", 0, nullptr},
    {"e04", "１日50個ゴミ投入", "Bin 50 pieces in a day", K::dustToday, 50, "", 100, "k2", 0, nullptr},
    {"e05", "１日60個ゴミ投入", "Bin 60 pieces in a day", K::dustToday, 60, "", 100, "i2", 0, nullptr},
    {"e06", "１日に５匹のあくだまきん駆除", "5 akudamakin beaten in a day", K::germsToday, 5, "", 100, "i1", 0, nullptr},
    {"s01", "レビューを書くとアイテムゲット！", "Write a review and get an item!", K::review, 0, "", 250, "i3", 0, nullptr},
    {"s02", "ツイッターにシェアしてアイテムゲット！", "Share on Twitter and get an item!", K::shareTwitter, 0, "", 250, "i5", 0, nullptr},
    {"s04", "LINEにシェアしてアイテムゲット！", "Share on LINE and get an item!", K::shareLine, 0, "", 250, "i3", 0, nullptr},
    {"a01", "ゴミ投入初成功！", "Your first piece binned!", K::dustTotal, 1, "", 50, "", 0, nullptr},
    {"a02", "バトルに初挑戦。", "Your first battle.", K::battleTotal, 1, "", 50, "", 0, nullptr},
    {"a03", "ゴミ投入数、累計500。", "500 pieces binned in all.", K::dustTotal, 500, "", 100, "", 0, nullptr},
    {"a04", "ゴミ投入数、累計1000。", "1000 pieces binned in all.", K::dustTotal, 1000, "", 500, "", 0, nullptr},
    {"a05", "ゴミ投入数、累計3000。", "3000 pieces binned in all.", K::dustTotal, 3000, "", 1000, "", 0, nullptr},
    {"a06", "ゴミ投入数、累計5000。", "5000 pieces binned in all.", K::dustTotal, 5000, "", 2000, "", 0, nullptr},
    {"a07", "ゴミ投入数、累計10000。", "10000 pieces binned in all.", K::dustTotal, 10000, "", 3000, "", 0, nullptr},
    {"b01", "お巡りさんを元に戻せ！", "Bring the cop back to his senses!", K::defeatEnemy, 0, "e01", 100, "", 0, "police01"},
    {"b02", "不良中学生を正しい道へ。", "Set the delinquent straight.", K::defeatEnemy, 0, "e02", 200, "", 0, "yankee01"},
    {"b03", "不良女子を更生させよう。", "Help the biker girl turn over a new leaf.", K::defeatEnemy, 0, "e03", 300, "", 0, "radies01"},
    {"b04", "生意気な貴族を改心させろ！", "Make the cheeky noble mend his ways!", K::defeatEnemy, 0, "e04", 400, "", 10, "namaiki_kizoku01"},
    {"b05", "ツッパリ高校生に青春の思い出を。", "Give the high school tough some happy memories.", K::defeatEnemy, 0, "e05", 500, "", 10, "tuppari01"},
    {"b06", "まちのチンピラに教育的指導！", "Firm guidance for the street punk!", K::defeatEnemy, 0, "e06", 600, "", 10, "smart_chinpira01"},
    {"b07", "道を外した看護師を元に戻す。", "Bring the lost nurse back.", K::defeatEnemy, 0, "e07", 700, "", 10, "dark_nurse01"},
    {"b08", "凶暴化した犬に安らぎを。", "Peace for the savage dog.", K::defeatEnemy, 0, "e08", 800, "", 10, "wild_dog01"},
    {"b09", "少女のココロを取り戻そう。", "Win back the girl's heart.", K::defeatEnemy, 0, "e09", 1000, "", 10, "flog_girl01"},
    {"b10", "パワハラ軍人をこらしめろ！", "Put the bullying major in his place!", K::defeatEnemy, 0, "e10", 1000, "", 10, "army_wile01"},
    {"b11", "力の悪用、ダメ絶対。", "Misusing power? Never!", K::defeatEnemy, 0, "e11", 1000, "", 10, "witch01"},
    {"b12", "おそるべき科学の悪用を阻止！", "Stop the fearful misuse of science!", K::defeatEnemy, 0, "e12", 1000, "", 10, "mad_saientist01"},
    {"p01", "モフタエリア達成率20％", "Clean rate 20% in one area", K::areaRate(1), 200, "", 200, "", 0, nullptr},
    {"p02", "モフタエリア達成率40％", "Clean rate 40% in one area", K::areaRate(1), 400, "", 300, "w4", 0, nullptr},
    {"p03", "モフタエリア達成率50％", "Clean rate 50% in one area", K::areaRate(1), 500, "", 400, "k3", 0, nullptr},
    {"p04", "モフタエリア達成率90％", "Clean rate 90% in one area", K::areaRate(1), 900, "", 500, "i6", 0, nullptr},
    {"p05", "モフタエリア達成率100％", "Clean rate 100% in one area", K::areaRate(1), 1000, "", 500, "k5", 0, nullptr},
    {"p11", "２つのエリアでモフタ達成率20％", "Clean rate 20% in 2 areas", K::areaRate(2), 200, "", 200, "k1", 0, nullptr},
    {"p12", "２つのエリアでモフタ達成率30％", "Clean rate 30% in 2 areas", K::areaRate(2), 300, "", 300, "g4", 0, nullptr},
    {"p13", "２つのエリアでモフタ達成率50％", "Clean rate 50% in 2 areas", K::areaRate(2), 500, "", 400, "w6", 0, nullptr},
    {"p14", "２つのエリアでモフタ達成率80％", "Clean rate 80% in 2 areas", K::areaRate(2), 800, "", 500, "", 0, nullptr},
    {"p15", "２つのエリアでモフタ達成率100％", "Clean rate 100% in 2 areas", K::areaRate(2), 1000, "", 500, "g6", 0, nullptr},
    {"p21", "３つのエリアでモフタ達成率20％", "Clean rate 20% in 3 areas", K::areaRate(3), 200, "", 200, "", 0, nullptr},
    {"p22", "３つのエリアでモフタ達成率30％", "Clean rate 30% in 3 areas", K::areaRate(3), 300, "", 300, "k2", 0, nullptr},
    {"p23", "３つのエリアでモフタ達成率90％", "Clean rate 90% in 3 areas", K::areaRate(3), 900, "", 500, "w7", 0, nullptr},
    {"p31", "５つのエリアでモフタ達成率20％", "Clean rate 20% in 5 areas", K::areaRate(5), 200, "", 300, "", 0, nullptr},
    {"p32", "５つのエリアでモフタ達成率40％", "Clean rate 40% in 5 areas", K::areaRate(5), 400, "", 400, "k3", 0, nullptr},
    {"p33", "５つのエリアでモフタ達成率80％", "Clean rate 80% in 5 areas", K::areaRate(5), 800, "", 500, "g8", 0, nullptr},
    {"p41", "８つのエリアでモフタ達成率20％", "Clean rate 20% in 8 areas", K::areaRate(8), 200, "", 300, "g5", 0, nullptr},
    {"p42", "８つのエリアでモフタ達成率50％", "Clean rate 50% in 8 areas", K::areaRate(8), 500, "", 500, "k4", 0, nullptr},
    {"p51", "12のエリアでモフタ達成率10％", "Clean rate 10% in 12 areas", K::areaRate(12), 100, "", 200, "k3", 0, nullptr},
    {"p52", "12のエリアでモフタ達成率30％", "Clean rate 30% in 12 areas", K::areaRate(12), 300, "", 500, "k4", 0, nullptr},
    {"p61", "15のエリアでモフタ達成率10％", "Clean rate 10% in 15 areas", K::areaRate(15), 100, "", 300, "k3", 0, nullptr},
    {"p62", "15のエリアでモフタ達成率40％", "Clean rate 40% in 15 areas", K::areaRate(15), 400, "", 600, "g9", 0, nullptr},
    {"d01", "ダメージ数、100突破！", "Over 100 damage dealt!", K::battleDamage, 100, "", 50, "", 0, nullptr},
    {"d02", "ダメージ数、250突破！", "Over 250 damage dealt!", K::battleDamage, 250, "", 100, "i4", 0, nullptr},
    {"d03", "ダメージ数、500突破！", "Over 500 damage dealt!", K::battleDamage, 500, "", 200, "i3", 0, nullptr},
    {"d04", "ダメージ数、1000突破！", "Over 1000 damage dealt!", K::battleDamage, 1000, "", 300, "", 0, nullptr},
    {"d05", "ダメージ数、3000突破！", "Over 3000 damage dealt!", K::battleDamage, 3000, "", 100, "i4", 0, nullptr},
    {"d06", "ダメージ数、6000突破！", "Over 6000 damage dealt!", K::battleDamage, 6000, "", 200, "i3", 0, nullptr},
    {"d07", "ダメージ数、9000突破！", "Over 9000 damage dealt!", K::battleDamage, 9000, "", 300, "", 0, nullptr},
    {"d08", "ダメージ数、12000突破！", "Over 12000 damage dealt!", K::battleDamage, 12000, "", 300, "k4", 0, nullptr},
    {"d09", "ダメージ数、24000突破！", "Over 24000 damage dealt!", K::battleDamage, 24000, "", 300, "k5", 0, nullptr},
    {"r01", "ざっぼBOXを3種集める", "Collect 3 Zabbo box cards", K::rareCards, 3, "", 300, "i3", 0, nullptr},
    {"r02", "ざっぼBOXを6種集める", "Collect 6 Zabbo box cards", K::rareCards, 6, "", 400, "k2", 0, nullptr},
    {"r03", "ざっぼBOXを9種集める", "Collect 9 Zabbo box cards", K::rareCards, 9, "", 500, "g7", 0, nullptr},
    {"r04", "ざっぼBOXを全種集める", "Collect every Zabbo box card", K::rareCards, 12, "", 600, "g10", 0, nullptr},
};
// clang-format on

}  // namespace

// Coins are always named, HP only when there is some: 400 and 10 give "モフタコイン+400 HP +10", while
// 50 and 0 give "モフタコイン+50". A reward item is not mentioned, since its id is not passed in.
std::string ObjectLoaderForPrizeData::makeRewardText(int rewardSyscoin, int rewardHp) {
    std::string text = "モフタコイン+" + std::to_string(rewardSyscoin);
    // Tests for non-zero, not for positive. The plus sign is fixed text, so a value of -5 would
    // read "+-5"; the table holds only 0 and 10.
    if (rewardHp != 0) text += " HP +" + std::to_string(rewardHp);
    return text;
}

// Follows the same rule as makeRewardText, so a change to one belongs in the other as well. 400
// and 10 give "Mofuta coins +400, max HP +10".
std::string ObjectLoaderForPrizeData::makeRewardTextEn(int rewardSyscoin, int rewardHp) {
    std::string text = "Mofuta coins +" + std::to_string(rewardSyscoin);
    if (rewardHp != 0) text += ", max HP +" + std::to_string(rewardHp);
    return text;
}

// The records keep the order of kRows, which makes the table the place to change the display
// order. The list is not cleared first, so a second call would add all prizes again.
void ObjectLoaderForPrizeData::loadPrizeData(MainData* data) {
    for (const Row& row : kRows) {
        auto* prize = new GamePrizeData();
        prize->serialId = row.serialId;
        prize->title = row.title;
        prize->titleEn = row.titleEn;
        prize->rewardText = makeRewardText(row.rewardSyscoin, row.rewardHp);
        prize->rewardTextEn = makeRewardTextEn(row.rewardSyscoin, row.rewardHp);
        // The test is required, as building a std::string from a null pointer is undefined
        // behaviour. Prizes without a picture leave images as the constructor made it.
        if (row.picture) {
            const std::string base = std::string("prize/prize_img_") + row.picture;
            // Position tells the two apart: index 0 is the shadow version, index 1 the plain
            // picture. For "b01" they are "prize/prize_img_police01_shadow.png" and
            // "prize/prize_img_police01.png". Both files must exist for each picture name in the
            // table.
            prize->images = {base + "_shadow.png", base + ".png"};
        }
        prize->rewardSyscoin = row.rewardSyscoin;
        prize->rewardItemId = row.rewardItemId;
        prize->rewardHp = row.rewardHp;
        prize->conditionType = row.conditionType;
        prize->conditionValue = row.conditionValue;
        prize->conditionTargetId = row.conditionTargetId;
        data->prizes.push_back(prize);
    }
}
