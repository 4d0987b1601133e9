#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of chance. Seeded from the system by default; a seed makes a run
// repeat exactly.
class RandomSource {
  public:
    static RandomSource& getInstance();

    void seed(uint64_t seed) { engine_.seed(seed); }
    // A uniformly drawn 32-bit value.
    uint32_t next() { return static_cast<uint32_t>(engine_()); }

  private:
    RandomSource();
    std::mt19937 engine_;
};

}  // namespace engine
