#pragma once

namespace engine {

// Bits per channel and buffer the application asks of the drawing surface.
struct SurfaceAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 0;
};

}  // namespace engine
