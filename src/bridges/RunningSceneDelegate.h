#pragma once

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

// Hands a host call to the scene running at this moment when that scene implements `Delegate`;
// with no running scene, or one that does not implement it, the call is dropped.
template <class Delegate, class Call>
void forwardToRunningScene(Call&& call) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (auto* delegate = dynamic_cast<Delegate*>(scene)) call(*delegate);
}
