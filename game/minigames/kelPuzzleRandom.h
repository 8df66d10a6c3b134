// The puzzles' chance, all from the project's generator, so that a seed deals a level the same
// way every time: a real number from 0 to 1, and a shuffle.
#pragma once

#include "platform/crtRand.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kel {

// From 0 to 1, both included.
inline float puzzleRandomReal()
{
    return static_cast<float>(crtRand()) / static_cast<float>(kCrtRandMax);
}

// Fisher-Yates: each place takes one of the values at or after it.
inline void puzzleShuffle(std::vector<int32_t>& values)
{
    const int32_t n = static_cast<int32_t>(values.size());
    for (int32_t i = 0; i + 1 < n; ++i)
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(i + crtRand() % (n - i))]);
}

} // namespace kel
