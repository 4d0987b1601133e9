#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "host/ScriptStep.h"
#include "host/ScriptTarget.h"

namespace engine {
class HeadlessRunner;
}

// Follows a headless run's script: one command a line, `#` starts a comment, words separated by
// blanks ("double quotes" keep blanks inside one word). The whole script is read before its
// first line runs, so an unknown command or a malformed line ends the run with exit status 2
// before anything happened; the message names the line.
//
// More commands come from whoever drives the part of the game they touch:
//   runner.registerCommand("area", [&](const ScriptRunner::Arguments& args) {
//       if (args.size() != 1) return ScriptStep::malformed("area NAME");
//       return ScriptStep::run([&, name = args[0]] { host.reportArea(name); });
//   });
class ScriptRunner {
  public:
    using Arguments = std::vector<std::string>;
    // Turns a line's arguments (the words after the command) into its step.
    using Handler = std::function<ScriptStep(const Arguments&)>;
    // Writes one file about the current frame; answers an error message, empty on success.
    using FileHandler = std::function<std::string(const std::string& path)>;

    static constexpr int kExitScriptError = 2;
    static constexpr int kExitCannotDraw = 3;
    // Every frame of a wait is run; an hour is already 216000 of them.
    static constexpr double kLongestWaitSeconds = 3600;

    // Plays the script on the headless runner (not owned).
    explicit ScriptRunner(engine::HeadlessRunner& runner);
    // Plays it on `target` (not owned), as the demo's window does.
    explicit ScriptRunner(ScriptTarget& target);

    // A command of the same name is replaced.
    void registerCommand(const std::string& name, Handler handler);
    // Told of each registered (not built-in) command just before it runs, with its words
    // (the command first): what the host reported, for a session recorder.
    void setCommandObserver(std::function<void(const Arguments& words)> observer) {
        commandObserver_ = std::move(observer);
    }
    // `screenshot FILE`: the frame as a PNG file.
    void setScreenshotHandler(FileHandler handler) { screenshot_ = std::move(handler); }
    // `texts FILE`: the texts the frame shows, as engine::ScreenTexts::format writes them.
    void setTextsHandler(FileHandler handler) { texts_ = std::move(handler); }

    // Reads and checks a script; false (with a message on `errors`) when the file is missing
    // or a line is unknown or malformed.
    bool loadFile(const std::string& path, std::ostream& errors);
    bool load(const std::string& text, const std::string& scriptName, std::ostream& errors);
    // Runs the loaded script; answers the exit status. For targets that are never busy.
    int run(std::ostream& errors);
    // The same a piece at a time, for a target that is busy while its work waits: begin()
    // starts at the first line; resume() runs lines until the target is busy after one
    // (nothing: call again once it is not) or the run ends (its exit status).
    void begin() { nextLine_ = 0; }
    std::optional<int> resume(std::ostream& errors);

    // A finite number, as the scripts write them ("12", "-0.5", "+3600").
    static std::optional<double> parseNumber(const std::string& word);
    // The words of one line, without its comment; nothing when a quote is left open.
    static std::optional<std::vector<std::string>> splitWords(const std::string& line);

  private:
    struct Line {
        int number;
        Arguments words;
        bool builtIn;
        ScriptStep step;
    };

    void registerBuiltInCommands();
    // A command `NAME FILE` that writes through `handler` (a member, set later); without one
    // the run fails with `missing`.
    void registerFileCommand(const std::string& name, const FileHandler& handler,
                             const std::string& missing);
    // A step that refuses while the app is in the background, or runs `work`.
    ScriptStep inForeground(const std::string& command, std::function<void()> work);
    std::string where(int lineNumber) const;

    // The headless runner's target, when this runner made one.
    std::unique_ptr<ScriptTarget> ownedTarget_;
    ScriptTarget& target_;
    std::map<std::string, Handler> handlers_;
    std::set<std::string> builtIns_;
    std::function<void(const Arguments& words)> commandObserver_;
    FileHandler screenshot_;
    FileHandler texts_;
    std::string scriptName_;
    std::vector<Line> lines_;
    size_t nextLine_ = 0;
};
