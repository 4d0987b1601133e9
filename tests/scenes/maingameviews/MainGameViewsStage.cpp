/*
 * Makes a fresh scene the running one, then lays a touch-counting layer at depth -100, beneath the
 * views that the tests add.
 */
#include "scenes/maingameviews/MainGameViewsStage.h"

#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Layer.h"

MainGameViewsStage::MainGameViewsStage() {
    scene = engine::Scene::create();
    engine::Director::getInstance().replaceScene(scene);
    world.runner.stepFrame();
    engine::Layer* below = engine::Layer::create();
    scene->addChild(below, -100);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // It claims each touch it receives, so a count of 0 after a tap means that something above
    // swallowed it.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        ++touchesBelow_;
        return true;
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, below);
}
