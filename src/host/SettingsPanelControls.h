#pragma once

class GameWindow;
class SettingsPanel;

// The window's way into the settings panel: F10 or a click on its gear opens it; while open
// the arrow keys move and change, Enter (or Space) chooses, Backspace erases in the town
// field, Escape or F10 closes, and no key reaches the game; F11 switches full screen at any
// time. Typed and composed text (the system's input method) goes to the town field, and the
// panel is drawn over the game. What the panel takes is not recorded: it changes no game state.
class SettingsPanelControls {
  public:
    // Both must outlive the window's run; attach before the other key callbacks.
    static void attach(GameWindow& window, SettingsPanel& panel);
};
