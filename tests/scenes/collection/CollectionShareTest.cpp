/*
 * Presses the share buttons of both collection screens against a host that records posts, and
 * checks what reaches the host, the error dialog, the notice and the save. A Twitter press first
 * needs a capture file, so those tests step the world before they look, while a LINE press hands
 * over its text at once. Success is reported by calling the host_native functions directly,
 * separately from the press, so the tests decide when the game hears of it. Each case builds a
 * world of its own, which keeps posts and prizes from carrying over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bridges/HostNativeMethods.h"
#include "data/PrizeConditionType.h"
#include "engine/nodes/Label.h"
#include "host/BuildSettings.h"
#include "save/SaveData.h"
#include "scenes/collection/CollectionScene.h"
#include "scenes/collection/CollectionSceneBase.h"
#include "scenes/collection/CollectionShareNoticeLayer.h"
#include "scenes/collection/CollectionTestWorld.h"
#include "scenes/collection/RareColleScene.h"
#include "ui/GameSysCommentView.h"
#include "ui/ModalLayer.h"
#include "util/LocalizedString.h"

namespace fs = std::filesystem;

namespace {

using Share = CollectionSceneBase;

// Both screens share alike; each test runs on each.
struct ScreenCase {
    // Goes into the failure messages, since one test loops over both screens.
    const char* name;
    std::function<Share*(CollectionTestWorld&)> open;
};
const ScreenCase kScreens[] = {
    {"collection", [](CollectionTestWorld& w) -> Share* { return w.openCollection(); }},
    {"rare collection", [](CollectionTestWorld& w) -> Share* { return w.openRareCollection(); }},
};

std::string errorText(const Share* scene) {
    // The cast gives null both for a missing child and for one that is not a label, so either
    // shows up as a failed text comparison and not as a crash.
    auto* line = dynamic_cast<const engine::Label*>(
        scene->getErrorDialog()->getChildByTag(ModalLayer::kTextLineTag));
    return line != nullptr ? line->getString() : "(no line)";
}

// The texts of the share notice's live bubbles, oldest first.
std::vector<std::string> noticeTexts(const Share* scene) {
    std::vector<std::string> texts;
    const CollectionShareNoticeLayer* notice = scene->getShareNotice();
    // No notice layer and a layer without live bubbles both come back as an empty list, so a check
    // for emptiness does not tell them apart.
    if (notice == nullptr) return texts;
    for (const GameSysCommentView* bubble : notice->getCommentViews()) {
        texts.push_back(
            static_cast<const engine::Label*>(bubble->getChildByTag(GameSysCommentView::kLabelTag))
                ->getString());
    }
    return texts;
}

bool isJpeg(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[3] = {};
    in.read(head, 3);
    // A missing file or one shorter than three bytes leaves the stream failed, so the answer is
    // false. The casts matter where char is signed: there the byte 0xFF would read as -1 and never
    // equal 0xFF.
    return in && static_cast<unsigned char>(head[0]) == 0xFF &&
           static_cast<unsigned char>(head[1]) == 0xD8 &&
           static_cast<unsigned char>(head[2]) == 0xFF;
}

}  // namespace

TEST(CollectionShare, ATweetCarriesACaptureOfTheScreenTheMessageAndTheLink) {
    for (const ScreenCase& screen : kScreens) {
        CollectionTestWorld world;
        Share* scene = screen.open(world);
        scene->onTupTwBtn();
        // The capture is written at the start of the next frame; the post waits for it.
        EXPECT_TRUE(world.host.tweets.empty()) << screen.name;
        // Gives the capture time to be written and the waiting post time to find it.
        world.steps(2);
        ASSERT_EQ(world.host.tweets.size(), 1u) << screen.name;
        const ShareRecordingHost::Tweet& tweet = world.host.tweets[0];
        EXPECT_EQ(tweet.imagePath, world.writablePath() + "capture001.jpg");
        ASSERT_TRUE(tweet.imageBytes.has_value());
        EXPECT_GT(*tweet.imageBytes, 1000u);
        EXPECT_TRUE(isJpeg(tweet.imagePath));
        // The host gets the message and the link on two lines.
        const std::string message = tweet.message;
        EXPECT_NE(message.find(" #モフタ "), std::string::npos) << message;
        // A "%s" still in the text would mean the message's format went out unfilled.
        EXPECT_EQ(message.find("%s"), std::string::npos) << message;
        EXPECT_EQ(message, Share::twitterMessage() + "\n" + BuildSettings::kShareLink);
        EXPECT_FALSE(scene->getErrorDialog()->isVisible());
    }
}

TEST(CollectionShare, TwoQuickTwitterPressesMakeTwoCapturesAndEachWaitsForItsOwnFile) {
    CollectionTestWorld world;
    Share* scene = world.openCollection();
    // Both presses write to this one path, so the second capture can only be told from the first
    // if the old file goes away in between.
    const std::string capture = Share::capturePath();
    scene->onTupTwBtn();
    world.runner.stepFrame();
    ASSERT_TRUE(fs::is_regular_file(capture));
    // The second press, before the first looked again, replaces the file with its own capture.
    scene->onTupTwBtn();
    // The press itself removes the old file, before any further frame. If it stayed, the second
    // post's wait would be met by the first press's picture.
    EXPECT_FALSE(fs::exists(capture));
    world.steps(2);
    // Replacing the file must not lose the first post: both go out, and each finds a picture at
    // the shared path.
    ASSERT_EQ(world.host.tweets.size(), 2u);
    for (const ShareRecordingHost::Tweet& tweet : world.host.tweets) {
        EXPECT_EQ(tweet.imagePath, capture);
        EXPECT_TRUE(tweet.imageBytes.has_value());
    }
    EXPECT_FALSE(scene->getErrorDialog()->isVisible());
}

TEST(CollectionShare, ACaptureNeverWrittenEndsInTheSendFailedDialogAfterItsRetries) {
    for (const ScreenCase& screen : kScreens) {
        CollectionTestWorld world;
        // Something that is no picture file stands where the capture goes and cannot be
        // removed: the picture is never written.
        fs::create_directories(fs::path(Share::capturePath()) / "taken");
        // The obstacle is a folder with something in it, because a plain delete would remove an
        // empty one. It is made after the world, whose writable directory the capture path lies
        // in, and before the press.
        Share* scene = screen.open(world);
        scene->onTupTwBtn();
        // After four steps the scene must still be trying, and after six it must have given up. A
        // change to the number of retries or the wait between them has to keep to these bounds or
        // move them.
        world.steps(4);
        EXPECT_FALSE(scene->getErrorDialog()->isVisible()) << screen.name;
        world.steps(2);
        EXPECT_TRUE(scene->getErrorDialog()->isVisible()) << screen.name;
        EXPECT_EQ(errorText(scene), LocalizedString("CollectionSendFailed", "?")) << screen.name;
        EXPECT_TRUE(world.host.tweets.empty()) << screen.name;
    }
}

TEST(CollectionShare, ARefusedPostShowsItsServicesError) {
    struct RefusalCase {
        const char* service;
        // A pointer to a member of the common base, so one table entry serves both screens.
        void (Share::*press)();
        const char* textKey;
    };
    const RefusalCase cases[] = {
        {"Twitter", &Share::onTupTwBtn, "CollectionErrUnuseTw"},
        {"LINE", &Share::onTupLineBtn, "CollectionErrUnuseLine"},
    };
    for (const ScreenCase& screen : kScreens) {
        for (const RefusalCase& c : cases) {
            CollectionTestWorld world;
            world.host.acceptsPosts = false;
            Share* scene = screen.open(world);
            (scene->*c.press)();
            // Twitter needs these steps because the host is asked, and can refuse, only once the
            // capture exists. LINE is refused without them but shares the loop.
            world.steps(2);
            EXPECT_TRUE(scene->getErrorDialog()->isVisible()) << screen.name << " " << c.service;
            EXPECT_EQ(errorText(scene), LocalizedString(c.textKey, "?"))
                << screen.name << " " << c.service;
            // The dialog is filled afresh each time: one line only.
            int lines = 0;
            // errorText fetches a single child by its tag and would not notice a second line, so
            // the lines are counted here, after the first refusal and again after the next.
            for (const engine::Node* child : scene->getErrorDialog()->getChildren()) {
                if (child->getTag() == ModalLayer::kTextLineTag) ++lines;
            }
            (scene->*c.press)();
            world.steps(2);
            int linesAgain = 0;
            for (const engine::Node* child : scene->getErrorDialog()->getChildren()) {
                if (child->getTag() == ModalLayer::kTextLineTag) ++linesAgain;
            }
            EXPECT_EQ(lines, 1);
            EXPECT_EQ(linesAgain, 1);
        }
    }
}

TEST(CollectionShare, LineGetsItsTextAndTheLinkWithoutACapture) {
    CollectionTestWorld world;
    Share* scene = world.openRareCollection();
    scene->onTupLineBtn();
    // No step has run yet: the LINE text goes out within the press.
    ASSERT_EQ(world.host.lineTexts.size(), 1u);
    EXPECT_EQ(world.host.lineTexts[0], std::string(LocalizedString("ShareMsgForLine", "?")) + " " +
                                           BuildSettings::kShareLink);
    // One frame is enough for a requested capture to be written, so a missing file afterwards
    // shows that none was asked for.
    world.steps(1);
    EXPECT_FALSE(fs::exists(Share::capturePath()));
}

TEST(CollectionShare, ASharePrizeIsMadeReadyOnceHoweverOftenAndNeverWhenAchieved) {
    struct PrizeCase {
        const char* service;
        int kind;
        void (*reportSuccess)(int);
    };
    const PrizeCase cases[] = {
        {"Twitter", PrizeConditionType::shareTwitter, host_native::tweetSuccess},
        {"LINE", PrizeConditionType::shareLine, host_native::LINESuccess},
    };
    for (const ScreenCase& screen : kScreens) {
        for (const PrizeCase& c : cases) {
            CollectionTestWorld world;
            const std::string prize = world.firstPrizeOfKind(c.kind);
            screen.open(world);
            // No button is pressed here: the host's report alone makes the prize ready. The ready
            // list is a set, so the comparison below demands this prize and no other after three
            // reports.
            for (int share = 0; share < 3; ++share) c.reportSuccess(0);
            EXPECT_EQ(world.save().readyPrizeIDList, std::set<std::string>{prize})
                << screen.name << " " << c.service;

            // The field paid it; sharing again readies nothing.
            world.save().readyPrizeIDList.clear();
            // The id is moved by hand from the ready set to the achieved one. As the ready set was
            // emptied first, anything found in it below must come from the fourth report.
            world.save().achievedPrizeIDList.insert(prize);
            c.reportSuccess(0);
            EXPECT_TRUE(world.save().readyPrizeIDList.empty()) << screen.name << " " << c.service;
        }
    }
}

// The host's word that a post went through becomes a notice in the player's language, which
// rises above the buttons for a few seconds; a post the host refused shows its error instead.
// The texts are read once a process, so each language runs as a case of its own.
class CollectionShareNotice : public ::testing::TestWithParam<std::string> {};

TEST_P(CollectionShareNotice, APostThatWentThroughIsToldAndARefusedOneShowsOnlyItsError) {
    const bool english = GetParam() == "en";
    struct NoticeCase {
        const char* service;
        void (Share::*press)();
        void (*reportSuccess)(int);
        const char* japanese;
        const char* english;
    };
    const NoticeCase cases[] = {
        {"Twitter", &Share::onTupTwBtn, host_native::tweetSuccess, "Twitterに投稿したで！",
         "Posted to Twitter!"},
        {"LINE", &Share::onTupLineBtn, host_native::LINESuccess, "LINEに送ったで！",
         "Sent to LINE!"},
    };
    for (const ScreenCase& screen : kScreens) {
        for (const NoticeCase& c : cases) {
            const std::string name = std::string(screen.name) + " " + c.service;
            {
                // The language is handed to the world as it is built, before the screen opens and
                // before a text is looked up.
                CollectionTestWorld world({640, 1136}, GetParam().c_str());
                Share* scene = screen.open(world);
                (scene->*c.press)();
                world.steps(2);
                // The host has the post by now but has not confirmed it, so a notice here would
                // come from the press and not from the report.
                EXPECT_TRUE(noticeTexts(scene).empty()) << name << ": told before the host said";
                c.reportSuccess(0);
                EXPECT_EQ(noticeTexts(scene),
                          std::vector<std::string>{english ? c.english : c.japanese})
                    << name;
                EXPECT_TRUE(scene->getShareNotice()->isVisible()) << name;
                // One step beyond the lifetime, when the bubble must have been taken out of the
                // live list and not merely hidden.
                world.steps(CollectionShareNoticeLayer::kLifetimeSteps + 1);
                EXPECT_TRUE(noticeTexts(scene).empty()) << name << ": the notice stays";
            }
            {
                // The accepting world ended with its block, so this one starts without its notice
                // or dialog.
                CollectionTestWorld world({640, 1136}, GetParam().c_str());
                world.host.acceptsPosts = false;
                Share* scene = screen.open(world);
                (scene->*c.press)();
                // Long enough for the capture, the refusal and any late notice. The error dialog
                // must still be showing at the end.
                world.steps(CollectionShareNoticeLayer::kLifetimeSteps);
                EXPECT_TRUE(scene->getErrorDialog()->isVisible()) << name;
                EXPECT_TRUE(noticeTexts(scene).empty()) << name;
            }
        }
    }
}

// The language becomes the suffix of the test's name, where GoogleTest accepts only letters,
// digits and underscores; a code with a hyphen would need converting first.
INSTANTIATE_TEST_SUITE_P(Languages, CollectionShareNotice, ::testing::Values("ja", "en"),
                         [](const auto& info) { return info.param; });
