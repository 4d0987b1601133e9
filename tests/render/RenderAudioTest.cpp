/*
 * Checks the audio engine against two backends: a silent one that records the calls it gets, and
 * the SDL_mixer one on SDL's dummy driver, whose volumes are read back from the mixer itself. The
 * tests that go through the shared AudioEngine end by setting the music volume to 1, because it
 * would otherwise carry over into the next.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "render/RenderTestSupport.h"

using namespace engine;
using Kind = AudioCall::Kind;

TEST(RenderAudioTest, SilentBackendRecordsWhatWouldHaveSounded) {
    std::string dir = rendertest::scratchDir();
    // The files hold three letters and no sound: here they only have to be found by name.
    std::ofstream(dir + "bgm.mp3") << "mp3";
    std::ofstream(dir + "se.mp3") << "mp3";
    FileUtils::getInstance().setSearchPaths({dir});
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setBackend(std::make_unique<SilentAudioBackend>());
    // A borrowed pointer: the engine owns the backend, so this is good only until another is set.
    SilentAudioBackend* silent = audio.getSilentBackend();
    ASSERT_NE(silent, nullptr);
    // Drops whatever was recorded while the backend was put in place, so that the record starts
    // with the preload below.
    silent->clearCalls();

    audio.preloadBackgroundMusic("bgm.mp3");
    audio.playBackgroundMusic("bgm.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0.25f);
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();  // nothing to resume after a stop
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    audio.setEffectsVolume(2);  // clamped
    int first = audio.playEffect("se.mp3");
    int second = audio.playEffect("se.mp3");
    EXPECT_GE(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.playEffect("missing.mp3"), -1);

    // Each row holds the volume in force at that call: music rows show 1 until the change to 0.25,
    // effect rows show the 1 that 2 was clamped to. The resume after the stop and the missing
    // effect are recorded although neither plays, and asking whether music is playing adds no row.
    const struct {
        Kind kind;
        const char* file;
        float volume;
        bool loop;
        bool found;
    } expected[] = {
        {Kind::PreloadMusic, "bgm.mp3", 1, false, true},
        {Kind::PlayMusic, "bgm.mp3", 1, true, true},
        {Kind::PauseMusic, "", 1, false, false},
        {Kind::ResumeMusic, "", 1, false, false},
        {Kind::SetMusicVolume, "", 0.25f, false, false},
        {Kind::StopMusic, "", 0.25f, false, false},
        {Kind::ResumeMusic, "", 0.25f, false, false},
        {Kind::SetEffectsVolume, "", 1, false, false},
        {Kind::PlayEffect, "se.mp3", 1, false, true},
        {Kind::PlayEffect, "se.mp3", 1, false, true},
        {Kind::PlayEffect, "missing.mp3", 1, false, false},
    };
    const auto& calls = silent->getCalls();
    // Fatal, because the loop indexes expected by the size of calls.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, expected[i].kind) << i;
        EXPECT_EQ(calls[i].file, expected[i].file) << i;
        EXPECT_FLOAT_EQ(calls[i].volume, expected[i].volume) << i;
        EXPECT_EQ(calls[i].loop, expected[i].loop) << i;
        EXPECT_EQ(calls[i].found, expected[i].found) << i;
    }
    audio.setBackgroundMusicVolume(1);
    FileUtils::getInstance().setSearchPaths({});
}

TEST(RenderAudioTest, TheSilentRecordKeepsOnlyTheLatestCalls) {
    // A long session without a sound device must not grow: the oldest calls make room.
    SilentAudioBackend silent;
    // Five calls more than are kept: se0 to se4 drop out, which leaves se5 at the front and the
    // last one played at the back.
    const size_t played = SilentAudioBackend::kCallsKept + 5;
    for (size_t i = 0; i < played; ++i)
        silent.playEffect("se" + std::to_string(i) + ".mp3", "", false);
    ASSERT_EQ(silent.getCalls().size(), SilentAudioBackend::kCallsKept);
    EXPECT_EQ(silent.getCalls().front().file, "se5.mp3");
    EXPECT_EQ(silent.getCalls().back().file, "se" + std::to_string(played - 1) + ".mp3");
}

TEST(RenderAudioTest, ThePlayersLevelsScaleTheGamesVolumesOnTheirWayToTheMixer) {
    // Has to be set before the mixer opens, which then needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<SdlMixerAudioBackend> mixer = SdlMixerAudioBackend::open(error);
    ASSERT_NE(mixer, nullptr) << error;
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(0.8f);
    audio.setEffectsVolume(1);
    audio.setPlayerLevels(0.5f, 0.25f);
    // A device opened later gets the scaled volumes as it comes.
    audio.setBackend(std::move(mixer));
    // Passing -1 asks for the volume without changing it. With a maximum of 128, 0.8 × 0.5 gives
    // 51.2, cut to 51.
    EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(0.8f * 0.5f * MIX_MAX_VOLUME));
    // Channel -1 with volume -1 answers the average over the channels, here 0.25 × 128 = 32.
    EXPECT_EQ(Mix_Volume(-1, -1), static_cast<int>(0.25f * MIX_MAX_VOLUME));
    // The game's own changes stay scaled, and it reads back its own volume.
    audio.setBackgroundMusicVolume(0.3f);
    // 0.3 × 0.5 × 128 is 19.2, so the mixer holds 19 while the engine still answers 0.3.
    EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(0.3f * 0.5f * MIX_MAX_VOLUME));
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.3f);
    // Muted, nothing reaches the speakers; back on, the game's volumes come back.
    audio.setPlayerLevels(0, 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
    audio.setPlayerLevels(1, 1);
    // No volume is set again after the mute, so 38, from 0.3 × 128, shows that the engine kept the
    // game's volume while the mixer stood at 0.
    EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(0.3f * MIX_MAX_VOLUME));
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);
    audio.setBackend(nullptr);
    audio.setBackgroundMusicVolume(1);
}
