// Binds the program's graphics table to stand-ins that draw nothing and report a pointer the test
// places: enough for game classes that ask where the pointer is, without the library itself.
#pragma once

#include "platform/gfLibrary.h"

#include <cstdint>
#include <cstring>

namespace kel::test {

template <typename Function>
struct InertCall;

template <typename Result, typename... Args>
struct InertCall<Result (*)(Args...)> {
    static Result call(Args...) { return Result(); }
};

struct PlacedPointer {
    static inline int x = 0;
    static inline int y = 0;

    static uint32_t state(int* outX, int* outY)
    {
        if (outX)
            *outX = x;
        if (outY)
            *outY = y;
        return 0;
    }
};

inline void* resolveInert(const char* name, void*)
{
    if (std::strcmp(name, "gfSDLGetMouseState") == 0)
        return reinterpret_cast<void*>(&PlacedPointer::state);
#define KEL_RESOLVE_INERT(function)        \
    if (std::strcmp(name, #function) == 0) \
        return reinterpret_cast<void*>(&InertCall<decltype(&::function)>::call);
    KEL_GF_FUNCTIONS(KEL_RESOLVE_INERT)
#undef KEL_RESOLVE_INERT
    return nullptr;
}

// Bound for one test's lifetime.
struct TestPointer {
    TestPointer()
    {
        moveTo(0, 0);
        bindGraphicsLibrary(resolveInert, nullptr);
    }
    ~TestPointer() { unloadGraphicsLibrary(); }

    TestPointer(const TestPointer&) = delete;
    TestPointer& operator=(const TestPointer&) = delete;

    void moveTo(int x, int y)
    {
        PlacedPointer::x = x;
        PlacedPointer::y = y;
    }
};

} // namespace kel::test
