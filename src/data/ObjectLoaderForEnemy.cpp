/*
 * Turns constant tables into the records MainData works with: an EnemyData per enemy row, with its
 * decoration parts hanging off it, and an EnemyPartyData per battle line-up. Enemies are loaded in
 * two passes. The first builds the records from the main table; the second finds them again by
 * serialId and adds the English texts, so it depends on the first having filled data->enemies.
 * Records are made with new and handed over as pointers, and none is deleted here. Links between
 * enemies, drops and parties are plain string ids, stored without being resolved.
 */
#include "data/ObjectLoaderForEnemy.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "data/MainData.h"

namespace {

// Enemy pictures are named without their folder and extension in the tables below.
std::string enemyPicture(const char* name) {
    // The std::string at the front is needed, as two char pointers can't be added. With it,
    // "police01" becomes "enemy/police01.png". The name must not be null.
    return std::string("enemy/") + name + ".png";
}

std::vector<std::string> enemyPictures(std::initializer_list<const char*> names) {
    // Order and repeats are kept, because frame durations come in a separate list and line up by
    // position. The idle list of "e03" names redies_idle02 second and fourth, and both entries
    // have their own duration in {2, 1, 2, 1}. An empty list gives an empty vector.
    std::vector<std::string> pictures;
    for (const char* name : names) pictures.push_back(enemyPicture(name));
    return pictures;
}

// Every decoration part covers the whole enemy view and shows a single picture.
struct OptionRow {
    const char* picture;
    int motionType;
    int layer;
    // Only rows with motionType 3 carry a move in the table; the others leave both distances and
    // the duration at zero. "e07" has two such parts with (-3, -3) and (3, 3), both with a
    // duration of 0.8, so they run in opposite directions.
    int moveX;
    int moveY;
    float moveDuration;
};

// Hit rectangle inside the enemy view; all but one enemy use the default.
struct CollisionRow {
    // The defaults leave equal margins at the sides: 60 on the left and 360 - (60 + 240) = 60 on
    // the right. A row that ends in {} takes all four. "e09" gives {120, 10, 220, 220}, which
    // reaches 340 across and 230 down, still inside the 360 by 360 view.
    int x = 60;
    int y = 10;
    int width = 240;
    int height = 280;
};

// Rows are filled by position, so the order of the fields is the table's format. The eleven ints
// from gameObjType to isFloating stand side by side and the compiler can't tell them apart: moving
// one shifts values silently unless every row changes too. In "e11" they read 2, 11, 20, 18, 48,
// 4, 6, 60, 50, 3, 0, which means level 11, hp 20, attackPoint 18, attackInterval 48,
// attackHitFrame 4, attackType 6, reqPoint 60, syscoin 50 and cleanPoint 3.
struct EnemyRow {
    // The English texts are matched by this id, and nextEnemyIDs and the party lists name enemies
    // with it, so two rows must not share one.
    const char* serialId;
    const char* name;
    // This is 2 in all the "e" rows and 3 in the three "a" rows, which are also the ones with
    // isFloating 1 and reqPoint 0.
    int gameObjType;
    int level;
    int hp;
    int attackPoint;
    int attackInterval;
    int attackHitFrame;
    int attackType;
    int reqPoint;
    int syscoin;
    int cleanPoint;
    int isFloating;
    const char* picture;
    // An initializer_list only points at its array. Here the arrays belong to the constant table
    // and live as long as it does; a row built inside a function and returned would point at
    // arrays that are gone.
    std::initializer_list<const char*> idleImages;
    std::initializer_list<int> idleFrameDurations;
    std::initializer_list<const char*> attackImages;
    // Zero is a normal value: "e04" gives its first attack picture 4 and the four after it 0 each.
    std::initializer_list<int> attackFrameDurations;
    // Empty for the akudamakin family, who are never reformed.
    const char* justicePicture;
    const char* justiceShadowPicture;
    const char* justiceName;
    const char* attackText;
    const char* description;
    std::initializer_list<OptionRow> options;
    // One enemy can lead to several: "e03" names "e04" and "a02", and "e08" names "e09" and "a03".
    // No row names "a01"; following the ids from there reaches every other enemy in the table. The
    // lists of "a02" and "a03" are empty, so those two lead nowhere.
    std::initializer_list<const char*> nextEnemyIDs;
    // Weights out of 100; the empty id is the chance of no drop.
    std::initializer_list<const char*> dropItemIDs;
    // Weights and ids pair up by position, so both lists need the same length. In "e05" the ids
    // i3, i1, i5 and the empty one take 2, 20, 5 and 73, which add up to 100. A new drop therefore
    // has to take its share from another entry.
    std::initializer_list<int> dropItemWeights;
    CollisionRow collision;
};

// Table order is the order in which the field offers enemies. Defeating "e12" makes "e13"
// available, which no record has: it is stored and never matches.
// clang-format off
const EnemyRow kEnemyRows[] = {
    {"e01", "悪おまわり", 2, 1, 20, 15, 64, 2, 1, 20, 50, 3, 0,
     "police01", {"police_idle01"}, {100},
     {"police01", "police_attack01", "police_attack02", "police_attack03"}, {2, 2, 1, 1},
     "police01_justice", "police01_justice_shadow", "さわやか警官",
     "悪おまわりの『警棒攻撃』！",
     "”あくだまきん”の呪縛から解き放たれ、正気を取り戻したお巡りさん。",
     {{"police_option01", 3, 2, 0, -10, 2.0f}, {"police_option02", 2, 2, 0, 0, 0.0f}},
     {"e02"}, {"i3", "i1", ""}, {2, 20, 78}, {}},
    {"e02", "不良中学生", 2, 2, 20, 15, 48, 2, 1, 20, 50, 3, 0,
     "furyo_chugakusei_idle01", {"furyo_chugakusei_idle01", "furyo_chugakusei_idle02"},
     {3, 3, 3},
     {"furyo_chugakusei_idle01", "furyo_chugakusei_idle02", "furyo_chugakusei_attack01"},
     {2, 2, 5},
     "furyo_chugakusei01_justice", "furyo_chugakusei01_justice_shadow", "まじめ学生",
     "不良中学生の『ヤンキーキック』！",
     "学生の真の目的に気づき、正しき学問の道を志した姿。",
     {},
     {"e03"}, {"i3", "i1", ""}, {2, 20, 78}, {}},
    {"e03", "レディース", 2, 3, 24, 15, 32, 2, 5, 20, 50, 3, 0,
     "redies01", {"redies_idle01", "redies_idle02", "redies_idle03", "redies_idle02"},
     {2, 1, 2, 1},
     {"redies01", "redies_attack01", "redies_attack02"}, {4, 4, 2},
     "redies01_justice", "redies01_justice_shadow", "ベリーダンサー",
     "レディースの『木刀攻撃』！",
     "レディースを解散し、ダンサーとして第２の人生を歩み始めた。",
     {{"redies_option01", 2, 2, 0, 0, 0.0f}},
     {"e04", "a02"}, {"i3", "i2", ""}, {2, 20, 78}, {}},
    {"e04", "ナマイキ貴族", 2, 4, 20, 15, 48, 4, 1, 30, 50, 3, 0,
     "namaiki_kizoku01",
     {"namaiki_kizoku_idle01", "namaiki_kizoku_idle02", "namaiki_kizoku_idle03"}, {3, 3, 3},
     {"namaiki_kizoku01", "namaiki_kizoku01_attack01", "namaiki_kizoku01_attack02",
      "namaiki_kizoku01_attack01", "namaiki_kizoku01_attack02"}, {4, 0, 0, 0, 0},
     "namaiki_kizoku01_justice", "namaiki_kizoku01_justice_shadow", "文無し紳士",
     "ナマイキ貴族の『キラキラアタック』！",
     "もともとは傲慢な貴族だったが、改心後、自分の資産を投げ売り、一文無しになった。",
     {{"namaiki_kizoku_option_img02", 1, 1, 0, 0, 0.0f},
     {"namaiki_kizoku_option_img01", 2, 2, 0, 0, 0.0f}},
     {"e05"}, {"i3", "i4", ""}, {2, 20, 78}, {}},
    {"e05", "ツッパリ高校生", 2, 5, 20, 15, 60, 2, 1, 40, 50, 3, 0,
     "furyo_koukousei01",
     {"furyo_koukousei_idle01", "furyo_koukousei_idle02", "furyo_koukousei_idle03",
      "furyo_koukousei_idle02"}, {2, 2, 2, 2},
     {"furyo_koukousei_attack01", "furyo_koukousei_attack02", "furyo_koukousei_attack03",
      "furyo_koukousei_attack04"}, {2, 2, 2, 2},
     "furyo_koukousei01_justice", "furyo_koukousei01_justice_shadow", "青春のバスケ部員",
     "ツッパリの『モップ攻撃』！",
     "自慢のつっぱりヘアーにサヨナラし、青春を取り戻したバスケ部員。シャンプーが楽になったとは彼の談。",
     {{"furyo_koukousei_option01", 2, 2, 0, 0, 0.0f}},
     {"e06"}, {"i3", "i1", "i5", ""}, {2, 20, 5, 73}, {}},
    {"e06", "チンピラ", 2, 6, 20, 15, 40, 2, 5, 50, 50, 3, 0,
     "smart_chinpira01",
     {"smart_chinpira_idle01", "smart_chinpira_idle02", "smart_chinpira_idle03",
      "smart_chinpira_idle02"}, {3, 3, 3, 3},
     {"smart_chinpira01", "smart_chinpira_attack01", "smart_chinpira_attack02"}, {4, 4, 2},
     "smart_chinpira01_justice", "smart_chinpira01_justice_shadow", "売れっ子ホスト",
     "チンピラの『切りつけ攻撃』！",
     "ざっぼとの激闘の末、チンピラをやめて夜の町でまっとうに生きることに決めた",
     {{"smart_chinpira_option01", 2, 2, 0, 0, 0.0f}},
     {"e07"}, {"i3", "i2", ""}, {2, 20, 78}, {}},
    {"e07", "中毒ナース", 2, 7, 20, 15, 48, 4, 1, 50, 50, 3, 0,
     "dark_nurse01",
     {"dark_nurse_idle01", "dark_nurse_idle02", "dark_nurse_idle03", "dark_nurse_idle02"},
     {3, 3, 3, 3},
     {"dark_nurse01", "dark_nurse01_attack01", "dark_nurse01_attack02",
      "dark_nurse01_attack01", "dark_nurse01_attack02"}, {4, 0, 0, 0, 0},
     "dark_nurse_justice01", "dark_nurse_justice01_shadow", "清らかナース",
     "中毒ナースの『ギャラクティカニードル』！",
     "ざっぼの教育的指導により、正しい注射器の使い方を思い出した。",
     {{"dark_nurse_option_bg01", 0, 2, 0, 0, 0.0f},
     {"dark_nurse_option01", 3, 1, -3, -3, 0.8f}, {"dark_nurse_option02", 3, 1, 3, 3, 0.8f}},
     {"e08"}, {"i3", "i1", "i6", ""}, {2, 20, 5, 73}, {}},
    {"e08", "殺意の波動犬", 2, 8, 20, 15, 32, 2, 1, 50, 50, 3, 0,
     "wild_dog01",
     {"wild_dog_idle01", "wild_dog_idle02", "wild_dog_idle03", "wild_dog_idle04"},
     {2, 2, 2, 2},
     {"wild_dog_default01", "wild_dog_attack01", "wild_dog_attack02"}, {3, 2, 2},
     "wild_dog01_justice", "wild_dog01_justice_shadow", "幸せな犬",
     "殺意の波動犬の『かみつき』！",
     "元々は野犬だったが、ざっぼによる里親募集で飼い主が見つかった。毎日おいしいエサにありつけている。",
     {{"wild_dog_face01", 2, 1, 0, 0, 0.0f}},
     {"e09", "a03"}, {"i3", "i1", ""}, {2, 20, 78}, {}},
    {"e09", "カエル少女", 2, 9, 20, 15, 36, 1, 1, 50, 50, 3, 0,
     "flog_girl01", {"flog_girl_idle01", "flog_girl_idle02"}, {10, 1},
     {"flog_girl_attack01", "flog_girl_attack02", "flog_girl_attack03"}, {3, 2, 2},
     "flog_girl01_justice", "flog_girl01_justice_shadow", "舞台子役",
     "カエル少女の『ベロショット』！",
     "あくだまきんの呪いから解放され、元の天才子役に戻った。カエル少女も演技だったのかは謎だ。",
     {},
     {"e10"}, {"i3", "i1", ""}, {2, 20, 78}, {120, 10, 220, 220}},
    {"e10", "ワイル少佐", 2, 10, 20, 15, 32, 2, 1, 50, 50, 3, 0,
     "army_wile01", {"army_wile_idle01", "army_wile_idle02"}, {2, 2},
     {"army_wile_attack01", "army_wile_attack02", "army_wile_attack03", "army_wile_attack04"},
     {3, 1, 1, 1},
     "army_wile01_justice", "army_wile01_justice", "ワイル三等兵",
     "ワイル少佐の『エアスラッシュ』！",
     "自分の行いを悔い改め、下級兵からやり直すことに決めた。",
     {},
     {"e11"}, {"i3", "i2", ""}, {2, 20, 78}, {}},
    {"e11", "いじわる魔女", 2, 11, 20, 18, 48, 4, 6, 60, 50, 3, 0,
     "witch01", {"witch_idle01", "witch_idle02", "witch_idle03", "witch_idle02"}, {2, 2, 2, 2},
     {"witch_idle01", "witch_attack01", "witch_attack02", "witch_attack01", "witch_attack02"},
     {2, 0, 0, 0, 0},
     "witch01_justice", "witch01_justice_shadow", "ジャムおばさん",
     "いじわる魔女の『攻撃魔法』！",
     "元々はおいしいジャム作りで人々を喜ばせる、人の良いおばさん。魔法はむやみに使わない。",
     {},
     {"e12"}, {"i3", "i2", ""}, {2, 20, 78}, {}},
    {"e12", "悪の科学者", 2, 12, 25, 20, 48, 4, 1, 70, 50, 3, 0,
     "mad_sientist01",
     {"mad_sientist_idle01", "mad_sientist_idle02", "mad_sientist_idle03",
      "mad_sientist_idle02"}, {8, 1, 2, 1},
     {"mad_sientist_attack01", "mad_sientist_attack02", "mad_sientist_attack03",
      "mad_sientist_attack04", "mad_sientist_attack05", "mad_sientist_attack06"},
     {2, 0, 0, 0, 0, 2},
     "mad_sientist01_justice", "mad_sientist01_justice_shadow", "天才物理学者",
     "悪の科学者の『プラズマ砲』！",
     "改心後、その天才的な頭脳でいくつもの事件を解決していく。",
     {{"mad_sientist_option01", 2, 2, 0, 0, 0.0f},
     {"mad_sientist_option02", 3, 1, 0, 10, 0.8f}},
     {"e13"}, {"i3", "i2", "i4", ""}, {2, 20, 20, 58}, {}},
    {"a01", "あくだまきん", 3, 1, 10, 10, 64, 4, 6, 0, 10, 2, 1,
     "akudamakin01",
     {"akudamakin01", "akudamakin02", "akudamakin03", "akudamakin04", "akudamakin03",
      "akudamakin02"}, {1, 1, 1, 1, 1, 1},
     {"akudamakin01", "akudamakin_attack01", "akudamakin_attack02", "akudamakin_attack01",
      "akudamakin_attack02"}, {2, 0, 0, 0, 0},
     "", "", "",
     "あくだまきんの攻撃！",
     "",
     {},
     {"e01"}, {}, {}, {}},
    {"a02", "あくだま伯爵", 3, 1, 180, 30, 64, 4, 6, 0, 30, 2, 1,
     "akudama_load01",
     {"akudama_load01", "akudama_load02", "akudama_load03", "akudama_load04", "akudama_load03",
      "akudama_load02"}, {1, 1, 1, 1, 1, 1},
     {"akudama_load01", "akudama_load_attack01", "akudama_load_attack02",
      "akudama_load_attack01", "akudama_load_attack02"}, {2, 0, 0, 0, 0},
     "", "", "",
     "あくだま伯爵の攻撃！",
     "",
     {},
     {}, {}, {}, {}},
    {"a03", "あくだまキング", 3, 1, 1500, 120, 64, 4, 6, 0, 120, 2, 1,
     "akudama_king01",
     {"akudama_king01", "akudama_king02", "akudama_king03", "akudama_king04", "akudama_king03",
      "akudama_king02"}, {1, 1, 1, 1, 1, 1},
     {"akudama_king01", "akudama_king_attack01", "akudama_king_attack02",
      "akudama_king_attack01", "akudama_king_attack02"}, {2, 0, 0, 0, 0},
     "", "", "",
     "あくだまキングの攻撃！",
     "",
     {},
     {}, {}, {}, {}},
};
// clang-format on

struct EnemyEnglishRow {
    // The id decides which enemy a row belongs to; its position in the table has no effect on the
    // result.
    const char* serialId;
    const char* name;
    const char* justiceName;
    const char* attackText;
    const char* description;
};

// The enemies' texts in English, in the table's order.
// clang-format off
const EnemyEnglishRow kEnemyEnglishRows[] = {
    {"e01", "Bad Cop", "Cheerful Officer", "Bad Cop's Baton Strike!",
     "Freed from the akudamakin's spell, he is a sensible police officer once more."},
    {"e02", "Junior High Delinquent", "Model Student", "The delinquent's Yankee Kick!",
     "He saw what school is really for and set out on the path of learning."},
    {"e03", "Biker Girl", "Belly Dancer", "Biker Girl's Wooden Sword!",
     "She broke up her biker gang and began a second life as a dancer."},
    {"e04", "Cheeky Noble", "Penniless Gentleman", "Cheeky Noble's Sparkle Attack!",
     "Once a haughty noble, he gave his whole fortune away after reforming and hasn't a penny left."},
    {"e05", "High School Tough", "Basketball Kid", "The tough's Mop Attack!",
     "He said goodbye to his proud pompadour and got his youth back on the basketball team. Shampooing is easier now, he says."},
    {"e06", "Street Punk", "Star Host", "Street Punk's Slash!",
     "After a fierce fight with Zabbo he quit the gang and chose an honest life in the night-time town."},
    {"e07", "Crazed Nurse", "Kind Nurse", "Crazed Nurse's Galactica Needle!",
     "Zabbo's firm guidance reminded her how a syringe is really meant to be used."},
    {"e08", "Killer-Wave Dog", "Happy Dog", "Killer-Wave Dog's Bite!",
     "Once a stray, he found an owner through Zabbo's search for a home, and now gets a tasty dinner every day."},
    {"e09", "Frog Girl", "Child Actress", "Frog Girl's Tongue Shot!",
     "Freed from the akudamakin's curse, she is a gifted child actress again. Whether the frog girl was an act too, nobody knows."},
    {"e10", "Major Wile", "Private Wile", "Major Wile's Air Slash!",
     "Sorry for what he did, he decided to start again from the lowest rank."},
    {"e11", "Wicked Witch", "Auntie Jam", "Wicked Witch's Attack Spell!",
     "Really a kind lady whose delicious jam makes everyone happy. She never uses magic without good reason."},
    {"e12", "Evil Scientist", "Genius Physicist", "Evil Scientist's Plasma Cannon!",
     "After reforming, he puts his brilliant mind to solving one mystery after another."},
    {"a01", "Akudamakin", "", "The akudamakin attacks!", ""},
    {"a02", "Count Akudama", "", "Count Akudama attacks!", ""},
    {"a03", "King Akudama", "", "King Akudama attacks!", ""},
};
// clang-format on
static_assert(std::size(kEnemyEnglishRows) == std::size(kEnemyRows),
              "every enemy has its English texts");

// makeEnemy calls this once for each OptionRow and every call makes a new object, so no two
// enemies share a part. The caller gets a raw pointer and has to store it.
EnemyOptionData* makeOption(const OptionRow& row) {
    auto* option = new EnemyOptionData();
    option->motionType = row.motionType;
    option->layer = row.layer;
    option->moveX = row.moveX;
    option->moveY = row.moveY;
    option->moveDuration = row.moveDuration;
    option->images = {enemyPicture(row.picture)};
    // Must stay equal to viewWidth and viewHeight in makeEnemy for a part to cover the whole view,
    // so change them together.
    option->width = 360;
    option->height = 360;
    return option;
}

// Copies the row field by field into a new object. Picture names go through enemyPicture on the
// way, and what is alike for every enemy, such as the view size, baseY and the icon, is set here
// and has no column. A new column has no effect until a line here copies it. The English fields
// are left as constructed for loadEnemies to fill.
EnemyData* makeEnemy(const EnemyRow& row) {
    auto* enemy = new EnemyData();
    enemy->serialId = row.serialId;
    enemy->name = row.name;
    enemy->images = {enemyPicture(row.picture)};
    enemy->gameObjType = row.gameObjType;
    enemy->hp = row.hp;
    enemy->attackPoint = row.attackPoint;
    enemy->level = row.level;
    enemy->attackInterval = row.attackInterval;
    enemy->attackHitFrame = row.attackHitFrame;
    enemy->attackType = row.attackType;
    enemy->idleImages = enemyPictures(row.idleImages);
    enemy->idleFrameDurations = row.idleFrameDurations;
    enemy->attackImages = enemyPictures(row.attackImages);
    enemy->attackFrameDurations = row.attackFrameDurations;
    enemy->description = row.description;
    enemy->attackText = row.attackText;
    enemy->iconImages = {"system/field_human_icon01.png"};
    enemy->iconFrameDurations = {100};
    // Looks at the first character only, so the pointer must not be null; a row without the
    // picture uses "". Without this test such a row would get the path "enemy/.png". With it,
    // justiceImages stays as the constructor left it.
    if (*row.justicePicture) enemy->justiceImages = {enemyPicture(row.justicePicture)};
    enemy->justiceName = row.justiceName;
    // Parts keep the order of the row. For "e07" that is first the still part with layer 2, then
    // the two moving ones with layer 1.
    for (const OptionRow& option : row.options) enemy->options.push_back(makeOption(option));
    // The ids come as const char*, so assign makes each element from its pointer. The int lists
    // need no such conversion and are assigned directly.
    enemy->nextEnemyIDs.assign(row.nextEnemyIDs.begin(), row.nextEnemyIDs.end());
    // Tested separately from the picture above, so a row may have either one without the other.
    if (*row.justiceShadowPicture)
        enemy->justiceShadowImage = enemyPicture(row.justiceShadowPicture);
    enemy->viewWidth = 360;
    enemy->viewHeight = 360;
    enemy->baseY = 450;
    enemy->isFloating = row.isFloating;
    enemy->reqPoint = row.reqPoint;
    enemy->syscoin = row.syscoin;
    enemy->cleanPoint = row.cleanPoint;
    // The empty id is copied like the rest. Filtering it out would leave two ids for the three
    // weights of "e01" and break the pairing by position.
    enemy->dropItemIDs.assign(row.dropItemIDs.begin(), row.dropItemIDs.end());
    enemy->dropItemWeights = row.dropItemWeights;
    enemy->collisionX = row.collision.x;
    enemy->collisionY = row.collision.y;
    enemy->collisionWidth = row.collision.width;
    enemy->collisionHeight = row.collision.height;
    return enemy;
}

}  // namespace

// data must not be null. Each call appends, so a second call on the same MainData would add a
// second record for every serialId.
void ObjectLoaderForEnemy::loadEnemies(MainData* data) {
    for (const EnemyRow& row : kEnemyRows) data->enemies.push_back(makeEnemy(row));
    // Texts are joined by id and not by index, so records that were in data->enemies before the
    // call do not throw the pairing off.
    for (const EnemyEnglishRow& english : kEnemyEnglishRows) {
        EnemyData* enemy = data->getEnemyDataBySerialId(english.serialId);
        // An id without a record is passed over and the remaining rows are still handled. The
        // static_assert compares only the number of rows, so the ids in both tables have to be
        // kept equal by hand.
        if (enemy == nullptr) continue;
        enemy->nameEn = english.name;
        enemy->justiceNameEn = english.justiceName;
        enemy->attackTextEn = english.attackText;
        enemy->descriptionEn = english.description;
    }
}

// Stores enemy ids as text and looks no record up, so it does not matter whether loadEnemies has
// run before. It appends too, so one call per MainData is enough.
void ObjectLoaderForEnemy::loadEnemyParty(MainData* data) {
    struct Row {
        // "p04" differs from the id of its leader "e04", while the three akudamakin parties reuse
        // the enemy's id. The two do not clash, as parties and enemies go into separate lists.
        const char* partyId;
        // Equals the first entry of memberIDs in every row; change both together.
        const char* leaderId;
        // An id may be repeated to field several of the same enemy: "p06" has "e06" and four times
        // "e02", which makes five members.
        std::initializer_list<const char*> memberIDs;
        // Pairs with memberIDs by position, so both need the same length. A full turn is about
        // 6.283, so 6.0 lies just behind zero, at about -0.283. In "p04" the leader at 0.1 thus
        // has one helper 0.3 ahead, at 0.4, and the other about 0.38 behind, at 6.0: a tight
        // group. "p06" spreads its five members round the ring instead.
        std::initializer_list<float> memberAngles;
    };
    // The first member is the party's own enemy; angles are ring positions in radians.
    // clang-format off
    static const Row rows[] = {
        {"p01", "e01", {"e01"}, {6.2f}},
        {"p02", "e02", {"e02"}, {6.2f}},
        {"p03", "e03", {"e03"}, {0.1f}},
        {"p04", "e04", {"e04", "e02", "e02"}, {0.1f, 0.4f, 6.0f}},
        {"p05", "e05", {"e05", "e02", "e02"}, {0.1f, 1.0f, 5.0f}},
        {"p06", "e06", {"e06", "e02", "e02", "e02", "e02"}, {0.1f, 1.5f, 2.5f, 4.5f, 5.5f}},
        {"p07", "e07", {"e07", "e05", "e05"}, {0.1f, 0.4f, 6.0f}},
        {"p08", "e08", {"e08"}, {0.1f}},
        {"p09", "e09", {"e09", "e06", "e06"}, {0.1f, 0.4f, 6.0f}},
        {"p10", "e10", {"e10", "e08", "e08"}, {0.1f, 0.4f, 6.0f}},
        {"p11", "e11", {"e11", "e09", "e09", "e09", "e09"}, {0.1f, 1.5f, 2.5f, 3.5f, 5.0f}},
        {"p12", "e12", {"e12", "e10", "e10"}, {0.1f, 2.0f, 5.5f}},
        {"a01", "a01", {"a01"}, {6.1f}},
        {"a02", "a02", {"a02"}, {6.1f}},
        {"a03", "a03", {"a03"}, {6.1f}},
    };
    // clang-format on
    for (const Row& row : rows) {
        auto* party = new EnemyPartyData();
        party->partyId = row.partyId;
        party->memberIDs.assign(row.memberIDs.begin(), row.memberIDs.end());
        party->memberAngles = row.memberAngles;
        party->leaderId = row.leaderId;
        data->enemyParties.push_back(party);
    }
}
