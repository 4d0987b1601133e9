/*
 * Puts all three flags back to their launch state.
 */
#include "save/VolatileData.h"

void VolatileData::clear() {
    gameStatusSend_ = false;
    appVerChecked_ = false;
    decoGetSend_ = false;
}
