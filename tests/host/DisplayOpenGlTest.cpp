// On a display whose OpenGL could only be the processor drawing, the window takes SDL's
// software renderer without loading OpenGL first.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "host/DesktopWindow.h"
#include "host/DisplayOpenGl.h"
#include "host/WindowTestSupport.h"

namespace {

// The OpenGL libraries the process has loaded, one a line, from its memory map.
std::string loadedOpenGl() {
    // /proc/self/maps is read afresh on each call, so two calls around an action show what that
    // action loaded. A library mapped in several segments gives several lines, which does no harm
    // because results are only compared with each other.
    std::ifstream maps("/proc/self/maps");
    std::string found;
    for (std::string line; std::getline(maps, line);) {
        for (const char* library : {"libGL", "libEGL", "_dri.so", "libLLVM", "libgallium"}) {
            if (line.find(library) != std::string::npos)
                found += line.substr(line.rfind(' ') + 1) + "\n";
        }
    }
    return found;
}

// An X server without a graphics card (Xvfb) for the test's life; no display when Xvfb is
// missing.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        int pipeEnds[2];
        // The pipe carries the display number from Xvfb back to the test. When it cannot be made,
        // pid_ stays -1 and name_ empty, so the destructor has nothing to stop.
        if (pipe(pipeEnds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeEnds[0]);
            const std::string fd = std::to_string(pipeEnds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            // Reached only when execlp fails. Ending with _exit skips the exit handlers and
            // buffered output the child copied from the test program, and closes the write end.
            _exit(127);
        }
        // The parent must drop its own copy of the write end. Otherwise read would never see end
        // of file when Xvfb is missing, and would wait forever.
        close(pipeEnds[1]);
        char text[16] = {};
        // Blocks until Xvfb reports a display number or the child ends; got is then positive, or 0
        // at end of file.
        const ssize_t got = pid_ > 0 ? read(pipeEnds[0], text, sizeof text - 1) : -1;
        close(pipeEnds[0]);
        // The trailing newline is cut off: "99\n" gives got = 3, one character is dropped, and the
        // name becomes ":99".
        if (got > 0) name_ = ":" + std::string(text, text + got - (text[got - 1] == '\n'));
    }
    ~VirtualDisplay() {
        // A pid of -1 must not reach kill, which would take it as every process the user may
        // signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return name_; }

  private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace

TEST(DisplayOpenGl, AVirtualDisplayGetsTheSoftwareRendererWithoutOpenGlLoaded) {
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no Xvfb to run an X server";
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Cleared so that the answer has to come from the X server and not from this variable.
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    forgetTheGame();
    // Taken before the window opens, so that libraries already in the process do not count against
    // it.
    const std::string before = loadedOpenGl();
    {
        DesktopWindow window;
        std::string error;
        ASSERT_TRUE(
            window.open("test", engine::Size(320, 568), engine::WindowRendering::Automatic, error))
            << error;
        EXPECT_TRUE(DisplayOpenGl::isDrawnByTheProcessor(window.getSdlWindow()));
        EXPECT_STREQ(window.getRenderer()->getDriverName(), "software");
        EXPECT_FALSE(window.getRenderer()->isAccelerated());
        EXPECT_EQ(loadedOpenGl(), before) << "OpenGL was loaded to find out";
    }
    forgetTheGame();
    unsetenv("SDL_VIDEODRIVER");
}

TEST(DisplayOpenGl, SoftwareOpenGlAskedForIsKnownAndOtherwiseOnlyAnXServerTells) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const struct {
        const char* value;  // nullptr: unset
        bool software;
    } cases[] = {{"1", true}, {"true", true}, {"0", false}, {"", false}, {nullptr, false}};
    // The same window is asked again after each change of the variable, so an answer remembered
    // from the first case would fail at "0".
    for (const auto& c : cases) {
        if (c.value != nullptr) {
            setenv("LIBGL_ALWAYS_SOFTWARE", c.value, 1);
        } else {
            unsetenv("LIBGL_ALWAYS_SOFTWARE");
        }
        // The offscreen driver is no X server: nothing more can be told.
        EXPECT_EQ(DisplayOpenGl::isDrawnByTheProcessor(window), c.software)
            << (c.value != nullptr ? c.value : "unset");
    }
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
