/*
 * Creates the item records and the shop entries that refer to them. loadItems works in two passes:
 * the first builds one ItemData for each row of the main table, the second finds each item again
 * by its id and adds the English texts. It then sets the id lists for use on the field and in
 * battle. loadShopItems looks up the finished items by id and attaches them to priced entries. The
 * records are made with new and handed over as pointers to MainData, and nothing here deletes
 * them.
 */
#include "data/ObjectLoaderForItem.h"

#include <initializer_list>
#include <iterator>

#include "data/MainData.h"

// The item list is appended to, while the two usage lists at the end are assigned. A second call
// would therefore duplicate the items but leave the usage lists as they were.
void ObjectLoaderForItem::loadItems(MainData* data) {
    struct Row {
        // Key for the lookups in the English pass and in loadShopItems, and the id used by
        // releaseItemIDs, the usage lists, the prize rewards and the family bonuses. Renaming one
        // means changing it in all those tables.
        const char* serialId;
        const char* name;
        // Items of one kind share a number: 1 for yakitori and beer, 2 for the geta, 3 for the
        // belly bands, 4 for coins and 10 for fragments. The items "i3" to "i6" have a number
        // each: 11, 9, 8 and 7.
        int itemType;
        // The meaning depends on itemType. For coins it is the number in the name, so "c3"
        // (コイン×20) has 20. Fragments have 0, since their use lies in releaseItemIDs. Within the
        // geta it climbs from 2 to 80, and within the belly bands from 3 to 30, where "g8" and
        // "g9" share 28.
        int effectValue;
        // Fragments have 20, the number their description asks the player to collect, so the two
        // must change together. Geta and belly bands range from 3 to 10. Coin bundles have 0.
        int maxCount;
        // Filled for "i1" to "i6" and empty for the rest. An empty label is a valid value here,
        // not a gap in the table.
        const char* effectLabel;
        const char* imageName;
        // Order counts for the geta: the start picture comes first, the finish picture second. The
        // two cheers "i5" and "i6" name the same picture twice, and the remaining items have an
        // empty list.
        std::initializer_list<const char*> effectImages;
        // Names weapons by id: "k1" releases "w8", and so on up to "k5" with "w12". The weapons
        // stand further down the table, which does no harm because the ids are stored as they are
        // and not looked up while loading.
        std::initializer_list<const char*> releaseItemIDs;
        const char* description;
    };
    // Fragments release their weapon when the twentieth piece is collected; coin bundles are
    // only ever turned into coins by the bonus slot.
    // clang-format off
    static const Row rows[] = {
        {"i1", "やきとり", 1, 25, 9, "回復", "item/item_yakitori01.png", {}, {},
         "使うと体力を少しだけ回復できる／バトル中も使用可能。"},
        {"i2", "生ビール", 1, 50, 5, "回復", "item/item_beer01.png", {}, {},
         "使うと体力を半分回復する／バトル中も使用可能。"},
        {"i3", "金のえだ豆", 11, 3, 9, "HPアップ", "item/item_gold_beans01.png", {}, {},
         "使うとHPの最大値が少しアップする。フィールドで使用可能。"},
        {"i4", "うちでの小づち", 9, 5, 9, "アイコン出現", "item/item_uchidenokozuchi01.png", {}, {},
         "フィールドで使うと、アイテムを出現させる不思議な小づち。"},
        {"i5", "息子のエール", 8, 80, 9, "一時乱射", "item/item_chounan01.png", {"item/chounan_yell01.png", "item/chounan_yell01.png"}, {},
         "息子が応援！使うと一定時間ゲタを乱射可能。ただしその間のゲタのダメージは２分の１に。バトル中１回のみ使用可能。"},
        {"i6", "長女のエール", 7, 100, 9, "一時無敵", "item/item_choujo01.png", {"item/choujo_yell.png", "item/choujo_yell.png"}, {},
         "長女が応援！使うと一定時間無敵になる。バトル中１回のみ使用可能。"},
        {"k1", "タマハガネ", 10, 0, 20, "", "item/kakera_tamahagane01.png", {}, {"w8"},
         "武器の原料となるカケラ。20個集めると強力な武器に変化。"},
        {"k2", "超合金のカケラ", 10, 0, 20, "", "item/kakera_chougoukin01.png", {}, {"w9"},
         "武器の原料となるカケラ。20個集めると強力な武器に変化。"},
        {"k3", "緋色のカケラ", 10, 0, 20, "", "item/kakera_red01.png", {}, {"w10"},
         "武器の原料となるカケラ。20個集めると強力な武器に変化。"},
        {"k4", "水晶石", 10, 0, 20, "", "item/kakera_crystal01.png", {}, {"w11"},
         "武器の原料となるカケラ。20個集めると強力な武器に変化。"},
        {"k5", "謎のカケラ", 10, 0, 20, "", "item/kakera_oriharukon01.png", {}, {"w12"},
         "武器の原料となるカケラ。20個集めると強力な武器に変化。"},
        {"w1", "いつものゲタ", 2, 2, 3, "", "item/item_geta01_show.png",
         {"item/attack_geta01_start.png", "item/attack_geta01_finish.png"}, {},
         "バトル中にざっぼが投げる。初期装備品。買うごとにレベルアップする。"},
        {"w2", "ヒノキのゲタ", 2, 6, 3, "", "item/item_geta02_show.png",
         {"item/attack_geta02_start.png", "item/attack_geta02_finish.png"}, {},
         "バトル中にざっぼが投げる武器。いつものゲタよりちょっとカタい。買うごとにレベルアップする。"},
        {"w3", "ケヤキのゲタ", 2, 7, 5, "", "item/item_geta03_show.png",
         {"item/attack_geta03_start.png", "item/attack_geta03_finish.png"}, {},
         "バトル中にざっぼが投げる武器。かたい木でできている。買うごとにレベルアップする。"},
        {"w4", "なまり製のゲタ", 2, 10, 5, "", "item/item_geta04_show.png",
         {"item/attack_geta04_start.png", "item/attack_geta04_finish.png"}, {},
         "やわめの金属せい。重たいのでこれを履いて歩くのは大変。"},
        {"w5", "鉄のゲタ", 2, 16, 6, "", "item/item_geta05_show.png",
         {"item/attack_geta05_start.png", "item/attack_geta05_finish.png"}, {},
         "当たるとかなり痛い。人に向けて投げたら危険だ。"},
        {"w6", "銅のゲタ", 2, 24, 6, "", "item/item_geta06_show.png",
         {"item/attack_geta06_start.png", "item/attack_geta06_finish.png"}, {},
         "銅素材をぜいたくに使った一品。それなりの攻撃力を誇る。"},
        {"w7", "チタンクロッグ", 2, 30, 8, "", "item/item_geta07_show.png",
         {"item/attack_geta07_start.png", "item/attack_geta07_finish.png"}, {},
         "意外と軽いので歩くのにも最適な金属せい。見た目もシックなので使いやすいぞ。"},
        {"w8", "白ハガネのゲタ", 2, 40, 8, "", "item/item_geta08_show.png",
         {"item/attack_geta08_start.png", "item/attack_geta08_finish.png"}, {},
         "神秘的な輝きを放つ、レベルの高い人間が履きそうなゲタ。"},
        {"w9", "超合金のゲタ", 2, 54, 8, "", "item/item_geta09_show.png",
         {"item/attack_geta09_start.png", "item/attack_geta09_finish.png"}, {},
         "かなりの強度を誇るが、むちゃくちゃ重たいのがたまに傷。"},
        {"w10", "火炎色のゲタ", 2, 60, 9, "", "item/item_geta10_show.png",
         {"item/attack_geta10_start.png", "item/attack_geta10_finish.png"}, {},
         "謎めいた破壊力を持つ、特殊なゲタ。目立ちたがりの人にもおすすめの色。"},
        {"w11", "クリスタルクロッグ", 2, 75, 9, "", "item/item_geta11_show.png",
         {"item/attack_geta11_start.png", "item/attack_geta11_finish.png"}, {},
         "美しいビジュアルで女性をも魅了するであろう、次世代のゲタ。夏場に似合いそうだ。"},
        {"w12", "オリハルコンのゲタ", 2, 80, 10, "", "item/item_geta12_show.png",
         {"item/attack_geta12_start.png", "item/attack_geta12_finish.png"}, {},
         "現代の化学では解明できない人知を超えた物質で作成されたゲタ。どーやって作ったのかは謎。"},
        {"g1", "やわいハラマキ", 3, 3, 3, "", "item/item_haramaki01_show.png", {}, {},
         "ざっぼが標準装備するふつうのハラマキ。買うごとにレベルアップする。"},
        {"g2", "かためのハラマキ", 3, 8, 3, "", "item/item_haramaki02_show.png", {}, {},
         "気持ちかための防御力を誇るハラマキ。買うごとにレベルアップする。"},
        {"g3", "雑誌入りハラマキ", 3, 10, 5, "", "item/item_haramaki03_show.png", {}, {},
         "中に仕込まれた雑誌が敵の攻撃をしっかりキャッチ。買うごとにレベルアップする。"},
        {"g4", "ダブルハラマキ", 3, 16, 5, "", "item/item_haramaki04_show.png", {}, {},
         "２重に重なるハラマキで耐寒性と防御力をアップ！"},
        {"g5", "高級ハラマキ", 3, 20, 5, "", "item/item_haramaki05_show.png", {}, {},
         "ハリウッドスターなどのセレブが愛用する機能性に優れたハラマキ。"},
        {"g6", "軍事用ハラマキ", 3, 21, 7, "", "item/item_haramaki06_show.png", {}, {},
         "軍隊の演習に利用される、特殊加工が施されたハラマキ。"},
        {"g7", "極みのハラマキ", 3, 25, 7, "", "item/item_haramaki07_show.png", {}, {},
         "着ごこちと耐久性の両方を高く追求した極上のハラマキ。"},
        {"g8", "職人一魂のハラマキ", 3, 28, 8, "", "item/item_haramaki08_show.png", {}, {},
         "この世に二つとない究極のハラマキを作りたいという職人の想いがつまったハラマキ。"},
        {"g9", "竜のハラマキ", 3, 28, 9, "", "item/item_haramaki09_show.png", {}, {},
         "その昔、竜から授かったとされる伝説のハラマキ。"},
        {"g10", "勇者のハラマキ", 3, 30, 10, "", "item/item_haramaki10_show.png", {}, {},
         "魔王の攻撃すらはね返すとされる最強のハラマキ。"},
        {"c1", "コイン×1", 4, 1, 0, "", "item/item_coin01.png", {}, {},
         "モフタコインゲット！"},
        {"c2", "コイン×5", 4, 5, 0, "", "item/item_coin05.png", {}, {},
         "モフタコインゲット！"},
        {"c3", "コイン×20", 4, 20, 0, "", "item/item_coin20.png", {}, {},
         "モフタコインゲット！"},
        {"c4", "コイン×100", 4, 100, 0, "", "item/item_coin100.png", {}, {},
         "モフタコインゲット！"},
    };
    // clang-format on
    struct EnglishRow {
        // Ties the English texts to an item of the main table. The size check below compares only
        // the number of rows, so a mistyped id would still compile, and its texts would then be
        // skipped at run time.
        const char* serialId;
        const char* name;
        const char* effectLabel;
        const char* description;
    };
    // The same items in English, in the table's order.
    // clang-format off
    static const EnglishRow englishRows[] = {
        {"i1", "Yakitori", "Heal", "Restores a little strength. Works in battle too."},
        {"i2", "Draught beer", "Heal", "Restores half your strength. Works in battle too."},
        {"i3", "Golden edamame", "Max HP up", "Raises your maximum HP a little. Use it on the field."},
        {"i4", "Lucky mallet", "More litter", "A wonderful little mallet: swing it on the field and things turn up."},
        {"i5", "Son's cheer", "Rapid fire", "Your son cheers you on! Throw geta rapid-fire for a while, at half damage each. Once per battle."},
        {"i6", "Daughter's cheer", "Invincible", "Your elder daughter cheers you on! Nothing can hurt you for a while. Once per battle."},
        {"k1", "Tamahagane", "", "A fragment for making weapons. Collect 20 and they become a powerful weapon."},
        {"k2", "Super-alloy fragment", "", "A fragment for making weapons. Collect 20 and they become a powerful weapon."},
        {"k3", "Scarlet fragment", "", "A fragment for making weapons. Collect 20 and they become a powerful weapon."},
        {"k4", "Crystal stone", "", "A fragment for making weapons. Collect 20 and they become a powerful weapon."},
        {"k5", "Mystery fragment", "", "A fragment for making weapons. Collect 20 and they become a powerful weapon."},
        {"w1", "Trusty geta", "", "Zabbo throws these in battle. His starting pair. Every purchase levels them up."},
        {"w2", "Cypress geta", "", "Geta for throwing in battle, a little harder than the trusty pair. Every purchase levels them up."},
        {"w3", "Zelkova geta", "", "Geta for throwing in battle, made of hard wood. Every purchase levels them up."},
        {"w4", "Lead geta", "", "Made of a softish metal. So heavy that walking in them is hard work."},
        {"w5", "Iron geta", "", "They really hurt when they land. Never throw them at people!"},
        {"w6", "Copper geta", "", "Made with lashings of copper. They pack a decent punch."},
        {"w7", "Titanium clogs", "", "Metal, yet surprisingly light: great for walking. Smart-looking and easy to use."},
        {"w8", "White-steel geta", "", "Geta with a mysterious shine, the kind a high-level hero would wear."},
        {"w9", "Super-alloy geta", "", "Tremendously tough. Their one flaw: they are tremendously heavy."},
        {"w10", "Flame-red geta", "", "Special geta with a strange destructive power. A fine colour for show-offs, too."},
        {"w11", "Crystal clogs", "", "Next-generation geta so beautiful they charm everyone. Just right for summer."},
        {"w12", "Orichalcum geta", "", "Made of a substance beyond modern science. How anyone made them is a mystery."},
        {"g1", "Soft haramaki", "", "The plain belly band Zabbo always wears. Every purchase levels it up."},
        {"g2", "Firm haramaki", "", "A belly band that guards a little more firmly. Every purchase levels it up."},
        {"g3", "Magazine haramaki", "", "A magazine tucked inside catches the enemy's blows. Every purchase levels it up."},
        {"g4", "Double haramaki", "", "Two layers of belly band: warmer and tougher!"},
        {"g5", "Luxury haramaki", "", "A high-performance belly band loved by Hollywood stars."},
        {"g6", "Military haramaki", "", "A specially treated belly band used in army drills."},
        {"g7", "Ultimate haramaki", "", "A superb belly band, as comfortable as it is hard-wearing."},
        {"g8", "Master-crafted haramaki", "", "Full of a craftsman's wish to make a belly band like no other."},
        {"g9", "Dragon haramaki", "", "A legendary belly band said to be a gift from a dragon."},
        {"g10", "Hero's haramaki", "", "The strongest belly band of all, said to bounce back even the Demon King's attacks."},
        {"c1", "1 coin", "", "Mofuta coins for you!"},
        {"c2", "5 coins", "", "Mofuta coins for you!"},
        {"c3", "20 coins", "", "Mofuta coins for you!"},
        {"c4", "100 coins", "", "Mofuta coins for you!"},
    };
    // clang-format on
    static_assert(std::size(englishRows) == std::size(rows), "every item has its English texts");
    // First pass. It has to finish before the English texts are handled, because they are attached
    // by looking up items that are already in the list. The English fields stay as the constructor
    // left them until then.
    for (const Row& row : rows) {
        auto* item = new ItemData();
        item->serialId = row.serialId;
        item->name = row.name;
        item->itemType = row.itemType;
        item->description = row.description;
        item->imageName = row.imageName;
        // The list in the row is a view of a constant array, so its elements are put one by one
        // into the item's own container. An empty list, as for "i1", leaves that container empty.
        item->effectImages.assign(row.effectImages.begin(), row.effectImages.end());
        item->effectValue = row.effectValue;
        item->maxCount = row.maxCount;
        item->effectLabel = row.effectLabel;
        item->releaseItemIDs.assign(row.releaseItemIDs.begin(), row.releaseItemIDs.end());
        data->items.push_back(item);
    }
    // Second pass. Rows are matched by id and not by position: "k3" finds the item named 緋色のカケラ
    // and gives it "Scarlet fragment". Keeping both tables in the same order helps the reader, but
    // the result does not depend on it.
    for (const EnglishRow& english : englishRows) {
        ItemData* item = data->getItemDataBySerialId(english.serialId);
        // An id without an item is passed over silently; the other rows still get their texts.
        if (item == nullptr) continue;
        item->nameEn = english.name;
        item->effectLabelEn = english.effectLabel;
        item->descriptionEn = english.description;
    }
    // These two lists must agree with the descriptions, which tell the player where an item works.
    // "i1" and "i2" stand in both because they work in battle too, while "i3" and "i4" are for the
    // field alone.
    data->fieldItemIDs = {"i1", "i2", "i3", "i4"};
    // The cheers "i5" and "i6" appear in this list only, as their descriptions limit them to one
    // use per battle.
    data->battleItemIDs = {"i1", "i2", "i5", "i6"};
}

// Each of the 33 rows becomes one entry, in the order of the table. The four coin bundles have no
// row, so they are not on the shelf. Entries are appended, and a second call would repeat the
// whole shelf.
void ObjectLoaderForItem::loadShopItems(MainData* data) {
    struct Row {
        // Id of the entry, not of the item. The first six differ, as entry "1" sells "i1"; from
        // "k1" on the two are equal. Code that holds a shop entry must not take this for an item
        // id.
        const char* serialId;
        const char* itemId;
        // Independent of the item's strength: "w7" costs 500 with an effectValue of 30, while "w8"
        // costs 400 with 40. A change to effectValue therefore leaves the price alone.
        int price;
    };
    // Shelf order. Every entry sells one item and shows that item's name, text and picture;
    // a price of 0 (the bean and the fragments) is shown but cannot be bought.
    static const Row rows[] = {
        {"1", "i1", 150},    {"2", "i2", 350},    {"3", "i3", 0},      {"4", "i4", 450},
        {"5", "i5", 700},    {"6", "i6", 800},    {"k1", "k1", 0},     {"k2", "k2", 0},
        {"k3", "k3", 0},     {"k4", "k4", 0},     {"k5", "k5", 0},     {"w1", "w1", 50},
        {"w2", "w2", 80},    {"w3", "w3", 150},   {"w4", "w4", 200},   {"w5", "w5", 320},
        {"w6", "w6", 500},   {"w7", "w7", 500},   {"w8", "w8", 400},   {"w9", "w9", 450},
        {"w10", "w10", 430}, {"w11", "w11", 450}, {"w12", "w12", 500}, {"g1", "g1", 50},
        {"g2", "g2", 80},    {"g3", "g3", 140},   {"g4", "g4", 180},   {"g5", "g5", 220},
        {"g6", "g6", 250},   {"g7", "g7", 350},   {"g8", "g8", 400},   {"g9", "g9", 450},
        {"g10", "g10", 500},
    };
    for (const Row& row : rows) {
        auto* entry = new ShopItemData();
        entry->serialId = row.serialId;
        entry->price = row.price;
        // The entry takes the pointer found by the lookup, so name, texts and picture need no
        // second copy in this table. If the id is unknown, nothing is pushed, yet the entry still
        // goes on the shelf. Code that reads the first item should check for an empty list.
        if (ItemData* item = data->getItemDataBySerialId(row.itemId)) entry->items.push_back(item);
        data->shopItems.push_back(entry);
    }
}
