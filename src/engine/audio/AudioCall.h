#pragma once

#include <string>

namespace engine {

// One call the silent audio backend heard.
struct AudioCall {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        SetMusicVolume,
        PreloadEffect,
        PlayEffect,
        SetEffectsVolume,
    };

    Kind kind;
    // The file as the game named it (empty for calls without one).
    std::string file;
    // The music or effects volume in force after the call.
    float volume = 1;
    bool loop = false;
    // Whether a search path had the file.
    bool found = false;
};

}  // namespace engine
