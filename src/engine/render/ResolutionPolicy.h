#pragma once

namespace engine {

// How the design area is fitted into the frame.
enum class ResolutionPolicy {
    // The whole design area is visible, scaled uniformly and letterboxed.
    ShowAll,
    // The design width fills the frame; the visible height follows the frame's shape when the
    // design resolution is set (see View::setDesignResolutionSize for a frame changed later).
    FixedWidth,
};

}  // namespace engine
