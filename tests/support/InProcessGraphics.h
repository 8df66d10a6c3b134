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

// Binds the library and selects the headless back end for one test. A test may hold several at once
// (two screens side by side): the first binds and the last lets go, so that no texture outlives
// the library that would free it.
struct InProcessGraphics {
    InProcessGraphics()
    {
        if (holders()++ == 0) {
            bindGraphicsLibrary(resolveLinkedLibrary, nullptr);
            gfHeadlessEnable();
        }
    }
    ~InProcessGraphics()
    {
        if (--holders() == 0) {
            SDLTerminate();
            unloadGraphicsLibrary();
        }
    }
    InProcessGraphics(const InProcessGraphics&) = delete;
    InProcessGraphics& operator=(const InProcessGraphics&) = delete;

private:
    static int& holders()
    {
        static int count = 0;
        return count;
    }
};

} // namespace kel::test
