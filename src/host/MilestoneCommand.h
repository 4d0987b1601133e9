#pragma once

#include <functional>
#include <string>

#include "host/ScriptOutcome.h"

class ScriptRunner;

// The script command that names a point of a road worth looking at:
//   milestone NAME "CAPTION"
// NAME (lower-case letters, digits and dashes) says which point it is, CAPTION what a visitor
// sees there. Plain runs pass it by; the demo's gallery takes a picture there, the window shows
// the caption, and the road test checks the save data.
class MilestoneCommand {
  public:
    struct Milestone {
        std::string name;
        std::string caption;
    };
    using Handler = std::function<ScriptOutcome(const Milestone& milestone)>;

    // `handler` is called as each milestone line runs; empty: the lines do nothing.
    static void registerWith(ScriptRunner& script, Handler handler);
    // A name that can stand in a file name as it is.
    static bool isValidName(const std::string& name);
};
