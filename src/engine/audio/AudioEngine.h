#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend;

// The game's sound: one background music at a time and any number of effects, named by file
// (resolved through the search paths). Volumes run 0..1 and start at 1; the player's levels
// scale them on the way to the backend. It starts with the
// silent recording backend; the window loop puts a sound device in its place when there is
// one.
class AudioEngine {
  public:
    static AudioEngine& getInstance();

    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& getBackend() { return *backend_; }
    // The recorder when it is the backend in use, otherwise nothing.
    SilentAudioBackend* getSilentBackend();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    // An id of the playing sound, or -1 when it could not be played.
    int playEffect(const std::string& file, bool loop = false);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // The player's own levels (the host's sound settings), 0..1, both 1 at the start: the
    // sound device gets the game's volumes times these, so the game's own balance between
    // scenes stays as it is, only quieter. A mute is both levels at 0.
    void setPlayerLevels(float music, float effects);
    float getPlayerMusicLevel() const { return musicLevel_; }
    float getPlayerEffectsLevel() const { return effectsLevel_; }

  private:
    AudioEngine();

    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    float musicLevel_ = 1;
    float effectsLevel_ = 1;
};

}  // namespace engine
