#pragma once

class GameSysCommentView;

// Hears that a bubble's lifetime is over.
class GameSysCommentViewDelegate {
  public:
    virtual ~GameSysCommentViewDelegate() = default;
    virtual void GameSysCommentViewFinished(GameSysCommentView* view) { (void)view; }
};
