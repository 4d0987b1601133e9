#pragma once

#include <string>
#include <utility>

// What running one script line came to: go on with the next line, end the run as asked, or
// fail it with an exit status and a message.
class ScriptOutcome {
  public:
    static ScriptOutcome proceed() { return ScriptOutcome(Kind::Proceed, 0, {}); }
    static ScriptOutcome quit() { return ScriptOutcome(Kind::Quit, 0, {}); }
    static ScriptOutcome fail(int exitStatus, std::string message) {
        return ScriptOutcome(Kind::Fail, exitStatus, std::move(message));
    }

    bool proceeds() const { return kind_ == Kind::Proceed; }
    bool failed() const { return kind_ == Kind::Fail; }
    int exitStatus() const { return exitStatus_; }
    const std::string& message() const { return message_; }

  private:
    enum class Kind { Proceed, Quit, Fail };
    ScriptOutcome(Kind kind, int exitStatus, std::string message)
        : kind_(kind), exitStatus_(exitStatus), message_(std::move(message)) {}

    Kind kind_;
    int exitStatus_;
    std::string message_;
};
