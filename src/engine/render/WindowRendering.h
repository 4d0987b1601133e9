#pragma once

namespace engine {

// How a window draws: `Automatic` takes the graphics card when the machine has one and SDL's
// own software renderer otherwise (software OpenGL costs more than it); the other two are a
// choice made by hand.
enum class WindowRendering { Automatic, Software, Accelerated };

}  // namespace engine
