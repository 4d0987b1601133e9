#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/BaseCommentLayer.h"

// The visitor's lines under the picture, one after another: each shows for 10 control steps,
// then the panel is blank for one step before the next; the last line stays.
class BonusMainCommentLayer : public BaseCommentLayer {
  public:
    static constexpr int kStepsPerLine = 10;

    ENGINE_CREATE_FUNC(BonusMainCommentLayer)

    void addCommentList(const std::vector<std::string>& lines);
    // One control step.
    void action();
    // True from the step in which the last line shows.
    bool isCommentFinished() const { return isCommentSet && commentQueue.empty(); }
    std::string getShownText() const;

  protected:
    BonusMainCommentLayer() = default;

  private:
    std::deque<std::string> commentQueue;
    int stepCount = 0;
    bool isCommentSet = false;
};
