// The game's own screens over the demo adventure, in the headless back end: a second of the map
// at rest and of the first scene with its HUD and running clock costs 30 frames of the main loop;
// the counter "core_share" is that second's processor time as a share of one core (shown in
// seconds: 1.5m is 0.15 %; the aim is well under 5 %). The reference in the same run is one
// opaque full-screen copy, the least a redraw of the whole screen costs. A second of the scene
// right after a find, while the item flies to the list and its row fades, is measured the same
// way. Loading a level's scene (its texts, its document and its pictures) is measured beside the
// half second of black that hides it ("of_fade"), and beside decoding the same pictures alone.
#include "tests/support/InProcessGraphics.h"

#include "app/kelPlayers.h"
#include "app/kelProbe.h"
#include "app/kelStartup.h"
#include "app/kelVantor.h"
#include "game/hiddenobject/kelSceneLoader.h"
#include "game/kelPlayerProfile.h"
#include "platform/vfs/gfvfs.h"
#include "xui/xuiNode.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace kel;

constexpr uint32_t kFrameMilliseconds = 33;
constexpr double kFramesPerSecond = 1000.0 / kFrameMilliseconds;
constexpr double kSceneFadeSeconds = 0.5;

uint32_t pushTick(uint32_t interval, void*)
{
    GfEvent tick{};
    tick.type = kGfUserEvent;
    kel::gfSDLPushEvent(&tick);
    return interval;
}

// The game with the demo's data and a new player, taken to the first level's map.
class DemoGame {
public:
    DemoGame()
    {
        std::filesystem::create_directories(user_);
        vfsMountArchive(std::string(QUILLMOOR_BINARY_DIR) + "/data/Vantorbay.z", "bench");
        vfsSelect("bench");
        handFileAccessToLibrary();
        game_.options.setUserFolder(user_.string() + "/");
        game_.openDisplay();
        game_.prepareFades();
        timer_ = kel::gfSDLSetTimer(kFrameMilliseconds, pushTick, nullptr, 2);
        kel::gfHeadlessSetIdleHandler([](void*) { return 0; }, nullptr);
        game_.ensureEnvironmentLoaded();
        game_.setMode(kModeMainMenu);
        game_.players->createPlayer("Bench", kGenderGeneric, 6);
        // A player who has seen the map and a room before goes straight to the level's
        // locations, and into the room without its lesson.
        kelPlayerProfile& profile = *game_.currentProfile();
        for (const char* seen : {"isfirsttimemap", "isfirsttimeeyespy", "isfirsttimehintsaf"})
            *profile.flag(seen) = false;
        profile.gamesPlayed = 1;
        game_.prepareMissionLevels();
        game_.onLevelStart(true);
        game_.gotoScreen(kScreenMap);
        runFor(8000);
    }
    ~DemoGame()
    {
        kel::gfSDLRemoveTimer(timer_);
        game_.shutdown();
        releaseRetiredNodes();
        vfsUnmount("bench");
        std::filesystem::remove_all(user_);
    }

    void runFor(uint32_t milliseconds)
    {
        kel::gfHeadlessRunUntil(kel::gfSDLGetTicks() + milliseconds);
        game_.run();
    }
    void enterFirstScene()
    {
        game_.goToScene("harbourmaster");
        runFor(4000);
    }
    // Clicks, as the pointer would, the first thing the probe offers to find; false when it
    // offers none.
    bool clickAnItem()
    {
        for (const std::string& line : probeLines(game_)) {
            int x = 0, y = 0;
            if (line.find(" kind=item ") == std::string::npos ||
                std::sscanf(line.c_str() + line.find(" x="), " x=%d y=%d", &x, &y) != 2)
                continue;
            GfEvent down{}, up{};
            down.button = GfButtonEvent{kGfButtonDown, 0, kGfButtonLeft, 1, 0, static_cast<uint16_t>(x),
                                        static_cast<uint16_t>(y)};
            up.button = GfButtonEvent{kGfButtonUp, 0, kGfButtonLeft, 0, 0, static_cast<uint16_t>(x),
                                      static_cast<uint16_t>(y)};
            kel::gfSDLPushEvent(&down);
            kel::gfSDLPushEvent(&up);
            return true;
        }
        return false;
    }
    kelVantor& game() { return game_; }

private:
    test::InProcessGraphics graphics_;
    std::filesystem::path user_ = std::filesystem::temp_directory_path() / ("quillmoor-bench-" + std::to_string(::getpid()));
    kelVantor game_;
    int timer_ = 0;
};

void reportCoreShare(benchmark::State& state)
{
    // Inverted rate: the processor time of kFramesPerSecond frames, in seconds of one core.
    state.counters["core_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / kFramesPerSecond,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MapAtRest(benchmark::State& state)
{
    DemoGame demo;
    for (auto _ : state)
        demo.runFor(kFrameMilliseconds);
    reportCoreShare(state);
}
BENCHMARK(BM_MapAtRest)->Unit(benchmark::kMicrosecond);

// The icons of the level fading in over the town while the player's card slides down: each
// iteration is a second and a half of the map's own animation.
void BM_MapIconsAppearing(benchmark::State& state)
{
    constexpr uint32_t kAnimationMilliseconds = 1500;
    DemoGame demo;
    for (auto _ : state) {
        demo.game().animateMap(0.0f);
        demo.runFor(kAnimationMilliseconds);
    }
    state.counters["core_share"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kAnimationMilliseconds / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MapIconsAppearing)->Unit(benchmark::kMillisecond);

void BM_SceneWithItsHudAndClock(benchmark::State& state)
{
    DemoGame demo;
    demo.enterFirstScene();
    for (auto _ : state)
        demo.runFor(kFrameMilliseconds);
    reportCoreShare(state);
}
BENCHMARK(BM_SceneWithItsHudAndClock)->Unit(benchmark::kMicrosecond);

// Each iteration finds one thing and runs the second that follows: the find's sparkle, the item
// flying to its row and the row fading. Four are found: after the fifth the room reminds the
// player of its collectibles.
void BM_SceneWhileItemsFlyAndRowsFade(benchmark::State& state)
{
    DemoGame demo;
    demo.enterFirstScene();
    for (auto _ : state) {
        state.PauseTiming();
        const bool clicked = demo.clickAnItem();
        state.ResumeTiming();
        if (!clicked) {
            state.SkipWithError("the room offers nothing more to find");
            break;
        }
        demo.runFor(1000);
    }
    state.counters["core_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneWhileItemsFlyAndRowsFade)->Iterations(4)->Unit(benchmark::kMillisecond);

// The pictures a document names, by their uri.
std::vector<std::string> picturesNamedIn(const std::string& member)
{
    VfsStream* stream = vfsOpen(member, "rb");
    const auto* bytes = stream ? reinterpret_cast<const char*>(vfsBlockData(stream)) : nullptr;
    const std::string text = bytes ? std::string(bytes, vfsBlockLength(stream)) : std::string();
    if (stream)
        vfsClose(stream);
    std::vector<std::string> uris;
    static const std::regex uri(R"re(uri="([^"]+\.(png|jpg))")re");
    for (auto found = std::sregex_iterator(text.begin(), text.end(), uri); found != std::sregex_iterator(); ++found)
        uris.push_back((*found)[1]);
    return uris;
}

void BM_LoadingTheFirstScene(benchmark::State& state)
{
    DemoGame demo;
    for (auto _ : state) {
        demo.game().sceneLoader.load("harbourmaster");
        releaseRetiredNodes();
    }
    // Inverted rate: the share of the fade one load takes.
    state.counters["of_fade"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSceneFadeSeconds,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadingTheFirstScene)->Unit(benchmark::kMillisecond);

// The reference for the load: the scene's pictures read from the archive and decoded, with no
// document, texts or nodes around them.
void BM_DecodingTheFirstScenesPicturesAlone(benchmark::State& state)
{
    DemoGame demo;
    const std::vector<std::string> uris = picturesNamedIn(kelSceneLoader::documentName("harbourmaster"));
    for (auto _ : state) {
        for (const std::string& uri : uris) {
            GfTexture* picture = kel::gfSDLLoadTexture(uri.c_str());
            if (picture)
                --picture->refCount;
            kel::gfSDLFreeTexture(picture);
        }
    }
    state.counters["pictures"] = static_cast<double>(uris.size());
}
BENCHMARK(BM_DecodingTheFirstScenesPicturesAlone)->Unit(benchmark::kMillisecond);

void BM_ReferenceFullScreenCopy(benchmark::State& state)
{
    test::InProcessGraphics graphics;
    const auto texture = [] {
        return kel::gfSDLCreateTexture(1024, 768, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                       kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    };
    GfTexture* screen = texture();
    GfTexture* picture = texture();
    auto* pixels = static_cast<uint32_t*>(kel::gfSDLLockTexture(picture));
    std::fill(pixels, pixels + 1024 * 768, 0xFF336699u);
    kel::gfSDLUnlockTexture(picture);
    GfGeometry copy;
    copy.corner[0].extra = 255;
    copy.corner[1] = {1023, 767, {}, 1023, 767, 0};
    GfTexture* previous = kel::gfSDLSetRenderTarget(screen);
    kel::gfSDLBindTexture(picture);
    for (auto _ : state) {
        kel::gfSDLDrawGeometry(&copy);
        benchmark::ClobberMemory();
    }
    kel::gfSDLBindTexture(nullptr);
    kel::gfSDLSetRenderTarget(previous);
    kel::gfSDLFreeTexture(picture);
    kel::gfSDLFreeTexture(screen);
}
BENCHMARK(BM_ReferenceFullScreenCopy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
