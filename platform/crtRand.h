// The project's random generator: the classic C runtime contract (values 0..32767, one global
// seed), so every formula written for that range keeps it and tests can seed it.
#pragma once

#include <cstdint>

namespace kel {

constexpr int kCrtRandMax = 32767;

void crtSrand(std::uint32_t seed);
int crtRand();

} // namespace kel
