/*
 * Builds SDL events by hand and queues them for the window's event loop to pick up later. Each
 * starts zeroed, so fields not set here read as 0, and SDL copies the event, so a local variable
 * is enough.
 */
#include "host/PushedSdlEvents.h"

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // Motion and button events lay out their fields differently in the SDL_Event union, so the
    // type decides which member is filled.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void pushKey(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.keysym.sym = code;
    SDL_PushEvent(&event);
}

void pushWheel(int notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    SDL_PushEvent(&event);
}

void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

void pushMouseCopyOfTouch(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // This id is what tells the copy from a real mouse press, whose which stays 0 in pushMouse.
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}
