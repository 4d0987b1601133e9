/*
 * Places the title's four picture buttons by the kind and height of the screen and passes their
 * presses on to the title scene. The parent is looked up at the moment of the press, not when the
 * buttons are built; with no TopScene as parent, a press does nothing. The main data must be
 * loaded before initView runs.
 */
#include "scenes/title/TopMainLayer.h"

#include <cmath>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "scenes/title/TopScene.h"
#include "ui/MenuButton.h"

namespace {

constexpr int kScreenKindShort = 2;
constexpr float kTallDesignHeight = 1136;
// Where the start button stands on the 640 x 1136 screen.
constexpr float kTallStartY = 600;

}  // namespace

bool TopMainLayer::initView() {
    const MainData& data = *GameApp::getInstance()->mainData;
    const bool shortScreen = data.screenKind == kScreenKindShort;
    // The title picture is drawn for the 640 x 1136 screen and stretched to the screen: on a
    // shorter one (640 x 960) the buttons come down with the logo above them, keeping their
    // size and spacing.
    const float drop =
        shortScreen ? 0
                    : std::round(kTallStartY *
                                 (1 - static_cast<float>(data.designHeight) / kTallDesignHeight));
    const auto tall = [drop](float x, float y, float width, float height) {
        return engine::Rect(x, y - drop, width, height);
    };
    addButton("system/button_start01.png",
              shortScreen ? engine::Rect(214, 400, 203, 60) : tall(160, kTallStartY, 307, 91),
              kTagStart, [this] { onTupStartBtn(); });
    addButton("system/button_collection01.png",
              shortScreen ? engine::Rect(214, 330, 203, 60) : tall(160, 500, 307, 91),
              kTagCollection, [this] { onTupCollectionBtn(); });
    addButton("system/button_rarecolle01.png",
              shortScreen ? engine::Rect(214, 260, 203, 60) : tall(160, 400, 307, 91),
              kTagRareColle, [this] { onTupRareColleBtn(); });
    addButton("system/revue_btn01.png",
              shortScreen ? engine::Rect(575, 380, 56, 80) : tall(540, kTallStartY, 84, 120),
              kTagRevue, [this] { onTupRevueBtn(); });

    return true;
}

// The tag doubles as the z-order. The wrapping lambda owns the moved callback and drops the sender
// argument, which the handlers don't need.
void TopMainLayer::addButton(const std::string& picture, const engine::Rect& rect, int tag,
                             std::function<void()> press) {
    MenuButton* button = MenuButton::createMenuButton(
        picture, [press = std::move(press)](engine::Ref*) { press(); }, rect.size);
    // With the anchor at the lower left corner, the position equals rect.origin, which
    // getButtonRect relies on.
    button->setButtonAnchorPoint({0, 0});
    button->setPosition(rect.origin);
    addChild(button, tag, tag);
}

engine::Rect TopMainLayer::getButtonRect(int tag) const {
    const engine::Node* button = getChildByTag(tag);
    // An unknown tag, or a call before initView, gives an empty rectangle.
    if (button == nullptr) return {};
    return {button->getPosition(), button->getContentSize()};
}

void TopMainLayer::onTupStartBtn() {
    if (auto* title = dynamic_cast<TopScene*>(getParent())) title->changeToGameScene();
}

void TopMainLayer::onTupCollectionBtn() {
    if (auto* title = dynamic_cast<TopScene*>(getParent())) title->changeToCollectionScene();
}

void TopMainLayer::onTupRareColleBtn() {
    if (auto* title = dynamic_cast<TopScene*>(getParent())) title->changeToRareColleScene();
}

void TopMainLayer::onTupRevueBtn() {
    if (auto* title = dynamic_cast<TopScene*>(getParent())) title->jumpToRevuePage();
}
