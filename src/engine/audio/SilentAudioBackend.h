#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioCall.h"

namespace engine {

// Plays nothing and remembers every call, so that headless runs and tests can tell what
// would have sounded. Music counts as playing from play (or resume) until pause or stop.
class SilentAudioBackend : public AudioBackend {
  public:
    const std::vector<AudioCall>& getCalls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    void preloadMusic(const std::string& name, const std::string& path) override;
    void playMusic(const std::string& name, const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& name, const std::string& path) override;
    int playEffect(const std::string& name, const std::string& path, bool loop) override;
    void setEffectsVolume(float volume) override;

  private:
    void record(AudioCall::Kind kind, const std::string& name, const std::string& path,
                float volume, bool loop);

    std::vector<AudioCall> calls_;
    bool musicLoaded_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int lastEffectId_ = 0;
};

}  // namespace engine
