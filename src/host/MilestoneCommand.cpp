/*
 * Checks a milestone line while the script loads and passes its name and caption to the handler
 * when the line runs; the handler's outcome decides whether the script goes on.
 */
#include "host/MilestoneCommand.h"

#include <algorithm>

#include "host/ScriptRunner.h"

namespace {

constexpr size_t kLongestName = 40;

}  // namespace

bool MilestoneCommand::isValidName(const std::string& name) {
    // all_of is true for an empty range, so emptiness needs its own test.
    return !name.empty() && name.size() <= kLongestName &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
           });
}

void MilestoneCommand::registerWith(ScriptRunner& script, Handler handler) {
    script.registerCommand("milestone", [handler](const ScriptRunner::Arguments& args) {
        if (args.size() != 2 || !isValidName(args[0])) {
            return ScriptStep::malformed(
                "milestone NAME \"CAPTION\" (NAME: a-z, 0-9 and -, at most 40)");
        }
        // Calling an empty std::function would throw, hence the test.
        return ScriptStep::runChecked([handler, milestone = Milestone{args[0], args[1]}] {
            return handler ? handler(milestone) : ScriptOutcome::proceed();
        });
    });
}
