#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/LaunchOptions.h"

// Reads the program's options. `--help` asks for the usage; an unknown option or a bad value is
// an error with a message saying which.
class CommandLine {
  public:
    // Looks up an environment variable; nothing when unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;
    static std::optional<std::string> processEnvironment(const std::string& name);

    // `arguments` without the program name.
    explicit CommandLine(const std::vector<std::string>& arguments,
                         const Environment& environment = processEnvironment);

    bool ok() const { return error_.empty(); }
    bool wantsHelp() const { return wantsHelp_; }
    const std::string& error() const { return error_; }
    const LaunchOptions& options() const { return options_; }

    static std::string usage(const std::string& program);
    // "ja" when the locale (LC_ALL, else LC_MESSAGES, else LANG) is Japanese, else "en".
    static std::string languageFromLocale(const Environment& environment);

  private:
    // Reads one option (and its value) at `index`, moving `index` past what it used.
    void readOption(const std::vector<std::string>& arguments, size_t& index);
    void fail(const std::string& message);
    // What --demo allows beside it; decides whether it runs headless.
    void checkDemo(const std::vector<std::string>& arguments);

    LaunchOptions options_;
    bool wantsHelp_ = false;
    std::string error_;
};
