#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/input/TouchPhase.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Node;
class Renderer;
}  // namespace engine

class DesktopHost;
class HostSettings;

// The window's settings, which the host draws over the game (engine nodes, in design points):
// music and effects volume, mute, full screen, the language and the player's town, each stored
// at once in the host's settings. A second page asks which town the player is in: a text field
// that takes typed and composed text (the input method's text shows as it is composed).
//
// It takes touches before the game does, from the window's mouse (touch()) and from the
// engine's dispatcher (a listener ahead of the game's): while open, every touch; while
// closed, only those on its gear (when it shows one). Keys come through pressKey(): the
// window maps its keys, a script names them.
class SettingsPanel {
  public:
    enum class Key { Up, Down, Left, Right, Activate, Erase, Close };
    enum class Row { Music, Effects, Mute, FullScreen, Language, Town, Close };
    // Told with the town the player typed, or nothing when they would not say.
    using TownAnswer = std::function<void(const std::optional<std::string>& town)>;

    static constexpr int kRowCount = 7;
    // Ahead of every listener of the game.
    static constexpr int kTouchPriority = -1000;

    // `settings` must outlive the panel; `language` ("ja" or "en") is the panel's own until the
    // player picks another. A gear in the top left corner opens it when `showGear` (a window
    // with a mouse).
    SettingsPanel(HostSettings& settings, const std::string& language, bool showGear);
    ~SettingsPanel();
    SettingsPanel(const SettingsPanel&) = delete;
    SettingsPanel& operator=(const SettingsPanel&) = delete;

    // Told after each change of the settings, to apply it (sound levels, full screen).
    void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }
    // Told with the language ("ja" or "en") the player picks, for the game to take up from
    // its next title. The panel itself speaks it at once.
    void setLanguageListener(std::function<void(const std::string& code)> listener) {
        languageChosen_ = std::move(listener);
    }
    // Told when the town field starts or stops taking text, so the window can start and stop
    // the system's input method.
    void setTextFieldListener(std::function<void(bool taking)> listener) {
        textField_ = std::move(listener);
    }

    bool isOpen() const { return open_; }
    void open();
    void close();
    void toggle() { open_ ? close() : open(); }
    // Opens the town page; `answer` is told once the player confirms or cancels. An ask while
    // one is open is told along with it.
    void askForTown(TownAnswer answer);
    bool isAskingForTown() const { return open_ && townPage_; }
    // Full screen on or off, as its row does (the window's F11).
    void switchFullScreen() { activate(Row::FullScreen); }
    // Answers `host`'s location requests without a configured area with the town the player
    // told; with none told yet, the player is asked when `ask`, else the location error answers.
    void serveTownsFor(DesktopHost& host, bool ask);

    // Committed text typed into the town field (nothing while it is not shown).
    void typeText(const std::string& text);
    // The input method's text being composed, shown in the field until committed or cleared.
    void setComposition(const std::string& text);
    // One phase of a touch in design points: true when the panel takes it (while open every
    // touch, while closed one that began on the gear), which then goes no further.
    bool touch(engine::TouchPhase phase, const engine::Vec2& at);
    // A key while open; false when closed (the key is not the panel's).
    bool pressKey(Key key);

    Row selectedRow() const { return static_cast<Row>(selected_); }
    const std::string& typedTown() const { return typed_; }
    // The input method's text in composition (its keys are its own meanwhile).
    const std::string& composition() const { return composition_; }
    // The texts the panel shows now, top to bottom (for tests and screen readers).
    std::vector<std::string> shownTexts() const;
    // The centre of `row`'s value (its switch) and of a volume row's − and + buttons, in
    // design points, for scripts and tests that tap them.
    engine::Vec2 centreOf(Row row) const;
    engine::Vec2 minusOf(Row row) const;
    engine::Vec2 plusOf(Row row) const;
    engine::Vec2 gearCentre() const;

    // Draws the panel (or only its gear while closed) over the frame.
    void draw(engine::Renderer& renderer);

  private:
    struct Button {
        engine::Rect box;
        std::function<void()> action;
    };

    void rebuild();
    void buildSettingsPage(float top);
    void buildTownPage(float top);
    void buildGear();
    // A labelled button of `box`; `selected` draws it lit.
    void addButton(const engine::Rect& box, const std::string& text, bool selected,
                   std::function<void()> action);
    // A line of text in the panel's font, or nothing where the font is missing.
    engine::Label* addText(const std::string& text, const engine::Vec2& at, float size,
                           bool centred);
    void activate(Row row);
    void step(Row row, int direction);
    void confirmTown();
    void cancelTown();
    void finishTownPage(const std::optional<std::string>& town);
    // After a change: the panel redrawn, the listener told, a failed write shown.
    void changed(bool stored);
    // What the panel says when a change did not reach the file, with the reason.
    std::string notSavedNotice() const;
    void tellTextField();
    const char* text(const char* english, const char* japanese) const;
    engine::Rect panelBox() const;
    engine::Rect rowBox(Row row) const;
    engine::Rect gearBox() const;

    // What `pressed_` holds while the gear is held.
    static constexpr int kGearPressed = -2;

    HostSettings& settings_;
    bool japanese_;
    bool showGear_;
    bool open_ = false;
    bool townPage_ = false;
    // The town page was opened from the settings page, which it goes back to.
    bool townFromSettings_ = false;
    int selected_ = 0;
    std::string typed_;
    std::string composition_;
    std::string notice_;
    std::vector<TownAnswer> townAnswers_;
    std::vector<Button> buttons_;
    // Drawn by draw(), never part of a scene; owned.
    engine::Node* root_;
    engine::EventListenerTouchOneByOne* listener_;
    // The button a touch began on (an index of buttons_, or kGearPressed), and whether the
    // touch in progress is the panel's.
    int pressed_ = -1;
    bool tracking_ = false;
    std::function<void()> changed_;
    std::function<void(const std::string&)> languageChosen_;
    std::function<void(bool)> textField_;
};
