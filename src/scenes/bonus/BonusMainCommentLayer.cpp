/*
 * Shows queued lines one at a time, paced by calls to action().
 */
#include "scenes/bonus/BonusMainCommentLayer.h"

#include "engine/nodes/Label.h"

void BonusMainCommentLayer::addCommentList(const std::vector<std::string>& lines) {
    commentQueue.assign(lines.begin(), lines.end());
    stepCount = 0;
    isCommentSet = true;
}

void BonusMainCommentLayer::action() {
    if (stepCount == 0 && !commentQueue.empty()) {
        setInnerText(commentQueue.front());
        commentQueue.pop_front();
    }
    // The 11th call blanks the panel and the 12th shows the next line; with an empty queue the
    // count rests at 10.
    if (stepCount < kStepsPerLine) {
        ++stepCount;
    } else if (!commentQueue.empty()) {
        setInnerText("");
        stepCount = 0;
    }
}

std::string BonusMainCommentLayer::getShownText() const {
    return static_cast<const engine::Label*>(getChildByTag(kLabelTag))->getString();
}
