// The field's part of the seasonal decoration: its pictures arriving and its snow.
#include "scenes/field/FieldDecoration.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldSnowFlakePasteLayer.h"

// Passes arriving pictures on to FieldDecoration, and keeps one snow layer under kTagSnowLayer,
// which buildSnow adds and snowFlakeAction advances.
void FieldScene::DuvNetWorkerResponseImage(engine::Image* image, int index) {
    FieldDecoration::DuvNetWorkerResponseImage(image, index);
}

void FieldScene::buildSnow() {
    const std::string pattern = FieldDecoration::dueSnowPatternPath();
    // Without a due pattern no layer is added, and snowFlakeAction then finds nothing under the
    // tag and does nothing.
    if (pattern.empty()) return;
    FieldSnowFlakePasteLayer* snow = FieldSnowFlakePasteLayer::create();
    snow->setContentSize(getContentSize());
    snow->setPosition(0, 0);
    snow->initView(pattern);
    addChild(snow, kTagSnowLayer, kTagSnowLayer);
}

void FieldScene::snowFlakeAction() {
    if (auto* snow = dynamic_cast<FieldSnowFlakePasteLayer*>(getChildByTag(kTagSnowLayer))) {
        snow->action();
    }
}
