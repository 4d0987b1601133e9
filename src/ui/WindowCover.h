#pragma once

#include "engine/base/Color4F.h"
#include "engine/base/Vec2.h"

namespace engine {
class DrawNode;
}

// The dimmed backdrop behind a dialog: a rectangle of one colour over the whole window.
class WindowCover {
  public:
    // How far it reaches past the window's left and right edges, so that a dialog moving a
    // little sideways never uncovers them.
    static constexpr float kSideMargin = 10;

    // For a dialog standing at `dialogPosition`: the cover is placed against that position,
    // so that as the dialog's child it covers the window wherever the dialog stands.
    static engine::DrawNode* create(const engine::Color4F& colour,
                                    const engine::Vec2& dialogPosition);
};
