/*
 * Builds three lists and three tabs as tagged children and brings one pair forward at a time. A
 * panel number is its list's tag, and that number plus 4 is its tab's. A touch goes through
 * checkTouchPosition to panelChange, which moves the lists and restyles the tabs in one pass.
 * initView has to run first, since the other methods fetch these children by tag and use them
 * without a null check.
 */
#include "scenes/collection/CollectionControlLayer.h"

#include "engine/nodes/Label.h"
#include "scenes/collection/CollectionAreaListLayer.h"
#include "scenes/collection/CollectionEnemyListLayer.h"
#include "scenes/collection/CollectionPrizeListLayer.h"
#include "ui/SwitchingImageView.h"
#include "util/LocalizedString.h"

namespace {

constexpr int kSelectedLook = 0;
constexpr int kUnselectedLook = 1;
// Between the tabs and the top of the lists.
constexpr float kTabGap = 10;
constexpr float kTabFontSize = 30;
const engine::Color4B kSelectedTitleInk(255, 255, 255, 255);
const engine::Color4B kUnselectedTitleInk(40, 70, 110, 255);

}  // namespace

void CollectionControlLayer::initView() {
    const engine::Size size = getContentSize();
    // A layer of 630 by 740 leaves lists of 630 by 650: 740 less 80 for the tabs and 10 for the
    // gap.
    const engine::Size listSize(size.width, size.height - kTabHeight - kTabGap);
    addList(CollectionAreaListLayer::create(), kAreaPanel, listSize);
    addList(CollectionEnemyListLayer::create(), kEnemyPanel, listSize);
    addList(CollectionPrizeListLayer::create(), kPrizePanel, listSize);
    addTab(kAreaPanel, "CollectionPanelTtl1");
    addTab(kEnemyPanel, "CollectionPanelTtl2");
    addTab(kPrizePanel, "CollectionPanelTtl3");
    // Has to come last, because it touches every list and every tab.
    panelChange(kAreaPanel);
}

void CollectionControlLayer::addList(CollectionListLayer* list, int panel,
                                     const engine::Size& size) {
    list->setContentSize(size);
    list->setPosition(0, 0);
    addChild(list, panel, panel);
    list->initView();
}

void CollectionControlLayer::addTab(int panel, const char* titleKey) {
    SwitchingImageView* tab = SwitchingImageView::create();
    tab->setContentSize({kTabWidth, kTabHeight});
    tab->initView({"system/collection_tab_frame01.png", "system/collection_tab_frame02.png"});
    // Panel numbers start at 1, so the tabs stand at x = 0, 210 and 420.
    tab->setPosition(kTabWidth * static_cast<float>(panel - 1),
                     getContentSize().height - kTabHeight);
    engine::Label* title = engine::Label::createWithTTF(
        LocalizedString(titleKey, ""), "fonts/keifont.ttf", kTabFontSize,
        engine::Size(kTabWidth, kTabHeight), engine::TextHAlignment::Center,
        engine::TextVAlignment::Center);
    title->setAnchorPoint({0, 0});
    title->setPosition(0, 0);
    tab->addChild(title, kTabTitleTag, kTabTitleTag);
    // Panel 2 gives 2 + (5 - 1) = 6, which is kEnemyTabTag.
    const int tag = panel + (kAreaTabTag - kAreaPanel);
    addChild(tab, tag, tag);
}

void CollectionControlLayer::action() {
    // The other two lists inherit the empty action, so skipping them changes nothing. The area
    // list is stepped even while another one is shown.
    getList(kAreaPanel)->action();
}

void CollectionControlLayer::panelChange(int panel) {
    if (panel < kAreaPanel || panel > kPrizePanel) return;
    shownPanel_ = panel;
    for (int n = kAreaPanel; n <= kPrizePanel; ++n) {
        CollectionListLayer* list = getList(n);
        // With panel 2 chosen the lists stand at x = -640, 0 and 640.
        list->setPositionX(kPanelStride * static_cast<float>(n - panel));
        // The lists beside the screen are not drawn.
        list->setVisible(n == panel);
        SwitchingImageView* tab = getTab(n);
        tab->selectImage(n == panel ? kSelectedLook : kUnselectedLook);
        static_cast<engine::Label*>(tab->getChildByTag(kTabTitleTag))
            ->setTextColor(n == panel ? kSelectedTitleInk : kUnselectedTitleInk);
    }
}

bool CollectionControlLayer::checkTouchPosition(const engine::Vec2& point) {
    for (int n = kAreaPanel; n <= kPrizePanel; ++n) {
        if (getTab(n)->getBoundingBox().containsPoint(point)) {
            panelChange(n);
            return true;
        }
    }
    return false;
}

CollectionListLayer* CollectionControlLayer::getList(int panel) const {
    return static_cast<CollectionListLayer*>(getChildByTag(panel));
}

SwitchingImageView* CollectionControlLayer::getTab(int panel) const {
    return static_cast<SwitchingImageView*>(getChildByTag(panel + (kAreaTabTag - kAreaPanel)));
}
