/*
 * Turns SDL arrow-key and mouse-wheel events into heading input for the host. An arrow key only
 * sets a held flag, which the host reads as its frames pass, while a wheel event turns the heading
 * at once. Both tell the recorder before they change the host.
 */
#include "host/DesktopControls.h"

#include <SDL.h>

#include "host/DesktopHost.h"
#include "host/GameWindow.h"
#include "host/SessionRecorder.h"

void DesktopControls::attach(GameWindow& window, DesktopHost& host, SessionRecorder* recorder) {
    window.addKeyCallback([&host, recorder](const SDL_KeyboardEvent& key) {
        SDL_Keycode code = key.keysym.sym;
        if (code != SDLK_LEFT && code != SDLK_RIGHT) return false;
        bool left = code == SDLK_LEFT;
        bool down = key.type == SDL_KEYDOWN;
        // Held keys repeat their presses: only a change of what is held is a new input.
        if ((left ? host.isTurningLeft() : host.isTurningRight()) == down) return true;
        if (recorder != nullptr) {
            recorder->onHostCommand({"turn", left ? "left" : "right", down ? "on" : "off"});
        }
        left ? host.setTurningLeft(down) : host.setTurningRight(down);
        return true;
    });
    window.addWheelCallback([&host, recorder](const SDL_MouseWheelEvent& wheel) {
        // SDL counts scrolling away from the user as positive, which raises the heading, as
        // holding left does.
        float notches = static_cast<float>(wheel.y);
        if (recorder != nullptr) {
            recorder->onHostCommand({"wheel", SessionRecorder::formatNumber(notches)});
        }
        host.turnByWheel(notches);
    });
}
