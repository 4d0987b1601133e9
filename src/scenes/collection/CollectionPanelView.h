#pragma once

#include <string>

#include "engine/base/Color4B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Label;
}

// A plain panel of a collection list: a backdrop (a picture over a fill colour) with lines of
// text on it. The lists' message for an empty list is one.
class CollectionPanelView : public engine::Layer {
  public:
    static constexpr int kFillTag = 0;
    static constexpr int kPictureTag = 1;
    // Text lines take the tags from here on, in the order they are added.
    static constexpr int kFirstTextTag = 2;

    ENGINE_CREATE_FUNC(CollectionPanelView)

    // The fill and the picture (none when the name is empty) cover the content size, which the
    // caller sets first.
    void initView(const std::string& picture, const engine::Color4B& fill);
    // A line centred in `box`, the box centred on `centre` (in the panel's space).
    engine::Label* addTextLine(const std::string& text, float fontSize,
                               const engine::Color4B& colour, const engine::Vec2& centre,
                               const engine::Size& box);

  protected:
    CollectionPanelView() = default;

  private:
    int nextTextTag_ = kFirstTextTag;
};
