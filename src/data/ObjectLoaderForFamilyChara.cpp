/*
 * Turns a static table of four family members into FamilyCharaData records and appends them to
 * MainData::familyCharas. Picture names become full paths on the way, and the bonus table is split
 * into two parallel lists, ids and weights. Each record is created with new and its pointer handed
 * to the list; nothing here deletes it. The list is not cleared first, so a second call would add
 * the same four again.
 */
#include "data/ObjectLoaderForFamilyChara.h"

#include <initializer_list>
#include <string>

#include "data/MainData.h"

namespace {

constexpr int kFamilyCharaObjType = 4;

// The weights of a row share no fixed total: those of f01 add up to 60, those of f02 to 36.
struct Bonus {
    const char* itemId;
    int weight;
};

struct Row {
    const char* serialId;
    const char* name;
    const char* nameEn;
    // Picture names under "chara/", with the duration of each frame.
    std::initializer_list<const char*> frames;
    // Parallel to frames, so a row needs one number per picture; nothing checks this. In f02 the
    // first picture has 12 and the three after it 1 each.
    std::initializer_list<int> frameDurations;
    // Said in order in the bonus scene; the words before 『 name the speaker.
    std::initializer_list<const char*> comments;
    // The same lines in English, "Speaker: words".
    std::initializer_list<const char*> commentsEn;
    std::initializer_list<Bonus> bonusItems;
};

// Closes the comments of all four rows, as its English twin closes commentsEn, which keeps both
// lists equally long.
constexpr const char* kTapHint = "ざっぼ『画面をタップするとアイテムがもらえるでー』";
constexpr const char* kTapHintEn = "Zabbo: Tap the screen and you'll get an item!";

}  // namespace

void ObjectLoaderForFamilyChara::loadFamilyChara(MainData* data) {
    // clang-format off
    static const Row rows[] = {
        {"f01", "おばはん", "Auntie", {"obahan_bonus01"}, {100},
         {"おばはん『がんばってるみたいやから差し入れや。』", kTapHint},
         {"Auntie: You've been working so hard, I brought you a little something.", kTapHintEn},
         {{"i1", 20}, {"i2", 10}, {"c2", 10}, {"c3", 10}, {"c4", 10}}},
        {"f02", "次女", "Younger daughter", {"jijo_default01", "jijo_default02", "jijo_default01", "jijo_default02"},
         {12, 1, 1, 1},
         {"次女『・・・・・・』", "次女『これ、あげる。』", kTapHint},
         {"Younger daughter: ......", "Younger daughter: Here. This is for you.", kTapHintEn},
         {{"i1", 20}, {"i2", 10}, {"i3", 1}, {"i4", 5}}},
        {"f03", "長女", "Elder daughter",
         {"choujo_default01", "choujo_default02", "choujo_default01", "choujo_default02"},
         {12, 1, 1, 1},
         {"長女『お父さん、これで活動ガンバってや！』", kTapHint},
         {"Elder daughter: Here you go, Dad. Keep up the good work!", kTapHintEn},
         {{"i6", 10}, {"i1", 10}, {"i2", 5}, {"c2", 10}, {"c3", 10}}},
        {"f04", "長男", "Son",
         {"chounan_default01", "chounan_default02", "chounan_default01", "chounan_default02"},
         {12, 1, 1, 1},
         {"長男『お父さんのために持ってきたよ！』", kTapHint},
         {"Son: I brought this for you, Dad!", kTapHintEn},
         {{"i5", 10}, {"i1", 10}, {"i2", 5}, {"c2", 10}, {"c3", 10}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        auto* chara = new FamilyCharaData();
        chara->serialId = row.serialId;
        chara->name = row.name;
        chara->nameEn = row.nameEn;
        for (const char* frame : row.frames) {
            chara->images.push_back(std::string("chara/") + frame + ".png");
        }
        chara->gameObjType = kFamilyCharaObjType;
        chara->frameDurations = row.frameDurations;
        chara->comments.assign(row.comments.begin(), row.comments.end());
        chara->commentsEn.assign(row.commentsEn.begin(), row.commentsEn.end());
        for (const Bonus& bonus : row.bonusItems) {
            // Both lists grow together, so one index serves both: for f01, index 0 gives "i1" and
            // 20.
            chara->bonusItemIDs.push_back(bonus.itemId);
            chara->bonusItemWeights.push_back(bonus.weight);
        }
        data->familyCharas.push_back(chara);
    }
}
