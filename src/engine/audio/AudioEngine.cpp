/*
 * Forwards sound calls to one replaceable backend, resolving file names to full paths on the way.
 * The game's volumes and the player's levels are stored apart, and the backend receives only their
 * product, sent again whenever a factor or the backend changes. A backend exists from construction
 * on, so calls are forwarded without a null check.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

std::string pathOf(const std::string& file) {
    return FileUtils::getInstance().fullPathForFilename(file);
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<SilentAudioBackend>()) {}

// Null installs a fresh silent backend. The old backend is destroyed here, so pointers and
// references to it obtained earlier become invalid.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // The new backend has not heard earlier volume calls; music started on the old one is not
    // restarted.
    backend_->setMusicVolume(musicVolume_ * musicLevel_);
    backend_->setEffectsVolume(effectsVolume_ * effectsLevel_);
}

void AudioEngine::setPlayerLevels(float music, float effects) {
    musicLevel_ = std::clamp(music, 0.0f, 1.0f);
    effectsLevel_ = std::clamp(effects, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_ * musicLevel_);
    backend_->setEffectsVolume(effectsVolume_ * effectsLevel_);
}

SilentAudioBackend* AudioEngine::getSilentBackend() {
    return dynamic_cast<SilentAudioBackend*>(backend_.get());
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    backend_->preloadMusic(file, pathOf(file));
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    backend_->playMusic(file, pathOf(file), loop);
}

void AudioEngine::stopBackgroundMusic() {
    backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    backend_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return backend_->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // At volume 0.5 and player level 0.4 the backend gets 0.2, while the getter still returns 0.5.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_ * musicLevel_);
}

void AudioEngine::preloadEffect(const std::string& file) {
    backend_->preloadEffect(file, pathOf(file));
}

int AudioEngine::playEffect(const std::string& file, bool loop) {
    return backend_->playEffect(file, pathOf(file), loop);
}

void AudioEngine::setEffectsVolume(float volume) {
    // Clamped before it is stored, so 1.5 is kept as 1.
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setEffectsVolume(effectsVolume_ * effectsLevel_);
}

}  // namespace engine
