/*
 * Steps a defeated enemy's picture through a flicker to the reformed person, using three stacked
 * sprites of which at most one is visible. The scene above drives it through action(), where a
 * step counter and a mode choose the sprite, and it is called back once, on the step that ends the
 * flicker. initView() has to run first, since showOnly() looks the sprites up by tag and uses them
 * unchecked.
 */
#include "scenes/battle/ResultEnemyChangeView.h"

#include <string>
#include <vector>

#include "data/EnemyData.h"
#include "engine/nodes/Sprite.h"
#include "scenes/battle/ResultScene.h"
#include "ui/StretchedSprite.h"

namespace {

// A record without the picture shows an empty place of the view's size.
std::string firstOf(const std::vector<std::string>& pictures) {
    return pictures.empty() ? std::string() : pictures.front();
}

}  // namespace

void ResultEnemyChangeView::initView(const EnemyData* enemy) {
    const engine::Size size = getContentSize();
    const std::pair<int, std::string> pictures[] = {
        {kEnemyImageTag, firstOf(enemy->images)},
        {kShadowImageTag, enemy->justiceShadowImage},
        {kJusticeImageTag, firstOf(enemy->justiceImages)},
    };
    for (const auto& [tag, picture] : pictures) {
        engine::Sprite* sprite = StretchedSprite::createAt(picture, size);
        sprite->setVisible(false);
        addChild(sprite, tag, tag);
    }
}

void ResultEnemyChangeView::action() {
    if (finished) return;
    if (changeMode == kModeFlicker) {
        phase = stepCount % 2;
        showOnly(phase == 0 ? kEnemyImageTag : kShadowImageTag);
        if (stepCount == kFlickerSteps) {
            // This step still shows the enemy; the reformed picture first appears on the next one,
            // with stepCount at 11.
            nextEnemyView();
            // The scene places this view inside its still layer, so the direct parent is not the
            // scene and the search climbs.
            for (engine::Node* up = getParent(); up != nullptr; up = up->getParent()) {
                if (auto* scene = dynamic_cast<ResultScene*>(up)) {
                    scene->enemyChange();
                    break;
                }
            }
        }
    } else if (changeMode == kModeReformed) {
        showOnly(kJusticeImageTag);
    }
    ++stepCount;
}

void ResultEnemyChangeView::showOnly(int tag) {
    for (int picture : {kEnemyImageTag, kShadowImageTag, kJusticeImageTag}) {
        getChildByTag(picture)->setVisible(picture == tag);
    }
}
