#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class FieldEventMainLayerDelegate;
class FieldEventSprite;
class TapWaitSign;

// Plays a story event over the field: a dimmed overlay, the actors, and a comment panel that
// shows one script line after the other. A line stays for its duration (ticks of 0.1 s) plus
// one tick; a tap (or the Enter key) cuts it short, and a sign in the panel's corner bobs
// while a tap would. A touch or the Enter key held down runs the lines on quickly, each line
// still shown and every actor's action still played out before the next line. While playing,
// every touch on the field is taken by the player.
class FieldEventMainLayer : public engine::Layer {
  public:
    static constexpr int kDimTag = 0;
    static constexpr int kActorTag = 10;
    static constexpr int kCommentTag = 1000;
    static constexpr int kWaitSignTag = 1001;
    // A touch held this many ticks runs the lines on; a shorter one is a tap.
    static constexpr int kHoldTicks = 3;
    // While a touch is held, each line stays at least this many ticks.
    static constexpr int kHeldLineTicks = 2;
    // Between the start and the first line, so the overlay is seen before the text.
    static constexpr float kFirstLineDelay = 1.0f;
    static constexpr float kTickSeconds = 0.1f;

    ENGINE_CREATE_FUNC(FieldEventMainLayer)

    // Builds the overlay and the comment panel; the player starts hidden.
    void initView();

    // Puts the event's actors and script in place, hidden; nothing plays yet.
    void loadEvent(const std::string& eventId);
    // Shows the overlay and takes the touches; the first line follows after a second.
    void startEvent();
    // Holds (or releases) the line timer; taps still cut lines short.
    void pauseEvent(bool paused);
    bool isPause() const { return isPaused; }
    // Clears the actors and the script, hides the player and tells the delegate.
    void finishEvent();

    void setDelegate(FieldEventMainLayerDelegate* delegate) { this->delegate = delegate; }
    FieldEventMainLayerDelegate* getDelegate() const { return delegate; }

    const std::string& getEventId() const { return eventId; }
    const std::vector<FieldEventSprite*>& getSprites() const { return sprites; }
    int getLineIndex() const { return lineIndex; }
    int getLineTicks() const { return lineTicks; }
    int getLineCount() const { return static_cast<int>(lineTexts.size()); }
    bool isPlayingNow() const { return isPlaying; }
    // A touch or the Enter key has been held long enough to run the lines on.
    bool isRunningOn() const;
    // The sign that a tap would take the player on.
    TapWaitSign* getWaitSign() const;
    // The text the comment panel shows.
    std::string getShownText() const;

    void actionCtrl(float dt);
    void checkAction();
    // A tap: the current line ends at the next tick (not in the line's first tick).
    void eventNext();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // A tap's end cuts the line short; the end of a hold that ran the lines on does not.
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

  protected:
    FieldEventMainLayer() = default;

  private:
    void startEventSub();
    void updateCommentView();
    void checkEventSpriteAction();
    void registEventListener();
    void disappearAction();
    // Whether the current line may end now while a touch runs the lines on: it has had its
    // ticks on show and no actor is still moving into place.
    bool mayRunOn() const;
    void updateWaitSign();
    bool isHeld() const { return isTouchDown || isKeyDown; }
    // A touch or the key going down (`down` is its flag) and coming up; an end `asTap` that
    // ran nothing on cuts the line short, as a tap does.
    void pressBegan(bool& down);
    void pressEnded(bool& down, bool asTap);

    std::string eventId;
    // Not owned: children of the player.
    std::vector<FieldEventSprite*> sprites;
    std::vector<std::string> lineTexts;
    std::vector<int> lineDurations;
    int lineIndex = 0;
    int lineTicks = 0;
    bool isPlaying = false;
    bool isPaused = false;
    bool isTouchDown = false;
    bool isKeyDown = false;
    // Ticks of play the current touch or key has been held.
    int heldTicks = 0;
    FieldEventMainLayerDelegate* delegate = nullptr;
};
