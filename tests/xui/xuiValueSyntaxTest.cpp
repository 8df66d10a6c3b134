/*
 * Checks the readers that turn attribute text into values: flag lists, booleans, alignments and
 * colours. It also checks the attribute helpers, which take a named value from an attribute set
 * whose "@key" values a string table can replace. Table-driven cases print their input on failure,
 * so a broken row names itself.
 */
#include "xui/xuiValueSyntax.h"

#include "xui/xuiTypes.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// Words may be split by commas, spaces, tabs or newlines in any mix, and only exact lower-case
// keywords add a flag. The numeric rows pin the bit values as well as the parsing.
TEST(xuiValueSyntaxTest, FlagsKeywords)
{
    const struct {
        const char* text;
        int32_t flags;
    } cases[] = {
        {"update, render", XUI_FLAG_UPDATE | XUI_FLAG_RENDER},
        {"", 0},
        {"render events traverse", 13},
        {"traverse,update,render,events", 15},
        {" ,events,, bogus Render", XUI_FLAG_EVENTS}, // unknown and capitalised words add nothing
        {"\trender\n", XUI_FLAG_RENDER},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readFlags(c.text), c.flags) << c.text;
}

TEST(xuiValueSyntaxTest, BooleansAndAlignments)
{
    EXPECT_TRUE(readBoolean("true"));
    // Only the exact lower-case word reads true: other spellings, a digit, a leading space and the
    // empty string all read false.
    for (const char* text : {"TRUE", "True", "1", " true", ""})
        EXPECT_FALSE(readBoolean(text)) << text;
    EXPECT_EQ(readHAlign("center"), XUI_HALIGN_CENTER);
    EXPECT_EQ(readHAlign("right"), XUI_HALIGN_RIGHT);
    // A word from the other axis falls back to the first alignment of that axis: left here, top
    // for the vertical reader below.
    EXPECT_EQ(readHAlign("middle"), XUI_HALIGN_LEFT);
    EXPECT_EQ(readVAlign("middle"), XUI_VALIGN_MIDDLE);
    EXPECT_EQ(readVAlign("bottom"), XUI_VALIGN_BOTTOM);
    EXPECT_EQ(readVAlign("center"), XUI_VALIGN_TOP);
}

TEST(xuiValueSyntaxTest, Colours)
{
    // Every case starts from this colour, so each row shows which channels a reading leaves alone.
    // rgb never touches alpha, and a short or failed reading keeps the remaining channels.
    const xuiColour start{1, 2, 3, 77}; // what the reader had before
    const struct {
        const char* text;
        xuiColour colour;
    } cases[] = {
        {"rgb(300,-5,10)", {255, 0, 10, 77}},
        {"rgba(255,0,0,128)", {255, 0, 0, 128}},
        {"  rgba ( 10 , 20 , 30 , 40 )  ", {10, 20, 30, 40}},
        {"rgb(\t4,5 ,6)", {4, 5, 6, 77}},
        {"rgba(1,2,3)", {1, 2, 3, 77}},             // three of four numbers stay
        {"rgba(9)", {9, 2, 3, 77}},
        {"rgb(99999999999,0,0)", {255, 0, 0, 77}},  // beyond 32 bits: saturates, then clamps
        {"rgb(-99999999999,0,0)", {0, 0, 0, 77}},
        {"RGB(1,1,1)", {1, 2, 3, 77}},
        {"", {1, 2, 3, 77}},
        {"rgb(+7,x,1)", {7, 2, 3, 77}},
    };
    // Numbers clamp to 0..255, so 300 becomes 255 and -5 becomes 0. Reading stops at the first
    // thing that is not a number, so "+7,x,1" stores only 7. An upper-case name changes nothing.
    for (const auto& c : cases) {
        xuiColour colour = start;
        readColour(c.text, colour);
        EXPECT_EQ(colour, c.colour) << c.text;
    }
    // Packing puts red in the top byte and alpha in the lowest.
    EXPECT_EQ((xuiColour{0x12, 0x34, 0x56, 0x78}.packed()), 0x12345678u);
}

// A present value that fails to parse gives zero, not the default, as "abc" shows. Leading spaces
// and a trailing unit are ignored, so " -12px" reads -12.
TEST(xuiValueSyntaxTest, AttributeFormsUseDefaultOnlyWhenAbsent)
{
    xmlStringTable table;
    table.setText("big", "42");
    xuiXMLAttributes attributes({{"x", " -12px"}, {"n", "abc"}, {"d", "1e3"}, {"t", "@big"}, {"b", "true"},
                                 {"c", "rgb(1,2,3)"}},
                                &table);
    EXPECT_EQ(integerAttribute(attributes, "x", 5), -12);
    EXPECT_EQ(integerAttribute(attributes, "n", 5), 0);
    EXPECT_EQ(integerAttribute(attributes, "missing", 5), 5);
    EXPECT_EQ(integerAttribute(attributes, "t"), 42); // after the table's substitution
    EXPECT_FLOAT_EQ(decimalAttribute(attributes, "d"), 1000.0f);
    EXPECT_FLOAT_EQ(decimalAttribute(attributes, "missing", 1.5f), 1.5f);
    EXPECT_TRUE(booleanAttribute(attributes, "b"));
    EXPECT_TRUE(booleanAttribute(attributes, "missing", true));
    xuiColour colour{9, 9, 9, 9};
    colourAttribute(attributes, "missing", colour);
    EXPECT_EQ(colour, (xuiColour{9, 9, 9, 9}));
    colourAttribute(attributes, "c", colour);
    EXPECT_EQ(colour, (xuiColour{1, 2, 3, 9}));
}

// "@key" becomes the table's text only when the key exists. A lone "@", an unknown key or a plain
// word stays as written, and without a table nothing is replaced. Names match case-sensitively.
TEST(xuiValueSyntaxTest, StringTableSubstitution)
{
    xmlStringTable table;
    table.setText("title", "The Quill");
    const std::vector<xuiXMLAttribute> pairs{{"a", "@title"}, {"b", "@nokey"}, {"c", "title"}, {"d", "@"}, {"a", "x"}};
    const xuiXMLAttributes withTable(pairs, &table);
    const xuiXMLAttributes without(pairs, nullptr);
    EXPECT_EQ(withTable.getAttribute("a"), "The Quill"); // the first of two same-named attributes
    EXPECT_EQ(withTable.getAttribute("b"), "@nokey");
    EXPECT_EQ(withTable.getAttribute("c"), "title");
    EXPECT_EQ(withTable.getAttribute("d"), "@");
    EXPECT_EQ(withTable.getAttribute("zz", "dflt"), "dflt");
    EXPECT_EQ(without.getAttribute("a"), "@title");
    EXPECT_TRUE(without.hasAttribute("d"));
    EXPECT_FALSE(without.hasAttribute("A"));
}

} // namespace
} // namespace kel
