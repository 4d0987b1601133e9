/*
 * Turns the argument list into a LaunchOptions in a single pass made by the constructor. The
 * locale's language goes in first, then readOption consumes one option after another until the
 * list ends, help is asked for or something fails. Rules that involve several options are checked
 * after that pass, so the order of the options does not matter to them; a demo run has its own
 * rules in checkDemo. Errors are not thrown: fail stores a message and ok() turns false, so a
 * caller has to look at ok() and wantsHelp() before using the options.
 */
#include "host/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <set>

namespace {

// Number decides the accepted range: a value that does not fit it gives nothing, and so does a
// minus sign when Number is unsigned. Leading spaces and a plus sign are refused too, because
// std::from_chars skips neither.
template <class Number>
std::optional<Number> parseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // std::from_chars stops at the first character it cannot use and still reports success, so the
    // end position is compared as well: "12x" parses 12 but leaves ptr before end, and is refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// "640x1136": both sides positive whole numbers.
bool parseScreenSize(const std::string& text, int& width, int& height) {
    // The first x splits the text: "640x1136" gives 640 and 1136, while in "640x1136x2" the second
    // half is "1136x2", which parseNumber refuses. A missing side is an empty string and is
    // refused the same way.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = parseNumber<int>(text.substr(0, x));
    auto h = parseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) return false;
    // Written only once both sides have passed, so a refused text leaves the caller's width and
    // height as they were.
    width = *w;
    height = *h;
    return true;
}

bool isHttpUrl(const std::string& text) {
    // Just the lower-case scheme at the front is looked at; the host and path after it are not
    // examined here.
    return text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace

// A variable that is set but empty comes back as an empty string, not as nothing;
// languageFromLocale treats the two alike.
std::optional<std::string> CommandLine::processEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::string CommandLine::languageFromLocale(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = environment(name);
        // The first variable with any text settles it, even when a later one says otherwise:
        // LC_ALL=C with LANG=ja_JP.UTF-8 gives "en", while an empty LC_ALL lets LC_MESSAGES and
        // then LANG speak.
        if (value && !value->empty()) return value->starts_with("ja") ? "ja" : "en";
    }
    return "en";
}

CommandLine::CommandLine(const std::vector<std::string>& arguments,
                         const Environment& environment) {
    // Has to come before the options are read, so that --lang overwrites the locale's answer and
    // not the other way round.
    options_.lang = languageFromLocale(environment);
    // The loop header has no increment because readOption moves i itself, by one word or two. It
    // stops at the first error or at help, so whichever comes first wins: "--help --bogus" shows
    // the usage, "--bogus --help" reports the unknown option.
    for (size_t i = 0; i < arguments.size() && ok() && !wantsHelp_;) readOption(arguments, i);
    if (!ok() || wantsHelp_) return;
    // The demo leaves before the two checks below, since it takes no --script: "--headless --demo
    // DIR" would otherwise be turned down for lacking one.
    if (options_.demo) {
        checkDemo(arguments);
        return;
    }
    // Together with the next line this makes --headless and --script a pair: either both are given
    // or neither is.
    if (options_.headless && options_.scriptPath.empty()) fail("--headless needs --script FILE");
    if (!options_.headless && !options_.scriptPath.empty()) fail("--script needs --headless");
}

// Runs after all options have been read and goes through the raw arguments again, because options_
// alone does not show whether a value was given by hand or is a default.
void CommandLine::checkDemo(const std::vector<std::string>& arguments) {
    // The demo plays one fixed road from a data folder of its own.
    static const std::set<std::string> fixedByTheDemo = {"--script", "--data-dir",  "--area",
                                                         "--screen", "--seed",      "--server",
                                                         "--record", "--start-time"};
    bool languageGiven = false;
    for (const std::string& argument : arguments) {
        // The loop goes on after a failure, but fail keeps the first message, so the one reported
        // names the earliest clashing option on the command line.
        if (fixedByTheDemo.contains(argument))
            fail("--demo plays a road of its own: no " + argument);
        languageGiven = languageGiven || argument == "--lang";
    }
    // The road's own language unless asked for another, whatever the locale says: the
    // gallery comes out the same on every machine.
    if (!languageGiven) options_.lang.clear();
    // Must be tested before headless is overwritten below, while it still says whether --headless
    // was typed.
    if (options_.headless && options_.demoGalleryDir.empty()) {
        fail("--headless --demo needs the gallery's folder: --demo DIR");
    }
    // From here on the folder alone decides: "--demo shots" runs headless without --headless being
    // given, and a bare --demo opens a window.
    options_.headless = !options_.demoGalleryDir.empty();
}

void CommandLine::fail(const std::string& message) {
    // Later failures are dropped, so the user sees the earliest cause. The message must not be
    // empty, as ok() takes an empty error_ for success.
    if (error_.empty()) error_ = message;
}

// The caller guarantees that index is inside the list. On return it stands on the next unread
// word, also after an error.
void CommandLine::readOption(const std::vector<std::string>& arguments, size_t& index) {
    const std::string& option = arguments[index++];
    if (option == "--help" || option == "-h") {
        wantsHelp_ = true;
        return;
    }
    if (option == "--headless") {
        options_.headless = true;
        return;
    }
    if (option == "--demo") {
        // The folder is optional: a word that is no option after it is the gallery's folder.
        options_.demo = true;
        // In "--demo shots --lang en" the word shots becomes the folder; in "--demo --lang en" the
        // next word starts with two dashes, so it is left for the next call and the folder stays
        // empty.
        if (index < arguments.size() && !arguments[index].starts_with("--")) {
            options_.demoGalleryDir = arguments[index++];
        }
        return;
    }
    // An option that takes a value needs an entry here and a branch in the chain below. With the
    // entry alone it would fall through to the last branch and be read as a start time.
    static const std::set<std::string> withValue = {
        "--script", "--data-dir", "--assets",     "--area",   "--lang",     "--screen",
        "--seed",   "--server",   "--start-time", "--record", "--renderer", "--screenshots"};
    if (!withValue.contains(option)) {
        fail("unknown option " + option);
        return;
    }
    // Reached when the option is the last word on the line, such as a trailing --seed; without
    // this check the read below would run past the end of the list.
    if (index >= arguments.size()) {
        fail(option + " needs a value");
        return;
    }
    // The next word is the value whatever it looks like, so "--seed -5" gets as far as the seed's
    // own check and its message. An option given twice keeps the later value.
    const std::string& value = arguments[index++];
    if (option == "--script") {
        options_.scriptPath = value;
    } else if (option == "--record") {
        options_.recordPath = value;
    } else if (option == "--data-dir") {
        options_.dataDir = value;
    } else if (option == "--screenshots") {
        options_.screenshotsDir = value;
    } else if (option == "--assets") {
        options_.assetsDir = value;
    } else if (option == "--area") {
        options_.area = value;
    } else if (option == "--lang") {
        if (value != "ja" && value != "en") fail("--lang takes ja or en, not " + value);
        options_.lang = value;
        // lang holds a value from the locale even without --lang, so this flag is what tells a
        // language asked for from a guessed one.
        options_.languageGiven = true;
    } else if (option == "--screen") {
        if (!parseScreenSize(value, options_.screenWidth, options_.screenHeight)) {
            fail("--screen takes WIDTHxHEIGHT in pixels, not " + value);
        }
    } else if (option == "--seed") {
        // Any whole number from 0 to 18446744073709551615 fits. The optional keeps "no seed given"
        // apart from a seed of 0.
        options_.seed = parseNumber<uint64_t>(value);
        if (!options_.seed) fail("--seed takes a whole number, not " + value);
    } else if (option == "--server") {
        if (!isHttpUrl(value)) fail("--server takes an http:// or https:// URL, not " + value);
        options_.server = value;
    } else if (option == "--renderer") {
        // Automatic has no word of its own here: this option can only pick one of the two choices
        // made by hand.
        if (value == "software") {
            options_.rendering = engine::WindowRendering::Software;
        } else if (value == "accelerated") {
            options_.rendering = engine::WindowRendering::Accelerated;
        } else {
            fail("--renderer takes software or accelerated, not " + value);
        }
    } else {  // --start-time
        options_.startTime = parseNumber<int64_t>(value);
        // The type is signed, so "-1" parses and needs the second test; 0 is accepted. The first
        // test guards the dereference in the second.
        if (!options_.startTime || *options_.startTime < 0) {
            fail("--start-time takes seconds since the epoch, not " + value);
        }
    }
}

std::string CommandLine::usage(const std::string& program) {
    // The raw string is printed exactly as laid out, line breaks and indentation included, and
    // ends at the first closing parenthesis followed by a double quote, so the text itself must
    // not contain that pair. Nothing ties it to readOption: a changed option has to be changed
    // here by hand.
    return "Usage: " + program + R"( [OPTIONS]

Starts the game in a window, or with --headless runs a script of input and time
without a window or sound.

Options:
  --headless            run without a window or audio device (needs --script)
  --script FILE         the script a headless run follows (see below)
  --data-dir DIR        the data folder: save data, settings, downloaded pictures,
                        shared posts (default: $XDG_DATA_HOME/mofuta, or
                        ~/.local/share/mofuta without XDG_DATA_HOME)
  --screenshots DIR     where a script's relative screenshot paths are written
                        (default: the writable directory)
  --assets DIR          the asset folder (default: `assets` beside the program,
                        else where the install put them)
  --lang ja|en          the device language at the start (default: the one chosen in
                        the window's settings, else from LC_ALL, LC_MESSAGES, LANG); one
                        picked in the settings during the run takes over at the next title
  --screen WxH          the physical screen size in pixels (default 640x1136)
  --seed N              seed the game's chance so that a run repeats exactly
  --area NAME           the area the device location reports (without it: the town
                        the player told, asked in a window at the first start)
  --server URL          the game server's base URL (without it: offline,
                        unless the build names a server)
  --start-time EPOCH    where a headless run's clock starts (default: now)
  --renderer software|accelerated
                        how the window draws: SDL's software renderer or the
                        graphics card (default: the card when the machine has
                        one, software where its OpenGL is software too)
  --record FILE         write the session (window or headless) as a script that
                        replays it headless frame for frame (tools/replay.sh FILE);
                        a recorded window runs on the same 1/60 s frame clock
  --demo [DIR]          the game plays a new player's road by itself in a window;
                        with DIR, headless, writing a screenshot of every scene
                        and an index page (DIR/index.html) into DIR; both start
                        from a temporary data folder of their own, in
                        Japanese unless --lang says otherwise
  --help                show this text

Environment:
  LC_ALL, LC_MESSAGES, LANG
                        the first one set gives the language without --lang
                        (ja... Japanese, anything else English)
  XDG_DATA_HOME, HOME   where the data folder is without --data-dir
  TMPDIR                where the demo makes its own data folder (default /tmp)
  DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR
                        the display the window opens on
  SDL_VIDEODRIVER, SDL_AUDIODRIVER
                        SDL's video and sound drivers chosen by hand (e.g.
                        offscreen and dummy: no window shown, no sound)
  LIBGL_ALWAYS_SOFTWARE set (not 0): OpenGL is taken to be drawn by the processor,
                        and the window draws with SDL's software renderer
  PATH                  where xdg-open, which opens web pages, is looked for

Script commands, one a line; `#` starts a comment; points in design points with
the origin at the bottom left; frames are 1/60 s of the run's own clock:
  wait SECONDS                   advance the game by that many frames (at most
                                 an hour; use clock for longer absences)
  tap X Y                        touch down and up at one point
  touch began|moved|ended|cancelled X Y
                                 one phase of a touch (as recordings hold them)
  drag X1 Y1 X2 Y2 [SECONDS]     touch down, move, touch up (default 0.2 s)
  key back                       press the device back key
  key enter down|up              hold down / let go the key that goes on (a
                                 story's lines: Return or the space bar)
  clock +SECONDS                 move the wall clock only (time spent away;
                                 -SECONDS sets it back)
  background, foreground         the app leaves for / returns from the background
  screenshot FILE                save the frame as PNG (a relative FILE goes
                                 below --screenshots DIR)
  milestone NAME "CAPTION" ["JAPANESE CAPTION"]
                                 a point of the road: the demo's gallery takes
                                 its picture there, its window shows the
                                 caption in the game's language (NAME: a-z,
                                 0-9 and -)
  quit                           end the run
What the host reports, each as the phone's host would:
  area NAME                      the location result NAME (asked for or not)
  area-error CODE                the location error
  gyro X Y Z                     the gyro values from now on (Z: heading, radians)
  turn left|right on|off         the desktop's arrow key held or let go
  turn stick SHARE               a controller's stick turning (-1 right .. 1 left)
  turn by RADIANS                a controller's gyro turned the heading (+: left)
  turn recentre                  the heading back to where the session started
  wheel NOTCHES                  the desktop's mouse wheel turned (up: left)
  ad-finished                    the video ad ended
  tweet-success, line-success, fb-success
                                 a post went through
  banner-tap, interstitial-tap   a tap on an AdMob ad
The window's settings, as its keys work them:
  settings                       open or close the settings panel (F10)
  settings-key up|down|left|right|enter|erase|close
                                 a key while the panel is open
  type TEXT                      text typed into the town field
  compose TEXT                   the input method's text in composition
  town-prompt                    from now on, ask for the town as a window does
                                 (a run without --area otherwise answers with the
                                 town told before, or the location error)

Exit status: 0 the script ran to its end (or quit, or the game ended itself);
1 the game failed to launch; 2 a bad option, a missing script file, an unknown
command or a malformed or misplaced line (the message names the line);
3 a screenshot could not be taken (this build cannot draw yet, or the file
could not be written).
)";
}
