#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioCall.h"
#include "engine/base/BoundedLog.h"

namespace engine {

// Plays nothing and remembers the latest calls, so that headless runs and tests can tell what
// would have sounded; the record keeps the last kCallsKept, so that a long session without a
// sound device does not grow. Music counts as playing from play (or resume) until pause or
// stop.
class SilentAudioBackend : public AudioBackend {
  public:
    static constexpr size_t kCallsKept = 1024;

    const BoundedLog<AudioCall>& getCalls() const { return calls_; }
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

    BoundedLog<AudioCall> calls_{kCallsKept};
    bool musicLoaded_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int lastEffectId_ = 0;
};

}  // namespace engine
