/*
 * Drives a virtual SDL joystick through a single handle, which is null when attaching failed or
 * after detach; input calls then do nothing.
 */
#include "host/VirtualController.h"

#include <algorithm>

VirtualController::VirtualController() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    // A negative index means that attaching failed, and the handle stays null.
    if (deviceIndex_ >= 0) joystick_ = SDL_JoystickOpen(deviceIndex_);
}

VirtualController::~VirtualController() {
    // The handle must be closed before the subsystem that owns it is released.
    detach();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualController::detach() {
    if (joystick_ == nullptr) return;
    SDL_JoystickClose(joystick_);
    // Clearing the handle makes a second call, such as the destructor's, return at once.
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(deviceIndex_);
}

void VirtualController::press(SDL_GameControllerButton button, bool down) {
    if (joystick_ != nullptr) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualController::stick(SDL_GameControllerAxis axis, float share) {
    if (joystick_ == nullptr) return;
    // Clamping first keeps the cast within Sint16: 0.5 gives 16383, and -1 gives -32767.
    SDL_JoystickSetVirtualAxis(joystick_, axis,
                               static_cast<Sint16>(std::clamp(share, -1.0f, 1.0f) * 32767));
}

// The joystick's whole range, -32768..32767, maps onto the trigger's 0..32767.
void VirtualController::pullTrigger(float share) {
    if (joystick_ == nullptr) return;
    // A share of 0 gives -32768, the trigger at rest, and 1 gives 32767; plain 0 on this axis
    // would be half pulled.
    float raw = -32768.0f + std::clamp(share, 0.0f, 1.0f) * 65535.0f;
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                               static_cast<Sint16>(raw));
}

void VirtualController::reportYaw(float radiansPerSecond, Uint64 microseconds) {
    if (joystick_ == nullptr) return;
    SDL_Event event{};
    event.type = SDL_CONTROLLERSENSORUPDATE;
    event.csensor.which = SDL_JoystickInstanceID(joystick_);
    event.csensor.sensor = SDL_SENSOR_GYRO;
    // Index 1 is the gyro's y axis, which is yaw; the other two stay zero.
    event.csensor.data[1] = radiansPerSecond;
    event.csensor.timestamp_us = microseconds;
    SDL_PushEvent(&event);
}
