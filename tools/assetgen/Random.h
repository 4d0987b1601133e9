#pragma once

#include <cstdint>

// A small deterministic generator (xorshift32) so that drawings come out the same on every run.
class Random {
  public:
    explicit Random(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}

    uint32_t next() {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return state;
    }
    float uniform(float low, float high) { return low + (high - low) * (next() / 4294967296.f); }
    int below(int bound) { return static_cast<int>(next() % static_cast<uint32_t>(bound)); }

  private:
    uint32_t state;
};
