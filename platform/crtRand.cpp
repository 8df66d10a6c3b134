/*
 * Linear congruential generator: each crtRand call advances one shared 32-bit state and returns
 * its bits 16 to 30.
 */
#include "crtRand.h"

namespace kel {

namespace {
std::uint32_t randomState = 1;
}

void crtSrand(std::uint32_t seed)
{
    randomState = seed;
}

int crtRand()
{
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7FFF);
}

} // namespace kel
