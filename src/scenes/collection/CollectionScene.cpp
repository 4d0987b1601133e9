/*
 * Assembles the collection screen in layers and links input to it. Control steps pass from
 * actionCtrl to the control layer, the end of a touch goes to its tabs, and the back button leads
 * to the title.
 */
#include "scenes/collection/CollectionScene.h"

#include "app/GameApp.h"
#include "data/MainData.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "scenes/collection/CollectionBgLayer.h"
#include "scenes/collection/CollectionControlLayer.h"
#include "scenes/title/TopScene.h"
#include "ui/StretchedSprite.h"
#include "ui/TupPointLayer.h"

namespace {

constexpr int kScreenKindShort = 2;

}  // namespace

bool CollectionScene::initScene() {
    const MainData& master = *GameApp::getInstance()->mainData;
    const engine::Size size(static_cast<float>(master.designWidth),
                            static_cast<float>(master.designHeight));
    setContentSize(size);

    addChild(StretchedSprite::createAt("system/transparent01.png", size), kTagTouchBack,
             kTagTouchBack);
    CollectionBgLayer* bg = CollectionBgLayer::create();
    bg->setContentSize(size);
    bg->initView();
    addChild(bg, kTagBg, kTagBg);

    // Less the tabs and their gap (90 points), the lists are 484 high on the short screen and 650
    // on the others.
    const engine::Rect controlRect = master.screenKind == kScreenKindShort
                                         ? engine::Rect(5, 80, 630, 574)
                                         : engine::Rect(5, 210, 630, 740);
    CollectionControlLayer* control = CollectionControlLayer::create();
    control->setContentSize(controlRect.size);
    control->setPosition(controlRect.origin);
    control->initView();
    addChild(control, kTagControl, kTagControl);

    addBottomButtons(kTagBackBtn, kTagTwitterBtn, kTagLineBtn);
    addErrorDialog(kTagErrDialog);
    TupPointLayer* marker = TupPointLayer::create();
    marker->setContentSize(size);
    marker->initView();
    addChild(marker, kTagTupPoint, kTagTupPoint);
    // Left until the children are in place, since onTouchEnded uses the control layer without a
    // null check.
    listenToInput();
    return true;
}

void CollectionScene::actionCtrl(float /*dt*/) {
    getControlLayer()->action();
}

CollectionControlLayer* CollectionScene::getControlLayer() const {
    return static_cast<CollectionControlLayer*>(getChildByTag(kTagControl));
}

void CollectionScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    CollectionControlLayer* control = getControlLayer();
    // The tabs' boxes are in the control layer's space, so the point is converted first: with that
    // layer at (5, 210) and the scene unmoved and unscaled, (100, 900) becomes (95, 690). The
    // result is not needed, as a touch beside the tabs changes nothing.
    control->checkTouchPosition(control->convertToNodeSpace(touch->getLocation()));
}

void CollectionScene::onTupBackBtn() {
    changeToTopScene();
}

void CollectionScene::changeToTopScene() {
    changeToTitle(TopScene::kModeFromCollection);
}
