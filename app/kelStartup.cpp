#include "kelStartup.h"

#include "app/kelApplication.h"
#include "app/kelConfiguration.h"
#include "app/kelHeadlessSession.h"
#include "app/kelVantor.h"
#include "platform/Exception.h"
#include "platform/errorReport.h"
#include "platform/gfLibrary.h"
#include "platform/sglPath.h"
#include "platform/vfs/gfvfs.h"
#include "platform/crtRand.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/WavWriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

namespace kel {

namespace {

constexpr const char* kGraphicsLibraryName = "libgf.so";
constexpr const char* kArchiveName = "Vantorbay.z";
constexpr uint32_t kFrameInterval = 33;

GfEvent frameTick()
{
    GfEvent tick{};
    tick.user = GfUserEvent{kGfUserEvent, 1, nullptr, nullptr};
    return tick;
}

// Runs on the library's timer thread: it only queues a frame tick.
uint32_t pushFrameTick(uint32_t interval, void*)
{
    static const GfEvent tick = frameTick();
    gfSDLPushEvent(&tick);
    return interval;
}

// The library reads every image through the mounted file systems. A missing member is an
// exception there; across the library's C frames it becomes a failed open.
void* openForLibrary(const char* path, const char* mode)
{
    try {
        return vfsOpen(path, mode);
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace

void handFileAccessToLibrary()
{
    gfSDLSetCallBacksForRWOps(
        openForLibrary,
        [](void* stream, long offset, int whence) { return vfsSeek(static_cast<VfsStream*>(stream), offset, whence); },
        [](void* buffer, std::size_t size, std::size_t count, void* stream) {
            return vfsRead(buffer, size, count, static_cast<VfsStream*>(stream));
        },
        [](const void* buffer, std::size_t size, std::size_t count, void* stream) {
            return vfsWrite(buffer, size, count, static_cast<VfsStream*>(stream));
        },
        [](void* stream) { return vfsClose(static_cast<VfsStream*>(stream)); });
}

namespace {

// Releases everything that start-up took, in reverse order, whatever ended the run.
class ShutdownRoutine {
public:
    explicit ShutdownRoutine(kelApplication& application) : application_(application) {}
    ShutdownRoutine(const ShutdownRoutine&) = delete;
    ShutdownRoutine& operator=(const ShutdownRoutine&) = delete;

    ~ShutdownRoutine()
    {
        if (timerId_)
            gfSDLRemoveTimer(timerId_);
        application_.shutdown();
        gfSDLShowCursor(0);
        application_.audioDevice = nullptr;
        audioDevice.reset();
        wavOutput.reset();
        for (const char* name : {"res", "std", "archive"})
            vfsUnmount(name);
        if (graphicsLibraryLoaded()) {
            SDLTerminate();
            unloadGraphicsLibrary();
        }
    }

    void setTimer(int timerId) { timerId_ = timerId; }

    // Declared in the order they are made: the device plays into the writer.
    std::unique_ptr<WavWriter> wavOutput;
    std::unique_ptr<AudioDevice> audioDevice;

private:
    kelApplication& application_;
    int timerId_ = 0;
};

void locateFoldersAndMount(kelApplication& application, const kelLaunchOptions& launch)
{
    application.exeFolder = directoryOf(programPath());
    application.dataFolder = chooseDataFolder(application.exeFolder, launch.dataFolder);
    setWorkingDirectory(application.dataFolder);
    vfsMountFolder("std");
    vfsMountArchive(kArchiveName, "archive");
    // Without an archive the data folder's own files serve, so content can be tried unpacked.
    vfsSelect(std::filesystem::is_regular_file(kArchiveName) ? "archive" : "std");
    application.versionText = programVersionText();
    application.options.productVersionText = application.versionText;
}

void applyLaunchOptions(kelApplication& application, const kelLaunchOptions& launch)
{
    if (launch.fullScreen)
        application.options.fullScreen = *launch.fullScreen;
    if (launch.seed) {
        crtSrand(*launch.seed);
        application.randomSeedGiven = true;
    }
}

// Sound never stops the game: without a device the silent one runs, and its clock still moves.
void startAudio(kelApplication& application, ShutdownRoutine& shutdown, const kelLaunchOptions& launch)
{
    if (!launch.wavPath.empty())
        shutdown.wavOutput = std::make_unique<WavWriter>(launch.wavPath);
    shutdown.audioDevice =
        openAudioDevice(audioMixer(), !launch.headless, gfSDLGetTicks(), shutdown.wavOutput.get());
    application.audioDevice = shutdown.audioDevice.get();
    audioMixer().setGlobalVolume(kAudioGroupStreams, application.options.musicVolume);
    audioMixer().setGlobalVolume(kAudioGroupSamples, application.options.soundVolume);
}

void runSteps(kelApplication& application, ShutdownRoutine& shutdown, const kelLaunchOptions& launch,
              const std::string& startFolder, const ContentLoader& loadContent)
{
    loadGraphicsLibrary(combine(directoryOf(programPath()), kGraphicsLibraryName));
    handFileAccessToLibrary();
    locateFoldersAndMount(application, launch);
    readConfiguration(combine(application.exeFolder, "config.xml"), application.options, application.numberSeparator);
    if (!launch.userFolder.empty()) {
        std::error_code ignored; // a folder that cannot be made is reported by the first write into it
        std::filesystem::create_directories(launch.userFolder, ignored);
        application.options.setUserFolder(combine(launch.userFolder, ""));
    }
    application.options.loadOptions(combine(application.options.getUserFolder(), "options.mso"));
    applyLaunchOptions(application, launch);

    std::unique_ptr<kelHeadlessSession> session;
    if (launch.headless)
        session = std::make_unique<kelHeadlessSession>(application, launch, startFolder);

    application.openDisplay();
    startAudio(application, shutdown, launch);
    // A tool shows its own documents; only the game runs the screens from the splash pictures on.
    if (loadContent) {
        application.prepareFades();
        loadContent(application);
    } else {
        application.start();
    }
    shutdown.setTimer(gfSDLSetTimer(kFrameInterval, pushFrameTick, nullptr, 2));
    application.run();
}

} // namespace

std::string chooseDataFolder(const std::string& exeFolder, const std::string& givenFolder)
{
    if (!givenFolder.empty())
        return givenFolder;
    // An empty program folder means the working directory, never the root of the disk.
    return exeFolder.empty() ? std::string("data") : combine(exeFolder, "data");
}

std::string programVersionText()
{
    const int words[] = {QUILLMOOR_VERSION_WORDS};
    char text[64];
    std::snprintf(text, sizeof text, "V%d.%d.%d.%d", words[0], words[1], words[2], words[3]);
    return text;
}

int runQuillmoor(const kelLaunchOptions& launch, const std::string& startFolder, const ContentLoader& loadContent)
{
    const std::unique_ptr<kelApplication> game =
        loadContent ? std::make_unique<kelApplication>() : std::make_unique<kelVantor>();
    kelApplication& application = *game;
    ShutdownRoutine shutdown(application);
    const bool showMessageBox = !launch.headless;
    try {
        runSteps(application, shutdown, launch, startFolder, loadContent);
        return 0;
    } catch (const Exception& error) {
        reportFatalError(error.text(), showMessageBox);
    } catch (const std::exception& error) {
        reportFatalError(std::string("Exception : '") + error.what() + "'", showMessageBox);
    }
    return 1;
}

} // namespace kel
