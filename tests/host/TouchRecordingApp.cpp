/*
 * Sets up a 640 by 1136 design area and one empty scene, with a touch and a key listener tied to
 * that scene. Their lambdas write into the app's public fields, which a test reads once its frames
 * have run. They hold a bare this, so the app has to outlive the listeners.
 */
#include "host/TouchRecordingApp.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/View.h"

using namespace engine;

bool TouchRecordingApp::applicationDidFinishLaunching() {
    Director& director = Director::getInstance();
    director.getView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::ShowAll);
    Scene* scene = Scene::create();
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* t, Event*) {
        began.push_back(t->getLocation());
        beganIds.push_back(t->getId());
        return true;
    };
    // Moves keep no id, so with two touches down at once their points can't be told apart here.
    touches->onTouchMoved = [this](Touch* t, Event*) { moved.push_back(t->getLocation()); };
    touches->onTouchEnded = [this](Touch* t, Event*) {
        ended.push_back(t->getLocation());
        endedIds.push_back(t->getId());
    };
    touches->onTouchCancelled = [this](Touch* t, Event*) { cancelled.push_back(t->getLocation()); };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, scene);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event*) {
        // Counted on release: a key held down adds nothing until it is let go.
        if (code == KeyCode::Back) ++backPresses;
    };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, scene);
    director.runWithScene(scene);
    return true;
}
