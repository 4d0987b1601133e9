#pragma once

#include <functional>
#include <string>

#include "host/MilestoneCommand.h"
#include "host/ScriptOutcome.h"

class GameApp;
namespace engine {
class HeadlessRunner;
}

// The road the demo plays (shipped with the assets) played in-process on the headless runner,
// with the desktop host, in `language`, from the writable directory the caller has set. Each
// milestone goes to `onMilestone` with the game; once the script has ended (at its end, or
// quit by a milestone) `after`, when given, goes on with the game and its runner. Answers the
// script's exit status (-1 when it could not be loaded or the game not launched), with the
// script's messages in `errors`.
class ShippedRoad {
  public:
    using MilestoneHandler =
        std::function<ScriptOutcome(const MilestoneCommand::Milestone&, const GameApp&)>;
    using After = std::function<void(GameApp&, engine::HeadlessRunner&)>;

    static int play(const std::string& language, const MilestoneHandler& onMilestone,
                    const After& after, std::string& errors);
};
