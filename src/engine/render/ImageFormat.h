#pragma once

namespace engine {

// The picture files the engine writes.
enum class ImageFormat {
    // Keeps the alpha channel.
    Png,
    // Opaque; smaller.
    Jpeg,
};

}  // namespace engine
