/*
 * Keeps one function table that the wrappers call through. The table is filled either from a
 * shared library, opened with dlopen and searched with dlsym, or from a resolver the caller
 * supplies. Each load or bind first clears the previous binding. It then resolves every required
 * and optional entry into a local table, which replaces the shared one only after every required
 * name is found. A failed load therefore leaves the table empty and bound false. The dlopen handle
 * is kept so that unloading can close it.
 */
#include "gfLibrary.h"

#include "platform/Exception.h"

#include <dlfcn.h>

namespace kel {

namespace {

// Shared with the wrappers through graphicsLibraryTable. While it is all null, every wrapper
// returns a default-constructed result.
GfFunctionTable table;
void* libraryHandle = nullptr;
// Set only by a complete fill. bindGraphicsLibrary sets it while leaving libraryHandle null, so
// the two are tracked separately.
bool bound = false;

void* resolveFromLibrary(const char* name, void* handle)
{
    return dlsym(handle, name);
}

template <typename Function>
void resolveEntry(Function& entry, const char* name, GfResolver resolve, void* user, bool required)
{
    // A missing optional entry stays null, and the wrappers treat it as absent. A missing required
    // entry throws, with its name as the detail.
    entry = reinterpret_cast<Function>(resolve(name, user));
    if (!entry && required)
        throw Exception("unable to obtain function pointer address", __FILE_NAME__, __LINE__, name);
}

void fillTable(GfResolver resolve, void* user)
{
    // Filling a local copy leaves the shared table untouched when a required name throws partway
    // through.
    GfFunctionTable filled;
#define KEL_GF_RESOLVE_REQUIRED(name) resolveEntry(filled.name, #name, resolve, user, true);
#define KEL_GF_RESOLVE_OPTIONAL(name) resolveEntry(filled.name, #name, resolve, user, false);
    KEL_GF_FUNCTIONS(KEL_GF_RESOLVE_REQUIRED)
    KEL_GF_HEADLESS_FUNCTIONS(KEL_GF_RESOLVE_OPTIONAL)
#undef KEL_GF_RESOLVE_REQUIRED
#undef KEL_GF_RESOLVE_OPTIONAL
    table = filled;
    bound = true;
}

} // namespace

void loadGraphicsLibrary(const std::string& path)
{
    // Clears any earlier binding first, so a failed load leaves nothing bound rather than the
    // previous library.
    unloadGraphicsLibrary();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        throw Exception("unable to load library", __FILE_NAME__, __LINE__, reason ? reason : path);
    }
    try {
        fillTable(resolveFromLibrary, handle);
    } catch (...) {
        // Closed here because libraryHandle is not yet set, so unloadGraphicsLibrary would not
        // close this handle.
        dlclose(handle);
        throw;
    }
    libraryHandle = handle;
}

void bindGraphicsLibrary(GfResolver resolve, void* user)
{
    unloadGraphicsLibrary();
    if (!resolve)
        throw Exception("unable to obtain function pointer address", __FILE_NAME__, __LINE__, "no resolver");
    fillTable(resolve, user);
}

void unloadGraphicsLibrary()
{
    // Cleared before dlclose, so the table never points into a library that has been closed.
    table = {};
    bound = false;
    if (libraryHandle)
        dlclose(libraryHandle);
    libraryHandle = nullptr;
}

bool graphicsLibraryLoaded()
{
    return bound;
}

const GfFunctionTable& graphicsLibraryTable()
{
    return table;
}

} // namespace kel
