/*
 * Turns events from one game controller into touches, back keys and heading changes. Events arrive
 * between frames: buttons act at once, while stick positions, gyro turning and planned strokes are
 * stored in members. The per-frame update then applies the stored state, in the order heading,
 * pointer, planned touches. The A button, the strokes and the mouse share a single finger, so each
 * new touch here first checks that the finger is free. Heading changes do not pass through the
 * window, so they are handed to the recorder separately, just before the host is told.
 */
#include "host/GameControllerInput.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "host/DesktopHost.h"
#include "host/DesktopWindow.h"
#include "host/PointerMark.h"
#include "host/SessionRecorder.h"

namespace {

constexpr float kAxisFull = 32767.0f;
// A stick nearer its centre than this share of its travel is at rest.
constexpr float kStickDeadZone = 0.2f;
// Stick turning moves in steps of this share, so that a recording holds a line per step and
// not one per jitter of the stick.
constexpr float kStickTurnStep = 0.125f;
// The trigger counts as pulled past the first share, let go below the second, and pulled all
// the way (a strong throw) past the third.
constexpr float kTriggerPulled = 0.25f;
constexpr float kTriggerLetGo = 0.1f;
constexpr float kTriggerFullPull = 0.9f;
// A sensor report later than this after the one before turns by this much time at most.
constexpr double kLongestGyroGapSeconds = 0.1;
// Strokes start here, as a share of the visible area: the middle, a little below the centre.
constexpr float kStrokeStartX = 0.5f;
constexpr float kStrokeStartY = 0.4f;

// The negative end of the range is -32768, which would give slightly less than -1, hence the
// clamp.
float axisShare(Sint16 value) {
    return std::clamp(static_cast<float>(value) / kAxisFull, -1.0f, 1.0f);
}

float outsideDeadZone(float share) {
    return std::fabs(share) < kStickDeadZone ? 0 : share;
}

engine::Rect visibleArea() {
    engine::Director& director = engine::Director::getInstance();
    return {director.getVisibleOrigin(), director.getVisibleSize()};
}

}  // namespace

GameControllerInput::GameControllerInput(DesktopWindow& window, DesktopHost& host,
                                         SessionRecorder* recorder)
    : window_(window), host_(host), recorder_(recorder) {
    // Without the subsystem no callbacks are registered, so the object stays idle and
    // isConnected() answers false.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    window.addEventCallback([this](const SDL_Event& event) { handleEvent(event); });
    window.addFrameCallback([this](double dt) { update(dt); });
    // The window passes an SdlRenderer; converting it to the base Renderer needs the full class
    // definition from SdlRenderer.h.
    window.addOverlayDrawer([this](engine::Renderer& renderer) { drawPointer(renderer); });
    // Controllers plugged in before the start are announced as added by the first events.
}

GameControllerInput::~GameControllerInput() {
    if (controller_ != nullptr) SDL_GameControllerClose(controller_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllerInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, as open() expects; in the other controller events it
            // is an instance id, compared with instance_.
            if (controller_ == nullptr) open(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (controller_ != nullptr && event.cdevice.which == instance_) {
                close();
                // A second controller plugged in while the first was in use had its added event
                // ignored, so it has to be looked for now.
                openFirstConnected();
            }
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (controller_ != nullptr && event.cbutton.which == instance_) {
                used_ = true;
                onButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            return;
        case SDL_CONTROLLERAXISMOTION:
            if (controller_ != nullptr && event.caxis.which == instance_) {
                onAxis(event.caxis.axis, event.caxis.value);
            }
            return;
        case SDL_CONTROLLERSENSORUPDATE:
            if (controller_ != nullptr && event.csensor.which == instance_ &&
                event.csensor.sensor == SDL_SENSOR_GYRO) {
                onGyro(event.csensor);
            }
            return;
        default:
            return;
    }
}

void GameControllerInput::open(int deviceIndex) {
    // A failed open leaves controller_ null, so a later added event or the next index in
    // openFirstConnected() can still succeed.
    controller_ = SDL_GameControllerOpen(deviceIndex);
    if (controller_ == nullptr) return;
    instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
    // True only when the sensor exists and could be switched on; otherwise the right stick keeps
    // control of the heading.
    hasGyro_ = SDL_GameControllerHasSensor(controller_, SDL_SENSOR_GYRO) &&
               SDL_GameControllerSetSensorEnabled(controller_, SDL_SENSOR_GYRO, SDL_TRUE) == 0;
    used_ = false;
    // Zero means no report yet: the first one only sets the starting time and turns nothing.
    lastGyroMicroseconds_ = 0;
    engine::Rect visible = visibleArea();
    pointer_ = {visible.getMidX(), visible.getMidY()};
}

// Lets go of everything the controller held, so that nothing goes on turning or touching.
void GameControllerInput::close() {
    if (touching_) window_.sendTouch(engine::TouchPhase::Cancelled, pointer_);
    touching_ = false;
    planned_.clear();
    // Must come while the recorder and host still show the old turn: a stick held over at
    // unplugging would otherwise keep turning the heading.
    turnWithStick(0);
    gyroTurn_ = 0;
    leftStick_ = engine::Vec2();
    triggerPulled_ = false;
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    instance_ = -1;
}

void GameControllerInput::openFirstConnected() {
    for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i) {
        if (SDL_IsGameController(i)) open(i);
    }
}

void GameControllerInput::onButton(Uint8 button, bool down) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            // A press is ignored, not postponed, while a stroke is playing or the finger is
            // already down. Its later release then does nothing, because touching_ stayed false.
            if (down && !touching_ && planned_.empty() && !window_.isFingerDown()) {
                touching_ = true;
                window_.sendTouch(engine::TouchPhase::Began, pointer_);
            } else if (!down && touching_) {
                touching_ = false;
                window_.sendTouch(engine::TouchPhase::Ended, pointer_);
            }
            return;
        case SDL_CONTROLLER_BUTTON_B:
            if (down) window_.sendBackKey();
            return;
        case SDL_CONTROLLER_BUTTON_Y:
            if (down) {
                record({"turn", "recentre"});
                host_.recentreHeading();
            }
            return;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            if (down) planStroke({-kSwipeDistance, 0});
            return;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            if (down) planStroke({kSwipeDistance, 0});
            return;
        default:
            return;
    }
}

void GameControllerInput::onAxis(Uint8 axis, Sint16 value) {
    const float share = axisShare(value);
    // Drift inside the dead zone must not count as use, or the pointer would show for a controller
    // lying on the table.
    if (outsideDeadZone(share) != 0) used_ = true;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            leftStick_.x = outsideDeadZone(share);
            return;
        case SDL_CONTROLLER_AXIS_LEFTY:
            leftStick_.y = -outsideDeadZone(share);  // pushed up reads negative
            return;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            if (!hasGyro_) turnWithStick(outsideDeadZone(share));
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            onTrigger(share);
            return;
        default:
            return;
    }
}

// The yaw rate (around the controller's upright axis) turns the heading; the reports' own
// time stamps say how long each rate lasted.
void GameControllerInput::onGyro(const SDL_ControllerSensorEvent& sensor) {
    hasGyro_ = true;
    // Ends any turn the right stick began before the first gyro report; once the turn is 0 this
    // returns early.
    turnWithStick(0);
    // Equal or older stamps are skipped, which also keeps the unsigned subtraction from wrapping.
    // A rate of 1.5 over 4000 microseconds adds 0.006; after a gap of half a second only 0.1 s
    // counts, adding 0.15.
    if (lastGyroMicroseconds_ != 0 && sensor.timestamp_us > lastGyroMicroseconds_) {
        double seconds =
            std::min((sensor.timestamp_us - lastGyroMicroseconds_) / 1e6, kLongestGyroGapSeconds);
        gyroTurn_ += static_cast<float>(sensor.data[1] * seconds);
    }
    lastGyroMicroseconds_ = sensor.timestamp_us;
}

void GameControllerInput::onTrigger(float share) {
    if (!triggerPulled_) {
        if (share < kTriggerPulled) return;
        triggerPulled_ = true;
        triggerPeak_ = share;
        used_ = true;
        return;
    }
    triggerPeak_ = std::max(triggerPeak_, share);
    if (share >= kTriggerLetGo) return;
    triggerPulled_ = false;
    planStroke({0, triggerPeak_ >= kTriggerFullPull ? kStrongFlickRise : kWeakFlickRise});
}

// Pushing the stick right turns right: the heading falls.
void GameControllerInput::turnWithStick(float stickX) {
    // For example 0.3 is 2.4 steps, rounded to 2, giving -0.25. Multiples of an eighth are exact
    // in a float, so the equality test below is dependable.
    float share = -std::round(stickX / kStickTurnStep) * kStickTurnStep;
    if (share == host_.stickTurn()) return;
    record({"turn", "stick", SessionRecorder::formatNumber(share)});
    host_.setStickTurn(share);
}

void GameControllerInput::planStroke(const engine::Vec2& delta) {
    // A stroke asked for while the finger is busy is dropped, so strokes never queue up or
    // overlap.
    if (touching_ || !planned_.empty() || window_.isFingerDown()) return;
    engine::Rect visible = visibleArea();
    engine::Vec2 start(visible.origin.x + visible.size.width * kStrokeStartX,
                       visible.origin.y + visible.size.height * kStrokeStartY);
    // Planned at frame 10, the touch begins at 11, is halfway at 12, and arrives and ends at 13.
    // Entries must stay in frame order, because playback looks only at the front.
    planned_.push_back({frame_ + 1, engine::TouchPhase::Began, start});
    planned_.push_back({frame_ + 2, engine::TouchPhase::Moved, start + delta * 0.5f});
    planned_.push_back({frame_ + 3, engine::TouchPhase::Moved, start + delta});
    planned_.push_back({frame_ + 3, engine::TouchPhase::Ended, start + delta});
}

void GameControllerInput::update(double dt) {
    ++frame_;
    if (controller_ == nullptr) return;
    // Gyro reports can come several to a frame; applying their sum once keeps the recording to one
    // line per frame.
    if (gyroTurn_ != 0) {
        record({"turn", "by", SessionRecorder::formatNumber(gyroTurn_)});
        host_.turnBy(gyroTurn_);
        gyroTurn_ = 0;
    }
    // The stick's position is a speed: fully pushed, at 1/60 s a frame, the pointer moves 15
    // points.
    if (leftStick_ != engine::Vec2()) {
        engine::Rect visible = visibleArea();
        engine::Vec2 moved =
            pointer_ + leftStick_ * static_cast<float>(kPointerPointsPerSecond * dt);
        moved.x = std::clamp(moved.x, visible.getMinX(), visible.getMaxX());
        moved.y = std::clamp(moved.y, visible.getMinY(), visible.getMaxY());
        // A pointer already pressed against the edge does not move, so no empty Moved touches are
        // sent.
        if (moved != pointer_) {
            pointer_ = moved;
            if (touching_) window_.sendTouch(engine::TouchPhase::Moved, pointer_);
        }
    }
    playPlannedTouches();
}

void GameControllerInput::playPlannedTouches() {
    // Several entries can be due together, as the last Moved and Ended are, and go out in the
    // order planned.
    while (!planned_.empty() && planned_.front().frame <= frame_) {
        PlannedTouch touch = planned_.front();
        planned_.pop_front();
        window_.sendTouch(touch.phase, touch.point);
    }
}

void GameControllerInput::drawPointer(engine::Renderer& renderer) const {
    if (!isInUse()) return;
    PointerMark::draw(
        renderer, pointer_,
        touching_ ? engine::Color4B(255, 200, 60, 230) : engine::Color4B(255, 255, 255, 220));
}

void GameControllerInput::record(std::initializer_list<std::string> words) {
    if (recorder_ != nullptr) recorder_->onHostCommand(std::vector<std::string>(words));
}
