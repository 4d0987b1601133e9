/*
 * Keeps where a touch began, where it was before its latest move and where it is now.
 */
#pragma once

#include "engine/base/Vec2.h"

namespace engine {

// One finger on the screen, in world design points (origin bottom-left).
class Touch {
  public:
    Touch(int id, const Vec2& location)
        : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // The old location is saved before it is overwritten, so getDelta covers the latest move only:
    // x 10, 14, 15 gives 1.
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

  private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace engine
