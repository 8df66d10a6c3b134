// Binds the program's graphics table to the library linked into the test, on the headless back end.
#pragma once

#include "platform/gfLibrary.h"

#include <cstring>

namespace kel::test {

inline void* resolveLinkedLibrary(const char* name, void*)
{
#define KEL_RESOLVE_LINKED(function)            \
    if (std::strcmp(name, #function) == 0)      \
        return reinterpret_cast<void*>(&::function);
    KEL_GF_FUNCTIONS(KEL_RESOLVE_LINKED)
    KEL_GF_HEADLESS_FUNCTIONS(KEL_RESOLVE_LINKED)
#undef KEL_RESOLVE_LINKED
    return nullptr;
}

// Binds the library and selects the headless back end for one test.
struct InProcessGraphics {
    InProcessGraphics()
    {
        bindGraphicsLibrary(resolveLinkedLibrary, nullptr);
        gfHeadlessEnable();
    }
    ~InProcessGraphics()
    {
        SDLTerminate();
        unloadGraphicsLibrary();
    }
};

} // namespace kel::test
