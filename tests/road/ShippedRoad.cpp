/*
 * Sets up a game, a desktop host and a seeded headless runner, and plays the demo's script through
 * them. The script's commands drive the game, and its milestones are handed to the caller together
 * with the game. The script must load before the game is launched; if either fails, the status
 * stays -1 and only the messages come back.
 */
#include "road/ShippedRoad.h"

#include <sstream>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/audio/AudioEngine.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/DemoRoad.h"
#include "host/DesktopHost.h"
#include "host/HostScriptCommands.h"
#include "host/ScriptRunner.h"

namespace {

// The desktop host as the bridges' host while the road plays, and the music stopped after it.
class CurrentHost {
  public:
    explicit CurrentHost(HostActivity* host) { HostActivity::setCurrent(host); }
    ~CurrentHost() {
        HostActivity::setCurrent(nullptr);
        engine::AudioEngine::getInstance().stopBackgroundMusic();
    }
};

}  // namespace

int ShippedRoad::play(const std::string& language, const MilestoneHandler& onMilestone,
                      const After& after, std::string& errors) {
    GameApp app;
    app.setCurrentLanguageCode(language);
    std::ostringstream console;
    DesktopHost host({DemoRoad::kArea, /*launchBrowser=*/false}, console);
    // Declared after `host` and so destroyed before it: the bridges let go of the pointer while
    // the host still exists.
    CurrentHost current(&host);
    engine::HeadlessRunner::Settings settings;
    settings.startTime = static_cast<double>(DemoRoad::kStartTime);
    settings.seed = DemoRoad::kSeed;
    engine::HeadlessRunner runner(settings);
    ScriptRunner script(runner);
    HostScriptCommands::registerWith(script, host);
    MilestoneCommand::registerWith(
        script, [&](const MilestoneCommand::Milestone& m) { return onMilestone(m, app); });
    std::ostringstream messages;
    int status = -1;
    if (script.loadFile(std::string(MOFUTA_TEST_ASSET_DIR) + "/" + DemoRoad::kScriptAsset,
                        messages) &&
        runner.launch(app)) {
        status = script.run(messages);
        // Runs while the game and its runner are still alive, also after a script that failed.
        if (after) after(app, runner);
    }
    errors = messages.str();
    return status;
}
