#include "ui/SysCommentFeedLayer.h"

#include <algorithm>

#include "engine/core/RandomSource.h"
#include "ui/GameSysCommentView.h"

void SysCommentFeedLayer::addCommentView(const std::string& text, int lifetime, int rate) {
    engine::RandomSource& random = engine::RandomSource::getInstance();
    float offsetX = static_cast<float>(10 * (random.next() % 5));
    float offsetY = static_cast<float>(10 * (random.next() % 5));
    addBubble(text, lifetime, rate, {offsetX, offsetY}, kBubbleSize,
              GameSysCommentView::kDefaultFontSize);
}

void SysCommentFeedLayer::addBubble(const std::string& text, int lifetime, int rate,
                                    const engine::Vec2& position, const engine::Size& size,
                                    int fontSize) {
    GameSysCommentView* view = GameSysCommentView::create();
    view->setAnchorPoint({0, 0});
    view->setContentSize(size);
    view->initView(fontSize);
    view->setPosition(position);
    view->setDelegate(this);
    view->setInnerText(text);
    // Needs the size and position set above. It also has to run before the view joins the list, or
    // the bubble would collide with its own space and be raised.
    makeRoomFor(view->getBoundingBox());
    addChild(view);
    commentViews_.push_back(view);
    view->appearAction(lifetime, rate);
}

void SysCommentFeedLayer::makeRoomFor(const engine::Rect& space) {
    // Newest first: each bubble moved up may in turn cover an older one, which then moves
    // above it. Bubbles only ever move up, so this ends. A bubble pushed past the feed's top
    // (under the panels above it) leaves at once.
    std::vector<engine::Rect> taken = {space};
    std::vector<GameSysCommentView*> pushedOut;
    for (size_t i = commentViews_.size(); i-- > 0;) {
        GameSysCommentView* view = commentViews_[i];
        bool raised = false;
        for (bool moved = true; moved;) {
            moved = false;
            for (const engine::Rect& other : taken) {
                const engine::Rect box = view->getBoundingBox();
                if (!box.intersectsRect(other)) continue;
                view->raiseBy(other.getMaxY() + kBubbleGap - box.getMinY());
                moved = raised = true;
            }
        }
        if (raised && view->getBoundingBox().getMaxY() > getContentSize().height) {
            pushedOut.push_back(view);
        } else {
            taken.push_back(view->getBoundingBox());
        }
    }
    for (GameSysCommentView* view : pushedOut) GameSysCommentViewFinished(view);
}

void SysCommentFeedLayer::action() {
    // From the newest back, so that a bubble leaving the list does not disturb the walk.
    for (size_t i = commentViews_.size(); i-- > 0;) {
        GameSysCommentView* view = commentViews_[i];
        // The bubble may finish during its own step and be removed from the layer; the extra
        // reference keeps it alive until action returns.
        view->retain();
        view->action();
        view->release();
    }
}

void SysCommentFeedLayer::GameSysCommentViewFinished(GameSysCommentView* view) {
    auto found = std::find(commentViews_.begin(), commentViews_.end(), view);
    // A view no longer in the list is ignored, so a repeated report does no harm.
    if (found == commentViews_.end()) return;
    // The list entry goes first, since removing the view from its parent may destroy it.
    commentViews_.erase(found);
    view->removeFromParent();
}
