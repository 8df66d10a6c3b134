/*
 * Checks how exceptions describe themselves: the text built from message, optional detail, source
 * and line, the compacting of long source paths to a length limit, the type names and default
 * messages of the subclasses, and what the throwing macro records.
 */
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace kel {
namespace {

TEST(ExceptionTest, TextNamesMessageDetailSourceAndLine)
{
    EXPECT_EQ(Exception("unable to load library", "gf.cpp", 282).text(),
              "Exception : 'unable to load library' in gf.cpp line 282");
    // A detail follows the quoted message, before the source.
    EXPECT_EQ(Exception("bad", "a.cpp", 7, "more").text(), "Exception : 'bad' more in a.cpp line 7");
}

TEST(ExceptionTest, LongSourceNamesAreCompactedToTwentyNineCharacters)
{
    // The source path is far longer than 29 characters, so the text carries a shortened form that
    // keeps its head and marks the cut with three dots.
    const std::string text = Exception("x", "src\\engine\\subsystem\\deeply\\nested\\kelApplication.cpp", 1).text();
    const std::string source = text.substr(text.find(" in ") + 4, text.rfind(" line ") - text.find(" in ") - 4);
    EXPECT_EQ(source.size(), 29u);
    EXPECT_NE(source.find("..."), std::string::npos);
    EXPECT_EQ(source.substr(0, 3), "src");
}

TEST(ExceptionTest, CompactPathKeepsTheFileNameWhenItFits)
{
    struct Case {
        const char* path;
        std::size_t length;
        const char* expected;
    };
    // When the file name fits it survives at the end: 17 head characters, three dots and the 9 of
    // the last part make exactly 29; when it does not, the path is cut at the end, 17 + 3 = 20,
    // and a limit of 3 leaves no room for dots.
    const Case cases[] = {
        {"short.cpp", 29, "short.cpp"},
        {"C:\\Games\\Quillmoor\\sources\\app\\main.cpp", 29, "C:\\Games\\Quillmoo...\\main.cpp"},
        {"a/averyveryveryverylongfilename.cpp", 20, "a/averyveryveryve..."},
        {"abcdef", 3, "abc"},
    };
    for (const Case& c : cases) {
        const std::string compacted = compactPath(c.path, c.length);
        EXPECT_EQ(compacted, c.expected) << c.path;
        EXPECT_LE(compacted.size(), c.length);
    }
}

TEST(ExceptionTest, SubclassesNameTheirTypeAndCarryTheirMessages)
{
    EXPECT_STREQ(IOException("p", "f", 1).typeName(), "IOException");
    EXPECT_STREQ(ArgumentNullException("p", "f", 1).typeName(), "ArgumentNullException");
    EXPECT_EQ(OutOfMemoryException("f", 1).message(), "Out of memory!");
    EXPECT_EQ(IOException(ENOENT, "f", 1).message(), std::strerror(ENOENT));
    try {
        KEL_THROW(IOException, "Vantorbay.z");
    } catch (const Exception& error) {
        EXPECT_EQ(error.message(), "Vantorbay.z");
        // The macro records the source without its folders, and a positive line.
        EXPECT_STREQ(error.source(), "ExceptionTest.cpp");
        EXPECT_GT(error.line(), 0);
    }
}

} // namespace
} // namespace kel
