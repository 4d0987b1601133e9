#pragma once

#include <optional>
#include <string>

#include "engine/platform/SettingsStore.h"

// The player's own settings of the window (sound, full screen, language, their town), kept by
// the host beside the game's data and outside its stored format: "host-settings.json" in the
// data folder, one string a setting. The file is outside input: one longer than kMaxFileBytes
// or that is not a JSON object is kept aside as "host-settings.json.unreadable" and the
// defaults apply; a number out of range is clamped; a value that cannot be read costs only
// itself (its default applies, and the file keeps it until the player chooses anew).
class HostSettings {
  public:
    static constexpr const char* kFileName = "host-settings.json";
    static constexpr size_t kMaxFileBytes = 16 * 1024;
    // About thirty characters of Japanese: longer than any town's name.
    static constexpr size_t kMaxTownBytes = 96;
    // What one press of a volume's − or + moves it by.
    static constexpr int kVolumeStep = 10;

    // The settings of the data folder `folder` (with its trailing slash).
    explicit HostSettings(const std::string& folder);

    int musicPercent() const { return musicPercent_; }
    int effectsPercent() const { return effectsPercent_; }
    bool isMuted() const { return muted_; }
    bool isFullScreen() const { return fullScreen_; }
    // "ja" or "en"; nothing until the player chose one.
    const std::optional<std::string>& language() const { return language_; }
    // The town the player said they are in; nothing until they did.
    const std::optional<std::string>& town() const { return town_; }

    // The levels the audio engine takes (AudioEngine::setPlayerLevels): 0 while muted.
    float musicLevel() const { return muted_ ? 0.0f : musicPercent_ / 100.0f; }
    float effectsLevel() const { return muted_ ? 0.0f : effectsPercent_ / 100.0f; }

    // Each change is stored at once; false when it did not reach the file (the value holds
    // for this run all the same; writeError() says why).
    bool setMusicPercent(int percent);
    bool setEffectsPercent(int percent);
    bool setMuted(bool muted);
    bool setFullScreen(bool fullScreen);
    // "ja" or "en"; anything else is refused (false, nothing stored).
    bool setLanguage(const std::string& code);
    // A name as townFromInput() accepts it; anything else is refused (false, nothing stored).
    bool setTown(const std::string& name);

    // What the player typed as a town's name, without blanks around it: nothing when it is
    // empty, longer than kMaxTownBytes, not UTF-8 or holds a control character.
    static std::optional<std::string> townFromInput(const std::string& typed);

    const std::string& writeError() const { return store_.getLastWriteError(); }
    // Where an unreadable file was kept at load; empty when none was.
    const std::string& setAsidePath() const { return store_.getSetAsidePath(); }
    const std::string& filePath() const { return store_.getFilePath(); }

  private:
    bool store(const std::string& key, const std::string& value);

    engine::SettingsStore store_;
    int musicPercent_ = 100;
    int effectsPercent_ = 100;
    bool muted_ = false;
    bool fullScreen_ = false;
    std::optional<std::string> language_;
    std::optional<std::string> town_;
};
