// The dust-throwing game's panels, comments, cheering, how-to pages and dialogs.
#include "app/GameApp.h"
#include "data/GameDustData.h"
#include "data/MainData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/RandomSource.h"
#include "engine/nodes/LayerColor.h"
#include "save/SaveData.h"
#include "scenes/maingame/MainGameCapsuleFinishDialog.h"
#include "scenes/maingame/MainGameDustCountView.h"
#include "scenes/maingame/MainGameFinishDialog.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/maingame/MainGameYellCharaView.h"
#include "ui/GameHeaderLayer.h"
#include "ui/GamePanelLayout.h"
#include "ui/GameStatusLayer.h"
#include "ui/HowtoDispLayer.h"
#include "ui/MainGameCommentPasteLayer.h"

namespace {

// Comment bubbles live eight control steps at ten steps a second.
constexpr int kCommentLifetime = 8;
constexpr int kCommentRate = 10;
const engine::Size kPlacedCommentSize{280, 60};
constexpr int kPlacedCommentFontSize = 20;
// The cheering character's place (its speech bubbles start from a point of its own).
constexpr float kYellCharaX = 560;
constexpr float kYellCharaY = 30;
constexpr float kYellCharaSize = 240;
// The badge of the pieces left stands beside the offered piece.
const engine::Size kDustCountSize{80, 80};
const engine::Vec2 kDustCountPlace{360, 120};
// Idle lines are drawn every this many control steps.
constexpr int kYellCycle = 20;

// Looked up on each call and dereferenced straight away, so the app object must exist before any
// of these methods runs.
GameApp& app() {
    return *GameApp::getInstance();
}

// Picture numbers run two ahead of the page ids: "0" shows exp02 and "1" shows exp03. A new page
// needs an entry here and a branch in HowtoDispLayerOnTupped, or a tap on it does nothing.
const char* howtoPicture(const std::string& howtoId) {
    if (howtoId == "0") return "howto/howto_game_exp02.png";
    if (howtoId == "1") return "howto/howto_game_exp03.png";
    return "";
}

}  // namespace

// Must run before the first comment: the comment methods find the feed by its tag and use it
// without a check.
void MainGameScene::addCommentFeed() {
    const GamePanelLayout layout = GamePanelLayout::forScreen(screenKind, getContentSize().height);
    MainGameCommentPasteLayer* feed = GamePanelLayout::place<MainGameCommentPasteLayer>(
        {0, layout.commentY, getContentSize().width, layout.commentHeight}, 1.0f);
    addChild(feed, kCommentFeedTag, kCommentFeedTag);
}

void MainGameScene::addPanels() {
    const GamePanelLayout layout = GamePanelLayout::forScreen(screenKind, getContentSize().height);
    GameHeaderLayer* header =
        GamePanelLayout::place<GameHeaderLayer>(layout.header, layout.panelScale);
    // The header starts from the saved coin balance, not from the coins earned in this game, which
    // totalSyscoin counts.
    header->setCoinNumber(app().saveData->syscoinNum);
    addChild(header, kHeaderTag, kHeaderTag);
    addChild(GamePanelLayout::place<GameStatusLayer>(layout.status, layout.panelScale), kStatusTag,
             kStatusTag);
}

// Takes the scene's size once and stays hidden until flushScreen shows it.
void MainGameScene::addFlashLayer() {
    const engine::Size& size = getContentSize();
    engine::LayerColor* flash =
        engine::LayerColor::create({255, 255, 255, 255}, size.width, size.height);
    flash->setVisible(false);
    addChild(flash, kFlashLayerTag, kFlashLayerTag);
}

GameHeaderLayer* MainGameScene::getHeader() const {
    return static_cast<GameHeaderLayer*>(getChildByTag(kHeaderTag));
}

MainGameCommentPasteLayer* MainGameScene::getCommentFeed() const {
    return static_cast<MainGameCommentPasteLayer*>(getChildByTag(kCommentFeedTag));
}

// `point` is in scene space, while the feed places bubbles in its own space, hence the conversion.
// Without it a bubble would be off by the feed's position.
void MainGameScene::addCommentView(const std::string& text, const engine::Vec2& point) {
    MainGameCommentPasteLayer* feed = getCommentFeed();
    feed->addCommentView(text, kCommentLifetime, kCommentRate, feed->convertToNodeSpace(point),
                         kPlacedCommentSize, kPlacedCommentFontSize);
}

// Passes no place or size, which leaves both to the feed.
void MainGameScene::addCommentViewAuto(const std::string& text) {
    getCommentFeed()->addCommentView(text, kCommentLifetime, kCommentRate);
}

// The text is captured by value because the caller's string may be gone when the delay ends. The
// scene runs the action itself, so stopping the scene's actions also drops a comment still
// waiting.
void MainGameScene::addCommentViewWithDelay(const std::string& text, float seconds) {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds),
         engine::CallFunc::create([this, text] { addCommentViewAuto(text); })}));
}

void MainGameScene::updateCommentViews() {
    getCommentFeed()->action();
}

// Each draw says one of the lines or, with a chance of two in (lines + 2), nothing.
void MainGameScene::checkYellCharaComment() {
    // A draw happens only at step 0 of the cycle. With 6 lines the draw is 0..7: 0..5 pick a line,
    // 6 and 7 stay silent. The added 2 also keeps the divisor above zero when there are no lines.
    if (yellTimer == 0) {
        const uint32_t count = static_cast<uint32_t>(yellLines.size());
        const uint32_t draw = engine::RandomSource::getInstance().next() % (count + 2);
        if (draw < count) putYellCharaComment(yellLines[draw]);
    }
    // Also runs after a spoken line, which has already set the timer to 1, so it goes on to 2 and
    // the next draw comes 19 calls later. After a silent draw it goes from 0 to 1 and the next
    // draw comes 20 calls later.
    yellTimer = (yellTimer + 1) % kYellCycle;
}

// Used for idle lines and for lines said at once. Moving the timer off 0 restarts the cycle, so no
// idle line follows directly on this one. The bubble starts at (360, 230) with the character's
// view at y 30 and 240 high: 30 + 240 - 40.
void MainGameScene::putYellCharaComment(const std::string& text) {
    addCommentView(text, getYellChara()->getCommentPoint());
    yellTimer = 1;
}

// Replaces the whole list rather than adding to it, so extra lines from an earlier call are
// dropped and repeated calls do not pile up.
void MainGameScene::refreshYellMessage(const std::vector<std::string>& lines) {
    yellLines = app().mainData->localizedZabboComments();
    yellLines.insert(yellLines.end(), lines.begin(), lines.end());
}

void MainGameScene::dispHowtoLayer(const std::string& howtoId) {
    HowtoDispLayer::showInGameScene(this, kHowtoTag, screenKind, howtoPicture(howtoId), howtoId,
                                    this);
}

// The pages form a chain: a tap on "0" opens "1", and a tap on "1" removes the layer and lets the
// game run again. The game is not resumed between the two.
void MainGameScene::HowtoDispLayerOnTupped(const std::string& howtoId) {
    if (howtoId == "0") {
        dispHowtoLayer("1");
        // Recorded as soon as the first page is tapped, not when the second one closes.
        app().saveData->finishedHowto.insert({"0", "1"});
    } else if (howtoId == "1") {
        HowtoDispLayer::removeFromScene(this, kHowtoTag);
        gameResume();
    }
}

// Both dialogs report here and are told apart by their tag. The capsule dialog resumes the game
// before asking for the next piece; the finish dialog does not resume it, since the scene is being
// left.
bool MainGameScene::ModalLayerOnTupButton(int button, int dialogTag) {
    if (button != 0) return true;
    if (dialogTag == kFinishDialogTag) {
        changeToFieldScene();
    } else if (dialogTag == kCapsuleDialogTag) {
        gameResume();
        nextChallenge();
    }
    return true;
}

void MainGameScene::addGameViews() {
    MainGameYellCharaView* chara = MainGameYellCharaView::create();
    // The size has to be set before initView, which stretches the character's sprite to it once.
    chara->setContentSize({kYellCharaSize, kYellCharaSize});
    chara->setPosition(kYellCharaX, kYellCharaY);
    chara->initView();
    addChild(chara, kYellCharaTag, kYellCharaTag);

    MainGameDustCountView* badge = MainGameDustCountView::create();
    badge->setContentSize(kDustCountSize);
    badge->setPosition(kDustCountPlace);
    badge->initView();
    addChild(badge, kDustCountTag, kDustCountTag);

    MainGameFinishDialog* finish = MainGameFinishDialog::create();
    finish->initDialog(this);
    addChild(finish, kFinishDialogTag, kFinishDialogTag);

    MainGameCapsuleFinishDialog* capsule = MainGameCapsuleFinishDialog::create();
    capsule->initDialog(this);
    // The first handler flashes the screen, the second plays the fanfare. Both hold a plain
    // pointer to the scene, so they must not be called once the scene is gone.
    capsule->setRevealHandlers([this] { flushScreen(); }, [this] { successCapsuleFinished(); });
    addChild(capsule, kCapsuleDialogTag, kCapsuleDialogTag);
}

MainGameYellCharaView* MainGameScene::getYellChara() const {
    return static_cast<MainGameYellCharaView*>(getChildByTag(kYellCharaTag));
}

MainGameDustCountView* MainGameScene::getDustCount() const {
    return static_cast<MainGameDustCountView*>(getChildByTag(kDustCountTag));
}

// Call once per control step: the view counts the calls and swings on every seventh, so the call
// rate sets his rhythm.
void MainGameScene::checkYellCharaView() {
    getYellChara()->updateCharaView();
}

void MainGameScene::showClearEventViews() {
    // The kinds put into their right box, in the order of the dust table.
    std::vector<MainGameFinishDialog::DustFrame> frames;
    // The counts are in a map sorted by serialId, so the table is walked instead to get its order.
    // A kind with no piece in the right box has no entry and gets no frame.
    for (const GameDustData* dust : app().mainData->dusts) {
        auto thrown = thrownDustCounts.find(dust->serialId);
        if (thrown == thrownDustCounts.end()) continue;
        frames.push_back({dustTexture(dust), thrown->second});
    }
    static_cast<MainGameFinishDialog*>(getChildByTag(kFinishDialogTag))
        ->showTally(frames, totalCleanPoint, totalSyscoin);
    // The tally is shown even for a game that earned no clean rate; only the voice is left out.
    if (totalCleanPoint <= 0) return;
    const bool odd = engine::RandomSource::getInstance().next() % 2 == 1;
    engine::AudioEngine::getInstance().playEffect(odd ? "voice/voice_result01_TASSEI06.mp3"
                                                      : "voice/voice_result02_TASSEI08.mp3");
}

void MainGameScene::successCapsuleFinished() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playEffect("sound/se_get_new_item01.mp3");
    audio.playEffect("voice/voice_capsule01_TASSEI10.mp3");
}

// Can be called again while a flash is still running. The old sequence is stopped first, as its
// last step would otherwise hide the new flash too early.
void MainGameScene::flushScreen() {
    engine::Node* flash = getChildByTag(kFlashLayerTag);
    flash->stopAllActions();
    // Set anew each time because the fade leaves the layer at 0. 100 of 255 is about 39 percent,
    // so the scene still shows through.
    flash->setOpacity(100);
    flash->setVisible(true);
    // Holds for 0.2 s, fades for 0.2 s, then hides the layer, 0.4 s in all.
    flash->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.2f), engine::FadeOut::create(0.2f),
                                  engine::CallFunc::create([this] { flushScreenFinish(); })}));
}

void MainGameScene::flushScreenFinish() {
    getChildByTag(kFlashLayerTag)->setVisible(false);
}
