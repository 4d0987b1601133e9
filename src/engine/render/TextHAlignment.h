#pragma once

namespace engine {

// Where each line of a label sits across its width.
enum class TextHAlignment { Left, Center, Right };

}  // namespace engine
