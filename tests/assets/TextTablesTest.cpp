// Both Localizable.strings tables hold exactly the keys the game asks for, each text with exactly
// the printf placeholders its caller formats into it, and nothing the table's reader would cut.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "util/LocalizedStringTable.h"

namespace {

using Placeholders = std::vector<std::string>;

// What each caller formats into the text: "%d" an int, "%s" a text, "%.1f" a rate in percent.
const std::map<std::string, Placeholders> expectedKeys{
    {"ADConfirmMsg", {}},
    {"ADConfirmMsgRest", {"%d"}},
    {"StaminaADConfirmMsg", {}},
    {"StaminaADConfirmMsgRest", {"%d"}},
    {"FieldAdMovieFinished", {}},
    {"StaminaAdMovieFinished", {}},
    {"FieldHpMaxUpTxt1", {}},
    {"FieldHpMaxUpTxt2", {"%d"}},
    {"FieldHpMaxUpTxt3", {"%d"}},
    {"FieldHpCurUpTxt1", {}},
    {"FieldHpCurUpTxt2", {"%d"}},
    {"FieldHpCurUpTxt3", {"%d"}},
    {"FieldUseItemMsg1", {"%s"}},
    {"FieldUseItemMsg2", {"%s"}},
    {"UseItemErrorStaminaMax", {}},
    {"FieldAreaChanged", {}},
    {"FieldErrNoArea", {}},
    {"FieldErrPtShort", {}},
    {"FieldShopExp", {}},
    {"LocationErrUnavailable", {}},
    {"FieldEnemyDtlENameHd", {}},
    {"FieldEnemyDtlELevel", {"%d"}},
    {"FieldEnemyDtlNeedPt", {"%d"}},
    {"FieldPrizeSyscoinGet", {"%d"}},
    {"FieldPrizeHpUp", {"%d"}},
    {"MainGameDustIntro", {"%s"}},
    {"MainGameDustNameTxt1", {"%s"}},
    {"MainGameMistakeYellCmnt1", {"%s"}},
    {"MainGameSuccessDlgTtl1", {}},
    {"MainGameSuccessDlgMsg1", {"%s"}},
    {"MainGameSuccessDlgMsg2", {}},
    {"MainGameSuccessDlgMsg3", {}},
    {"SyscoinGetCountLbl", {"%d"}},
    {"MainGameCapsuleResult1", {"%s"}},
    {"GameRetireConfirmMsg", {}},
    {"PauseDlgText", {}},
    {"SubGameEnemyDefetedMsg", {"%s"}},
    {"SubGameEscapeCfmMsg", {}},
    {"SubGameMultiEnemiesAppear", {}},
    {"SubGameMutekiMsg", {}},
    {"SubGameOverMsg", {}},
    {"SubGameUseItem1Msg", {"%s"}},
    {"SubGameUseItem2Msg", {"%s"}},
    {"SubGameUseItem3Msg", {"%s"}},
    {"SubGameResultPrizeCoin", {"%d"}},
    {"SubGameResultPrizeRate", {"%.1f"}},
    {"BattleGameResultTtl1", {"%s"}},
    // Its caller passes the coin count although the line only heads the dropped items: the text
    // takes no placeholder, so the extra argument is ignored.
    {"SubGameResultPrizeItem", {}},
    {"CommonAttackParamText", {"%d"}},
    {"CommonGuardParamText", {"%d"}},
    {"GameStatusHpLabel", {"%d", "%d"}},
    {"GameParamHeader1", {}},
    {"AreaCleanRateHead", {}},
    {"ShopEquipMsg", {}},
    {"ShopErrorNoAvailable", {}},
    {"ShopErrorNumItemMax", {}},
    {"ShopItemParamTxtKaifuku", {"%d"}},
    {"ShopItemParamTxtShield", {"%d"}},
    {"ShopItemParamTxtWeapon", {"%d"}},
    {"ShopItemWarnMsg", {}},
    {"ShopKakeraCollected", {"%s"}},
    {"ShopKakeraItemChanged", {}},
    {"ShopKakeraViewCount", {"%d"}},
    {"ShopPopupBuyItem", {"%s"}},
    {"ShopSyscoinAlreadyHaved", {}},
    {"ShopSyscoinShort1", {}},
    {"ShopItemNotSellItem", {}},
    {"BonusSlotSuccessDlgMsg1", {"%s"}},
    {"CollectionNoAreaMsg", {}},
    {"CollectionNoEnemyMsg", {}},
    {"CollectionPanelTtl1", {}},
    {"CollectionPanelTtl2", {}},
    {"CollectionPanelTtl3", {}},
    {"PrizeItemText", {}},
    {"CollectionErrUnuseFb", {}},
    {"CollectionErrUnuseLine", {}},
    {"CollectionErrUnuseTw", {}},
    {"ShareMsgForFacebook", {}},
    {"ShareMsgForLine", {}},
    {"ShareMsgForTwitter", {"%s"}},
    {"CollectionSendFailed", {}},
    {"SharePostedTwitter", {}},
    {"SharePostedLine", {}},
    {"SharePostedFacebook", {}},
    {"RareColleItemTupMsg", {}},
    {"FieldSaveFailed", {}},
    {"HowtoDesktopControls", {}},
};

struct Entry {
    std::string key, text;
};

// Entries as a writer must set them down: "key" = "text"; with free white space between them.
// Anything else (a comment, a stray character) is reported as a whole.
std::vector<Entry> readEntries(const std::string& file, std::vector<std::string>& problems) {
    std::vector<Entry> entries;
    std::regex entry(R"re(\s*"([^"\\]*)"\s*=\s*"((?:[^"\\]|\\.)*)"\s*;)re");
    auto at = file.cbegin();
    std::smatch match;
    while (
        std::regex_search(at, file.cend(), match, entry, std::regex_constants::match_continuous)) {
        entries.push_back({match[1], match[2]});
        at = match[0].second;
    }
    std::string rest(at, file.cend());
    if (rest.find_first_not_of(" \t\r\n") != std::string::npos)
        problems.push_back("unreadable from: " + rest.substr(0, 60));
    return entries;
}

Placeholders placeholdersOf(const std::string& text) {
    Placeholders found;
    std::regex conversion(R"(%[-+ 0#]*[0-9]*(?:\.[0-9]+)?[a-zA-Z%])");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), conversion);
         it != std::sregex_iterator(); ++it)
        if (it->str() != "%%") found.push_back(it->str());
    return found;
}

// The two escapes of the file: backslash + n is a line feed, backslash + quote a quote.
std::string unescaped(const std::string& written) {
    std::string text;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\\' && i + 1 < written.size() &&
            (written[i + 1] == 'n' || written[i + 1] == '"')) {
            text += written[i + 1] == 'n' ? '\n' : '"';
            ++i;
        } else {
            text += written[i];
        }
    }
    return text;
}

class TextTablesTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TextTablesTest, HoldsEveryKeyOnceWithItsPlaceholders) {
    std::string file = asset_test::readFile(asset_test::root / GetParam() / "Localizable.strings");
    ASSERT_FALSE(file.empty());
    ASSERT_NE(file.compare(0, 3, "\xEF\xBB\xBF"), 0)
        << "a byte-order mark would become part of the first key";
    std::vector<std::string> problems;
    auto entries = readEntries(file, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();

    std::map<std::string, std::string> texts;
    for (auto& [key, text] : entries) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(texts.emplace(key, text).second) << "defined twice";
        EXPECT_EQ(expectedKeys.count(key), 1u) << "not a key the game asks for";
        // The reader cuts statements at ';' and pieces at '=', and trims quotes and apostrophes
        // off the ends.
        EXPECT_EQ(text.find_first_of(";="), std::string::npos) << text;
        EXPECT_FALSE(text.empty());
        if (!text.empty()) {
            EXPECT_EQ(std::string("'\"\\ ").find(text.back()), std::string::npos) << text;
        }
    }
    // What the game's own reader makes of the file is each text, unescaped, whole.
    LocalizedStringTable table;
    table.parse(file);
    for (auto& [key, placeholders] : expectedKeys) {
        SCOPED_TRACE(key);
        auto found = texts.find(key);
        ASSERT_NE(found, texts.end()) << "missing";
        std::string seen = table.lookup(key.c_str(), "", GetParam().substr(0, 2));
        EXPECT_EQ(seen, unescaped(found->second));
        EXPECT_EQ(placeholdersOf(seen), placeholders) << seen;
    }
    EXPECT_EQ(texts.size(), expectedKeys.size());  // no key the game never asks for
}

INSTANTIATE_TEST_SUITE_P(Languages, TextTablesTest, ::testing::Values("ja.lproj", "en.lproj"),
                         [](const auto& info) { return info.param.substr(0, 2); });

TEST(TextTablesPlaceholderTest, ReadsConversionsAndSkipsLiteralPercent) {
    EXPECT_EQ(placeholdersOf("達成率 +%.1f%%"), Placeholders{"%.1f"});
    EXPECT_EQ(placeholdersOf("%d/%d"), (Placeholders{"%d", "%d"}));
    EXPECT_EQ(placeholdersOf("100%% clean"), Placeholders{});
    EXPECT_EQ(placeholdersOf("%s got %5d"), (Placeholders{"%s", "%5d"}));
}

}  // namespace
