/*
 * Launches the game headless and puts a bare 640 by 1136 scene in place of the field. The event
 * player and the waiting overlay are added under the tags of FieldEventStarter, and player() and
 * waiting() find them again by the same tags.
 */
#include "scenes/fieldviews/FieldViewsWorld.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "net/CommonWaitingLayer.h"
#include "scenes/field/FieldEventMainLayer.h"
#include "scenes/field/FieldEventStarter.h"

namespace {

// A fixed seed and start time make each run repeat the same random choices and dates.
engine::HeadlessRunner::Settings seededRun() {
    engine::HeadlessRunner::Settings settings;
    settings.seed = 20261223;
    // Noon of a fixed local day, so date strings never roll over during a test.
    settings.startTime = 1798027200.0;
    return settings;
}

}  // namespace

FieldViewsWorld::FieldViewsWorld(const char* language) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Paths and language are set before the launch, so the game starts with the scratch directory,
    // the test assets and the chosen language already in place.
    files.setWritablePath(data.path().string());
    files.setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    runner = std::make_unique<engine::HeadlessRunner>(seededRun());
    app.setCurrentLanguageCode(language);
    runner->launch(app);

    field_ = engine::Scene::create();
    field_->setContentSize(engine::Size(640, 1136));
    FieldEventMainLayer* eventPlayer = FieldEventMainLayer::create();
    eventPlayer->setContentSize(engine::Size(640, 1136));
    eventPlayer->initView();
    field_->addChild(eventPlayer, FieldEventStarter::kPlayerTag, FieldEventStarter::kPlayerTag);
    CommonWaitingLayer* overlay =
        CommonWaitingLayer::create(engine::Color4B(0, 0, 0, 0), 640, 1136);
    overlay->setVisible(false);
    field_->addChild(overlay, FieldEventStarter::kWaitingTag, FieldEventStarter::kWaitingTag);
    engine::Director::getInstance().replaceScene(field_);
    runner->stepFrame();
}

FieldViewsWorld::~FieldViewsWorld() {
    // The runner goes first, while the app it launched and the scratch directory still exist.
    runner.reset();
}

FieldEventMainLayer* FieldViewsWorld::player() const {
    return static_cast<FieldEventMainLayer*>(field_->getChildByTag(FieldEventStarter::kPlayerTag));
}

CommonWaitingLayer* FieldViewsWorld::waiting() const {
    return static_cast<CommonWaitingLayer*>(field_->getChildByTag(FieldEventStarter::kWaitingTag));
}
