#pragma once

#include <functional>

namespace engine {
class Sequence;
}

// The tally dialogs show their parts one after another: a pause, a part, a pause, the next
// part, and a last call once all are on show.
class PartsReveal {
  public:
    // An action that calls `appear(0)` .. `appear(count - 1)`, each after `interval` seconds,
    // then `finished()`. The caller runs it on the dialog, so that it stops with the dialog.
    static engine::Sequence* create(int count, float interval, std::function<void(int)> appear,
                                    std::function<void()> finished);
};
