/*
 * Checks xmlStringParser, which fills an xmlStringTable with the text elements of named sections
 * in a strings file. Only sections whose name matches exactly are read, including a repeated one.
 * A later text under the same id replaces an earlier one, and text outside any section is skipped.
 * The fixture's text() helper seeds "<absent>" because findText leaves its output alone when the
 * key is missing.
 */
#include "xui/xmlStringParser.h"

#include "xmlParserTestFolder.h"
#include "xui/xmlStringTable.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

class xmlStringParserTest : public ::testing::Test {
protected:
    std::string text(const std::string& key) const
    {
        std::string out = "<absent>";
        table.findText(key, out);
        return out;
    }

    test::ScratchFolder folder;
    xmlStringTable table;
    xmlStringParser parser{table};
};

TEST_F(xmlStringParserTest, ReadsOnlyTheWantedSection)
{
    const std::string path = folder.write("strings.xml",
                                          "<strings>"
                                          "<section name=\"other\"><text id=\"a\">other a</text></section>"
                                          "<section name=\"main\">"
                                          "<text id=\"a\">first</text><text id=\"a\">second</text>"
                                          "<text>no id</text>"
                                          "<text id=\"ws\">  two\n lines &amp; more\\n</text>"
                                          "<text id=\"outer\">outer<b id=\"nested\">inner</b></text>"
                                          "</section>"
                                          "<text id=\"after\">outside</text>"
                                          "<section name=\"Main\"><text id=\"case\">x</text></section>"
                                          "<section name=\"main\"><text id=\"again\">later</text></section>"
                                          "</strings>");
    // The stored keys are "a", "" for the text without an id, "ws", "nested" and "again", five in
    // all.
    ASSERT_TRUE(parser.loadSection(path, "main"));
    EXPECT_EQ(text("a"), "second");
    EXPECT_EQ(text(""), "no id");
    // Whitespace and line breaks are kept as written and the entity is decoded. A backslash
    // followed by n stays two characters.
    EXPECT_EQ(text("ws"), "  two\n lines & more\\n");
    // An element inside a text takes over: its own text is stored under its own id.
    EXPECT_EQ(text("outer"), "<absent>");
    EXPECT_EQ(text("nested"), "inner");
    EXPECT_EQ(text("after"), "<absent>");
    EXPECT_EQ(text("case"), "<absent>");
    EXPECT_EQ(text("again"), "later");
    EXPECT_EQ(table.size(), 5u);
}

TEST_F(xmlStringParserTest, MissingSectionOrFile)
{
    const std::string path = folder.write("strings.xml", "<s><section name=\"main\"><text id=\"a\">x</text></section></s>");
    // A file without the wanted section still loads successfully and stores nothing.
    EXPECT_TRUE(parser.loadSection(path, "wordsearch"));
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(parser.loadSection(folder.path("none.xml"), "main"));
    EXPECT_FALSE(parser.loadSection(folder.write("bad.xml", "<s><section name=\"main\">"), "main"));
}

TEST(xmlStringTableTest, SetReplacesAndFindLeavesOutAloneWhenAbsent)
{
    xmlStringTable table;
    table.setText("k", "1");
    table.setText("k", "2");
    std::string out = "keep";
    // Lookup is case-sensitive, so "K" does not find "k".
    EXPECT_FALSE(table.findText("K", out));
    EXPECT_EQ(out, "keep");
    EXPECT_TRUE(table.findText("k", out));
    EXPECT_EQ(out, "2");
}

} // namespace
} // namespace kel
