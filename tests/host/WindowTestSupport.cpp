/*
 * Clears up through the engine's singletons, which outlive each test; the Director lets go of the
 * game before the autorelease pool is cleared.
 */
#include "host/WindowTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/View.h"

void forgetTheGame() {
    engine::Director::getInstance().reset();
    engine::Director::getInstance().setView(nullptr);
    engine::AutoreleasePool::getInstance().clear();
    engine::AudioEngine::getInstance().stopBackgroundMusic();
}
