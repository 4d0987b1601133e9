/*
 * Lays out the rare cards as a grid and finds the one under a touch. createItemsList makes the
 * cells and the highlight, then updateItemsPosition sizes the layer and places the cells.
 * checkTouchPosition relies on that layout and moves the single highlight to the cell it finds.
 */
#include "scenes/collection/RareColleListLayer.h"

#include <algorithm>

#include "app/GameApp.h"
#include "data/CapsuleResultData.h"
#include "data/MainData.h"
#include "save/SaveData.h"
#include "scenes/collection/RareColleItemSelector.h"
#include "scenes/collection/RareColleListItemView.h"

namespace {

constexpr int kScreenKindShort = 2;
constexpr float kCellGap = 10;
constexpr float kSelectorWidth = 204;
constexpr float kSelectorHeight = 248;

// Chosen by screen kind. Four columns at 0.75 take 5 + 4 * 150 + 3 * 10 = 635 points across, and
// three at full size take 10 + 3 * 200 + 2 * 10 = 630.
struct GridShape {
    int columns;
    float scale;
    float rowGap;
    float leftMargin;
};
constexpr GridShape kShortScreenGrid{4, 0.75f, 10, 5};
constexpr GridShape kTallScreenGrid{3, 1.0f, 24, 10};
// The container is never lower than the screen less this.
constexpr float kHeightAllowance = 10;

}  // namespace

void RareColleListLayer::createItemsList() {
    GameApp& app = *GameApp::getInstance();
    const std::set<std::string>& owned = app.saveData->achievedCapsuleIDList;
    for (const CapsuleResultData* card : app.mainData->capsuleResults) {
        RareColleListItemView* cell = RareColleListItemView::create();
        cell->setContentSize(
            {RareColleListItemView::kCellWidth, RareColleListItemView::kCellHeight});
        cell->setAnchorPoint({0, 0});
        cell->setScale(1);
        // Ownership is read once, here; a card gained later does not change an existing cell.
        cell->initView(card, owned.count(card->serialId) != 0);
        addChild(cell, 0, kCellTag);
        items_.push_back(cell);
    }
    RareColleItemSelector* selector = RareColleItemSelector::create();
    // The cell's 200 by 244 plus the margin of 2 on both sides.
    selector->setContentSize({kSelectorWidth, kSelectorHeight});
    selector->setAnchorPoint({0, 0});
    selector->initView();
    addChild(selector, kSelectorZ, kSelectorTag);
    // Comes last, since it scales the highlight as well and so needs that child to exist.
    updateItemsPosition();
}

void RareColleListLayer::updateItemsPosition() {
    const MainData& master = *GameApp::getInstance()->mainData;
    const GridShape& grid =
        master.screenKind == kScreenKindShort ? kShortScreenGrid : kTallScreenGrid;
    const float cellWidth = RareColleListItemView::kCellWidth * grid.scale;
    const float cellHeight = RareColleListItemView::kCellHeight * grid.scale;
    // Rounds up so that a partly filled row counts: 10 cells in 3 columns give (10 + 2) / 3 = 4
    // rows, and no cells give 0.
    const int rows = (static_cast<int>(items_.size()) + grid.columns - 1) / grid.columns;
    // One gap above the first row and one below each: 4 full-size rows need 24 + 4 * (244 + 24) =
    // 1096 points.
    const float gridHeight = grid.rowGap + static_cast<float>(rows) * (cellHeight + grid.rowGap);
    const float height =
        std::max(static_cast<float>(master.designHeight) - kHeightAllowance, gridHeight);
    setContentSize({static_cast<float>(master.designWidth), height});

    for (size_t i = 0; i < items_.size(); ++i) {
        // Cell 5 in three columns lands in row 1, column 2, at x = 10 + 2 * 210 = 430.
        const int row = static_cast<int>(i) / grid.columns;
        const int column = static_cast<int>(i) % grid.columns;
        const float top =
            height - grid.rowGap - static_cast<float>(row) * (cellHeight + grid.rowGap);
        items_[i]->setScale(grid.scale);
        items_[i]->setPosition(
            grid.leftMargin + static_cast<float>(column) * (cellWidth + kCellGap),
            top - cellHeight);
    }
    getSelector()->setScale(grid.scale);
}

RareColleListItemView* RareColleListLayer::checkTouchPosition(const engine::Vec2& point) {
    for (engine::Node* child : getChildren()) {
        // The tag is tested first because the highlight is a child too and overlaps the chosen
        // cell; without the test it could be cast to a cell.
        if (child->getTag() != kCellTag || !child->getBoundingBox().containsPoint(point)) continue;
        auto* cell = static_cast<RareColleListItemView*>(child);
        RareColleItemSelector* selector = getSelector();
        selector->setPosition(cell->getPosition() - engine::Vec2(RareColleItemSelector::kMargin,
                                                                 RareColleItemSelector::kMargin));
        selector->setVisible(true);
        return cell;
    }
    return nullptr;
}

RareColleItemSelector* RareColleListLayer::getSelector() const {
    return static_cast<RareColleItemSelector*>(getChildByTag(kSelectorTag));
}
