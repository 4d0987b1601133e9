/*
 * Connects the window's SDL input to the settings panel through callbacks that hold references to
 * it. A key passes through the F11 and F10 cases first, then, while the panel is open, through
 * panelKey(), which turns SDL codes into panel keys. Text skips that path and reaches the panel as
 * SDL text events.
 */
#include "host/SettingsPanelControls.h"

#include <SDL.h>

#include <optional>

#include "engine/render/SdlRenderer.h"
#include "host/GameWindow.h"
#include "host/SettingsPanel.h"

namespace {

// Nothing means that the panel has no use for the key, not that the game gets it: attach() still
// takes the press while the panel is open. A space in the town field arrives as SDL_TEXTINPUT
// instead.
std::optional<SettingsPanel::Key> panelKey(SDL_Keycode code, const SettingsPanel& panel) {
    // While the input method composes, its keys are its own.
    if (!panel.composition().empty()) return std::nullopt;
    switch (code) {
        case SDLK_UP:
            return SettingsPanel::Key::Up;
        case SDLK_DOWN:
            return SettingsPanel::Key::Down;
        case SDLK_LEFT:
            return SettingsPanel::Key::Left;
        case SDLK_RIGHT:
            return SettingsPanel::Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return SettingsPanel::Key::Activate;
        case SDLK_SPACE:
            // In the town field a space is text.
            if (panel.isAskingForTown()) return std::nullopt;
            return SettingsPanel::Key::Activate;
        case SDLK_BACKSPACE:
            return SettingsPanel::Key::Erase;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return SettingsPanel::Key::Close;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SettingsPanelControls::attach(GameWindow& window, SettingsPanel& panel) {
    window.addKeyCallback([&panel](const SDL_KeyboardEvent& key) {
        const SDL_Keycode code = key.keysym.sym;
        const bool press = key.type == SDL_KEYDOWN && key.repeat == 0;
        // Handled ahead of the isOpen() test so that it works with the panel closed. Repeats and
        // the release are taken too, but only the first press switches, or a held key would flip
        // the screen back and forth.
        if (code == SDLK_F11) {
            if (press) panel.switchFullScreen();
            return true;
        }
        if (code == SDLK_F10) {
            if (press) panel.toggle();
            return true;
        }
        // A release goes on: a turning key held when the panel opened is let go.
        if (!panel.isOpen() || key.type == SDL_KEYUP) return false;
        // Held arrows and Backspace repeat; a held Enter or Escape counts once.
        std::optional<SettingsPanel::Key> used = panelKey(code, panel);
        // Only key-downs get this far. A held Left (repeat not 0) has `press` false but `repeats`
        // true, so it steps again; a held Enter has both false and is just swallowed.
        const bool repeats =
            used && *used != SettingsPanel::Key::Activate && *used != SettingsPanel::Key::Close;
        if (used && (press || repeats)) panel.pressKey(*used);
        return true;
    });
    window.addPointerCallback([&panel](engine::TouchPhase phase, const engine::Vec2& point) {
        return panel.touch(phase, point);
    });
    // An edit event carries the whole composition so far, and panelKey() maps no key until
    // composition() is empty again.
    window.addEventCallback([&panel](const SDL_Event& event) {
        if (event.type == SDL_TEXTINPUT) panel.typeText(event.text.text);
        if (event.type == SDL_TEXTEDITING) panel.setComposition(event.edit.text);
    });
    panel.setTextFieldListener(
        [](bool taking) { taking ? SDL_StartTextInput() : SDL_StopTextInput(); });
    window.addOverlayDrawer([&panel](engine::SdlRenderer& renderer) { panel.draw(renderer); });
}
