/*
 * Checks the offer of a reward video in the field: when it is made, what its dialog says, what the
 * reward gives and how the music behaves. A fake host decides whether a video exists and starts,
 * while the dialog hangs on the field, where the offer code finds it. The order is offer, dialog
 * closed, movie, reward. The watch is counted at the reward, so a test may leave the movie out and
 * still use up one of the day's videos.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/HostActivity.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "save/SaveData.h"
#include "scenes/field/FieldAdOffer.h"
#include "scenes/fieldviews/FieldViewsWorld.h"
#include "ui/ADConfirmDialog.h"
#include "ui/NumberFormat.h"
#include "util/DuvUtils.h"
#include "util/LocalizedString.h"

namespace {

// Answers for the host with two switches: one for whether a video is there to offer, one for
// whether it starts when asked. Each request to show is counted, even one that then fails to
// start.
class VideoHost : public HostActivity {
  public:
    std::optional<bool> isAvailableMaioAd() override { return available; }
    std::optional<bool> showMaioAds() override {
        ++shown;
        return starts;
    }
    bool available = true;
    bool starts = true;
    int shown = 0;
};

class FieldViewsAdOffer : public ::testing::Test {
  protected:
    FieldViewsAdOffer() {
        HostActivity::setCurrent(&host);
        dialog = ADConfirmDialog::create();
        dialog->initView("system/field_ad_dialog_bg01.png", engine::Size(620, 410));
        world.field()->addChild(dialog, FieldAdOffer::kDialogTag, FieldAdOffer::kDialogTag);
    }
    // The host is a member and dies right after this body, so the global pointer to it has to be
    // cleared here.
    ~FieldViewsAdOffer() override { HostActivity::setCurrent(nullptr); }

    std::vector<std::string> dialogTexts() const {
        std::vector<std::string> texts;
        for (engine::Node* child : dialog->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child))
                texts.push_back(label->getString());
        }
        return texts;
    }
    // One offer, watched to its end.
    int offerAndWatch(int type) {
        // A refused offer ends here with -1, which keeps it apart from the stamina reward's result
        // of 0.
        if (!FieldAdOffer::offer(world.field(), type)) return -1;
        dialog->disappearAction();
        FieldAdOffer::showAdMovie();
        return FieldAdOffer::grantReward(world.field(), type);
    }

    FieldViewsWorld world;
    VideoHost host;
    ADConfirmDialog* dialog = nullptr;
};

TEST_F(FieldViewsAdOffer, TwoStaminaVideosADayWithTheirRestCountsThenAgainTomorrow) {
    SaveData& save = world.save();
    save.staminaMaxPoint = 100;
    save.staminaCurrentPoint = 3;
    ASSERT_TRUE(FieldAdOffer::offer(world.field(), FieldAdOffer::kTypeStamina));
    EXPECT_TRUE(dialog->isVisible());
    const std::string rest = LocalizedString("StaminaADConfirmMsgRest", "");
    EXPECT_EQ(dialogTexts(), (std::vector<std::string>{LocalizedString("StaminaADConfirmMsg", ""),
                                                       NumberFormat::format(rest, {2})}));
    dialog->disappearAction();
    FieldAdOffer::showAdMovie();
    // The stamina reward fills the points up to the maximum, here from 3 to 100, and returns 0
    // because it asks for no new field objects.
    EXPECT_EQ(FieldAdOffer::grantReward(world.field(), FieldAdOffer::kTypeStamina), 0);
    EXPECT_EQ(save.staminaCurrentPoint, 100);
    EXPECT_EQ(save.getStaminaADWatchCount(), 1);

    ASSERT_TRUE(FieldAdOffer::offer(world.field(), FieldAdOffer::kTypeStamina));
    // The count of videos left is the dialog's last label: 2 before the first video, 1 after it.
    EXPECT_EQ(dialogTexts().back(), NumberFormat::format(rest, {1}));
    dialog->disappearAction();
    FieldAdOffer::grantReward(world.field(), FieldAdOffer::kTypeStamina);
    EXPECT_FALSE(FieldAdOffer::offer(world.field(), FieldAdOffer::kTypeStamina));
    // The field-object videos keep their own count.
    EXPECT_TRUE(FieldAdOffer::offer(world.field(), FieldAdOffer::kTypeFieldObjects));

    // A full day on the virtual clock changes the date, and the offer then starts the count again
    // from 0 under the new date.
    world.runner->moveClock(24 * 3600);
    ASSERT_TRUE(FieldAdOffer::offer(world.field(), FieldAdOffer::kTypeStamina));
    EXPECT_EQ(save.getStaminaADWatchCount(), 0);
    EXPECT_EQ(save.getStaminaADWatchDate(), DuvUtils::getFormattedDate());
    EXPECT_EQ(dialogTexts().back(), NumberFormat::format(rest, {2}));
}

TEST_F(FieldViewsAdOffer, AFieldVideoAsksForTenObjectsAndCountsOnlyWhenFinished) {
    EXPECT_EQ(offerAndWatch(FieldAdOffer::kTypeFieldObjects), FieldAdOffer::kNewFieldObjects);
    EXPECT_EQ(world.save().getFieldADWatchCount(), 1);
    // An offer declined counts nothing.
    ASSERT_TRUE(FieldAdOffer::offer(world.field(), FieldAdOffer::kTypeFieldObjects));
    EXPECT_EQ(world.save().getFieldADWatchCount(), 1);
    EXPECT_EQ(offerAndWatch(FieldAdOffer::kTypeFieldObjects), FieldAdOffer::kNewFieldObjects);
    // Two finished videos use up the day: 1 before the declined offer, still 1 after it, then 2,
    // so this one is refused.
    EXPECT_EQ(offerAndWatch(FieldAdOffer::kTypeFieldObjects), -1);
}

TEST_F(FieldViewsAdOffer, WithoutAVideoThereIsNoOfferAndAVideoThatFailsKeepsTheMusic) {
    host.available = false;
    EXPECT_FALSE(FieldAdOffer::offer(world.field(), FieldAdOffer::kTypeStamina));
    EXPECT_FALSE(dialog->isVisible());

    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic("sound/bgm_field01.mp3", true);
    // A video that does not start must leave the music on, since no reward would follow to bring
    // it back. One that does start stops the music until the reward is granted.
    host.starts = false;
    EXPECT_FALSE(FieldAdOffer::showAdMovie());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    host.starts = true;
    EXPECT_TRUE(FieldAdOffer::showAdMovie());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    FieldAdOffer::grantReward(world.field(), FieldAdOffer::kTypeStamina);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
}

}  // namespace
