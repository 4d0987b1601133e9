#pragma once

#include "engine/nodes/Layer.h"

class CollectionPanelContainer;
class DuvScrollView;

// One of the collection's three panels: a list of panels that scrolls up and down, or a dark
// cover with a message when there is nothing to list. Each kind of list fills it its own way.
class CollectionListLayer : public engine::Layer {
  public:
    static constexpr int kScrollViewTag = 1;
    static constexpr int kCoverTag = 2;

    // Builds the scroll view over the content size, which the caller sets first, fills it
    // (createListItems) and shows the top of the list.
    void initView();
    // One control step; most lists stand still.
    virtual void action() {}

    DuvScrollView* getScrollView() const;
    CollectionPanelContainer* getContainer() const;
    // The cover of an empty list (a CollectionPanelView), or nothing.
    engine::Node* getCover() const;

  protected:
    CollectionListLayer() = default;

    virtual void createListItems() = 0;
    // Covers the whole list with the text of `messageKey`, white on black.
    void coverWithMessage(const char* messageKey);
};
