/*
 * Draws a window-sized rectangle and shifts it back by the dialog's position, so that its origin
 * meets the window's corner once the dialog carries it.
 */
#include "ui/WindowCover.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/nodes/DrawNode.h"

engine::DrawNode* WindowCover::create(const engine::Color4F& colour,
                                      const engine::Vec2& dialogPosition) {
    const engine::Size win = engine::Director::getInstance().getWinSize();
    auto* cover = engine::DrawNode::create();
    cover->drawPolygon({{-kSideMargin, 0},
                        {-kSideMargin, win.height},
                        {win.width + kSideMargin, win.height},
                        {win.width + kSideMargin, 0}},
                       colour, 1, colour);
    // Whole units only: a dialog at (100.7, 50.2) puts the cover at (-100, -50).
    cover->setPosition(-std::trunc(dialogPosition.x), -std::trunc(dialogPosition.y));
    return cover;
}
