/*
 * Builds the placement layer as its single child and forwards the scene's calls to it; in the
 * other direction, an object's removal climbs from the placement layer through here to the
 * FieldScene parent. The forwarding methods use the placement layer without a null check, so
 * initView() has to run before them.
 */
#include "scenes/field/FieldMainLayer.h"

#include "data/MainData.h"
#include "engine/core/Director.h"
#include "scenes/field/FieldObjPlaceLayer.h"
#include "scenes/field/FieldScene.h"

bool FieldMainLayer::initView() {
    FieldObjPlaceLayer* place = FieldObjPlaceLayer::create();
    // Falls back to the window size when no content size was set, since the placement layer
    // centres its figure by this size.
    place->setContentSize(getContentSize().width > 0
                              ? getContentSize()
                              : engine::Director::getInstance().getWinSize());
    place->setPosition(0, 0);
    place->initView();
    addChild(place, kTagPlaceLayer, kTagPlaceLayer);
    return true;
}

FieldObjPlaceLayer* FieldMainLayer::getPlaceLayer() const {
    return static_cast<FieldObjPlaceLayer*>(getChildByTag(kTagPlaceLayer));
}

void FieldMainLayer::checkAction(bool lifetimesRun) {
    getPlaceLayer()->checkAction(lifetimesRun);
}

FieldObjIconView* FieldMainLayer::createFieldCenterObjIcon(FieldObjData* object) {
    return getPlaceLayer()->createFieldCenterObjIcon(object);
}

FieldObjIconView* FieldMainLayer::createFieldObjIcon(FieldObjData* object) {
    return getPlaceLayer()->createFieldObjIcon(object);
}

void FieldMainLayer::createFieldObjIcons(const std::vector<FieldObjData*>& objects) {
    getPlaceLayer()->createFieldObjIcons(objects);
}

FieldObjIconView* FieldMainLayer::checkTouchPosition(const engine::Vec2& worldPoint) {
    return getPlaceLayer()->checkTouchPosition(worldPoint);
}

void FieldMainLayer::removeAllFieldObjIcons() {
    getPlaceLayer()->removeAllFieldObjIcons();
}

void FieldMainLayer::removeFieldObj(FieldObjData* object) {
    // Under another kind of parent, or none, the cast gives nullptr and the removal stops here
    // with the record kept.
    if (auto* scene = dynamic_cast<FieldScene*>(getParent())) scene->removeFieldObj(object);
}
