/*
 * Plays music and effects through SDL_mixer. open() sets up the audio subsystem and the device
 * before an object exists, and the destructor takes them down again. Loaded files are cached by
 * full path and owned by this object, so preloading simply fills the cache that playing reads
 * from.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

namespace {

// Effects that can sound at once; with all channels busy, Mix_PlayChannel answers -1.
constexpr int kChannels = 16;

int mixerVolume(float volume) {
    // Scales 0..1 to SDL_mixer's 0..128, dropping the fraction: 0.5 becomes 64.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        // The message is copied before the shutdown calls, which could replace it.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Playback is halted before the sounds are freed, and they are freed before the device closes,
    // because SDL_mixer must not be using a sound while it goes away.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& entry : music_) Mix_FreeMusic(entry.second);
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerAudioBackend::music(const std::string& path) {
    // An empty path means the file was not found, so there is nothing to load.
    if (path.empty()) return nullptr;
    auto found = music_.find(path);
    if (found != music_.end()) return found->second;
    Mix_Music* loaded = Mix_LoadMUS(path.c_str());
    // Only a successful load is kept; a failed one is tried again at the next call.
    if (loaded != nullptr) music_.emplace(path, loaded);
    return loaded;
}

Mix_Chunk* SdlMixerAudioBackend::chunk(const std::string& path) {
    if (path.empty()) return nullptr;
    auto found = chunks_.find(path);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (loaded != nullptr) chunks_.emplace(path, loaded);
    return loaded;
}

void SdlMixerAudioBackend::preloadMusic(const std::string&, const std::string& path) {
    music(path);
}

void SdlMixerAudioBackend::playMusic(const std::string&, const std::string& path, bool loop) {
    // For music the count is the number of plays: 1 plays once, -1 repeats without end.
    if (Mix_Music* loaded = music(path)) Mix_PlayMusic(loaded, loop ? -1 : 1);
}

void SdlMixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
}

void SdlMixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    // SDL_mixer still reports paused music as playing, so the pause is checked as well.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void SdlMixerAudioBackend::preloadEffect(const std::string&, const std::string& path) {
    chunk(path);
}

int SdlMixerAudioBackend::playEffect(const std::string&, const std::string& path, bool loop) {
    Mix_Chunk* loaded = chunk(path);
    // For effects the count is the number of repeats after the first play, so 0 plays once. The
    // leading -1 picks the first free channel, whose number is the id returned.
    return loaded != nullptr ? Mix_PlayChannel(-1, loaded, loop ? -1 : 0) : -1;
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    // Channel -1 sets the volume of all channels at once.
    Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace engine
