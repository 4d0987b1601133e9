#pragma once

#include <string>

namespace engine {

// Where the audio engine's calls end up: a sound device or the silent recorder. `name` is
// the file as the game asked for it, `path` its full path (empty when no search path has
// it). Volumes run 0..1.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual void preloadMusic(const std::string& name, const std::string& path) = 0;
    virtual void playMusic(const std::string& name, const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& name, const std::string& path) = 0;
    // An id for the sound now playing, or -1 when it could not be played.
    virtual int playEffect(const std::string& name, const std::string& path, bool loop) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
