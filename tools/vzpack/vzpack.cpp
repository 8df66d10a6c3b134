// vzpack: packs a folder into the game's archive format, and lists, extracts and verifies
// archives with the game's own reader, so an archive it accepts is one the game reads.
#include "platform/Exception.h"
#include "platform/vfs/VfsArchive.h"
#include "platform/vfs/VfsArchiveFormat.h"
#include "platform/vfs/VfsArchiveWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// Printed to standard output for --help or -h, and otherwise to standard error when no command
// matches its name and argument count.
constexpr const char* kUsage =
    "usage: vzpack create OUT.z DIR            pack every file below DIR\n"
    "       vzpack list A.z                    name, unpacked and stored length of each member\n"
    "       vzpack extract A.z MEMBER [OUT]    one member to OUT, or to standard output\n"
    "       vzpack verify A.z                  check that every member decodes to its length\n";

using Arguments = std::vector<std::string>;

// The deleter for the unique_ptr in writeBytes, so an output file opened there is closed even when
// a write throws.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Looks up the folded name first, so an absent member is reported as missing rather than as a read
// failure. Read failures are then rethrown as IOExceptions with clearer text: a decode error means
// the member is damaged, and an allocation failure means its recorded length is impossible. Either
// way, verify's IOException handler catches both.
kel::VfsBlock readMember(const kel::VfsArchive& archive, const std::string& archivePath, const std::string& member)
{
    if (!archive.entries().count(kel::foldVfsName(member)))
        KEL_THROW(IOException, archivePath + ": no member '" + member + "'");
    try {
        return archive.read(member);
    } catch (const kel::IOException&) {
        KEL_THROW(IOException, archivePath + ": member '" + member + "' is damaged");
    } catch (const kel::OutOfMemoryException&) {
        KEL_THROW(IOException, archivePath + ": member '" + member + "' claims an impossible length");
    }
}

// An empty path means standard output, which is flushed but never closed. The fwrite count is
// checked against the block length, and the fflush result is checked too, so a short or buffered
// write failure becomes an IOException carrying errno's text.
void writeBytes(const kel::VfsBlock& block, const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> owned;
    std::FILE* file = stdout;
    if (!path.empty()) {
        owned.reset(std::fopen(path.c_str(), "wb"));
        file = owned.get();
    }
    const std::string name = path.empty() ? "standard output" : path;
    if (!file || std::fwrite(block.bytes.get(), 1, block.length, file) != block.length || std::fflush(file) != 0)
        KEL_THROW(IOException, name + ": " + std::strerror(errno));
    // The file is released before fclose, so the deleter does not close it a second time. A
    // failing close is an error as well, since the last buffered bytes may be lost there.
    if (owned && std::fclose(owned.release()) != 0)
        KEL_THROW(IOException, name + ": " + std::strerror(errno));
}

// args[1] is the archive to write and args[2] the folder to pack. Every file is gathered before
// anything is written.
int create(const Arguments& args)
{
    kel::VfsArchiveWriter writer;
    writer.addFolder(args[2]);
    writer.write(args[1]);
    std::printf("%s: %zu members\n", args[1].c_str(), writer.memberCount());
    return 0;
}

// One tab-separated line per member: its name as the archive's entries store it, then the unpacked
// length, then the stored length.
int list(const Arguments& args)
{
    const auto archive = kel::VfsArchive::open(args[1]);
    for (const auto& [name, entry] : archive->entries())
        std::printf("%s\t%u\t%u\n", name.c_str(), entry.unpackedLength, entry.storedLength);
    return 0;
}

int extract(const Arguments& args)
{
    const auto archive = kel::VfsArchive::open(args[1]);
    // Without a fourth argument the empty path sends the member's bytes to standard output.
    writeBytes(readMember(*archive, args[1], args[2]), args.size() > 3 ? args[3] : std::string());
    return 0;
}

// Reads every member and reports each damaged one on standard error rather than stopping at the
// first. The status is 1 if any was damaged. Errors other than IOException still propagate to
// main.
int verify(const Arguments& args)
{
    const auto archive = kel::VfsArchive::open(args[1]);
    int damaged = 0;
    for (const auto& entry : archive->entries()) {
        try {
            readMember(*archive, args[1], entry.first);
        } catch (const kel::IOException& error) {
            std::fprintf(stderr, "vzpack: %s\n", error.message().c_str());
            ++damaged;
        }
    }
    if (damaged)
        return 1;
    std::printf("%s: %zu members OK\n", args[1].c_str(), archive->entries().size());
    return 0;
}

int run(const Arguments& args)
{
    struct Command {
        const char* name;
        // The counts include the command word itself, because args has no program name. For
        // example, "extract A.z M" is 3 arguments, and with OUT it is 4.
        std::size_t minArguments, maxArguments;
        int (*run)(const Arguments&);
    };
    static constexpr Command commands[] = {
        {"create", 3, 3, create},
        {"list", 2, 2, list},
        {"extract", 3, 4, extract},
        {"verify", 2, 2, verify},
    };
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    for (const Command& command : commands) {
        // A known command with the wrong number of arguments matches nothing and falls through to
        // the usage text on standard error.
        if (!args.empty() && args[0] == command.name && args.size() >= command.minArguments && args.size() <= command.maxArguments)
            return command.run(args);
    }
    std::fputs(kUsage, stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // The program name is left out, so args[0] is the command.
        return run(Arguments(argv + 1, argv + argc));
    } catch (const kel::Exception& error) {
        std::fprintf(stderr, "vzpack: %s\n", error.message().c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vzpack: %s\n", error.what());
    }
    return 1;
}
