// A new player's first minutes, played as a person would: the title, the opening story, the
// field and its visiting family member, the dust-throwing game, the stories that follow, the
// germ, the policeman and their battles, the shop and the two collections. In English every
// text a label showed on the way is English (only the area name, which the host reports, may
// be Japanese); in Japanese no label shows a record's English text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MainData.h"
#include "tour/FirstMinutesTour.h"
#include "util/JapaneseText.h"
#include "util/LocalizedString.h"

namespace {

// The English forms of the master records' texts, long enough not to be part of another word.
std::vector<std::string> englishRecordTexts(const MainData& master) {
    std::vector<std::string> texts;
    auto add = [&texts](const std::string& text) {
        if (text.size() >= 6) texts.push_back(text.substr(text.find(';') + 1));
    };
    for (const ItemData* item : master.items) {
        for (const std::string* text : {&item->nameEn, &item->descriptionEn, &item->effectLabelEn})
            add(*text);
    }
    for (const EnemyData* enemy : master.enemies) {
        for (const std::string* text :
             {&enemy->nameEn, &enemy->justiceNameEn, &enemy->attackTextEn, &enemy->descriptionEn})
            add(*text);
    }
    for (const GameDustData* dust : master.dusts) add(dust->nameEn);
    for (const CapsuleResultData* card : master.capsuleResults) add(card->nameEn);
    for (const GamePrizeData* prize : master.prizes) add(prize->titleEn);
    for (const MofutaEventData* event : master.events) {
        for (const std::string& line : event->commentLinesEn) add(line);
    }
    for (const FamilyCharaData* chara : master.familyCharas) {
        for (const std::string& line : chara->commentsEn) add(line);
    }
    for (const std::string& line : master.zabboCommentsEn) add(line);
    return texts;
}

}  // namespace

TEST(EnglishTour, TheFirstMinutesShowNoJapaneseButTheAreaName) {
    FirstMinutesTour tour("en");
    tour.playTheFirstMinutes();

    const ShownTextRecorder& seen = tour.recorder;
    // Milestones of the road: the tour went all the way.
    for (const char* part :
         {"Zabbo: Phew, what a lovely day", "cleared away!", "Akudamakin: Heh heh heh",
          "Bad Cop is back to normal!", "Officer: Um...",
          "Bought: ", "Zabbo: Tap the screen and you'll get an item!"}) {
        EXPECT_TRUE(seen.wasShownContaining(part)) << part;
    }
    EXPECT_TRUE(seen.wasShown(LocalizedString("CollectionPanelTtl3", "")));
    for (const std::string& text : seen.getTexts()) {
        std::string withoutArea = text;
        for (size_t at; (at = withoutArea.find(kTourArea)) != std::string::npos;) {
            withoutArea.erase(at, std::string(kTourArea).size());
        }
        EXPECT_FALSE(containsJapanese(withoutArea)) << text;
    }
}

TEST(JapaneseTour, TheFirstMinutesShowTheRecordsInJapaneseOnly) {
    FirstMinutesTour tour("ja");
    tour.playTheFirstMinutes();

    const ShownTextRecorder& seen = tour.recorder;
    for (const char* part : {"ざっぼ「ふぅ〜、ええ天気やなぁ。", "あくだまきん「ケケケ……。」",
                             "悪おまわり", "ざっぼ『画面をタップするとアイテムがもらえるでー』"}) {
        EXPECT_TRUE(seen.wasShownContaining(part)) << part;
    }
    EXPECT_TRUE(seen.wasShown(LocalizedString("CollectionPanelTtl3", "")));
    const std::vector<std::string> english = englishRecordTexts(*tour.world.app.mainData);
    ASSERT_GT(english.size(), 200u);
    for (const std::string& text : seen.getTexts()) {
        for (const std::string& form : english) {
            EXPECT_EQ(text.find(form), std::string::npos) << text << " holds " << form;
        }
    }
}
