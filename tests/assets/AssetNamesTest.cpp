// Every picture, sound, particle file and font the game loads by name is generated, resolves
// through the game's search paths in both languages, and decodes. The names come from the
// game's own tables (pictures of each enemy, item, card and story actor), not from the manifest.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "AssetTestSupport.h"

namespace {

using asset_test::readFile;
using asset_test::resolve;

// Named one by one where the game loads them.
const std::vector<std::string> fixedNames{
    "chara/chara_rire01.png",
    "chara/chara_rire02.png",
    "chara/field_center_zabbo01.png",
    "chara/yell_chara_choujo01.png",
    "chara/yell_chara_choujo01_aura.png",
    "chara/yell_chara_chounan01.png",
    "chara/yell_chara_chounan01_aura.png",
    "chara/zabbo_back01.png",
    "chara/zabbo_back01_aura.png",
    "chara/zabbo_bonus01.png",
    "chara/zabbo_bonus02.png",
    "chara/zabbo_hint01.png",
    "chara/zabbo_meri01.png",
    "chara/zabbo_powerup01.png",
    "chara/zabbo_powerup02.png",
    "chara/zabbo_tsukkomi01.png",
    "dust/empty_can01.png",
    "dust/empty_can02.png",
    "dust/paper_ball01.png",
    "dust/paper_dish01.png",
    "dust/petbottle01.png",
    "dust/petbottle02.png",
    "fonts/GAU_cube.TTF",
    "fonts/keifont.ttf",
    "howto/howto_field_exp01.png",
    "howto/howto_field_exp02.png",
    "howto/howto_field_exp03.png",
    "howto/howto_game_exp01.png",
    "howto/howto_game_exp02.png",
    "howto/howto_game_exp03.png",
    "item/attack_geta01_finish.png",
    "item/attack_geta01_start.png",
    "item/attack_geta02_finish.png",
    "item/attack_geta02_start.png",
    "item/attack_geta03_finish.png",
    "item/attack_geta03_start.png",
    "item/attack_geta04_finish.png",
    "item/attack_geta04_start.png",
    "item/attack_geta05_finish.png",
    "item/attack_geta05_start.png",
    "item/attack_geta06_finish.png",
    "item/attack_geta06_start.png",
    "item/attack_geta07_finish.png",
    "item/attack_geta07_start.png",
    "item/attack_geta08_finish.png",
    "item/attack_geta08_start.png",
    "item/attack_geta09_finish.png",
    "item/attack_geta09_start.png",
    "item/attack_geta10_finish.png",
    "item/attack_geta10_start.png",
    "item/attack_geta11_finish.png",
    "item/attack_geta11_start.png",
    "item/attack_geta12_finish.png",
    "item/attack_geta12_start.png",
    "item/choujo_yell.png",
    "item/chounan_yell01.png",
    "item/item_beer01.png",
    "item/item_choujo01.png",
    "item/item_chounan01.png",
    "item/item_coin01.png",
    "item/item_coin05.png",
    "item/item_coin100.png",
    "item/item_coin20.png",
    "item/item_geta01_show.png",
    "item/item_geta02_show.png",
    "item/item_geta03_show.png",
    "item/item_geta04_show.png",
    "item/item_geta05_show.png",
    "item/item_geta06_show.png",
    "item/item_geta07_show.png",
    "item/item_geta08_show.png",
    "item/item_geta09_show.png",
    "item/item_geta10_show.png",
    "item/item_geta11_show.png",
    "item/item_geta12_show.png",
    "item/item_gold_beans01.png",
    "item/item_haramaki01_show.png",
    "item/item_haramaki02_show.png",
    "item/item_haramaki03_show.png",
    "item/item_haramaki04_show.png",
    "item/item_haramaki05_show.png",
    "item/item_haramaki06_show.png",
    "item/item_haramaki07_show.png",
    "item/item_haramaki08_show.png",
    "item/item_haramaki09_show.png",
    "item/item_haramaki10_show.png",
    "item/item_uchidenokozuchi01.png",
    "item/item_yakitori01.png",
    "item/kakera_chougoukin01.png",
    "item/kakera_crystal01.png",
    "item/kakera_oriharukon01.png",
    "item/kakera_red01.png",
    "item/kakera_tamahagane01.png",
    "particle/attack_effect01.plist",
    "particle/field_tup_effect02.plist",
    "particle/hit_effect03.plist",
    "particle/item_effect01.plist",
    "particle/muteki_effect01.plist",
    "particle/target_get_effect01.plist",
    "sound/bgm_battle01.mp3",
    "sound/bgm_battle02.mp3",
    "sound/bgm_field01.mp3",
    "sound/se_attack01.mp3",
    "sound/se_attack03.mp3",
    "sound/se_attack04.mp3",
    "sound/se_attack05.mp3",
    "sound/se_attack06.mp3",
    "sound/se_bean_shot01.mp3",
    "sound/se_bomb01.mp3",
    "sound/se_equip01.mp3",
    "sound/se_event01.mp3",
    "sound/se_game_lost01.mp3",
    "sound/se_game_uchide01.mp3",
    "sound/se_game_win01.mp3",
    "sound/se_get_new_item01.mp3",
    "sound/se_get_new_item02.mp3",
    "sound/se_hit_sound01.mp3",
    "sound/se_kaifuku01.mp3",
    "sound/se_param_up.mp3",
    "sound/se_result_sound01.mp3",
    "sound/se_scnchange01.mp3",
    "sound/se_shop_buy01.mp3",
    "sound/se_tup_button.mp3",
    "system/area_clean_rate_bg01.png",
    "system/area_clean_rate_bg02.png",
    "system/area_clean_rate_bg03.png",
    "system/area_clean_rate_frame01.png",
    "system/area_clean_rate_img01.png",
    "system/area_clean_rate_img02.png",
    "system/attack_charge_guage_bg01.png",
    "system/attack_charge_guage_front01.png",
    "system/back_shine01.png",
    "system/battle_guage_bg01.png",
    "system/battle_guage_front01.png",
    "system/battle_turn_count_bg01.png",
    "system/battle_under_frame01.png",
    "system/battle_warn_dialog01.png",
    "system/bg_store01.png",
    "system/bonus_get_dialog01.png",
    "system/button_battle_cancel01.png",
    "system/button_battle_challnge01.png",
    "system/button_battle_escape01.png",
    "system/button_battle_item01.png",
    "system/button_cancel01.png",
    "system/button_collection01.png",
    "system/button_game_escape01.png",
    "system/button_line01.png",
    "system/button_nowatch01.png",
    "system/button_ok02.png",
    "system/button_pause01.png",
    "system/button_rarecolle01.png",
    "system/button_resume01.png",
    "system/button_shop02.png",
    "system/button_shop_buy01.png",
    "system/button_start01.png",
    "system/button_title02.png",
    "system/button_twitter01.png",
    "system/button_use_battle01.png",
    "system/button_watch01.png",
    "system/chara_state_muteki_effect01.png",
    "system/chara_state_muteki_icon01.png",
    "system/collection_bg02.png",
    "system/collection_enemy_comment_bg01.png",
    "system/collection_enemy_frame01.png",
    "system/collection_prize_cell_bg01.png",
    "system/collection_prize_cell_bg02.png",
    "system/collection_prize_cell_bg03.png",
    "system/collection_prize_reached01.png",
    "system/collection_prize_unreached01.png",
    "system/collection_tab_frame01.png",
    "system/collection_tab_frame02.png",
    "system/common_equip_frame01.png",
    "system/dummy01.png",
    "system/dust_box_can01.png",
    "system/dust_box_fire01.png",
    "system/dust_box_pet01.png",
    "system/enemy_clear_frame01.png",
    "system/enemy_detail_bg01.png",
    "system/enemy_guage_bg01.png",
    "system/enemy_guage_frame01.png",
    "system/enemy_guage_front01.png",
    "system/field_ad_dialog_bg01.png",
    "system/field_human_icon01.png",
    "system/field_main_bg01.png",
    "system/game_dialog_bg01.png",
    "system/game_guage_frame01.png",
    "system/game_hit_effect01.png",
    "system/game_hit_effect02.png",
    "system/game_hit_effect03.png",
    "system/get_medal_text01.png",
    "system/kakera_change_dialog01.png",
    "system/ng_mark01.png",
    "system/rare_new_mark01.png",
    "system/rarecolle_bg01.png",
    "system/rarecolle_dialog_bg01.png",
    "system/rarecolle_frame01.png",
    "system/rarecolle_frame02.png",
    "system/rarecolle_selector01.png",
    "system/rarecolle_title01.png",
    "system/result_bg01.png",
    "system/revue_btn01.png",
    "system/shop_equip_icon01.png",
    "system/shop_item_frame01.png",
    "system/shop_item_num_bg01.png",
    "system/shop_item_syscon_bg01.png",
    "system/shop_select_flush.png",
    "system/shop_selector01.png",
    "system/shop_selector01_mask.png",
    "system/shop_title01.png",
    "system/success_dialog02.png",
    "system/success_dialog03.png",
    "system/success_dust_frame01.png",
    "system/syscoin_frame01.png",
    "system/syscoin_mark01.png",
    "system/text_frame01.png",
    "system/text_frame02.png",
    "system/text_frame03.png",
    "system/title_back01.png",
    "system/title_back_ipad01.png",
    "system/title_text01.png",
    "system/transparent01.png",
    "system/tup_effect01.png",
    "system/yell_defup_arrow01.png",
    "system/yell_ransha_txt01.png",
    "voice/voice_button01_KETTEI02.mp3",
    "voice/voice_capsule01_TASSEI10.mp3",
    "voice/voice_failed01_BOM_MISS06.mp3",
    "voice/voice_failed02_BOM_MISS04.mp3",
    "voice/voice_failed03_BOM_MISS05.mp3",
    "voice/voice_failed04_BOM_MISS08.mp3",
    "voice/voice_field01_ZUMOR_04.mp3",
    "voice/voice_field02_ZUMOR_05.mp3",
    "voice/voice_field03_MACHIUKE01.mp3",
    "voice/voice_field04_SYUCHURYOKU03.mp3",
    "voice/voice_field05_SYUCHURYOKU04.mp3",
    "voice/voice_field06_SYUCHURYOKU07.mp3",
    "voice/voice_field07_SYUCHURYOKU11.mp3",
    "voice/voice_field08_TS_067.mp3",
    "voice/voice_geta01_MISS04.mp3",
    "voice/voice_geta02_TATAKI04.mp3",
    "voice/voice_lost01_SE035.mp3",
    "voice/voice_lost02_SE068.mp3",
    "voice/voice_miss01_MISS01.mp3",
    "voice/voice_miss01_MISS05.mp3",
    "voice/voice_nice01_TASSEI02.mp3",
    "voice/voice_result01_TASSEI06.mp3",
    "voice/voice_result02_TASSEI08.mp3",
    "voice/voice_result03_TASSEI01.mp3",
};

// Enemy pictures: base, waiting and attack frames, reformed picture and silhouette, and the parts
// drawn with each enemy, all under "enemy/".
const std::vector<std::string> enemyPictures{
    "police01",
    "police_idle01",
    "police_attack01",
    "police_attack02",
    "police_attack03",
    "police01_justice",
    "police01_justice_shadow",
    "police_option01",
    "police_option02",
    "furyo_chugakusei_idle01",
    "furyo_chugakusei_idle02",
    "furyo_chugakusei_attack01",
    "furyo_chugakusei01_justice",
    "furyo_chugakusei01_justice_shadow",
    "redies01",
    "redies_idle01",
    "redies_idle02",
    "redies_idle03",
    "redies_attack01",
    "redies_attack02",
    "redies01_justice",
    "redies01_justice_shadow",
    "redies_option01",
    "namaiki_kizoku01",
    "namaiki_kizoku_idle01",
    "namaiki_kizoku_idle02",
    "namaiki_kizoku_idle03",
    "namaiki_kizoku01_attack01",
    "namaiki_kizoku01_attack02",
    "namaiki_kizoku01_justice",
    "namaiki_kizoku01_justice_shadow",
    "namaiki_kizoku_option_img01",
    "namaiki_kizoku_option_img02",
    "furyo_koukousei01",
    "furyo_koukousei_idle01",
    "furyo_koukousei_idle02",
    "furyo_koukousei_idle03",
    "furyo_koukousei_attack01",
    "furyo_koukousei_attack02",
    "furyo_koukousei_attack03",
    "furyo_koukousei_attack04",
    "furyo_koukousei01_justice",
    "furyo_koukousei01_justice_shadow",
    "furyo_koukousei_option01",
    "smart_chinpira01",
    "smart_chinpira_idle01",
    "smart_chinpira_idle02",
    "smart_chinpira_idle03",
    "smart_chinpira_attack01",
    "smart_chinpira_attack02",
    "smart_chinpira01_justice",
    "smart_chinpira01_justice_shadow",
    "smart_chinpira_option01",
    "dark_nurse01",
    "dark_nurse_idle01",
    "dark_nurse_idle02",
    "dark_nurse_idle03",
    "dark_nurse01_attack01",
    "dark_nurse01_attack02",
    "dark_nurse_justice01",
    "dark_nurse_justice01_shadow",
    "dark_nurse_option_bg01",
    "dark_nurse_option01",
    "dark_nurse_option02",
    "wild_dog01",
    "wild_dog_idle01",
    "wild_dog_idle02",
    "wild_dog_idle03",
    "wild_dog_idle04",
    "wild_dog_default01",
    "wild_dog_attack01",
    "wild_dog_attack02",
    "wild_dog01_justice",
    "wild_dog01_justice_shadow",
    "wild_dog_face01",
    "flog_girl01",
    "flog_girl_idle01",
    "flog_girl_idle02",
    "flog_girl_attack01",
    "flog_girl_attack02",
    "flog_girl_attack03",
    "flog_girl01_justice",
    "flog_girl01_justice_shadow",
    "army_wile01",
    "army_wile_idle01",
    "army_wile_idle02",
    "army_wile_attack01",
    "army_wile_attack02",
    "army_wile_attack03",
    "army_wile_attack04",
    "army_wile01_justice",
    "witch01",
    "witch_idle01",
    "witch_idle02",
    "witch_idle03",
    "witch_attack01",
    "witch_attack02",
    "witch01_justice",
    "witch01_justice_shadow",
    "mad_sientist01",
    "mad_sientist_idle01",
    "mad_sientist_idle02",
    "mad_sientist_idle03",
    "mad_sientist_attack01",
    "mad_sientist_attack02",
    "mad_sientist_attack03",
    "mad_sientist_attack04",
    "mad_sientist_attack05",
    "mad_sientist_attack06",
    "mad_sientist01_justice",
    "mad_sientist01_justice_shadow",
    "mad_sientist_option01",
    "mad_sientist_option02",
};

// Story actors, under "event/".
const std::vector<std::string> eventPictures{
    "face_zabbo_default01", "face_zabbo_talk01",       "face_zabbo_yareyare01",
    "face_zabbo_ng01",      "face_zabbo_shock01",      "face_zabbo_aseri01",
    "face_zabbo_think01",   "face_chara_rire_smile01", "face_chara_rire01",
    "face_police01",        "face_police_justice01",   "face_yanky01",
    "akudamakin01",         "focus_point01",
};

// Family members, under "chara/".
const std::vector<std::string> familyPictures{
    "obahan_bonus01",   "jijo_default01",    "jijo_default02",    "choujo_default01",
    "choujo_default02", "chounan_default01", "chounan_default02",
};

// Prize pictures: "prize/prize_img_" + name + ".png" and the same with "_shadow".
const std::vector<std::string> prizeNames{
    "police01",    "yankee01",         "radies01",     "namaiki_kizoku01",
    "tuppari01",   "smart_chinpira01", "dark_nurse01", "wild_dog01",
    "flog_girl01", "army_wile01",      "witch01",      "mad_saientist01",
};

// Pads to the two digits used in the file names: 3 gives "03" and 12 gives "12". Numbers above 99
// would simply come out longer, and the callers here pass 1 to 12.
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Builds the full list of relative paths by adding folders and endings to the bare names in the
// tables. The paths carry no language folder, because finding the right one is left to resolve. A
// name listed twice would merely be checked twice.
std::vector<std::string> everyName() {
    // A copy, since the shared table is const and the generated names are appended to it here.
    std::vector<std::string> names = fixedNames;
    // The table leaves out folder and ending, so "witch01" becomes "enemy/witch01.png". An entry
    // that already had either would yield a path that does not exist.
    for (auto& n : enemyPictures) names.push_back("enemy/" + n + ".png");
    // These three families follow one numbering scheme and are generated instead of listed. Each
    // gives four plain pictures and two attack pictures, 18 paths in total, such as
    // "enemy/akudama_load03.png" and "enemy/akudama_king_attack02.png".
    for (const char* family : {"akudamakin", "akudama_load", "akudama_king"}) {
        for (int i = 1; i <= 4; ++i)
            names.push_back("enemy/" + std::string(family) + twoDigits(i) + ".png");
        // The attack frames have their own count, which stops at 2. Raising the limit requires the
        // matching pictures to exist in the generated assets, or the test fails on the first
        // missing path.
        for (int i = 1; i <= 2; ++i)
            names.push_back("enemy/" + std::string(family) + "_attack" + twoDigits(i) + ".png");
    }
    for (auto& n : eventPictures) names.push_back("event/" + n + ".png");
    for (auto& n : familyPictures) names.push_back("chara/" + n + ".png");
    // Each prize needs two pictures, so the twelve names give 24 paths. "witch01" adds
    // "prize/prize_img_witch01.png" and "prize/prize_img_witch01_shadow.png".
    for (auto& n : prizeNames) {
        names.push_back("prize/prize_img_" + n + ".png");
        names.push_back("prize/prize_img_" + n + "_shadow.png");
    }
    // Three unrelated series share this loop because each has exactly four pictures. If one of
    // them grows, it needs a loop of its own.
    for (int i = 1; i <= 4; ++i) {
        // The spelling "cupsule" is part of the file name and differs from the "capsule" of its
        // folder. Changing it here alone would make the lookup fail.
        names.push_back("capsule/cupsule" + twoDigits(i) + ".png");
        names.push_back("system/kakera_box" + twoDigits(i) + ".png");
        names.push_back("system/dust_box_zabbo" + twoDigits(i) + ".png");
    }
    // This series runs to 12, so the last three numbers already have two digits and must not get a
    // leading zero.
    for (int i = 1; i <= 12; ++i) names.push_back("capsule/capsule_zabbo" + twoDigits(i) + ".png");
    return names;
}

// Compares the tail of the text, taking case into account: ".TTF" and ".ttf" are different
// endings. For "a.png" and ".png" the comparison starts at 5 - 4 = 1.
bool endsWith(const std::string& text, const std::string& end) {
    // The length test must stay in front. The sizes are unsigned, so for a text shorter than the
    // ending the subtraction would wrap to a huge position and compare would throw
    // std::out_of_range.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// An MP3 starts with an ID3 tag or a frame sync (eleven set bits).
bool looksLikeMp3(const std::string& bytes) {
    // The minimum size turns away empty and badly cut files, and it also guarantees that the bytes
    // indexed below exist.
    if (bytes.size() < 1024) return false;
    if (bytes.compare(0, 3, "ID3") == 0) return true;
    // The first byte supplies eight of the eleven bits and the top three bits of the second byte
    // the rest: 0xfb & 0xe0 is 0xe0 and passes. The casts matter because plain char may be signed,
    // in which case the byte 0xff would read as -1 and never equal 0xff.
    return static_cast<unsigned char>(bytes[0]) == 0xff &&
           (static_cast<unsigned char>(bytes[1]) & 0xe0) == 0xe0;
}

std::string plistValue(const std::string& text, const std::string& key) {
    std::smatch match;
    // The key goes into the pattern unescaped, so it must not contain characters special to
    // regular expressions. Whitespace, line breaks included, may stand between key and value. The
    // type group does not capture, which keeps the value itself in group 1.
    std::regex pattern("<key>" + key + "</key>\\s*<(?:real|integer|string)>([^<]*)</");
    return std::regex_search(text, match, pattern) ? match[1].str() : "";
}

// The parameter is the language: true looks files up as the Japanese game does, false as the
// English one. The whole list is checked once for each.
class AssetNamesTest : public ::testing::TestWithParam<bool> {
  protected:
    // SDL_ttf must be initialised before a font can be opened. Doing it per suite runs it once,
    // ahead of both language instances.
    static void SetUpTestSuite() { TTF_Init(); }
};

// Every name has to resolve first; its ending then decides how the content is checked. Pictures
// and fonts are opened with the SDL libraries, sounds are judged by their first bytes, and
// particle files are read as text.
TEST_P(AssetNamesTest, EveryNamedFileResolvesAndDecodes) {
    bool japanese = GetParam();
    for (const auto& name : everyName()) {
        // Adds the current name to any failure message in this pass, which is needed because the
        // assertions below are shared by the whole list.
        SCOPED_TRACE(name);
        auto path = resolve(name, japanese);
        // A fatal assertion leaves the test body, so a run reports the first missing name per
        // language and does not go on to open an empty path. Later names stay unchecked until that
        // one is found.
        ASSERT_FALSE(path.empty()) << "not found in the search paths";
        if (endsWith(name, ".png")) {
            // IMG_Load decodes the complete picture, so a damaged file shows up here as a null
            // result and not only as a wrong size. The caller owns the surface.
            SDL_Surface* picture = IMG_Load(path.c_str());
            ASSERT_NE(picture, nullptr) << IMG_GetError();
            // This check is not fatal, so the surface is still freed below when it fails.
            EXPECT_GT(picture->w, 0);
            SDL_FreeSurface(picture);
        } else if (endsWith(name, ".mp3")) {
            // Checks the size and the opening bytes, not the audio stream itself: a file with a
            // good start and damaged frames further on would pass.
            EXPECT_TRUE(looksLikeMp3(readFile(path)));
        } else if (endsWith(name, ".plist")) {
            std::string text = readFile(path);
            // A particle file names its picture inside, where the list of names cannot see it. The
            // picture is looked up through the same search paths and in the same language as the
            // particle file itself.
            std::string texture = plistValue(text, "textureFileName");
            EXPECT_FALSE(resolve(texture, japanese).empty()) << "particle picture " << texture;
            // Every effect of the game is removed once it has finished, so none may emit forever.
            double duration = std::stod(plistValue(text, "duration"));
            // In the cocos2d particle format a duration of -1 means endless emission, so the lower
            // bound rejects it along with effects too short to notice. A missing duration does not
            // get this far: std::stod throws on empty text, and GoogleTest reports the exception
            // as a failure.
            EXPECT_GT(duration, 0.1);
            EXPECT_LT(duration, 2.0);
        } else {
            // With the list as it stands, only the two fonts reach this branch, one ending in
            // ".TTF" and the other in ".ttf", so neither ending needs a test of its own. A new
            // kind of file would land here too and fail as a font unless it gets a branch above.
            // The point size of 24 has no bearing on which glyphs exist.
            TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
            ASSERT_NE(font, nullptr) << TTF_GetError();
            // One hiragana with a voicing mark serves as a sample for the script. The U prefix
            // makes it a 32-bit code point, as the function expects. Opening a font proves nothing
            // about its characters, since a purely Latin font would open just as well.
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'ざ')) << "the font has no Japanese glyphs";
            // Reached even when the glyph check fails, because that check is not fatal, so each
            // font that opened is also closed.
            TTF_CloseFont(font);
        }
    }
}

// The lambda replaces the default suffixes 0 and 1, so the tests end in "/Japanese" and "/English"
// in reports and filters. GoogleTest requires these names to be unique within the suite and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(BothLanguages, AssetNamesTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Japanese" : "English"; });

}  // namespace
