// The writer of the game's own files: the exact bytes of a small document, the escapes, and
// decimals that ignore the user's locale.
#include "app/kelDocumentWriter.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kel {
namespace {

TEST(kelDocumentWriterTest, WritesHeadElementsContainersAndTailWithCrLf)
{
    kelDocumentWriter writer("V1.2.3.4", "V9.0.0.0");
    // Attributes come out in call order: -12 as written, 1.5 as 1.500000, and true as "true".
    writer.beginElement("playeronlist").text("file", "save0.mse").integer("n", -12).decimal("t", 1.5).flag("default", true).endElement();
    // Each open container level adds one tab of indent, and the label's caption is escaped.
    writer.openContainer("stdlist").openContainer("stdHall", 1).label("a<b", 2).closeContainer(1).closeContainer();
    EXPECT_EQ(writer.finish(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<!-- V1.2.3.4, V9.0.0.0 -->\r\n"
              "<xui>\r\n"
              "<vnr:playeronlist file=\"save0.mse\" n=\"-12\" t=\"1.500000\" default=\"true\"/>\r\n"
              "<vnr:container id=\"stdlist\">\r\n"
              "\t<vnr:container id=\"stdHall\">\r\n"
              "\t\t<label caption=\"a&lt;b\"/>\r\n"
              "\t</vnr:container>\r\n"
              "</vnr:container>\r\n"
              "</xui>\r\n");
}

TEST(kelDocumentWriterTest, EscapesTheFiveCharactersAndDropsWhatXmlCannotHold)
{
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"Ann & \"Bo\"", "Ann &amp; &quot;Bo&quot;"},
        {"<it's>", "&lt;it&apos;s&gt;"},
        {"Zoë 名前", "Zoë 名前"},
        {std::string("a\x01" "b\tc", 5), "ab\tc"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kelDocumentWriter::escape(c.text), c.escaped) << c.text;
}

TEST(kelDocumentWriterTest, DecimalsHaveSixPlacesAndAPointInEveryLocale)
{
    // setlocale with nullptr only queries, so the current numeric locale can be restored
    // afterwards.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // The German locale uses a decimal comma. Where it is missing, setlocale returns null and the
    // checks run in the C locale.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(kelDocumentWriter::decimalText(12.25), "12.250000");
    EXPECT_EQ(kelDocumentWriter::decimalText(-0.5), "-0.500000");
    // Infinity is written as 0.000000.
    EXPECT_EQ(kelDocumentWriter::decimalText(1.0 / 0.0), "0.000000");
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!comma)
        GTEST_LOG_(INFO) << "no German locale here; checked in the C locale only";
}

TEST(kelDocumentWriterTest, AFailedWriteLeavesTheOldFileAndIsReported)
{
    const auto folder = std::filesystem::temp_directory_path() / ("writer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "options.mso").string();
    std::ofstream(path, std::ios::binary) << "old";
    // The temporary file cannot be made when a folder stands in its place.
    std::filesystem::create_directory(path + ".tmp" + std::to_string(::getpid()));
    kelDocumentWriter writer("V", "P");
    // The write fails with Win32Exception, and the old file still reads "old".
    EXPECT_THROW(writer.writeTo(path), Win32Exception);
    std::stringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    EXPECT_EQ(content.str(), "old");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace kel
