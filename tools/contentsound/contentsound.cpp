// contentsound: synthesises the demo adventure's sound effects (sfx/*.wav) and music loops
// (music/*.ogg) into a folder. The same program always writes the same bytes.
#include "Music.h"
#include "SoundEffects.h"
#include "SoundFiles.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Printed to standard output for --help or -h, and to standard error, with exit status 1, for any
// other argument list.
constexpr const char* kUsage = "usage: contentsound OUTDIR    writes OUTDIR/sfx/*.wav and OUTDIR/music/*.ogg\n";
// Every track is encoded at this one quality value; it is handed to writeOggVorbis unchanged.
constexpr float kMusicQuality = 0.3f;

// Creates the folder and any missing parents. A folder that already exists is no error, so runs
// into the same OUTDIR simply overwrite. Failure throws a runtime_error naming the path, and the
// path is returned so the call can sit inside the writer's argument.
fs::path makeFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error(folder.string() + ": " + error.message());
    return folder;
}

void writeSoundEffects(const fs::path& folder)
{
    // One WAV per effect, named after it. Two effects with the same name write the same file, and
    // the later one is what stays.
    for (const kel::SoundEffect& effect : kel::soundEffects())
        kel::writeWav(folder / (std::string(effect.name) + ".wav"), kel::renderSoundEffect(effect));
}

void writeMusic(const fs::path& folder)
{
    for (const kel::MusicTrack& track : kel::musicTracks()) {
        // Each loop is rendered in full in memory before encoding. The track's name goes in both
        // as the file name and as the last argument to writeOggVorbis.
        const kel::StereoSamples music = kel::renderPiece(track.score());
        kel::writeOggVorbis(folder / (std::string(track.name) + ".ogg"), music, kMusicQuality, track.name);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // An empty first argument is refused as well, so an empty string never becomes the output
    // path.
    if (argc != 2 || argv[1][0] == '\0') {
        std::fputs(kUsage, stderr);
        return 1;
    }
    try {
        const fs::path out = argv[1];
        // Sound effects are written before the music folder is even created, so a failure in them
        // leaves no music folder behind from this run.
        writeSoundEffects(makeFolder(out / "sfx"));
        writeMusic(makeFolder(out / "music"));
        std::printf("contentsound: %zu sound effects and %zu music loops in %s\n", kel::soundEffects().size(),
                    kel::musicTracks().size(), out.c_str());
        return 0;
    } catch (const std::exception& error) {
        // Any standard exception from folder creation, rendering or writing ends here, and the run
        // exits with status 1.
        std::fprintf(stderr, "contentsound: %s\n", error.what());
    }
    return 1;
}
