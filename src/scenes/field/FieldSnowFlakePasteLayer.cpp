/*
 * Adds a flake per step and then moves the whole list, dropping a flake from both the layer and
 * the list once its own action() returns false.
 */
#include "scenes/field/FieldSnowFlakePasteLayer.h"

#include <algorithm>

#include "engine/core/RandomSource.h"
#include "scenes/field/FieldSnowFlakeView.h"

void FieldSnowFlakePasteLayer::initView(const std::string& path) {
    nextZOrder = 1;
    flakePath = path;
    for (int i = 0; i < kFirstFlakes; ++i) snowAppear();
}

void FieldSnowFlakePasteLayer::snowAppear() {
    engine::RandomSource& random = engine::RandomSource::getInstance();
    const uint32_t r1 = random.next();
    const uint32_t r2 = random.next();
    FieldSnowFlakeView* flake = FieldSnowFlakeView::create();
    flake->setContentSize(engine::Size(32, 32));
    flake->initView(flakePath);
    flake->setPosition(static_cast<float>(r1 % 620 + 10), static_cast<float>(r2 % 800 + 200));
    addChild(flake, nextZOrder, nextZOrder);
    flakes.push_back(flake);
    // At the cap, flakes share one z-order and tag; removal goes by pointer, so the repeats do not
    // matter.
    nextZOrder = std::min(nextZOrder + 1, kMaxZOrder);
}

void FieldSnowFlakePasteLayer::action() {
    // The new flake moves in this same step. On step 30 the first twenty and the flake of step 1
    // go together, leaving 29.
    snowAppear();
    for (auto it = flakes.begin(); it != flakes.end();) {
        if ((*it)->action()) {
            ++it;
            continue;
        }
        removeChild(*it);
        it = flakes.erase(it);
    }
}
