/*
 * Builds one panel per clean-rate record of the save and keeps their icons moving. The records are
 * sorted in a local copy, so the save keeps its own order. The base class's initView calls
 * createListItems, and action later walks the panels added there.
 */
#include "scenes/collection/CollectionAreaListLayer.h"

#include <algorithm>
#include <vector>

#include "app/GameApp.h"
#include "save/AreaCleanRateData.h"
#include "save/SaveData.h"
#include "scenes/collection/CollectionPanelContainer.h"
#include "ui/AreaCleanRatePanel.h"

bool CollectionAreaListLayer::compareAreaDataByRate(const AreaCleanRateData* a,
                                                    const AreaCleanRateData* b) {
    // Two missing records compare false both ways, the strict ordering std::sort requires.
    if (a == nullptr || b == nullptr) return a != nullptr && b == nullptr;
    return a->cleanRate > b->cleanRate;
}

void CollectionAreaListLayer::createListItems() {
    std::vector<AreaCleanRateData*> areas = GameApp::getInstance()->saveData->cleanAreas;
    if (areas.empty()) {
        coverWithMessage("CollectionNoAreaMsg");
        return;
    }
    std::sort(areas.begin(), areas.end(), compareAreaDataByRate);
    for (const AreaCleanRateData* area : areas) {
        if (area == nullptr) continue;
        AreaCleanRatePanel* panel = AreaCleanRatePanel::create();
        panel->setContentSize({kPanelWidth, kPanelHeight});
        panel->initView(area->areaName, area->cleanRate);
        getContainer()->addPanel(panel);
    }
}

void CollectionAreaListLayer::action() {
    for (engine::Node* panel : getContainer()->getPanels()) {
        // The cast holds because createListItems adds no other kind of panel; the cover is not in
        // this list.
        static_cast<AreaCleanRatePanel*>(panel)->updateIconImage();
    }
}
