/*
 * Tests VfsArchiveWriter by reading its output back through VfsArchive. Each member must come back
 * byte for byte under its folded name. Small or incompressible members are stored raw, and
 * compressible text is stored smaller. build sorts members by folded name, so its output does not
 * depend on the order of adding. add refuses names that collide after folding or cannot be stored.
 * write replaces the target file whole and leaves no temporary file beside it.
 */
#include "vfsTestSupport.h"

#include "platform/Exception.h"
#include "platform/vfs/VfsArchive.h"
#include "platform/vfs/VfsArchiveFormat.h"
#include "platform/vfs/VfsArchiveWriter.h"

namespace kel::test {
namespace {

using VfsArchiveWriterTest = VfsFixture;

enum class Storage { Raw, Lzma };

TEST_F(VfsArchiveWriterTest, MembersComeBackAsTheyWent)
{
    struct Case {
        const char* name;
        const char* listedAs;
        Bytes contents;
        Storage storage;
    };
    const Case cases[] = {
        {"tiny.txt", "tiny.txt", bytesOf("abc"), Storage::Raw},
        {"docs/intro.xml", "docs/intro.xml", prose(30000), Storage::Lzma},
        {"empty.txt", "empty.txt", {}, Storage::Raw},
        {"odd.txt", "odd.txt", prose(200), Storage::Lzma},   // 7 units
        {"even.txt", "even.txt", prose(200), Storage::Lzma}, // 8 units
        {"\u00d6lkanne/\u00c4hre.txt", "\u00d6lkanne/\u00c4hre.txt", bytesOf("non-ASCII letters keep their case"), Storage::Raw},
        {"Images\\Title\\Logo.PNG", "images/title/logo.png", noise(100), Storage::Raw},
        {"noise.bin", "noise.bin", noise(70000), Storage::Raw},
        {"\U0001F3B5.ogg", "\U0001F3B5.ogg", prose(1000), Storage::Lzma},
    };
    VfsArchiveWriter writer;
    for (const Case& c : cases)
        writer.add(c.name, c.contents);
    writeFile(path("round.z"), writer.build());
    const auto archive = VfsArchive::open(path("round.z"));

    EXPECT_EQ(archive->entries().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = archive->entries().find(c.listedAs);
        ASSERT_NE(found, archive->entries().end());
        const VfsEntry& entry = found->second;
        EXPECT_EQ(entry.unpackedLength, c.contents.size());
        // Raw storage shows up as equal stored and unpacked lengths; compressed storage as a
        // shorter stored length.
        if (c.storage == Storage::Raw)
            EXPECT_EQ(entry.storedLength, entry.unpackedLength);
        else
            EXPECT_LT(entry.storedLength, entry.unpackedLength);
        // Reading by the name as added checks that the reader folds backslashes and case the same
        // way the writer did.
        const VfsBlock block = archive->read(c.name);
        EXPECT_EQ(Bytes(block.bytes.get(), block.bytes.get() + block.length), c.contents);
    }
}

TEST_F(VfsArchiveWriterTest, CompressedMembersCarryTheirLengthInTheHeader)
{
    const Bytes text = prose(4000);
    VfsArchiveWriter writer;
    writer.add("a.txt", text);
    const Bytes archive = writer.build();
    // a.txt has 5 units, so its record is 16 + 10 = 26, rounded to 28; with the 4-byte count, the
    // data starts at 32.
    const std::size_t dataStart = 4 + vfsRecordSize(5);
    ASSERT_GT(archive.size(), dataStart + kVfsLzmaHeaderSize);
    // The writer puts the real length after the properties, unlike the unknown length in an alone
    // stream.
    EXPECT_EQ(readLe64(archive.data() + dataStart + kVfsLzmaPropertiesSize), text.size());
}

TEST_F(VfsArchiveWriterTest, OutputDoesNotDependOnTheOrderOfAdding)
{
    VfsArchiveWriter forward, backward;
    forward.add("b.txt", bytesOf("bee"));
    forward.add("a.txt", prose(500));
    backward.add("A.txt", prose(500));
    backward.add("B.txt", bytesOf("bee"));
    // A.txt and a.txt fold to the same name, so both writers hold identical members.
    EXPECT_EQ(forward.build(), backward.build());
}

TEST_F(VfsArchiveWriterTest, RefusesNamesItCannotStore)
{
    VfsArchiveWriter writer;
    writer.add("Music/Theme.ogg", {});
    // The cases are a collision after folding case, a collision after folding a backslash, an
    // empty name, a byte that is not valid UTF-8, and an overlong name.
    const std::string cases[] = {"music/theme.OGG", "music\\theme.ogg", "", std::string("bad\xff.txt"), std::string(5000, 'x')};
    for (const std::string& name : cases) {
        SCOPED_TRACE(name.substr(0, 20));
        EXPECT_THROW(writer.add(name, {}), ArgumentException);
    }
    // A refused add leaves the writer unchanged.
    EXPECT_EQ(writer.memberCount(), 1u);
}

TEST_F(VfsArchiveWriterTest, PacksAFolderAndReplacesTheArchiveWhole)
{
    writeFile(path("in/Screens/Main.xml"), bytesOf("<screen/>"));
    writeFile(path("in/fonts/serif.png"), noise(500));
    writeFile(path("in/empty.txt"), {});
    writeFile(path("out.z"), bytesOf("an older archive"));

    VfsArchiveWriter writer;
    writer.addFolder(path("in"));
    writer.write(path("out.z"));

    const auto archive = VfsArchive::open(path("out.z"));
    std::vector<std::string> names;
    for (const auto& entry : archive->entries())
        names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{"empty.txt", "fonts/serif.png", "screens/main.xml"}));
    // write stores exactly what build returns.
    EXPECT_EQ(readFile(path("out.z")), writer.build());
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_))
        ++files;
    // folder_ should hold only in and out.z.
    EXPECT_EQ(files, 2u) << "no temporary file is left beside the archive";
}

TEST_F(VfsArchiveWriterTest, ReportsWhatItCannotReadOrWrite)
{
    VfsArchiveWriter writer;
    EXPECT_THROW(writer.addFolder(path("absent")), IOException);
    // write does not create a missing parent folder.
    EXPECT_THROW(writer.write(path("absent/out.z")), IOException);
}

} // namespace
} // namespace kel::test
