/*
 * Gives the collection's lists their common frame: a scroll view around a panel container, which
 * each subclass fills through createListItems. Neither is kept in a field; the getters look them
 * up from the scroll view's tag, so they work only once initView has added it.
 */
#include "scenes/collection/CollectionListLayer.h"

#include "scenes/collection/CollectionPanelContainer.h"
#include "scenes/collection/CollectionPanelView.h"
#include "ui/DuvScrollView.h"
#include "util/LocalizedString.h"

namespace {

const engine::Color4B kCoverColour(0, 0, 0, 200);
const engine::Size kCoverTextSize(600, 40);
constexpr float kCoverFontSize = 36;

}  // namespace

void CollectionListLayer::initView() {
    const engine::Size size = getContentSize();
    CollectionPanelContainer* container = CollectionPanelContainer::create();
    DuvScrollView* scroll = DuvScrollView::create(size, container);
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    scroll->setPosition(0, 0);
    addChild(scroll, kScrollViewTag, kScrollViewTag);

    // The scroll view must already be a child here, because the subclasses reach the container
    // through getContainer.
    createListItems();
    container->layoutPanels(size.width, size.height);
    // Follows the layout, as the offset depends on the container's final height.
    scroll->setContentOffset(scroll->minContainerOffset());
}

DuvScrollView* CollectionListLayer::getScrollView() const {
    return static_cast<DuvScrollView*>(getChildByTag(kScrollViewTag));
}

CollectionPanelContainer* CollectionListLayer::getContainer() const {
    return static_cast<CollectionPanelContainer*>(getScrollView()->getContainer());
}

engine::Node* CollectionListLayer::getCover() const {
    return getContainer()->getChildByTag(kCoverTag);
}

void CollectionListLayer::coverWithMessage(const char* messageKey) {
    const engine::Size size = getContentSize();
    CollectionPanelView* cover = CollectionPanelView::create();
    cover->setContentSize(size);
    cover->setPosition(0, 0);
    cover->initView("", kCoverColour);
    cover->addTextLine(LocalizedString(messageKey, ""), kCoverFontSize,
                       engine::Color4B(255, 255, 255, 255), {size.width / 2, size.height / 2},
                       kCoverTextSize);
    // Added as a plain child, not through addPanel, so layoutPanels neither counts nor moves it.
    // Without panels the container is just as high as the window, and the cover fills it.
    getContainer()->addChild(cover, kCoverTag, kCoverTag);
}
