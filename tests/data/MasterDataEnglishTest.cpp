// Every text of the master tables that the player reads has an English form, and a record
// answers in the device language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterDataTestSupport.h"
#include "engine/core/Application.h"
#include "util/JapaneseText.h"

namespace {

// Pairs one Japanese text with its English form. The first field only says in failure messages
// which record the pair came from.
struct ShownText {
    std::string where;
    std::string japanese;
    std::string english;
};

void add(std::vector<ShownText>& texts, const std::string& where, const std::string& japanese,
         const std::string& english) {
    texts.push_back({where, japanese, english});
}

// Pairs two lists line by line. The length check guards english[i] against running past a shorter
// list. On a mismatch ASSERT leaves only this helper: the test is marked as failed, but the caller
// goes on to collect the remaining texts.
void addLines(std::vector<ShownText>& texts, const std::string& where,
              const std::vector<std::string>& japanese, const std::vector<std::string>& english) {
    ASSERT_EQ(japanese.size(), english.size()) << where;
    for (size_t i = 0; i < japanese.size(); ++i) {
        add(texts, where + " line " + std::to_string(i), japanese[i], english[i]);
    }
}

// Flattens the tables into one list so that a single loop can check them all. A text field not
// added here is not checked by that loop. Empty texts are collected too, because their English
// side must then be empty as well.
std::vector<ShownText> everyShownText(const MainData& data) {
    std::vector<ShownText> texts;
    for (const ItemData* item : data.items) {
        add(texts, item->serialId + " name", item->name, item->nameEn);
        add(texts, item->serialId + " description", item->description, item->descriptionEn);
        add(texts, item->serialId + " caption", item->effectLabel, item->effectLabelEn);
    }
    for (const EnemyData* enemy : data.enemies) {
        add(texts, enemy->serialId + " name", enemy->name, enemy->nameEn);
        add(texts, enemy->serialId + " reformed", enemy->justiceName, enemy->justiceNameEn);
        add(texts, enemy->serialId + " attack", enemy->attackText, enemy->attackTextEn);
        add(texts, enemy->serialId + " description", enemy->description, enemy->descriptionEn);
    }
    for (const GameDustData* dust : data.dusts)
        add(texts, dust->serialId, dust->name, dust->nameEn);
    for (const GameCapsuleData* capsule : data.rareCapsules) {
        add(texts, capsule->serialId, capsule->name, capsule->nameEn);
    }
    for (const CapsuleResultData* card : data.capsuleResults) {
        add(texts, "card " + card->serialId, card->name, card->nameEn);
    }
    for (const GameTargetData* box : data.gameTargets) {
        add(texts, "box " + box->serialId, box->name, box->nameEn);
    }
    for (const GamePrizeData* prize : data.prizes) {
        add(texts, prize->serialId + " title", prize->title, prize->titleEn);
        add(texts, prize->serialId + " reward", prize->rewardText, prize->rewardTextEn);
    }
    for (const FamilyCharaData* chara : data.familyCharas) {
        add(texts, chara->serialId, chara->name, chara->nameEn);
        addLines(texts, chara->serialId, chara->comments, chara->commentsEn);
    }
    for (const MofutaEventData* event : data.events) {
        addLines(texts, event->eventId, event->commentLines, event->commentLinesEn);
        // Actors belong to an event and have no table of their own, so they are reached through it
        // and labelled with its id.
        for (const MofutaEventObject* actor : event->objects) {
            add(texts, event->eventId + " actor", actor->name, actor->nameEn);
        }
    }
    addLines(texts, "cheering", data.zabboComments, data.zabboCommentsEn);
    return texts;
}

// Gives the language test an application whose language code it can set; launching does nothing
// but report success.
class LanguageApp : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
};

}  // namespace

TEST(MasterDataEnglish, EveryShownTextHasAnEnglishFormWithoutJapanese) {
    const std::vector<ShownText> texts = everyShownText(loadedMasterData());
    // Without this lower bound, an empty or half-filled collection would pass the loop below with
    // little or nothing checked.
    ASSERT_GT(texts.size(), 300u);
    for (const ShownText& text : texts) {
        // A missing text is valid, as with "a03", which has no reformed name. Its English form
        // must then be missing too, and the checks that demand text are skipped.
        if (text.japanese.empty()) {
            EXPECT_TRUE(text.english.empty()) << text.where;
            continue;
        }
        EXPECT_FALSE(text.english.empty()) << text.where << ": " << text.japanese;
        // Catches a Japanese text that was copied into the English field or only partly
        // translated.
        EXPECT_FALSE(containsJapanese(text.english)) << text.where << ": " << text.english;
    }
}

TEST(MasterDataEnglish, StoryLinesKeepTheirDurationsAndNameTheSpeaker) {
    for (const MofutaEventData* event : loadedMasterData().events) {
        // Both lists are indexed with the same i below, so unequal lengths must stop the test
        // first.
        ASSERT_EQ(event->commentLines.size(), event->commentLinesEn.size()) << event->eventId;
        for (size_t i = 0; i < event->commentLines.size(); ++i) {
            const std::string& japanese = event->commentLines[i];
            const std::string& english = event->commentLinesEn[i];
            // Takes everything up to and including the first semicolon: a line starting "48;ざっぼ"
            // gives "48;". The English line must begin with the same characters, so both languages
            // keep the same duration.
            const std::string duration = japanese.substr(0, japanese.find(';') + 1);
            EXPECT_EQ(english.substr(0, duration.size()), duration) << english;
            // One semicolon only: the player cuts the line there.
            EXPECT_EQ(english.find(';', duration.size()), std::string::npos) << english;
            // The search starts behind the duration. In "48;Zabbo: Phew" it starts at index 3 and
            // finds the colon and space at index 8, after the speaker's name.
            EXPECT_NE(english.find(": ", duration.size()), std::string::npos) << english;
        }
    }
}

TEST(MasterDataEnglish, RecordsAnswerInTheDeviceLanguage) {
    const MainData& data = loadedMasterData();
    // The records are not handed this object, yet their answers follow the language code set on
    // it, so it has to stay alive through all the calls below.
    LanguageApp app;
    const ItemData* beer = data.getItemDataBySerialId("i2");
    // Index 1 is the second shelf entry, the one selling "i2", so its texts can be compared with
    // those of beer. at() throws if the shelf is too short.
    const ShopItemData* shelf = data.shopItems.at(1);
    const EnemyData* cop = data.getEnemyDataBySerialId("e01");
    const MofutaEventData* opening = data.getEventDataByEventID("ev01");
    ASSERT_NE(beer, nullptr);
    ASSERT_NE(cop, nullptr);
    ASSERT_NE(opening, nullptr);

    app.setCurrentLanguageCode("ja");
    EXPECT_EQ(beer->localizedName(), "生ビール");
    EXPECT_EQ(beer->localizedEffectLabel(), "回復");
    // The shelf entry's own name field is empty; the name it answers with is that of the item it
    // sells.
    EXPECT_EQ(shelf->localizedName(), "生ビール");
    EXPECT_EQ(cop->localizedJusticeName(), "さわやか警官");
    EXPECT_EQ(opening->localizedCommentLines().front(),
              "48;ざっぼ「ふぅ〜、ええ天気やなぁ。散歩にはもってこいやで、zi。」");
    EXPECT_EQ(data.localizedZabboComments().front(), "町中をキレイにしたるで");

    // "fr" shows that English is also the answer for a language other than Japanese and English.
    for (const char* english : {"en", "fr"}) {
        app.setCurrentLanguageCode(english);
        EXPECT_EQ(beer->localizedName(), "Draught beer");
        EXPECT_EQ(beer->localizedEffectLabel(), "Heal");
        EXPECT_EQ(shelf->localizedName(), "Draught beer");
        EXPECT_EQ(shelf->localizedDescription(), beer->descriptionEn);
        EXPECT_EQ(cop->localizedJusticeName(), "Cheerful Officer");
        EXPECT_EQ(opening->localizedCommentLines().front(),
                  "48;Zabbo: Phew, what a lovely day. Perfect for a walk, eh, zi?");
        EXPECT_EQ(data.localizedZabboComments().front(), "Let's make the whole town sparkle!");
    }
}
