// The program's binding to the graphics library. The library is loaded at run time and its
// exported functions are looked up by name into one table. Every function has a wrapper here
// with the same name and signature (kel::gfSDLFlip(display) and so on) that calls through the
// table, and does nothing (returning 0, null or false) while the library or that entry is missing.
#pragma once

#include "platform/gf/gfExports.h"

#include <string>

namespace kel {

struct GfFunctionTable {
#define KEL_GF_TABLE_ENTRY(name) decltype(&::name) name = nullptr;
    KEL_GF_FUNCTIONS(KEL_GF_TABLE_ENTRY)
    KEL_GF_HEADLESS_FUNCTIONS(KEL_GF_TABLE_ENTRY) // optional: null when the library lacks them
#undef KEL_GF_TABLE_ENTRY
};

using GfResolver = void* (*)(const char* name, void* user);

// Loads the shared library and resolves every function. Throws Exception "unable to load library"
// (detail: the loader's message) or "unable to obtain function pointer address" (detail: the name).
void loadGraphicsLibrary(const std::string& path);
// Fills the table from a resolver instead of a shared library; the same errors.
void bindGraphicsLibrary(GfResolver resolve, void* user);
// Clears the table and unloads the shared library, if one was loaded.
void unloadGraphicsLibrary();
bool graphicsLibraryLoaded();
const GfFunctionTable& graphicsLibraryTable();

namespace detail {

template <typename Function, Function GfFunctionTable::*Entry>
struct GfCall;

template <typename Result, typename... Args, Result (*GfFunctionTable::*Entry)(Args...)>
struct GfCall<Result (*)(Args...), Entry> {
    static Result call(Args... args)
    {
        auto function = graphicsLibraryTable().*Entry;
        if (!function)
            return Result();
        return function(args...);
    }
};

} // namespace detail

#define KEL_GF_WRAPPER(name) \
    inline constexpr auto& name = detail::GfCall<decltype(&::name), &GfFunctionTable::name>::call;
KEL_GF_FUNCTIONS(KEL_GF_WRAPPER)
KEL_GF_HEADLESS_FUNCTIONS(KEL_GF_WRAPPER)
#undef KEL_GF_WRAPPER

} // namespace kel
