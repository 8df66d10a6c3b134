/*
 * Tests how the graphics library's function table is filled and used. bindGraphicsLibrary fills
 * the table from a resolver callback, loadGraphicsLibrary fills it from a shared object on disk,
 * and the free gf functions call through whatever table is current. The fixture unloads after each
 * test, so every test starts from an empty table on which calls return zero or null. A resolver
 * that fails one required name must leave nothing loaded. Names beginning with gfHeadless may
 * resolve to null without failing the bind.
 */
#include "platform/gfLibrary.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace kel {
namespace {

uint32_t fakeTicks()
{
    // 4242 differs from the empty table's answer of 0, so a result of 4242 proves the call went
    // through the bound table.
    return 4242;
}

void unused()
{
}

// Resolves every name to a harmless function, except the one named by user; the ticks
// function answers a known value so that a call through the table can be seen.
void* resolveAllBut(const char* name, void* user)
{
    // user carries the one name to refuse; a null user refuses none, so every required entry
    // binds.
    const char* missing = static_cast<const char*>(user);
    if (missing && std::strcmp(name, missing) == 0)
        return nullptr;
    if (std::strcmp(name, "gfSDLGetTicks") == 0)
        return reinterpret_cast<void*>(&fakeTicks);
    // Compares only the first ten characters, the length of the gfHeadless prefix, so every
    // headless entry resolves to null.
    if (std::strncmp(name, "gfHeadless", 10) == 0)
        return nullptr; // optional functions, absent here
    // Every other name gets this same do-nothing function. The tests only check that such entries
    // are non-null; apart from the ticks entry, they never call through them.
    return reinterpret_cast<void*>(&unused);
}

class GfLibraryTest : public ::testing::Test {
protected:
    // Unloading here gives every test an empty table, which CallsThroughAnEmptyTableDoNothing
    // relies on.
    void TearDown() override { unloadGraphicsLibrary(); }
};

TEST_F(GfLibraryTest, AMissingFunctionIsReportedByName)
{
    for (const char* missing : {"SDLInitialize", "gfSDLPollEvents", "gfSDLSleep"}) {
        try {
            // The const_cast is needed only because user is a void*; resolveAllBut just reads it.
            bindGraphicsLibrary(resolveAllBut, const_cast<char*>(missing));
            FAIL() << "no exception for " << missing;
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), "unable to obtain function pointer address");
            EXPECT_EQ(e.detail(), missing);
            EXPECT_STREQ(e.source(), "gfLibrary.cpp");
        }
        // A failed bind leaves no partial table: ticks read 0, not 4242, even though the ticks
        // entry itself resolved.
        EXPECT_FALSE(graphicsLibraryLoaded());
        EXPECT_EQ(gfSDLGetTicks(), 0u);
    }
}

TEST_F(GfLibraryTest, CallsGoThroughTheTableAndOptionalFunctionsMayBeAbsent)
{
    bindGraphicsLibrary(resolveAllBut, nullptr);
    EXPECT_TRUE(graphicsLibraryLoaded());
    EXPECT_EQ(gfSDLGetTicks(), 4242u);
    // With the optional entries null, the headless wrappers answer 0 and gfHeadlessEnable returns
    // without calling anything, so a table without a headless back end is still usable.
    EXPECT_EQ(graphicsLibraryTable().gfHeadlessEnable, nullptr);
    EXPECT_EQ(gfHeadlessPresentCount(), 0u);
    gfHeadlessEnable();
}

TEST_F(GfLibraryTest, AMissingLibraryCannotBeLoaded)
{
    try {
        loadGraphicsLibrary("/nonexistent/folder/libgf.so");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "unable to load library");
        // detail need only contain the file name; the rest of it may be the loader's own message.
        EXPECT_NE(e.detail().find("libgf.so"), std::string::npos) << e.detail();
    }
    EXPECT_FALSE(graphicsLibraryLoaded());
}

TEST_F(GfLibraryTest, CallsThroughAnEmptyTableDoNothing)
{
    GfEvent event{};
    // Every wrapper on the empty table returns 0 or null and the void ones do nothing, so callers
    // can run before any library is loaded.
    EXPECT_EQ(SDLInitialize(""), 0);
    SDLTerminate();
    EXPECT_EQ(gfSDLOpenDisplay(0, 0, 32, 0), nullptr);
    gfSDLFlip(nullptr);
    EXPECT_EQ(gfSDLGetRenderTarget(), nullptr);
    EXPECT_EQ(gfSDLLoadTexture("picture.png"), nullptr);
    EXPECT_EQ(gfSDLWaitEvent(&event), 0);
    EXPECT_EQ(gfSDLPollEvents(&event, 10, 2, kGfUserEvent), 0);
    EXPECT_EQ(gfSDLSetTimer(33, nullptr, nullptr, 2), 0);
    EXPECT_EQ(gfSDLGetMouseState(nullptr, nullptr), 0u);
    EXPECT_EQ(gfSDLGetTicks(), 0u);
}

TEST_F(GfLibraryTest, TheBuiltLibraryResolvesEveryFunction)
{
    const std::string path = QUILLMOOR_BINARY_DIR "/libgf.so";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << path << " is not built";
    loadGraphicsLibrary(path);
    ASSERT_TRUE(graphicsLibraryLoaded());
    const GfFunctionTable& table = graphicsLibraryTable();
// Each list macro expands the given macro once per entry name, so every required and headless
// entry is checked without naming any of them here.
#define KEL_GF_EXPECT_ENTRY(name) EXPECT_NE(reinterpret_cast<void*>(table.name), nullptr) << #name;
    KEL_GF_FUNCTIONS(KEL_GF_EXPECT_ENTRY)
    KEL_GF_HEADLESS_FUNCTIONS(KEL_GF_EXPECT_ENTRY)
#undef KEL_GF_EXPECT_ENTRY

    // A short run through the real library on its headless back end.
    gfHeadlessEnable();
    ASSERT_EQ(SDLInitialize(""), 1);
    // On the headless back end the clock reads 0 just after initialization, and each flip counts
    // as one present.
    EXPECT_EQ(gfSDLGetTicks(), 0u);
    GfDisplay* display = gfSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    gfSDLFlip(display);
    EXPECT_EQ(gfHeadlessPresentCount(), 1u);
    SDLTerminate();
}

} // namespace
} // namespace kel
