#pragma once

// Hears the tap that closes the battle's result dialog.
class GameResultDialogDelegate {
  public:
    virtual ~GameResultDialogDelegate() = default;
    // True closes the dialog.
    virtual bool GameResultDialogOnTup(int /*dialogTag*/) { return true; }
};
