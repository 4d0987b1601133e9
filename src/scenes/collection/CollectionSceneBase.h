#pragma once

#include <string>

#include "bridges/SocialToolNativeBridgeDelegate.h"
#include "engine/base/Vec2.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "ui/ModalLayerDelegate.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class CollectionShareNoticeLayer;
class ModalLayer;

// What the two collection screens share: a control step every 0.1 s while shown, the back,
// Twitter and LINE buttons along the bottom, the back key, a capture of the screen posted to
// Twitter with a message and a text posted to LINE, the error dialog when a post cannot be
// made, the share prizes made ready when the host reports a post that went through, and the
// way back to the title.
class CollectionSceneBase : public engine::Scene,
                            public ModalLayerDelegate,
                            public SocialToolNativeBridgeDelegate {
  public:
    // The error dialog's line for each kind of failure.
    static constexpr int kErrTwitterRefused = 1;
    static constexpr int kErrLineRefused = 3;
    static constexpr int kErrCaptureFailed = 4;

    // The Twitter button's allowance: the capture is looked for six times, 0.1 s apart.
    static constexpr int kButtonRetries = 5;
    static constexpr float kRetrySeconds = 0.1f;
    // Rewritten by every capture, in the writable directory.
    static constexpr const char* kCaptureFileName = "capture001.jpg";
    static constexpr const char* kHashtag = " #モフタ ";
    // The notice of a post's outcome, above every other child of either screen.
    static constexpr int kTagShareNotice = 11;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    virtual void actionCtrl(float dt) = 0;

    // Every touch is the screen's once the buttons, dialogs and lists in front have had it.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) = 0;
    // The back key does what the back button does.
    void onKeyReleased(engine::KeyCode code, engine::Event* event);
    virtual void onTupBackBtn() = 0;

    void onTupTwBtn();
    void onTupLineBtn();
    // With an empty path a capture is made first. While the file is not there yet the post
    // waits 0.1 s and tries again, `retriesLeft` more times; then the capture failed.
    void postToTwitter(int retriesLeft, const std::string& imagePath);
    // Draws the whole scene off-screen and saves it as a JPEG, which appears at the start of
    // the next frame. Answers the file's full path.
    std::string createCaptureImage();
    // The argument is not used: a text needs no capture to wait for.
    void postToLine(int retriesLeft);
    // Shows the error dialog with the line for `type`.
    virtual void dispErrModal(int type);
    // A short notice above the share buttons, in the player's language.
    void showShareNotice(const std::string& text);
    // Nothing until the first notice.
    CollectionShareNoticeLayer* getShareNotice() const;

    // The host's reports of a post that went through: the player is told, and that service's
    // prizes not yet achieved become ready (they are saved with the game's next save).
    void SocialToolNativeBridgeTweetSuccess() override;
    void SocialToolNativeBridgeFbSuccess() override;
    void SocialToolNativeBridgeLINESuccess() override;

    ModalLayer* getErrorDialog() const;

    static std::string twitterMessage();
    static std::string lineMessage();
    static std::string capturePath();

  protected:
    CollectionSceneBase() = default;

    // The back button and the two share buttons, sized for the screen kind.
    void addBottomButtons(int backTag, int twitterTag, int lineTag);
    // Starts hearing touches and keys; called last, once the screen is built.
    void listenToInput();
    // The error dialog, hidden; its OK button reaches ModalLayerOnTupButton.
    void addErrorDialog(int tag);
    // A new title through a black fade of 0.4 s, told where it was reached from.
    void changeToTitle(int titleMode);

    // Where the touch under way began, in the scene's space.
    engine::Vec2 touchStart_;

  private:
    int errorDialogTag_ = -1;
};
