// The player list: moving the selection with the keys and the arrow buttons, scrolling the
// selected row into view, selectIndex (out-of-range indexes included), clicks on the rows, the
// owner's two handlers, drawing of rows, icons and highlight, and the "listbox" element.
#include "xui/game/kelTypeIds.h"
#include "game/kelXMLExtension.h"
#include "kelGameTestSupport.h"
#include "support/InProcessGraphics.h"
#include "xui/game/kelListBox.h"
#include "xui/game/kelOwner.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEvent.h"
#include "xui/xuiFont.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kel {
namespace {

// Opaque ARGB colours the drawing tests compare single pixels against; the screen is cleared to
// kBlack, so any other value there was drawn by the list.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

// Builds a keyboard event for handleEvent; state is 1 only for a key press, so a key release
// carries 0.
xuiEvent key(int32_t type, uint32_t code)
{
    xuiEvent event;
    event.type = type;
    event.state = type == XUI_EVENT_KEYDOWN ? 1 : 0;
    event.key = code;
    return event;
}

// A left-button press at screen point (x, y), the form in which handleEvent receives a click on a
// row.
xuiEvent press(int32_t x, int32_t y)
{
    xuiEvent event;
    event.type = XUI_EVENT_MOUSEBUTTONDOWN;
    event.state = 1;
    event.button = kGfButtonLeft;
    event.x = x;
    event.y = y;
    return event;
}

// Counts the two owner calls the list makes: in these tests a click on row 0, "new player", raises
// newPlayers, and each selection move raises selections, even one that stays on row 0.
class CountingOwner : public kelOwner {
public:
    void onPlayerSelected() override { ++selections; }
    void onNewPlayer() override { ++newPlayers; }
    int selections = 0;
    int newPlayers = 0;
};

// The box at (50, 100), 200 x 100: rows end at y 196, so three whole rows and a part of a fourth
// show (bands 102..130, 130..158, 158..186, 186..196).
class kelListBoxTest : public ::testing::Test {
protected:
    // Ten rows: row 0 is "new player" and rows 1 to 9 are "player1" to "player9", so every index
    // from 0 to 9 is valid, and nothing is selected yet.
    void SetUp() override
    {
        list.setRect(50, 100, 200, 100, false);
        list.addItem("new player", 0, 0);
        for (int i = 1; i < 10; ++i)
            list.addItem("player" + std::to_string(i), i, i % 3);
    }

    kelListBox list;
    CountingOwner owner;
};

TEST_F(kelListBoxTest, IsAControlWithNothingSelected)
{
    EXPECT_EQ(list.typeId(), KEL_TYPE_LISTBOX);
    for (int32_t kind : {2, 185})
        EXPECT_TRUE(list.isKindOf(kind)) << kind;
    for (int32_t kind : {5, 104, 3})
        EXPECT_FALSE(list.isKindOf(kind)) << kind;
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(list.selectedText(), "") << "nothing selected reads as empty";
    EXPECT_EQ(list.focus(), 1);
}

TEST_F(kelListBoxTest, ItemsAreFoundRemovedAndHighlighted)
{
    EXPECT_EQ(list.indexOf("player3"), 3);
    // indexOf matches the text exactly, so a different capital letter finds nothing and gives -1.
    EXPECT_EQ(list.indexOf("Player3"), -1);
    // Removing row 3 shifts player4 down to index 3; indexes 99 and -1 lie outside the list and
    // change nothing, so ten rows become nine.
    list.removeItem(3);
    list.removeItem(99);
    list.removeItem(-1);
    EXPECT_EQ(list.items().size(), 9u);
    EXPECT_EQ(list.indexOf("player4"), 3);
    list.setItemHighlighted(2, true);
    list.setItemHighlighted(42, true);
    EXPECT_TRUE(list.items()[2].highlighted);

    // Index 8 now holds player9; removing index 5 until five rows remain drops indexes 5 to 8, the
    // selected one among them, and selectedText then reads empty.
    list.selectIndex(8);
    while (list.items().size() > 5)
        list.removeItem(5);
    EXPECT_EQ(list.selectedText(), "") << "the selected row was removed";
}

TEST_F(kelListBoxTest, MovingDownScrollsOneRowAtATimeAndBackUp)
{
    list.setOwner(&owner);
    struct Step {
        int32_t direction;
        int32_t selected;
        int32_t offset;
    };
    // Rows are 28 high and 94 pixels show (102 to 196), so a row is whole when its top minus the
    // offset lies in 0..66. Going down, row 3 needs offset 28 (84 - 28 = 56) and row 4 offset 56
    // (112 - 56 = 56); going up, rows 3 and 2 still fit at 56 (tops 28 and 0), row 1 brings the
    // offset to 28 and row 0 to 0. The last MOVE_UP on row 0 changes nothing but still counts as a
    // step.
    const std::vector<Step> steps{
        {kelListBox::MOVE_DOWN, 0, 0},  {kelListBox::MOVE_DOWN, 1, 0},  {kelListBox::MOVE_DOWN, 2, 0},
        {kelListBox::MOVE_DOWN, 3, 28}, {kelListBox::MOVE_DOWN, 4, 56}, {kelListBox::MOVE_UP, 3, 56},
        {kelListBox::MOVE_UP, 2, 56},   {kelListBox::MOVE_UP, 1, 28},   {kelListBox::MOVE_UP, 0, 0},
        {kelListBox::MOVE_UP, 0, 0},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        list.moveSelection(steps[i].direction);
        EXPECT_EQ(list.selectedIndex(), steps[i].selected) << "step " << i;
        EXPECT_EQ(list.scrollOffset(), steps[i].offset) << "step " << i;
        // moveSelection acts at once and leaves moveState back at MOVE_NONE, unlike a held key.
        EXPECT_EQ(list.moveState(), kelListBox::MOVE_NONE);
        // After every step exactly one row carries the highlight, the selected one.
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(list.items()[row].highlighted, row == steps[i].selected) << "step " << i << " row " << row;
    }
    EXPECT_EQ(owner.selections, static_cast<int>(steps.size()));
}

TEST_F(kelListBoxTest, DownOnTheLastRowKeepsIt)
{
    list.selectIndex(9);
    const int32_t offset = list.scrollOffset();
    // On the last row a move down keeps both the selection and the offset that selectIndex(9) had
    // scrolled to.
    list.moveSelection(kelListBox::MOVE_DOWN);
    EXPECT_EQ(list.selectedIndex(), 9);
    EXPECT_EQ(list.selectedText(), "player9");
    EXPECT_EQ(list.scrollOffset(), offset);
}

TEST_F(kelListBoxTest, AScrollShiftedByPartOfARowScrollsUpByThatPart)
{
    list.setScrollOffset(38); // first visible row 1, shifted up by 10
    list.selectIndex(0);
    // Selecting row 0 scrolls it into view, as the next test shows from offset 200, so the shifted
    // offset of 38 is set again before the moves.
    list.setScrollOffset(38);
    list.moveSelection(kelListBox::MOVE_DOWN); // row 1, the first visible
    EXPECT_EQ(list.scrollOffset(), 38);
    // Moving up takes back only the 10-pixel shift: 38 - 10 = 28 puts row 1's top flush with the
    // first band, while row 0, 28 pixels higher, stays out of view.
    list.moveSelection(kelListBox::MOVE_UP);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(list.scrollOffset(), 28);
}

TEST_F(kelListBoxTest, SelectIndexScrollsTheRowIntoViewAndIgnoresOtherIndexes)
{
    list.setOwner(&owner);
    // Row 5 spans 140..168 in the list; offset 84 puts it at 56..84 of the 94 visible pixels,
    // whereas offset 56 would leave it at 84..112, cut off.
    list.selectIndex(5);
    EXPECT_EQ(list.selectedIndex(), 5);
    EXPECT_EQ(list.scrollOffset(), 84) << "rows 3 to 5 whole";
    EXPECT_EQ(owner.selections, 5) << "one move a row";

    list.setScrollOffset(200);
    // Offset 200 puts row 2 above the view (56 - 200 < 0); the selection ends at offset 0, not at
    // 56 where row 2 would sit at the top.
    list.selectIndex(2);
    EXPECT_EQ(list.scrollOffset(), 0) << "from a scrolled list too";

    // Indexes past either end are ignored and row 2 stays selected.
    for (int index : {10, 99, -1, -100}) {
        list.selectIndex(index);
        EXPECT_EQ(list.selectedIndex(), 2) << index;
    }
    // With no rows, neither selectIndex(0) nor a move selects anything.
    kelListBox empty;
    empty.selectIndex(0);
    EXPECT_EQ(empty.selectedIndex(), -1);
    empty.moveSelection(kelListBox::MOVE_DOWN);
    EXPECT_EQ(empty.selectedIndex(), -1);
}

TEST_F(kelListBoxTest, ScrollOffsetsOutsideTheRowsFallBackToTheTop)
{
    // A negative offset is read back as 0.
    list.setScrollOffset(-30);
    EXPECT_EQ(list.scrollOffset(), 0);
    // 280 = 10 × 28 scrolls past every row; after the next move the list is back at the top.
    list.setScrollOffset(10 * 28);
    list.moveSelection(kelListBox::MOVE_DOWN);
    EXPECT_EQ(list.scrollOffset(), 0) << "no row would show";
}

TEST_F(kelListBoxTest, ClicksSelectRowsAndTellTheOwner)
{
    list.setOwner(&owner);
    // (60, 110) lies in the first band, 102..130, which at offset 0 is row 0, the "new player"
    // row: the click both selects and asks for a new player.
    list.clickAt(60, 110);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(owner.newPlayers, 1);
    EXPECT_EQ(owner.selections, 1);

    owner = {};
    list.clickAt(60, 190); // row 3, only partly shown: it scrolls in
    EXPECT_EQ(list.selectedIndex(), 3);
    // Row 3's band, 186..196, is cut off at the bottom; offset 28 moves it to 158..186.
    EXPECT_EQ(list.scrollOffset(), 28);
    EXPECT_EQ(owner.selections, 2);
    EXPECT_EQ(owner.newPlayers, 0);
    EXPECT_TRUE(list.items()[3].highlighted);
    EXPECT_FALSE(list.items()[0].highlighted);

    owner = {};
    list.clickAt(60, 130); // the line between rows 1 and 2 of the shifted list: row 1 takes it
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(owner.selections, 2);

    owner = {};
    // Points inside the box but outside the row area miss: x 51 and 249 near the side edges, y 197
    // below the last band's end at 196 and y 101 above the first band at 102; none reaches the
    // owner.
    for (const auto& [x, y] : {std::pair{51, 110}, {249, 110}, {60, 197}, {60, 101}}) {
        list.clickAt(x, y);
        EXPECT_EQ(list.selectedIndex(), 1) << x << "," << y;
    }
    EXPECT_EQ(owner.selections + owner.newPlayers, 0);
}

TEST_F(kelListBoxTest, ClicksBelowTheLastItemSelectNothing)
{
    kelListBox shortList;
    shortList.setRect(50, 100, 200, 100, false);
    shortList.addItem("new player", 0, 0);
    shortList.addItem("Ada", 1, 2);
    shortList.setOwner(&owner);
    shortList.clickAt(60, 170); // the third band, which holds no item
    EXPECT_EQ(shortList.selectedIndex(), -1);
    EXPECT_EQ(owner.selections + owner.newPlayers, 0);
}

TEST_F(kelListBoxTest, EventsDriveTheSameMoves)
{
    list.setOwner(&owner);
    // A key press starts a move and sets moveState; the matching release returns it to MOVE_NONE.
    EXPECT_TRUE(list.handleEvent(key(XUI_EVENT_KEYDOWN, kGfKeyArrowDown)));
    EXPECT_EQ(list.moveState(), kelListBox::MOVE_DOWN);
    EXPECT_TRUE(list.handleEvent(key(XUI_EVENT_KEYUP, kGfKeyArrowDown)));
    EXPECT_EQ(list.moveState(), kelListBox::MOVE_NONE);
    EXPECT_TRUE(list.handleEvent(key(XUI_EVENT_KEYDOWN, kGfKeyArrowDown)));
    EXPECT_TRUE(list.handleEvent(key(XUI_EVENT_KEYUP, kGfKeyArrowDown)));
    EXPECT_EQ(list.selectedIndex(), 1);
    // The up key's press alone moves the selection, with no release; three presses gave three
    // owner calls.
    EXPECT_TRUE(list.handleEvent(key(XUI_EVENT_KEYDOWN, kGfKeyArrowUp)));
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(owner.selections, 3);

    // (60, 140) falls in the second band, 130..158, so the press selects row 1 and is consumed.
    EXPECT_TRUE(list.handleEvent(press(60, 140)));
    EXPECT_EQ(list.selectedIndex(), 1);
    // Presses outside the box are not consumed: x 49 is left of the box's x 50, and y 200 is one
    // past its last row of pixels, 199.
    EXPECT_FALSE(list.handleEvent(press(49, 140))) << "outside";
    EXPECT_FALSE(list.handleEvent(press(60, 200))) << "outside";
    EXPECT_EQ(list.selectedIndex(), 1);
}

class kelListBoxDrawingTest : public kelListBoxTest {
protected:
    void SetUp() override
    {
        kelListBoxTest::SetUp();
        // Every character from '!' to 'z' gets the same glyph entry over the all-white strip, so
        // drawn text shows as white pixels; the highlight is red, the icon for index 1 green, and
        // the screen starts black.
        strip = test::solidTexture(10, 20, kWhite);
        font.setTexture(strip.get());
        for (char32_t c = 33; c <= 122; ++c)
            font.addCharInfo(c, {0, 10, 0});
        highlight = test::solidTexture(190, 20, kRed);
        male = test::solidTexture(8, 8, kGreen);
        screen = test::solidTexture(300, 250, kBlack);
        list.setIconTexture(1, male.get());
        list.setFont(&font);
    }

    void draw()
    {
        // Clears all 250 rows, pitch / 4 pixels each, so nothing from an earlier draw survives
        // into the next check.
        std::fill_n(screen->handle()->pixels, 250 * (screen->handle()->pitch / 4), kBlack);
        xuiRenderContext context(*screen);
        list.render(context);
    }

    // pitch counts bytes; dividing by 4 gives the 32-bit pixels of one row.
    uint32_t pixel(int x, int y) const { return screen->handle()->pixels[y * (screen->handle()->pitch / 4) + x]; }

    test::InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> strip;
    std::unique_ptr<xuiTexture> highlight;
    std::unique_ptr<xuiTexture> male;
    std::unique_ptr<xuiTexture> screen;
    xuiFont font;
};

TEST_F(kelListBoxDrawingTest, RowsNeedTheHighlightTexture)
{
    // No highlight texture is set in this fixture, and the whole screen stays black: no text, icon
    // or highlight is drawn.
    draw();
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(pixel(x, y), kBlack);
}

TEST_F(kelListBoxDrawingTest, IconsHighlightAndTextOfARow)
{
    list.setHighlightTexture(highlight.get());
    list.setItemHighlighted(1, true); // player1, icon 1
    draw();
    EXPECT_EQ(pixel(54, 134), kGreen) << "icon at x + 4, y + 6 of the second row";
    EXPECT_EQ(pixel(62, 134), kBlack) << "two pixels apart";
    EXPECT_EQ(pixel(64, 134), kRed) << "the highlight after the icon";
    EXPECT_EQ(pixel(80, 148), kWhite) << "the text at x + 30";
    EXPECT_EQ(pixel(79, 148), kRed) << "drawn over the highlight";
    // Only icon index 1 has a texture here, and row 0's text begins at x 54 rather than at x 80 as
    // in row 1.
    EXPECT_EQ(pixel(54, 120), kWhite) << "row 0's text at x + 4";
}

TEST_F(kelListBoxDrawingTest, AScrollOfTenPixelsStartsTheFirstRowFourAboveTheBoxClipped)
{
    list.setHighlightTexture(highlight.get());
    list.setItemHighlighted(0, true);
    draw();
    // Right of the text: the highlight alone.
    EXPECT_EQ(pixel(240, 106), kRed);
    // Unscrolled, row 0's band starts at 102 and its highlight at 106, so y 105 is still black.
    EXPECT_EQ(pixel(240, 105), kBlack);

    // Shifted up by 10, the 20-high highlight would span 96..115; the box cuts it at 100, and it
    // ends before 116.
    list.setScrollOffset(10);
    draw();
    EXPECT_EQ(pixel(240, 99), kBlack) << "clipped to the box";
    EXPECT_EQ(pixel(240, 100), kRed);
    EXPECT_EQ(pixel(240, 115), kRed) << "the highlight's top at y - 4";
    EXPECT_EQ(pixel(240, 116), kBlack);
}

TEST_F(kelListBoxDrawingTest, RowsStopAtTheBottomLimit)
{
    list.setHighlightTexture(highlight.get());
    list.setItemHighlighted(3, true); // its band starts at 186, drawn at 190 and clipped at 200
    draw();
    // The highlight from 190 would run to 209; only 190..199 lie inside the box.
    EXPECT_EQ(pixel(54, 190), kRed);
    EXPECT_EQ(pixel(54, 199), kRed);
    EXPECT_EQ(pixel(54, 200), kBlack);
    list.setItemHighlighted(3, false);
    list.setItemHighlighted(4, true); // its band would start at the limit: not drawn
    draw();
    // With row 3 plain again, every pixel of the column from 196 down stays black.
    for (int y = 196; y < 250; ++y)
        EXPECT_EQ(pixel(54, y), kBlack) << y;
}

TEST(kelListBoxDocumentTest, ReadFromADocument)
{
    test::ScratchFolder folder;
    xuiXMLParser parser;
    // registerGameExtensions gives the parser the game's elements, among them vnr:listbox.
    registerGameExtensions(parser);
    const auto document = parser.loadDocument(folder.write("list.xui", R"(<xui xmlns:vnr="urn:quillmoor">
  <vnr:listbox id="players" x="10" y="20" w="300" h="200" font="ui" highlight="hl" generic="g" male="m"
               female="f" offset="28" downarrow="down" uparrow="up"/>
  <vnr:listbox id="bare" offset="-5" downarrow="ui"/>
  <font id="ui"/><texture id="hl"/><texture id="g"/><texture id="m"/><texture id="f"/>
  <vnr:allbutton id="down"/><vnr:allbutton id="up"/>
</xui>)"));
    ASSERT_NE(document, nullptr);
    const auto& cache = parser.cache();
    auto* list = static_cast<kelListBox*>(cache.lookup("players", KEL_TYPE_LISTBOX));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->storedRect(), (xuiRect{10, 20, 300, 200}));
    EXPECT_EQ(list->font(), cache.lookup("ui"));
    EXPECT_EQ(list->highlightTexture(), cache.lookup("hl"));
    // generic, male and female fill icon slots 0, 1 and 2, in that order.
    EXPECT_EQ(list->iconTexture(0), cache.lookup("g"));
    EXPECT_EQ(list->iconTexture(1), cache.lookup("m"));
    EXPECT_EQ(list->iconTexture(2), cache.lookup("f"));
    EXPECT_EQ(list->scrollOffset(), 28);
    EXPECT_EQ(list->downArrow(), cache.lookup("down"));
    EXPECT_EQ(list->upArrow(), cache.lookup("up"));

    auto* bare = static_cast<kelListBox*>(cache.lookup("bare", KEL_TYPE_LISTBOX));
    ASSERT_NE(bare, nullptr);
    // offset="-5" reads back as 0, as a negative setScrollOffset does.
    EXPECT_EQ(bare->scrollOffset(), 0);
    EXPECT_EQ(bare->downArrow(), nullptr) << "a font is no arrow button";
    // With no highlight attribute the texture is null, so its rows would draw nothing, as the
    // drawing tests show.
    EXPECT_EQ(bare->highlightTexture(), nullptr);
}

} // namespace
} // namespace kel
