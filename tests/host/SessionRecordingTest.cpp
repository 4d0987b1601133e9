/*
 * Checks that a recorded session can be played again to the same result. The first tests drive
 * SessionRecorder directly and read its waits, numbers and words back through ScriptRunner. The
 * session tests record a run, start the program again with the options named in the recording and
 * a second data folder, and compare the saves or final frames byte for byte. Most of those
 * sessions are headless runs of the program; the last one opens a window in the test's own process
 * and sets up the shared engine objects by hand.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/WallClock.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/View.h"
#include "host/DesktopControls.h"
#include "host/DesktopHost.h"
#include "host/DesktopWindow.h"
#include "host/GameProgram.h"
#include "host/LaunchOptions.h"
#include "host/PushedSdlEvents.h"
#include "host/ScratchDirectory.h"
#include "host/ScriptRunner.h"
#include "host/SessionRecorder.h"
#include "host/WindowTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kArea = "渋谷区";
constexpr int64_t kStartTime = 1767225600;  // 2026-01-01 00:00 UTC

// A file that cannot be opened reads as an empty string. Two missing files would therefore compare
// equal, which is why the tests check that the first run's save or frame has something in it
// before comparing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int runProgram(const std::string& arguments, std::string& output) {
    return runGameProgram("--headless " + arguments, output);
}

// The options a recording names, as program arguments.
std::string recordedOptions(const std::string& recording) {
    std::istringstream lines(readFile(recording));
    std::string line, arguments;
    const std::string prefix = "# option ";
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::string rest = line.substr(prefix.size());
        // The first blank parts the option's name from its value, so "# option --seed 7" becomes "
        // --seed '7'". The rest of the line stays together inside the quotes, blanks included, as
        // one argument.
        size_t blank = rest.find(' ');
        arguments += " " + rest.substr(0, blank) + " '" + rest.substr(blank + 1) + "'";
    }
    return arguments;
}

// The recording with its closing quit replaced by `tail`.
void writeReplay(const std::string& recording, const std::string& tail, const std::string& out) {
    std::string text = readFile(recording);
    const std::string quit = "quit\n";
    // The size is checked first because the subtraction below is unsigned: for a text shorter than
    // "quit\n" it would wrap round and substr would throw. A failed ASSERT leaves only this
    // helper, before the replay is written; the calling test goes on.
    ASSERT_GE(text.size(), quit.size());
    ASSERT_EQ(text.substr(text.size() - quit.size()), quit) << "a recording ends with quit";
    std::ofstream(out) << text.substr(0, text.size() - quit.size()) << tail;
}

// `script` played headless from a new player of the area (seed 7, the fixed start) into
// `dataDir`, the session recorded into `recording`.
int recordRun(const std::string& script, const std::string& dataDir, const std::string& recording,
              std::string& output) {
    return runProgram("--script " + script + " --area " + kArea + " --seed 7 --start-time " +
                          std::to_string(kStartTime) + " --data-dir " + dataDir + " --record " +
                          recording,
                      output);
}

// `replay` played with the options `recording` was made with, into `dataDir`.
int replayRun(const std::string& replay, const std::string& recording, const std::string& dataDir,
              std::string& output) {
    // No blank is needed before the recorded options, since recordedOptions puts one in front of
    // each.
    return runProgram("--script " + replay + recordedOptions(recording) + " --data-dir " + dataDir,
                      output);
}

// Counts the lines that begin with `start`. "touch moved " thus finds moves to any position, and
// "wheel 2" would count a "wheel 25" as well.
int countLines(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
}

// Stands in the replay where the recorder stood in the recording, so the frames and back presses
// played can be set against those put in. The other events are ignored.
class FrameCounter : public engine::SessionObserver {
  public:
    void onFrame() override { ++frames; }
    void onTouch(engine::TouchPhase, const engine::Vec2&) override {}
    void onBackKey() override { ++backPresses; }
    void onClockMoved(double) override {}
    void onBackground() override {}
    void onForeground() override {}

    int64_t frames = 0;
    int backPresses = 0;
};

}  // namespace

// The parameter is the number of frames that pass before the back key is pressed.
class SessionRecorderWaits : public ::testing::TestWithParam<int64_t> {};

// However many frames pass between two inputs, the waits written for them step exactly as
// many frames again, across the longest wait a line may hold.
TEST_P(SessionRecorderWaits, ReadBackAsExactlyTheFramesThatPassed) {
    const int64_t frames = GetParam();
    ScratchDirectory dir;
    const std::string recording = dir.file("recording.txt");
    {
        LaunchOptions options;
        options.seed = 7;
        options.startTime = kStartTime;
        // Nothing lies at the settings path in this fresh folder, so the recording starts without
        // a save to copy.
        SessionRecorder recorder(recording, options, dir.file("no-settings.json"));
        ASSERT_TRUE(recorder.ok());
        for (int64_t i = 0; i < frames; ++i) recorder.onFrame();
        // An input after the frames, so the time before it has to be written out. The block then
        // ends the recorder's life before its file is read back.
        recorder.onBackKey();
    }
    engine::HeadlessRunner runner;
    FrameCounter counter;
    runner.setObserver(&counter);
    ScriptRunner script(runner);
    std::ostringstream errors;
    ASSERT_TRUE(script.loadFile(recording, errors)) << errors.str();
    EXPECT_EQ(script.run(errors), 0) << errors.str();
    // Compared exactly, since a wait rounded one frame up or down would put each later input of a
    // session on the wrong frame.
    EXPECT_EQ(counter.frames, frames);
    EXPECT_EQ(counter.backPresses, 1);
}

// Neighbouring values such as 59, 60, 61 and 216000, 216001 show a slip of a single frame in the
// rounding, or where a long wait has to be split over lines.
INSTANTIATE_TEST_SUITE_P(SessionRecorder, SessionRecorderWaits,
                         ::testing::Values(1, 7, 59, 60, 61, 7919, 216000, 216001));

TEST(SessionRecorder, TheSaveIsNotCopiedThroughALink) {
    ScratchDirectory dir;
    const std::string recording = dir.file("recording.txt");
    std::ofstream(dir.file("settings.json")) << R"({"savedata":"{}"})";
    std::ofstream(dir.file("elsewhere.txt")) << "untouched";
    // The link sits where the recorder puts its copy of the save: the recording's own name with
    // ".settings.json" added. A copy written through it would replace the text of elsewhere.txt.
    std::filesystem::create_symlink(dir.file("elsewhere.txt"), recording + ".settings.json");
    { SessionRecorder recorder(recording, LaunchOptions(), dir.file("settings.json")); }
    EXPECT_EQ(readFile(dir.file("elsewhere.txt")), "untouched");
    // The recording is still made, and notes in its own text that the save is missing.
    EXPECT_NE(readFile(recording).find("could not be copied"), std::string::npos);
}

TEST(SessionRecorder, NumbersAndWordsReadBackAsTheSameValues) {
    for (float value :
         {0.0f, 320.0f, 567.84375f, 0.1f, -3.25f, 1234.5677f, 1e-7f, 6.2831855f, 639.99994f}) {
        std::optional<double> back =
            ScriptRunner::parseNumber(SessionRecorder::formatNumber(value));
        ASSERT_TRUE(back) << SessionRecorder::formatNumber(value);
        // The text is parsed as a double and narrowed again, so it has to carry enough digits to
        // pick out the same float. There is no tolerance: a neighbouring float fails.
        EXPECT_EQ(static_cast<float>(*back), value) << SessionRecorder::formatNumber(value);
    }
    for (double value : {600.0, 0.1, 1.0 / 3, 86400.25, -5.5}) {
        // Doubles are compared without narrowing, so no lost digit is hidden. A text that does not
        // parse gives an empty optional, which is unequal to the value and fails too.
        EXPECT_EQ(ScriptRunner::parseNumber(SessionRecorder::formatNumber(value)), value);
    }
    // A blank or a tab would split an unquoted word, and # begins the recording's own notes. The
    // result must be exactly two words, so a word cut short or broken up is noticed.
    for (std::string word : {"渋谷区", "New York", "a#b", "tab\there"}) {
        auto words = ScriptRunner::splitWords("area " + SessionRecorder::quoteWord(word));
        ASSERT_TRUE(words);
        EXPECT_EQ(*words, (std::vector<std::string>{"area", word}));
    }
}

// A headless session through the story, the field and the dust game — taps, drags, the
// gyro, time away in the background — replayed from its recording ends in the same save
// document and the same frame, byte for byte.
TEST(SessionRecording, AHeadlessSessionReplaysToTheSameSaveAndTheSameFrame) {
    ScratchDirectory dir;
    // The README's road, without the pictures it writes.
    const std::string withoutPictures = sourceScriptWithoutScreenshots("docs/maingame.txt");
    const std::string script = dir.file("session.txt");
    // The clock is moved between background and foreground, as time spent away from the game. The
    // picture has an absolute path, which puts it in the scratch folder instead of below the run's
    // data folder.
    std::ofstream(script) << withoutPictures << "gyro 0 0 1.25\nwait 0.5\nbackground\n"
                          << "clock +777\nforeground\nwait 2\nscreenshot " << dir.file("a.png")
                          << "\n";
    const std::string recording = dir.file("recording.txt");
    std::string output;
    ASSERT_EQ(recordRun(script, dir.file("a"), recording, output), 0) << output;

    const std::string text = readFile(recording);
    // These counts show that the inputs reached the recording. Without them, the comparison below
    // could not tell which kind of input had been left out.
    EXPECT_GT(countLines(text, "touch moved "), 20) << "the flicks are recorded as moves";
    EXPECT_EQ(countLines(text, "gyro 0 0 1.25"), 1);
    EXPECT_EQ(countLines(text, "clock +777"), 1);
    const std::string replay = dir.file("replay.txt");
    // The picture is taken where the recording would have quit. The first run took its own as its
    // last command, so both show the same moment.
    writeReplay(recording, "screenshot " + dir.file("b.png") + "\nquit\n", replay);
    output.clear();
    ASSERT_EQ(replayRun(replay, recording, dir.file("b"), output), 0) << output;

    const std::string saved = readFile(dir.file("a") + "/settings.json");
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(readFile(dir.file("b") + "/settings.json") == saved)
        << "the replay's save differs:\n"
        << saved;
    const std::string frame = readFile(dir.file("a.png"));
    ASSERT_FALSE(frame.empty());
    // Compared inside EXPECT_TRUE so that a difference does not make the test print two whole PNG
    // files.
    EXPECT_TRUE(readFile(dir.file("b.png")) == frame) << "the final frames differ";
}

// The key that runs a story on, held through the opening story, is recorded going down and
// coming up at its frames, and the replay ends in the same save.
TEST(SessionRecording, TheHeldEnterKeyThroughTheOpeningStoryReplaysToTheSameSave) {
    ScratchDirectory dir;
    const std::string script = dir.file("session.txt");
    // The title's Start, the prize over the story tapped away, then the story held through.
    std::ofstream(script) << "wait 1\ntap 313 645\nwait 2\ntap 320 568\nwait 2\n"
                          << "key enter down\nwait 8\nkey enter up\nwait 1\nbackground\n";
    const std::string recording = dir.file("recording.txt");
    std::string output;
    ASSERT_EQ(recordRun(script, dir.file("a"), recording, output), 0) << output;
    const std::string text = readFile(recording);
    // One line down and one up for the whole eight seconds: holding the key adds nothing in
    // between.
    EXPECT_EQ(countLines(text, "key enter down"), 1);
    EXPECT_EQ(countLines(text, "key enter up"), 1);
    const std::string saved = readFile(dir.file("a") + "/settings.json");

    const std::string replay = dir.file("replay.txt");
    // The tail is the same quit that was taken off, so the recording is replayed unchanged, once
    // writeReplay has checked how it ends.
    writeReplay(recording, "quit\n", replay);
    output.clear();
    ASSERT_EQ(replayRun(replay, recording, dir.file("b"), output), 0) << output;
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(readFile(dir.file("b") + "/settings.json") == saved)
        << "the replay's save differs:\n"
        << saved;
}

// The wheel over a list is recorded where it turned, and the replay scrolls the same list to
// the same frame.
TEST(SessionRecording, AWheelTurnOverAListReplaysToTheSameFrame) {
    ScratchDirectory dir;
    const std::string script = dir.file("session.txt");
    std::ofstream(script) << "wait 1\ntap 313 545\nwait 1.5\ntap 530 910\nwait 0.5\n"
                             "scroll 320 600 -4\nwait 0.5\nscreenshot "
                          << dir.file("a.png") << "\n";
    const std::string recording = dir.file("recording.txt");
    std::string output;
    // Started through runProgram because recordRun would add --area, which this session goes
    // without.
    ASSERT_EQ(
        runProgram("--script " + script + " --seed 7 --start-time " + std::to_string(kStartTime) +
                       " --data-dir " + dir.file("a") + " --record " + recording,
                   output),
        0)
        << output;
    // The position is kept along with the amount, since it decides which list turns.
    EXPECT_EQ(countLines(readFile(recording), "scroll 320 600 -4"), 1);
    const std::string replay = dir.file("replay.txt");
    writeReplay(recording, "screenshot " + dir.file("b.png") + "\nquit\n", replay);
    output.clear();
    ASSERT_EQ(replayRun(replay, recording, dir.file("b"), output), 0) << output;
    // Only the frame is compared here: a list's scroll position is something to be seen in the
    // picture.
    const std::string frame = readFile(dir.file("a.png"));
    ASSERT_FALSE(frame.empty());
    EXPECT_TRUE(readFile(dir.file("b.png")) == frame) << "the final frames differ";
}

// The window's own input path — mouse, arrow keys, wheel, closing — recorded on its frame
// clock, replays headless to the save the window left.
TEST(SessionRecording, AWindowSessionReplaysHeadlessToTheSameSave) {
    // SDL reads these when its video and audio start, so they are set before the window opens. The
    // test then needs neither a display nor a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ScratchDirectory dir;
    const std::string dataDir = dir.file("window");
    fs::create_directories(dataDir);
    engine::FileUtils::getInstance().setWritablePath(dataDir);
    engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    // The Director is shared by the whole process, so what earlier tests left in it, a view
    // included, is cleared before the window starts.
    engine::Director::getInstance().reset();
    engine::Director::getInstance().setView(nullptr);

    // The same options serve both sides: they are applied by hand to the window's game and given
    // to the recorder, whose option lines start the replay. A seed, language, area or start time
    // used on one side only could make the two saves differ.
    LaunchOptions options;
    options.lang = "ja";
    options.area = kArea;
    options.seed = 11;
    options.startTime = kStartTime;
    engine::RandomSource::getInstance().seed(*options.seed);
    const std::string recording = dir.file("window-recording.txt");
    {
        GameApp app;
        app.setCurrentLanguageCode(options.lang);
        DesktopHost host({options.area, /*launchBrowser=*/false}, std::cout);
        HostActivity::setCurrent(&host);
        // Declared before the window, and so destroyed after it, because the window and its
        // controls hold a pointer to the recorder. The data folder is still empty here, so the
        // session begins with a new player.
        SessionRecorder recorder(recording, options, dataDir + "/settings.json");
        DesktopWindow window;
        std::string error;
        // Half the phone's screen: a pixel is two design points.
        ASSERT_TRUE(
            window.open("test", engine::Size(320, 568), engine::WindowRendering::Automatic, error))
            << error;
        window.setObserver(&recorder);
        // Game time starts at kStartTime and follows the frames, so a slow machine does not change
        // the times that go into the save. The clock is shared, and useReal() below gives it back
        // to later tests.
        window.useFrameClock(static_cast<double>(kStartTime));
        // The recorder is handed over twice: the window reports to it as its observer, and the
        // desktop controls get it as well for the input they handle themselves.
        DesktopControls::attach(window, host, &recorder);
        int frame = 0;
        window.addFrameCallback([&](double) {
            // The count goes up before the switch, so the first call is frame 1. Each case pushes
            // its events at a fixed frame, which keeps the session the same from run to run.
            switch (++frame) {
                case 40:  // the title's start button
                    // SDL counts pixels from the top left, the game its points from the bottom
                    // left. Pixel 156, 245 is therefore point 2 * 156 = 312, 2 * (568 - 245) =
                    // 646, next to the 313 645 that the scripts tap for Start.
                    pushMouse(SDL_MOUSEBUTTONDOWN, 156, 245);
                    pushMouse(SDL_MOUSEBUTTONUP, 156, 245);
                    break;
                case 120:
                    pushKey(SDL_KEYDOWN, SDLK_LEFT);
                    pushKey(SDL_KEYDOWN, SDLK_LEFT);  // a held key repeats
                    break;
                case 150:
                    pushKey(SDL_KEYUP, SDLK_LEFT);
                    pushWheel(2);
                    break;
                case 160:  // a drag across the field, one move a frame
                    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 300);
                    break;
                case 161:
                case 162:
                case 163:
                    // Gives 107,295, then 114,290, then 121,285. The button comes up at that last
                    // position, so the drag has exactly the three moves counted below.
                    pushMouse(SDL_MOUSEMOTION, 100 + 7 * (frame - 160), 300 - 5 * (frame - 160));
                    break;
                case 164:
                    pushMouse(SDL_MOUSEBUTTONUP, 121, 285);
                    break;
                case 200:
                    // All six clicks arrive in one frame, so presses and releases must be kept in
                    // order even with no time between them.
                    for (int i = 0; i < 6; ++i) {  // the story's lines, tapped through
                        pushMouse(SDL_MOUSEBUTTONDOWN, 160, 100);
                        pushMouse(SDL_MOUSEBUTTONUP, 160, 100);
                    }
                    break;
                case 210:  // the rest held through with the Return key, which repeats
                    pushKey(SDL_KEYDOWN, SDLK_RETURN);
                    pushKey(SDL_KEYDOWN, SDLK_RETURN);
                    break;
                case 240:
                    pushKey(SDL_KEYUP, SDLK_RETURN);
                    break;
                case 260:
                    pushQuit();
                    break;
                default:
                    break;
            }
        });
        EXPECT_EQ(window.run(app), 0);
        // Closes the recording before it is read below, while the objects it was following still
        // exist.
        recorder.finish();
        // The host ends with this block, so the shared pointer to it is cleared first.
        HostActivity::setCurrent(nullptr);
        forgetTheGame();
    }
    engine::WallClock::getInstance().useReal();

    const std::string text = readFile(recording);
    // The key went down twice but only one "on" is expected: a repeat is not a second turn. The
    // Return key is held to the same rule below.
    EXPECT_EQ(countLines(text, "turn left on"), 1) << text;
    EXPECT_EQ(countLines(text, "turn left off"), 1);
    EXPECT_EQ(countLines(text, "wheel 2"), 1);
    EXPECT_EQ(countLines(text, "key enter down"), 1);
    EXPECT_EQ(countLines(text, "key enter up"), 1);
    EXPECT_EQ(countLines(text, "touch moved "), 3);
    EXPECT_EQ(countLines(text, "background"), 1) << "closing the window saves";
    std::string output;
    // The recording is played as it stands, up to its own quit, since no picture has to be added.
    ASSERT_EQ(runProgram("--script " + recording + recordedOptions(recording) + " --data-dir " +
                             dir.file("replay"),
                         output),
              0)
        << output;
    const std::string saved = readFile(dataDir + "/settings.json");
    // The area's name in the save shows that the clicks and keys really carried the game that far.
    // Two saves of a game stuck at its title could match without proving anything.
    ASSERT_NE(saved.find(kArea), std::string::npos) << "the window reached the area's field";
    EXPECT_TRUE(readFile(dir.file("replay") + "/settings.json") == saved)
        << "the replay's save differs from the window's:\n"
        << saved;
}
