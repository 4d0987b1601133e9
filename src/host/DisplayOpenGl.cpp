/*
 * Settles the question from the environment first and the window's X11 connection second, loading
 * no OpenGL for it; a window it can't examine comes out false.
 */
#include "host/DisplayOpenGl.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

bool DisplayOpenGl::isDrawnByTheProcessor(SDL_Window* window) {
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (forced != nullptr && *forced != '\0' && std::strcmp(forced, "0") != 0) return true;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo() fails unless the caller's SDL version is filled in first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Display* display = info.info.x11.display;
    // One round trip to the server each, no library loaded.
    auto offers = [display](const char* extension) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        return XQueryExtension(display, extension, &opcode, &event, &error) == True;
    };
    return !offers("DRI3") && !offers("DRI2") && !offers("NV-GLX");
}
