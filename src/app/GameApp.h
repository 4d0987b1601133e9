#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"

class DuvNetWorker;
class MainData;
class SaveData;
class VolatileData;

// The application object: builds the game at launch and owns the master data, the save data
// and the per-launch flags for the whole run. Anything reaches them through getInstance().
class GameApp : public engine::Application {
  public:
    // The running application viewed as the game's, or nullptr before it exists.
    static GameApp* getInstance();

    GameApp() = default;
    ~GameApp() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop and writes the save data.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop; the server exchange is sent afresh at the next field entry.
    void applicationWillEnterForeground() override;

    // Writes the whole save data.
    void beforeFinishProcess();
    // Writes the whole save data; false when it did not reach storage. A failure is written to
    // standard error at once and stays untold to the player until a scene takes it; the next
    // save tries again, and what was stored before stays as it was.
    bool saveGame();
    // True when a save failed since the last time a scene asked; asking clears it.
    bool takeUntoldSaveFailure();
    // The player chose the language `code` ("ja" or "en") during the run. It takes over when
    // the title is next made, so no screen changes its language while it is shown; asking for
    // the language in use withdraws an earlier request.
    void requestLanguage(const std::string& code) { requestedLanguage_ = code; }
    // Switches to the requested language, if any: the device language, the folders pictures
    // are looked up in and the strings table all change together. The title calls it before
    // it builds itself.
    void applyRequestedLanguage();

    // Taps on the host's AdMob ads; counted, saved with the next save.
    void onTupAdMobBanner();
    void onTupAdMobInterstitial();

    MainData* mainData = nullptr;
    SaveData* saveData = nullptr;
    VolatileData* volatileData = nullptr;
    // The one channel to the game server; kept until the process ends.
    DuvNetWorker* netWorker = nullptr;

  private:
    // Where files are looked up for `languageCode`: the shared pictures, the language's own,
    // the common ones, then the writable folder (downloaded pictures).
    static std::vector<std::string> searchPathsFor(const std::string& languageCode);

    bool saveFailureUntold_ = false;
    // Empty while none is requested.
    std::string requestedLanguage_;
};
