#pragma once

namespace engine {

// The device keys the game listens to: the back key, and the key that goes on (Return or the
// space bar at a computer), which can be held down.
enum class KeyCode { Back, Enter };

}  // namespace engine
