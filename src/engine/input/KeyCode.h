#pragma once

namespace engine {

// The device keys the game listens to.
enum class KeyCode { Back };

}  // namespace engine
