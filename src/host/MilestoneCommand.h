#pragma once

#include <functional>
#include <string>

#include "host/ScriptOutcome.h"

class ScriptRunner;

// The script command that names a point of a road worth looking at:
//   milestone NAME "CAPTION" ["JAPANESE CAPTION"]
// NAME (lower-case letters, digits and dashes) says which point it is, CAPTION what a visitor
// sees there, in English and in Japanese. Plain runs pass it by; the demo's gallery takes a
// picture there, the window shows the caption in the game's language, and the road test
// checks the save data.
class MilestoneCommand {
  public:
    struct Milestone {
        std::string name;
        std::string caption;
        // Empty: the English caption serves in Japanese too.
        std::string captionJa;

        // The caption for the language ("ja" or "en").
        const std::string& captionIn(const std::string& language) const {
            return language == "ja" && !captionJa.empty() ? captionJa : caption;
        }
    };
    using Handler = std::function<ScriptOutcome(const Milestone& milestone)>;

    // `handler` is called as each milestone line runs; empty: the lines do nothing.
    static void registerWith(ScriptRunner& script, Handler handler);
    // A name that can stand in a file name as it is.
    static bool isValidName(const std::string& name);
};
