// Every picture the generator writes: where it goes, its size, how it is stored and who paints it.
#pragma once

#include "ArtToolkit.h"

#include <vector>

namespace kel::art {

enum class Finish {
    Jpeg,        // opaque full-screen picture
    Png,         // straight alpha
    HardEdgedPng // alpha only 0 or 255 (mouse cursors)
};

struct Picture {
    const char* path;
    int width;
    int height;
    Finish finish;
    void (*paint)(Canvas& canvas);
};

const std::vector<Picture>& catalogue();

} // namespace kel::art
