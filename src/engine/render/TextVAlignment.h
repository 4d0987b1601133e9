#pragma once

namespace engine {

// Where the block of lines sits in a label's height.
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace engine
