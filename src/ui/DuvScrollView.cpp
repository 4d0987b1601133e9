/*
 * Puts a switch in front of the engine scroll view's touch, move and wheel handlers.
 */
#include "ui/DuvScrollView.h"

DuvScrollView* DuvScrollView::create(const engine::Size& viewSize, engine::Node* container) {
    auto* view = new DuvScrollView();
    return engine::autoreleaseIfInitialised(view, view->initWithViewSize(viewSize, container));
}

// Returning false leaves the touch unclaimed, so the listeners behind can take it.
bool DuvScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return scrollTouchEnabled_ && ScrollView::onTouchBegan(touch, event);
}

void DuvScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Checked again here because scrolling may be switched off in the middle of a drag.
    if (scrollTouchEnabled_) ScrollView::onTouchMoved(touch, event);
}

void DuvScrollView::onMouseScroll(float notches, const engine::Vec2& location,
                                  engine::Event* event) {
    if (scrollTouchEnabled_) ScrollView::onMouseScroll(notches, location, event);
}
