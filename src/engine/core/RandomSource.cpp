/*
 * Builds the generator on first use and shares that one instance.
 */
#include "engine/core/RandomSource.h"

namespace engine {

RandomSource::RandomSource() : engine_(std::random_device{}()) {}

RandomSource& RandomSource::getInstance() {
    static RandomSource source;
    return source;
}

}  // namespace engine
