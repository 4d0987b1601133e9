#pragma once

// Tells the host when a play screen (the dust-throwing game, a battle) starts and ends.
class ManageControllerNativeBridge {
  public:
    static void changeToGameViewController();
    static void changeToDefaultViewController();
};
