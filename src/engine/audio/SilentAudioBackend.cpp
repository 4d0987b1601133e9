/*
 * Stands in for a sound device by logging each call and tracking what the music would be doing.
 * Two flags hold the music state: one for a track being loaded, the other for it running. Calls
 * that change state or volume do so before they are logged, so an entry shows the volume in force
 * afterwards.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

void SilentAudioBackend::record(AudioCall::Kind kind, const std::string& name,
                                const std::string& path, float volume, bool loop) {
    // A non-empty path is what counts as found; a call for a missing file is still logged.
    calls_.push_back({kind, name, volume, loop, !path.empty()});
}

void SilentAudioBackend::preloadMusic(const std::string& name, const std::string& path) {
    record(AudioCall::Kind::PreloadMusic, name, path, musicVolume_, false);
}

void SilentAudioBackend::playMusic(const std::string& name, const std::string& path, bool loop) {
    // A missing file also ends the track that was playing before.
    musicLoaded_ = !path.empty();
    musicPlaying_ = musicLoaded_;
    record(AudioCall::Kind::PlayMusic, name, path, musicVolume_, loop);
}

void SilentAudioBackend::stopMusic() {
    musicLoaded_ = musicPlaying_ = false;
    record(AudioCall::Kind::StopMusic, "", "", musicVolume_, false);
}

void SilentAudioBackend::pauseMusic() {
    musicPlaying_ = false;
    record(AudioCall::Kind::PauseMusic, "", "", musicVolume_, false);
}

void SilentAudioBackend::resumeMusic() {
    // Resuming brings back paused music, but after a stop there is no track and it stays silent.
    musicPlaying_ = musicLoaded_;
    record(AudioCall::Kind::ResumeMusic, "", "", musicVolume_, false);
}

void SilentAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = volume;
    record(AudioCall::Kind::SetMusicVolume, "", "", musicVolume_, false);
}

void SilentAudioBackend::preloadEffect(const std::string& name, const std::string& path) {
    record(AudioCall::Kind::PreloadEffect, name, path, effectsVolume_, false);
}

int SilentAudioBackend::playEffect(const std::string& name, const std::string& path, bool loop) {
    record(AudioCall::Kind::PlayEffect, name, path, effectsVolume_, loop);
    // Ids count up from 1; a missing file answers -1 and uses up no id.
    return path.empty() ? -1 : ++lastEffectId_;
}

void SilentAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    record(AudioCall::Kind::SetEffectsVolume, "", "", effectsVolume_, false);
}

}  // namespace engine
