/*
 * Offers a rewarded video to the player and pays out once it has been watched. offer checks that a
 * video is available, brings the daily count up to date and opens the confirm dialog; showAdMovie
 * starts the playback, and grantReward belongs after the finished video. No state is held here:
 * the counts and their dates live in the save data, one pair for stamina and one for field
 * objects, and the dialog, status bar and comment feed are found among the field's children by
 * tag.
 */
#include "scenes/field/FieldAdOffer.h"

#include <string>

#include "app/GameApp.h"
#include "bridges/MaioAdNativeBridge.h"
#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "ui/ADConfirmDialog.h"
#include "ui/FieldCommentPastLayer.h"
#include "ui/GameStatusLayer.h"
#include "ui/NumberFormat.h"
#include "ui/StretchedSprite.h"
#include "util/DuvUtils.h"
#include "util/LocalizedString.h"

namespace {

SaveData& save() {
    return *GameApp::getInstance()->saveData;
}

// Reads the stored count without looking at its date, so the number is only today's after
// rollOverWatchDay has run for the same type. Every type other than stamina reads the field count.
int watchedToday(int type) {
    return type == FieldAdOffer::kTypeStamina ? save().getStaminaADWatchCount()
                                              : save().getFieldADWatchCount();
}

// A new day starts the count of that kind again.
void rollOverWatchDay(int type) {
    // The date string is compared for equality only. With yesterday's date and a count of 2
    // stored, the date becomes today's and the count 0; a second call on the same day returns
    // early and keeps the count.
    const std::string today = DuvUtils::getFormattedDate();
    SaveData& player = save();
    if (type == FieldAdOffer::kTypeStamina) {
        if (player.getStaminaADWatchDate() == today) return;
        player.setStaminaADWatchDate(today);
        player.setStaminaADWatchCount(0);
    } else {
        if (player.getFieldADWatchDate() == today) return;
        player.setFieldADWatchDate(today);
        player.setFieldADWatchCount(0);
    }
}

void putComment(engine::Node* field, const char* key) {
    // A field without a comment feed at this tag simply gets no comment; the reward does not
    // depend on it.
    if (auto* feed =
            dynamic_cast<FieldCommentPastLayer*>(field->getChildByTag(FieldAdOffer::kCommentTag))) {
        feed->addCommentView(LocalizedString(key, ""), 8, 10);
    }
}

}  // namespace

int FieldAdOffer::restCount(int type) {
    return kVideosPerDay - watchedToday(type);
}

bool FieldAdOffer::offer(engine::Node* field, int type) {
    if (!MaioAdNativeBridge::isAvailableMaioAd()) return false;
    // Must come before the count is read, or a player who used up yesterday's videos would be
    // refused today.
    rollOverWatchDay(type);
    if (watchedToday(type) >= kVideosPerDay) return false;
    dispAdConfirmModal(field, type);
    return true;
}

void FieldAdOffer::dispAdConfirmModal(engine::Node* field, int type) {
    // The dialog must already be a child of the field at this tag, since the cast and the calls
    // below do not check for null. Its old lines and images go first because the same dialog
    // serves both kinds.
    auto* dialog = static_cast<ADConfirmDialog*>(field->getChildByTag(kDialogTag));
    dialog->removeAllTextLine();
    dialog->removeAllInnerImages();
    const bool stamina = type == kTypeStamina;
    const engine::Color4B colour(40, 40, 40, 255);
    dialog->addTextLine(LocalizedString(stamina ? "StaminaADConfirmMsg" : "ADConfirmMsg", ""),
                        colour, engine::Vec2(32, 344), 28, 320);
    dialog->addTextLine(
        NumberFormat::format(
            LocalizedString(stamina ? "StaminaADConfirmMsgRest" : "ADConfirmMsgRest", ""),
            {restCount(type)}),
        colour, engine::Vec2(202, 180), 18, 200);
    dialog->appearAction(false);
}

bool FieldAdOffer::showAdMovie() {
    // The music is paused after a successful start only, because it is grantReward that resumes
    // it; after a failed start nothing here would bring it back.
    if (!MaioAdNativeBridge::showMaioAd()) return false;
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
    return true;
}

int FieldAdOffer::grantReward(engine::Node* field, int type) {
    // The host may have drawn over the window while the video played: a fresh backdrop.
    field->removeChildByTag(kBackdropTag);
    // The previous backdrop was removed by tag just above, so repeated rewards do not pile up
    // sprites. This part and the music run for every type, even one that earns nothing.
    engine::Sprite* backdrop =
        StretchedSprite::createAt("system/dummy01.png", field->getContentSize());
    field->addChild(backdrop, kBackdropTag, kBackdropTag);
    engine::AudioEngine::getInstance().resumeBackgroundMusic();

    SaveData& player = save();
    if (type == kTypeStamina) {
        // The amount added is the full maximum, whatever the player has left. The status bar is
        // refreshed afterwards so that it shows the new value.
        player.addCurrentStaminaPoint(player.staminaMaxPoint);
        putComment(field, "StaminaAdMovieFinished");
        if (auto* status = dynamic_cast<GameStatusLayer*>(field->getChildByTag(kStatusTag))) {
            status->updateStamina(player.staminaCurrentPoint, player.staminaMaxPoint);
        }
        // Counted here and not in offer, so a declined dialog or a video that failed to start
        // costs nothing. From 1 the count goes to 2, and the next offer that day is refused.
        player.setStaminaADWatchCount(player.getStaminaADWatchCount() + 1);
        return 0;
    }
    if (type == kTypeFieldObjects) {
        putComment(field, "FieldAdMovieFinished");
        player.setFieldADWatchCount(player.getFieldADWatchCount() + 1);
        // The objects are not created here; the caller has to put out the returned number.
        return kNewFieldObjects;
    }
    return 0;
}
