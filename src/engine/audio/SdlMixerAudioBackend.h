#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer on the machine's sound device (MP3 and the other formats it
// reads). Each file is decoded once and kept.
class SdlMixerAudioBackend : public AudioBackend {
  public:
    // Nothing, with `error` set, when no sound device opens.
    static std::unique_ptr<SdlMixerAudioBackend> open(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void preloadMusic(const std::string& name, const std::string& path) override;
    void playMusic(const std::string& name, const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& name, const std::string& path) override;
    int playEffect(const std::string& name, const std::string& path, bool loop) override;
    void setEffectsVolume(float volume) override;

  private:
    SdlMixerAudioBackend() = default;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    std::unordered_map<std::string, Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine
