/*
 * Checks that CommonWaitingLayer holds back touches only while it is shown, by counting the taps
 * that reach a layer beneath it in a headless run.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Layer.h"
#include "net/CommonWaitingLayer.h"

using namespace engine;

TEST(NetCommonWaitingLayerTest, WhileShownTapsBelowItHaveNoEffect) {
    HeadlessRunner runner;
    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    runner.stepFrame();

    // The field below: a full-screen layer that counts the taps it is given.
    int fieldTaps = 0;
    Layer* field = Layer::create();
    scene->addChild(field, 1);
    auto* listener = EventListenerTouchOneByOne::create();
    // Claims each touch that gets this far, so that its end is counted as one tap.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&fieldTaps](Touch*, Event*) { ++fieldTaps; };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                        field);

    CommonWaitingLayer* waiting = CommonWaitingLayer::create(Color4B(0, 0, 0, 0), 640, 1136);
    ASSERT_NE(waiting, nullptr);
    // Hidden to begin with, so the first tap shows that merely being in the scene above the field
    // blocks nothing.
    waiting->setVisible(false);
    scene->addChild(waiting, 20, 20);

    runner.tap({320, 568});
    EXPECT_EQ(fieldTaps, 1);

    waiting->appearAction();
    waiting->appearAction();  // showing twice still lets go with one disappearAction
    EXPECT_TRUE(waiting->isVisible());
    runner.tap({320, 568});
    // A tap near the corner as well as the centre, since the whole screen must be covered; the
    // count stays at 1.
    runner.tap({5, 5});
    EXPECT_EQ(fieldTaps, 1);

    waiting->disappearAction();
    EXPECT_FALSE(waiting->isVisible());
    // The field gets taps again, which also shows that the second appearAction left no block
    // behind.
    runner.tap({320, 568});
    EXPECT_EQ(fieldTaps, 2);
}
