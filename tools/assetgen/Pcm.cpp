/*
 * Mixes samples into the buffer and scales the finished sound.
 */
#include "Pcm.h"

#include <algorithm>
#include <cmath>

void Pcm::add(long index, float value, bool wrap) {
    long size = static_cast<long>(samples.size());
    // The second modulo handles negative indexes: -1 in 100 samples becomes 99.
    if (wrap) index = ((index % size) + size) % size;
    if (index >= 0 && index < size) samples[index] += value;
}

void Pcm::normalise(float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to divide by.
    if (loudest <= 0) return;
    for (float& s : samples) s *= peak / loudest;
}
