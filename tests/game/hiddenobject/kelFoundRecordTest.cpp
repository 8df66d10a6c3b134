// Found records: written whole, read back into their parts, and read by their exact scene name.
#include "game/hiddenobject/kelFoundRecord.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// Each record is written as "(scene:counters):row['item']" and parsed back to the same parts.
TEST(kelFoundRecordTest, ARecordReadsBackAsItWasWritten)
{
    const std::string longName(120, 'n');
    // One written record with its expected text.
    const struct {
        std::string scene;
        int32_t gamesPlayed, levels, level, row;
        std::string itemId;
        std::string text;
    } cases[] = {
        {"hall", 2, 1, 3, 4, "obj_key", "(hall:2,1,3):4['obj_key']"},
        {"unlimited_hall", 0, 2, 11, 0, "obj1", "(unlimited_hall:0,2,11):0['obj1']"},
        {"a:b", 1, 1, 1, 9, "obj", "(a:b:1,1,1):9['obj']"},
        // Never cut short: a cut record would lose its "']" and its item would come back.
        {longName, 7, 2, 12, 3, "obj_" + longName, "(" + longName + ":7,2,12):3['obj_" + longName + "']"},
    };
    // The counters come back as one text, compared with countersText, not as three numbers.
    for (const auto& c : cases) {
        // The "a:b" case shows that a colon inside the scene name still parses back to "a:b", so
        // the name is not cut at its first colon.
        const std::string text = kelFoundRecord::format(c.scene, c.gamesPlayed, c.levels, c.level, c.row, c.itemId);
        EXPECT_EQ(text, c.text);
        const auto record = kelFoundRecord::parse(text);
        ASSERT_TRUE(record.has_value()) << text;
        EXPECT_EQ(record->scene, c.scene);
        EXPECT_EQ(record->counters, kelFoundRecord::countersText(c.gamesPlayed, c.levels, c.level));
        EXPECT_EQ(record->row, c.row);
        EXPECT_EQ(record->itemId, c.itemId);
    }
}

// The whole name up to the counters is taken, so "hallway" is never read as the scene "hall".
TEST(kelFoundRecordTest, TheSceneNameIsTakenWholeSoAPrefixNeverMatches)
{
    const auto hallway = kelFoundRecord::parse("(hallway:1,1,1):2['obj_lamp']");
    ASSERT_TRUE(hallway.has_value());
    EXPECT_EQ(hallway->scene, "hallway");
    EXPECT_NE(hallway->scene, "hall");
}

// Refused in turn: an empty text, no opening bracket, the item id "key" (the ids that parse begin
// with obj), no closing "']", no "['" before the id, no colon between scene and counters, and no
// colon after the closing bracket.
TEST(kelFoundRecordTest, TextsThatAreNoRecordOfAFindableItemAreNotRead)
{
    for (const char* text : {"", "hall:1,1,1):2['obj1']", "(hall:1,1,1):2['key']", "(hall:1,1,1):2['obj1",
                             "(hall:1,1,1):2obj1']", "(hall1,1,1):2['obj1']", "(hall:1,1,1)2['obj1']"}) {
        EXPECT_FALSE(kelFoundRecord::parse(text).has_value()) << text;
    }
}

// A row that is not digits, that is empty, or that is too large for a 32-bit integer still gives a
// record, but with row -1.
TEST(kelFoundRecordTest, ARowThatIsNoNumberReadsAsNoRow)
{
    for (const char* text : {"(hall:1,1,1):x['obj1']", "(hall:1,1,1):['obj1']", "(hall:1,1,1):99999999999['obj1']"}) {
        const auto record = kelFoundRecord::parse(text);
        ASSERT_TRUE(record.has_value()) << text;
        EXPECT_EQ(record->row, -1) << text;
    }
    // A signed row is read as written, so -3 is not confused with the no-row value.
    EXPECT_EQ(kelFoundRecord::parse("(hall:1,1,1):-3['obj1']")->row, -3);
}

} // namespace
} // namespace kel
