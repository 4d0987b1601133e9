/*
 * Checks a milestone line's words and packs them into a Milestone; when the step runs, the handler
 * gets it and its outcome becomes the step's.
 */
#include "host/MilestoneCommand.h"

#include <algorithm>

#include "host/ScriptRunner.h"

namespace {

constexpr size_t kLongestName = 40;

}  // namespace

bool MilestoneCommand::isValidName(const std::string& name) {
    // all_of is true for an empty range, so emptiness needs its own test. Dots and slashes fail
    // the character test.
    return !name.empty() && name.size() <= kLongestName &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
           });
}

void MilestoneCommand::registerWith(ScriptRunner& script, Handler handler) {
    script.registerCommand("milestone", [handler](const ScriptRunner::Arguments& args) {
        // The count is tested first, so `args[0]` exists when the name is checked.
        if (args.size() < 2 || args.size() > 3 || !isValidName(args[0])) {
            return ScriptStep::malformed(
                "milestone NAME \"CAPTION\" [\"JAPANESE CAPTION\"] (NAME: a-z, 0-9 and -, at "
                "most 40)");
        }
        Milestone milestone{args[0], args[1], args.size() == 3 ? args[2] : std::string()};
        return ScriptStep::runChecked([handler, milestone = std::move(milestone)] {
            return handler ? handler(milestone) : ScriptOutcome::proceed();
        });
    });
}
