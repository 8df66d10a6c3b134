// Writes a few small, valid archives into the folder named on the command line: the starting
// points from which the archive fuzzer mutates.
#include "platform/Exception.h"
#include "platform/vfs/VfsArchiveWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The vector holds the string's bytes with no terminator.
std::vector<uint8_t> bytesOf(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_archive_seeds FOLDER\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    try {
        // On failure this throws std::filesystem::error, which the std::exception handler reports.
        std::filesystem::create_directories(folder);

        // A writer with nothing added gives an archive with no members.
        kel::VfsArchiveWriter empty;
        empty.write((folder / "empty.z").string());

        kel::VfsArchiveWriter mixed;
        std::string text;
        // The 40 near-identical lines give a compressible member of some size.
        for (int i = 0; i < 40; ++i)
            text += "<node id=\"n" + std::to_string(i) + "\" x=\"10\" y=\"20\"/>\n";
        mixed.add("screens/Title.xml", bytesOf(text));
        mixed.add("raw.bin", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        mixed.add("empty.txt", {});
        // The member name has non-ASCII characters in both the folder and the file part, and the
        // member is 4 bytes long.
        mixed.add("caf\u00e9/\U0001F3B5.ogg", bytesOf("OggS"));
        mixed.write((folder / "mixed.z").string());

        kel::VfsArchiveWriter single;
        // One member with a one-character name and 300 repeated bytes.
        single.add("a", bytesOf(std::string(300, 'a')));
        single.write((folder / "single.z").string());
    } catch (const kel::Exception& error) {
        std::fprintf(stderr, "fuzz_archive_seeds: %s\n", error.message().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz_archive_seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
