/*
 * Turns script text into prepared steps and plays them on a ScriptTarget. load() splits the text
 * into words, hands a line's arguments to the handler registered for its command and stores the
 * resulting step; the steps run later, in order, from resume(). Checks that need just the words
 * happen at load, while those that depend on the target's state, such as being in the background,
 * wait until the step runs. Call load() first, then either run(), or begin() followed by resume()
 * until it yields a status.
 */
#include "host/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/Vec2.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/HeadlessScriptTarget.h"

namespace {

using Arguments = ScriptRunner::Arguments;

// Reads args[first..first+count) as numbers into `out`; false when one is not a number.
bool readNumbers(const Arguments& args, size_t first, size_t count, std::vector<double>& out) {
    // The caller checks the argument count first, since args[i] is not range checked here. Values
    // are appended, so after a failure `out` may hold the numbers before the bad word.
    for (size_t i = first; i < first + count; ++i) {
        std::optional<double> value = ScriptRunner::parseNumber(args[i]);
        if (!value) return false;
        out.push_back(*value);
    }
    return true;
}

engine::Vec2 point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// ownedTarget_ is declared before target_ in the class, so it is already built when target_ binds
// to it. The built-in handlers capture `this`, so the runner has to stay at one address while they
// are in use.
ScriptRunner::ScriptRunner(engine::HeadlessRunner& runner)
    : ownedTarget_(std::make_unique<HeadlessScriptTarget>(runner)), target_(*ownedTarget_) {
    registerBuiltInCommands();
}

ScriptRunner::ScriptRunner(ScriptTarget& target) : target_(target) {
    registerBuiltInCommands();
}

void ScriptRunner::registerCommand(const std::string& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

std::optional<double> ScriptRunner::parseNumber(const std::string& word) {
    if (word.empty()) return std::nullopt;
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // Requiring the end of the text refuses a word with something after the number: "12x" stops at
    // the x, so eof is not set. An overflow such as "1e999" sets fail.
    if (in.fail() || !in.eof() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::vector<std::string>> ScriptRunner::splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    // Quotes switch a mode on and off instead of delimiting a word, so `a"b c"d` comes out as the
    // one word `ab cd`.
    for (char c : line) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word.push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
            // Set here too, so that `""` gives an empty word instead of none.
            inWord = true;
        } else if (c == '#') {
            // Outside quotes a # ends the line even in mid-word: `a#b` leaves the word a, which is
            // pushed after the loop.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // A carriage return counts as a blank, so scripts with CRLF line ends split the same.
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word.push_back(c);
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::string ScriptRunner::where(int lineNumber) const {
    return scriptName_ + ":" + std::to_string(lineNumber) + ": ";
}

bool ScriptRunner::loadFile(const std::string& path, std::ostream& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors << path << ": cannot read the script file\n";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return load(text.str(), path, errors);
}

bool ScriptRunner::load(const std::string& text, const std::string& scriptName,
                        std::ostream& errors) {
    scriptName_ = scriptName;
    // nextLine_ is left alone here; begin() is what goes back to the first line.
    lines_.clear();
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::optional<std::vector<std::string>> words = splitWords(raw);
        if (!words) {
            errors << where(number) << "a quote is left open\n";
            return false;
        }
        if (words->empty()) continue;
        std::string command = words->front();
        auto handler = handlers_.find(command);
        if (handler == handlers_.end()) {
            errors << where(number) << "unknown command '" << command << "'\n";
            return false;
        }
        ScriptStep step = handler->second(Arguments(words->begin() + 1, words->end()));
        if (step.isMalformed()) {
            errors << where(number) << "malformed line, expected: " << step.usage() << "\n";
            return false;
        }
        // builtIns_ is asked by name, so a built-in command that was replaced still counts as
        // built in and is not told to the observer.
        lines_.push_back({number, *words, builtIns_.contains(command), std::move(step)});
    }
    return true;
}

int ScriptRunner::run(std::ostream& errors) {
    begin();
    std::optional<int> status;
    while (!(status = resume(errors))) {
    }
    return *status;
}

std::optional<int> ScriptRunner::resume(std::ostream& errors) {
    // This also holds back the final status: when the last line leaves the target busy, 0 is
    // answered by a later call, once the work is done.
    if (target_.isBusy()) return std::nullopt;
    while (nextLine_ < lines_.size()) {
        // Advanced before the step runs, so the next resume() goes on with the following line and
        // does not repeat this one.
        const Line& line = lines_[nextLine_++];
        if (!line.builtIn && commandObserver_) commandObserver_(line.words);
        ScriptOutcome outcome = line.step();
        if (outcome.failed()) {
            errors << where(line.number) << outcome.message() << "\n";
            return outcome.exitStatus();
        }
        if (!outcome.proceeds()) return 0;
        // Tested before isBusy(), so a target that ended with work still waiting stops the script
        // instead of being waited for.
        if (target_.hasEnded()) {
            errors << where(line.number) << "the game ended itself\n";
            return 0;
        }
        if (target_.isBusy()) return std::nullopt;
    }
    return 0;
}

ScriptStep ScriptRunner::inForeground(const std::string& command, std::function<void()> work) {
    // The background test sits inside the step because earlier lines decide its answer: at load
    // time the script's own background lines have not run yet.
    return ScriptStep::runChecked([this, command, work = std::move(work)] {
        if (target_.isInBackground()) {
            return ScriptOutcome::fail(kExitScriptError,
                                       command + ": the app is in the background");
        }
        work();
        return ScriptOutcome::proceed();
    });
}

void ScriptRunner::registerFileCommand(const std::string& name, const FileHandler& handler,
                                       const std::string& missing) {
    // `handler` refers to the runner's member, so one set after the constructor, or even after
    // load(), is found when the step runs. A copy taken here would stay empty.
    registerCommand(name, [this, name, &handler, missing](const Arguments& args) {
        if (args.size() != 1) return ScriptStep::malformed(name + " FILE");
        return ScriptStep::runChecked([name, &handler, missing, path = args[0]] {
            if (!handler) return ScriptOutcome::fail(kExitCannotDraw, name + ": " + missing);
            std::string error = handler(path);
            if (!error.empty()) return ScriptOutcome::fail(kExitCannotDraw, name + ": " + error);
            return ScriptOutcome::proceed();
        });
    });
}

void ScriptRunner::registerBuiltInCommands() {
    registerCommand("wait", [this](const Arguments& args) {
        std::vector<double> n;
        // The count is tested first so that readNumbers stays inside args, and n[0] exists by the
        // time the range is tested. Both 0 and 3600 are accepted.
        if (args.size() != 1 || !readNumbers(args, 0, 1, n) || n[0] < 0 ||
            n[0] > kLongestWaitSeconds) {
            return ScriptStep::malformed("wait SECONDS (0 to 3600; longer absences: clock)");
        }
        return ScriptStep::run([this, seconds = n[0]] { target_.advance(seconds); });
    });
    registerCommand("tap", [this](const Arguments& args) {
        std::vector<double> n;
        if (args.size() != 2 || !readNumbers(args, 0, 2, n))
            return ScriptStep::malformed("tap X Y");
        return inForeground("tap", [this, at = point(n[0], n[1])] { target_.tap(at); });
    });
    registerCommand("drag", [this](const Arguments& args) {
        std::vector<double> n;
        if ((args.size() != 4 && args.size() != 5) || !readNumbers(args, 0, args.size(), n) ||
            (n.size() == 5 && n[4] < 0)) {
            return ScriptStep::malformed("drag X1 Y1 X2 Y2 [SECONDS]");
        }
        // Without the fifth number a drag takes 0.2 s, which is 12 frames of 1/60 s.
        double seconds = n.size() == 5 ? n[4] : 0.2;
        return inForeground("drag", [this, from = point(n[0], n[1]), to = point(n[2], n[3]),
                                     seconds] { target_.drag(from, to, seconds); });
    });
    registerCommand("scroll", [this](const Arguments& args) {
        std::vector<double> n;
        if (args.size() != 3 || !readNumbers(args, 0, 3, n) || std::fabs(n[2]) > 1000) {
            return ScriptStep::malformed("scroll X Y NOTCHES (at most 1000 either way)");
        }
        return inForeground("scroll", [this, at = point(n[0], n[1]), notches = n[2]] {
            target_.scroll(at, static_cast<float>(notches));
        });
    });
    registerCommand("touch", [this](const Arguments& args) {
        static const std::map<std::string, engine::TouchPhase> phases = {
            {"began", engine::TouchPhase::Began},
            {"moved", engine::TouchPhase::Moved},
            {"ended", engine::TouchPhase::Ended},
            {"cancelled", engine::TouchPhase::Cancelled}};
        std::vector<double> n;
        // args[0] is looked at only when there are three arguments; a wrong count gives the same
        // end() as an unknown phase word.
        auto phase = args.size() == 3 ? phases.find(args[0]) : phases.end();
        if (phase == phases.end() || !readNumbers(args, 1, 2, n)) {
            return ScriptStep::malformed("touch began|moved|ended|cancelled X Y");
        }
        return inForeground("touch", [this, phase = phase->second, at = point(n[0], n[1])] {
            target_.touch(phase, at);
        });
    });
    registerCommand("key", [this](const Arguments& args) {
        constexpr const char* usage = "key back, or key enter down|up";
        if (args.size() == 1 && args[0] == "back") {
            return inForeground("key", [this] { target_.pressBack(); });
        }
        if (args.size() != 2 || args[0] != "enter" || (args[1] != "down" && args[1] != "up")) {
            return ScriptStep::malformed(usage);
        }
        return inForeground("key",
                            [this, down = args[1] == "down"] { target_.holdEnterKey(down); });
    });
    registerCommand("clock", [this](const Arguments& args) {
        std::vector<double> n;
        if (args.size() != 1 || !readNumbers(args, 0, 1, n)) {
            return ScriptStep::malformed("clock +SECONDS");
        }
        return ScriptStep::run([this, seconds = n[0]] { target_.moveClock(seconds); });
    });
    registerCommand("background", [this](const Arguments& args) {
        if (!args.empty()) return ScriptStep::malformed("background");
        // A second background line in a row fails here, and the foreground step below makes the
        // opposite check, so the two have to alternate.
        return inForeground("background", [this] { target_.enterBackground(); });
    });
    registerCommand("foreground", [this](const Arguments& args) {
        if (!args.empty()) return ScriptStep::malformed("foreground");
        return ScriptStep::runChecked([this] {
            if (!target_.isInBackground()) {
                return ScriptOutcome::fail(kExitScriptError,
                                           "foreground: the app is not in the background");
            }
            target_.enterForeground();
            return ScriptOutcome::proceed();
        });
    });
    registerFileCommand("screenshot", screenshot_, "this build cannot draw frames yet");
    registerFileCommand("texts", texts_, "this run cannot write texts");
    registerCommand("quit", [](const Arguments& args) {
        if (!args.empty()) return ScriptStep::malformed("quit");
        return ScriptStep::runChecked([] { return ScriptOutcome::quit(); });
    });
    // Has to stay last: it takes the names registered so far, so that commands added from outside
    // under new names are the ones the observer hears of.
    for (const auto& [name, handler] : handlers_) builtIns_.insert(name);
}
