// The battle's panels, its dialogs, pause and escape, and the how-to pages.
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/nodes/LayerColor.h"
#include "save/SaveData.h"
#include "scenes/battle/GameScene.h"
#include "scenes/battle/GameSubEnemyResultDialog.h"
#include "scenes/battle/GameYellCharaPlaceLayer.h"
#include "scenes/battle/SubGameControlPanel.h"
#include "ui/GameHeaderLayer.h"
#include "ui/GameOverDialog.h"
#include "ui/GamePanelLayout.h"
#include "ui/GameStatusLayer.h"
#include "ui/HowtoDispLayer.h"
#include "ui/MainGameCommentPasteLayer.h"
#include "ui/MenuButton.h"
#include "util/LocalizedString.h"

namespace {

constexpr int kScreenKindShort = 2;
constexpr float kControlPanelHeight = 160;
const engine::Size kYellLayerSize{640, 200};
constexpr float kYellLayerY = 110;
const engine::Color4B kDarkText(30, 30, 30, 255);

GameApp& app() {
    return *GameApp::getInstance();
}

void playTupSound() {
    engine::AudioEngine::getInstance().playEffect("sound/se_tup_button.mp3");
}

// Only pages "2" and "3" have a picture; another id yields an empty name.
const char* howtoPicture(const std::string& howtoId) {
    if (howtoId == "2") return "howto/howto_game_exp01.png";
    if (howtoId == "3") return "howto/howto_game_exp03.png";
    return "";
}

// Works for a type with create() and initView(frame, size). The caller still has to add buttons
// and text and make the dialog a child of the scene.
template <class Dialog>
Dialog* makeDialog(const std::string& frame, const engine::Size& size) {
    Dialog* dialog = Dialog::create();
    dialog->initView(frame, size);
    return dialog;
}

}  // namespace

// Needs screenKind and the content size to be set beforehand, as the layout is worked out from
// both.
void GameScene::addPanels() {
    const GamePanelLayout layout = GamePanelLayout::forBattle(screenKind, getContentSize().height);
    const float width = getContentSize().width;
    addChild(GamePanelLayout::place<MainGameCommentPasteLayer>(
                 {0, layout.commentY, width, layout.commentHeight}, 1.0f),
             kCommentFeedTag, kCommentFeedTag);
    addPauseButton();

    GameHeaderLayer* header =
        GamePanelLayout::place<GameHeaderLayer>(layout.header, layout.panelScale);
    // The coin number is read from the save data once, while the panels are built.
    header->setCoinNumber(app().saveData->getSyscoinNum());
    addChild(header, kHeaderTag, kHeaderTag);
    addChild(GamePanelLayout::place<GameStatusLayer>(layout.status, layout.panelScale), kStatusTag,
             kStatusTag);
    addChild(GamePanelLayout::place<SubGameControlPanel>({0, 0, width, kControlPanelHeight}, 1.0f),
             kControlPanelTag, kControlPanelTag);
    // This layer spans y 110 to 310 and so overlaps the top 50 points of the control panel, which
    // reaches up to 160. Its lower z-order, 10103 against 10104, keeps it behind the panel.
    addChild(GamePanelLayout::place<GameYellCharaPlaceLayer>(
                 {0, kYellLayerY, kYellLayerSize.width, kYellLayerSize.height}, 1.0f),
             kYellLayerTag, kYellLayerTag);
}

void GameScene::addPauseButton() {
    // Beside the panels: on a screen with the small ones (see GamePanelLayout::forBattle) as
    // far below the top as on the 640 x 854 screen.
    const float height = getContentSize().height;
    const bool isShort = screenKind == kScreenKindShort;
    const bool fullSize = !isShort && height >= GamePanelLayout::kTallHeight;
    const engine::Size size = fullSize ? engine::Size(100, 100) : engine::Size(66, 66);
    MenuButton* pause = MenuButton::createMenuButton(
        "system/button_pause01.png", [this](engine::Ref*) { onTupPauseBtn(); }, size);
    // Three cases: the large button and the short screen kind both use 700, while other screens
    // below kTallHeight shift it by their height beyond kShortHeight. A screen 50 points taller
    // than that gets 750.
    const float y = fullSize || isShort ? 700 : 700 + (height - GamePanelLayout::kShortHeight);
    pause->setPosition(fullSize ? 530 : 570, y);
    addChild(pause, kPauseButtonTag, kPauseButtonTag);
}

// Builds the dialogs once, ahead of need; they are brought up later by tag through appearAction.
// Each tag doubles as z-order, so the numbers also decide which one covers which.
void GameScene::addDialogs() {
    auto* result = makeDialog<GameSubEnemyResultDialog>("", {600, 520});
    result->addOKButton("system/button_ok02.png", {224, 100}, {198, 0});
    result->setDisableLayer();
    addChild(result, kSubEnemyResultDialogTag, kSubEnemyResultDialogTag);

    auto* over = makeDialog<GameOverDialog>("system/game_dialog_bg01.png", {480, 300});
    over->addOKButton("system/button_ok02.png", {180, 76}, {150, 24});
    over->setDisableLayer(engine::Color4F(0.1f, 0.1f, 0.1f, 0.5f));
    over->addTextLine(LocalizedString("SubGameOverMsg", ""), kDarkText, {20, 270}, 28, 320);
    over->addImageSprite("chara/zabbo_meri01.png", {186, 120}, {276, 152});
    addChild(over, kGameOverDialogTag, kGameOverDialogTag);

    // Left without text here, because dispModalMsg fills it in each time it is shown.
    auto* confirm = makeDialog<ModalLayer>("system/game_dialog_bg01.png", {480, 300});
    confirm->addOKButton("system/button_ok02.png", {180, 76}, {40, 24});
    confirm->addCancelButton("system/button_cancel01.png", {180, 76}, {252, 24});
    confirm->setDisableLayer(engine::Color4F(0.1f, 0.1f, 0.1f, 0.8f));
    addChild(confirm, kConfirmDialogTag, kConfirmDialogTag);

    // The flash is no dialog, but a translucent white sheet over the whole scene. It starts hidden
    // and lies above the thrown objects and below the panels and dialogs.
    const engine::Size& size = getContentSize();
    engine::LayerColor* flash =
        engine::LayerColor::create({255, 255, 255, 160}, size.width, size.height);
    flash->setPosition(0, 0);
    flash->setVisible(false);
    addChild(flash, kFlashLayerTag, kFlashLayerTag);

    // On this dialog OK means resume and Cancel means escape; ModalLayerOnTupButton relies on that
    // assignment.
    auto* pause = makeDialog<ModalLayer>("", {640, 480});
    pause->addOKButton("system/button_resume01.png", {180, 180}, {120, 0});
    pause->addCancelButton("system/button_battle_escape01.png", {180, 180}, {360, 0});
    pause->addTextLine(LocalizedString("PauseDlgText", ""), {200, 200, 200, 255}, {240, 270}, 36,
                       320);
    pause->setDisableLayer();
    addChild(pause, kPauseDialogTag, kPauseDialogTag);

    auto* several = makeDialog<ModalLayer>("system/battle_warn_dialog01.png", {578, 382});
    several->addOKButton("system/button_ok02.png", {210, 87}, {190, 20});
    several->addTextLine(LocalizedString("SubGameMultiEnemiesAppear", ""), kDarkText, {30, 340}, 28,
                         320);
    several->setDisableLayer();
    addChild(several, kMultiEnemiesDialogTag, kMultiEnemiesDialogTag);

    // getDialog finds children by tag, so this loop has to come after the addChild calls; its
    // result is used without a null check. A dialog added to the scene needs its tag in this list
    // to have its buttons answered here.
    for (int tag : {kSubEnemyResultDialogTag, kGameOverDialogTag, kConfirmDialogTag,
                    kPauseDialogTag, kMultiEnemiesDialogTag}) {
        getDialog(tag)->setDelegate(this);
    }
}

ModalLayer* GameScene::getDialog(int tag) const {
    // Gives null both for a missing child and for one that is not a ModalLayer.
    return dynamic_cast<ModalLayer*>(getChildByTag(tag));
}

void GameScene::onTupPauseBtn() {
    // Shared by the pause button and the back key, so neither can open the dialog over a battle
    // already paused, ended or being left.
    if (isPaused || isGameEnd || isLeaving) return;
    // Hidden until the pause dialog is answered; ModalLayerOnTupButton brings it back.
    getChildByTag(kPauseButtonTag)->setVisible(false);
    getDialog(kPauseDialogTag)->appearAction(false);
    gamePause();
    playTupSound();
}

void GameScene::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) return;
    // After the end the back key leaves the battle directly, without waiting for a dialog's
    // button.
    if (isGameEnd) {
        changeToPrevScene();
    } else {
        onTupPauseBtn();
    }
}

// Reached from the pause dialog's Cancel. The battle stays paused while the question is up, and
// only refusing it resumes play.
void GameScene::escapeEvent() {
    gamePause();
    dispModalMsg(0);
}

void GameScene::dispModalMsg(int /*kind*/) {
    ModalLayer* confirm = getDialog(kConfirmDialogTag);
    // The same dialog is reused, so the old line is removed first; otherwise the texts would pile
    // up with each escape attempt.
    confirm->removeAllTextLine();
    // Marks the coming OK as an escape, which is what makes it cost stamina.
    isEscapeConfirm = true;
    confirm->addTextLine(LocalizedString("SubGameEscapeCfmMsg", ""), kDarkText, {30, 240}, 28, 400);
    confirm->appearAction(false);
}

// Halves and rounds up: 7 gives 3 + 1 = 4, 8 gives 4 and 1 stays 1. Escaping thus cannot bring a
// positive stamina down to 0.
void GameScene::reducePoint() {
    const bool odd = charaStamina % 2 == 1;
    charaStamina = static_cast<int>(charaStamina * 0.5) + (odd ? 1 : 0);
}

// Answers all the scene's dialogs, told apart by tag, and returns true whichever button was
// pressed.
bool GameScene::ModalLayerOnTupButton(int button, int dialogTag) {
    const bool ok = button == ModalLayer::kOK;
    switch (dialogTag) {
        case kPauseDialogTag:
            // Restored for either answer, so the button is already back if the player goes on to
            // escape and then cancels the question.
            getChildByTag(kPauseButtonTag)->setVisible(true);
            if (ok) {
                gameResume();
                playTupSound();
            } else {
                escapeEvent();
            }
            break;
        case kMultiEnemiesDialogTag:
            if (ok) resumeUnlessCovered(kMultiEnemiesDialogTag);
            break;
        case kGameOverDialogTag:
        case kSubEnemyResultDialogTag:
            if (ok) changeToPrevScene();
            break;
        case kConfirmDialogTag:
            if (ok) {
                // The stamina is reduced before the way out begins, so that leaving works with the
                // halved value.
                if (isEscapeConfirm) reducePoint();
                changeToPrevScene();
            } else {
                gameResume();
            }
            break;
        default:
            break;
    }
    return true;
}

// The two covers are tested differently: the how-to layer exists only while it is up, whereas the
// warning remains a child and is merely hidden. The one being closed is still up during this call
// and must be skipped, or it would block its own resume. If both are up, closing the warning
// returns at the first test, and closing the how-to later resumes the battle.
void GameScene::resumeUnlessCovered(int closingTag) {
    if (closingTag != kHowtoTag && getChildByTag(kHowtoTag) != nullptr) return;
    ModalLayer* warning = getDialog(kMultiEnemiesDialogTag);
    if (closingTag != kMultiEnemiesDialogTag && warning != nullptr && warning->isVisible()) return;
    gameResume();
}

void GameScene::dispHowtoLayer(const std::string& howtoId) {
    HowtoDispLayer::showInGameScene(this, kHowtoTag, screenKind, howtoPicture(howtoId), howtoId,
                                    this);
}

void GameScene::HowtoDispLayerOnTupped(const std::string& howtoId) {
    if (howtoId == "2") {
        dispHowtoLayer("3");
        // Both pages are recorded as finished as soon as the first is tapped, before the second
        // has been closed.
        app().saveData->finishedHowto.insert({"2", "3"});
    } else if (howtoId == "3") {
        // The layer is removed before the check, and the battle resumes only if the
        // several-enemies warning is not showing.
        HowtoDispLayer::removeFromScene(this, kHowtoTag);
        resumeUnlessCovered(kHowtoTag);
    }
}
