/*
 * Runs the control step, the sharing and the fade to the title for the collection screens. A
 * Twitter press captures the scene to a file, polls until that file exists and hands it to the
 * native bridge, while a LINE press hands over text at once. A refused post or a missing capture
 * ends in the error dialog; a post that went through is reported by a bridge callback, which shows
 * a notice and checks that service's prizes. A subclass has to call addErrorDialog before any
 * post, since dispErrModal fetches the dialog by the tag stored there.
 */
#include "scenes/collection/CollectionSceneBase.h"

#include <functional>

#include "app/GameApp.h"
#include "bridges/SocialToolNativeBridge.h"
#include "data/MainData.h"
#include "data/PrizeConditionChecker.h"
#include "data/PrizeConditionType.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/Touch.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "host/BuildSettings.h"
#include "scenes/collection/CollectionShareNoticeLayer.h"
#include "scenes/title/TopScene.h"
#include "ui/MenuButton.h"
#include "ui/ModalLayer.h"
#include "ui/NumberFormat.h"
#include "util/LocalizedString.h"
#include "util/SceneInputListeners.h"

namespace {

constexpr const char* kControlStepKey = "actionCtrl";
// CollectionShareNoticeLayer counts its lifetimes in these steps, ten to the second, so a change
// here alters how long a notice stays.
constexpr float kControlStepSeconds = 0.1f;
constexpr float kTransitionSeconds = 0.4f;
constexpr int kScreenKindShort = 2;
const engine::Color4B kErrorInk(40, 40, 40, 255);
const engine::Vec2 kErrorLinePosition(42, 334);
constexpr float kErrorFontSize = 28;
constexpr float kErrorLineWidth = 580;
// Notices stand just above the bottom row of buttons, centred.
constexpr float kNoticeX = (640 - SysCommentFeedLayer::kBubbleSize.width) / 2;
constexpr float kNoticeY = 120;
constexpr float kNoticeYShort = 80;

// Gives null for a number outside these three, 2 for example, and dispErrModal then opens the
// dialog without a line.
const char* errorTextKey(int type) {
    switch (type) {
        case CollectionSceneBase::kErrTwitterRefused:
            return "CollectionErrUnuseTw";
        case CollectionSceneBase::kErrLineRefused:
            return "CollectionErrUnuseLine";
        case CollectionSceneBase::kErrCaptureFailed:
            return "CollectionSendFailed";
        default:
            return nullptr;
    }
}

}  // namespace

// Stepping starts once the transition in is over and stops as the one out begins, so no control
// step runs during either.
void CollectionSceneBase::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    schedule(
        [this](float dt) {
            actionCtrl(dt);
            // Looked up anew at each step, because the layer does not exist before the first
            // notice.
            if (CollectionShareNoticeLayer* notice = getShareNotice()) notice->action();
        },
        kControlStepSeconds, kControlStepKey);
}

void CollectionSceneBase::onExitTransitionDidStart() {
    engine::Scene::onExitTransitionDidStart();
    unschedule(kControlStepKey);
}

void CollectionSceneBase::listenToInput() {
    SceneInputListeners::attach(this);
}

bool CollectionSceneBase::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchStart_ = touch->getLocation();
    return true;
}

void CollectionSceneBase::onTouchMoved(engine::Touch*, engine::Event*) {}

void CollectionSceneBase::onKeyReleased(engine::KeyCode code, engine::Event*) {
    if (code == engine::KeyCode::Back) onTupBackBtn();
}

void CollectionSceneBase::addBottomButtons(int backTag, int twitterTag, int lineTag) {
    const bool isShort = GameApp::getInstance()->mainData->screenKind == kScreenKindShort;
    const engine::Size backSize = isShort ? engine::Size(150, 66) : engine::Size(220, 100);
    const engine::Size shareSize = isShort ? engine::Size(70, 66) : engine::Size(100, 100);
    auto add = [this](const char* picture, const engine::Size& size, const engine::Vec2& origin,
                      int tag, std::function<void()> press) {
        MenuButton* button = MenuButton::createMenuButton(
            picture, [press = std::move(press)](engine::Ref*) { press(); }, size);
        button->setButtonAnchorPoint({0, 0});
        button->setPosition(origin);
        addChild(button, tag, tag);
    };
    add("system/button_game_escape01.png", backSize, {10, 0}, backTag, [this] { onTupBackBtn(); });
    add("system/button_twitter01.png", shareSize, {440, 0}, twitterTag, [this] { onTupTwBtn(); });
    add("system/button_line01.png", shareSize, {540, 0}, lineTag, [this] { onTupLineBtn(); });
}

void CollectionSceneBase::addErrorDialog(int tag) {
    ModalLayer* dialog = ModalLayer::create();
    dialog->initView("system/game_dialog_bg01.png", {578, 382});
    dialog->addOKButton("system/button_ok02.png", {210, 87}, {215, 20});
    dialog->setDelegate(this);
    dialog->setDisableLayer();
    addChild(dialog, tag, tag);
    errorDialogTag_ = tag;
}

ModalLayer* CollectionSceneBase::getErrorDialog() const {
    return static_cast<ModalLayer*>(getChildByTag(errorDialogTag_));
}

void CollectionSceneBase::changeToTitle(int titleMode) {
    TopScene* title = TopScene::create();
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, title));
    title->initScene(titleMode);
}

// --- sharing ---

std::string CollectionSceneBase::capturePath() {
    return engine::FileUtils::getInstance().getWritablePath() + kCaptureFileName;
}

std::string CollectionSceneBase::twitterMessage() {
    return NumberFormat::formatWords(LocalizedString("ShareMsgForTwitter", "%s"), {kHashtag});
}

std::string CollectionSceneBase::lineMessage() {
    // The link goes into the text itself, as postToLINE is given nothing else; tweet gets it as a
    // separate argument.
    return std::string(LocalizedString("ShareMsgForLine", "")) + " " + BuildSettings::kShareLink;
}

void CollectionSceneBase::onTupTwBtn() {
    postToTwitter(kButtonRetries, "");
}

void CollectionSceneBase::onTupLineBtn() {
    postToLine(kButtonRetries);
}

// Counts down by scheduling itself again. From 5, the checks run with 5, 4, 3, 2, 1 and 0 left,
// about 0.5 s in all, and the last one shows the error instead of waiting.
void CollectionSceneBase::postToTwitter(int retriesLeft, const std::string& imagePath) {
    const std::string path = imagePath.empty() ? createCaptureImage() : imagePath;
    if (engine::FileUtils::getInstance().isFileExist(path)) {
        if (!SocialToolNativeBridge::tweet(twitterMessage(), BuildSettings::kShareLink, path)) {
            dispErrModal(kErrTwitterRefused);
        }
        return;
    }
    if (retriesLeft - 1 < 0) {
        dispErrModal(kErrCaptureFailed);
        return;
    }
    // Each attempt carries its own count, so two presses wait side by side.
    runAction(engine::Sequence::create({engine::DelayTime::create(kRetrySeconds),
                                        engine::CallFunc::create([this, retriesLeft, path] {
                                            // Passing the path on keeps the retry from capturing
                                            // again, which would delete the file being waited for.
                                            postToTwitter(retriesLeft - 1, path);
                                        })}));
}

std::string CollectionSceneBase::createCaptureImage() {
    const std::string path = capturePath();
    // Every capture uses the same path, so the old file has to go first; if it stayed,
    // postToTwitter would find it at once and post the previous picture. A texture cached under
    // that path would likewise still hold the old image.
    engine::TextureCache::getInstance().removeTextureForKey(path);
    engine::FileUtils::getInstance().removeFile(path);
    const engine::Size& size = getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // The old file is already gone, so postToTwitter finds nothing at this path and ends in the
    // capture error once its retries run out.
    if (target == nullptr) return path;
    target->setAnchorPoint({0.5f, 0.5f});
    target->setPosition(size.width / 2, size.height / 2);
    // JPEG has no transparency, so whatever the scene leaves undrawn comes out in this opaque
    // black.
    target->clear(engine::Color4B(0, 0, 0, 255));
    target->drawNode(this);
    // Takes the bare name, while capturePath puts the writable directory in front; both have to
    // mean the same file.
    target->saveToFile(kCaptureFileName, engine::ImageFormat::Jpeg);
    return path;
}

void CollectionSceneBase::postToLine(int /*retriesLeft*/) {
    if (!SocialToolNativeBridge::postToLINE(lineMessage())) dispErrModal(kErrLineRefused);
}

void CollectionSceneBase::dispErrModal(int type) {
    ModalLayer* dialog = getErrorDialog();
    // One dialog serves every error, so the previous line is cleared or the texts would pile up.
    dialog->removeAllTextLine();
    dialog->removeAllInnerImages();
    if (const char* key = errorTextKey(type)) {
        dialog->addTextLine(LocalizedString(key, ""), kErrorInk, kErrorLinePosition, kErrorFontSize,
                            kErrorLineWidth);
    }
    dialog->appearAction(false);
}

CollectionShareNoticeLayer* CollectionSceneBase::getShareNotice() const {
    return dynamic_cast<CollectionShareNoticeLayer*>(getChildByTag(kTagShareNotice));
}

// Creates the layer at first use and keeps it, so its position is chosen once and later notices go
// to the same layer.
void CollectionSceneBase::showShareNotice(const std::string& text) {
    CollectionShareNoticeLayer* notice = getShareNotice();
    if (notice == nullptr) {
        notice = CollectionShareNoticeLayer::create();
        notice->setContentSize(SysCommentFeedLayer::kBubbleSize);
        const bool isShort = GameApp::getInstance()->mainData->screenKind == kScreenKindShort;
        notice->setPosition(kNoticeX, isShort ? kNoticeYShort : kNoticeY);
        addChild(notice, kTagShareNotice, kTagShareNotice);
    }
    notice->showNotice(text);
}

void CollectionSceneBase::SocialToolNativeBridgeTweetSuccess() {
    showShareNotice(LocalizedString("SharePostedTwitter", ""));
    PrizeConditionChecker::checkSharePrizes(PrizeConditionType::shareTwitter);
}

// No button built here posts to Facebook, but the bridge's delegate interface includes this
// report, so it is answered like the others.
void CollectionSceneBase::SocialToolNativeBridgeFbSuccess() {
    showShareNotice(LocalizedString("SharePostedFacebook", ""));
    PrizeConditionChecker::checkSharePrizes(PrizeConditionType::shareFacebook);
}

void CollectionSceneBase::SocialToolNativeBridgeLINESuccess() {
    showShareNotice(LocalizedString("SharePostedLine", ""));
    PrizeConditionChecker::checkSharePrizes(PrizeConditionType::shareLine);
}
