#include "scenes/collection/CollectionListLayer.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "scenes/collection/CollectionPanelContainer.h"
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

    createListItems();
    container->layoutPanels(size.width, size.height);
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
    engine::LayerColor* cover = engine::LayerColor::create(kCoverColour, size.width, size.height);
    cover->setPosition(0, 0);
    engine::Label* text = engine::Label::createWithTTF(
        LocalizedString(messageKey, ""), "fonts/keifont.ttf", kCoverFontSize, kCoverTextSize,
        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    text->setTextColor(engine::Color4B(255, 255, 255, 255));
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(size.width / 2, size.height / 2);
    cover->addChild(text, kCoverTextTag, kCoverTextTag);
    getContainer()->addChild(cover, kCoverTag, kCoverTag);
}
