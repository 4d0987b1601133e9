/*
 * Centres the item's anchor and runs its callback only while enabled.
 */
#include "engine/nodes/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

}  // namespace engine
