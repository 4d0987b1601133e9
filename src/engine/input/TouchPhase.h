#pragma once

namespace engine {

// The stages of one finger's contact with the screen.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace engine
