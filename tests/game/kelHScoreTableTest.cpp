// The high-score table and its rows: the document elements, scrolling ten rows at a time with the
// arrows, the rows a data model hands over, and what each row draws in its columns.
#include "game/kelHScoreRow.h"
#include "game/kelHScoreTable.h"
#include "kelGameDocument.h"
#include "kelTestPointer.h"

#include "xui/xuiButton.h"
#include "xui/xuiFont.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace kel {
namespace {

using T = kelHScoreTable;

// ---- Document -------------------------------------------------------------------------------

TEST(kelHScoreTableDocumentTest, TheTableAndItsRowsLoadThroughTheGameFactory)
{
    // The table's attributes name other nodes by id. labelrank names an image and labeltime names
    // a font, and the checks below expect both of those columns empty. The second and third rows
    // set almost nothing, so they show the defaults.
    const test::GameDocument doc(R"(
  <font id="font"/><texture id="maleTex"/><texture id="femaleTex"/><texture id="genericTex"/>
  <container id="dialog" x="0" y="0" w="1024" h="768">
    <label id="colName" x="40" y="0" w="200" h="28" halign="left"/>
    <label id="colScore" x="250" y="0" w="120" h="28" halign="right"/>
    <image id="gender" x="8" y="0" w="24" h="24"/>
    <button id="up"/><button id="down"/>
    <vnr:hscoretable id="table" x="100" y="100" w="800" h="300" rowheight="28" string="%d/%d" font="font"
        maleic="maleTex" femaleic="femaleTex" genic="genericTex" labelname="colName" labelscore="colScore"
        labelrank="gender" labeltime="font" imagegender="gender" uparrowbutton="up" downarrowbutton="down">
      <vnr:hscorerow w="1024" h="28" name="@Anna" score="125000" rank="3" time="5400.5" specialitem1="10"
          specialitem2="4" hiddenitem="2" maxspecialitem1="25" gamesplayed="1" gender="female"/>
      <vnr:hscorerow name="Bob" gender="robot"/>
      <vnr:hscorerow name="Cy" gender="male"/>
    </vnr:hscoretable>
  </container>)");
    // The assertion ends the test on a null result, so none of the checks below dereference it.
    auto* table = T::cast(doc.byId("table"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->typeId(), KEL_TYPE_HSCORETABLE);
    // A high-score table is a container kind, so it can hold its rows as children.
    EXPECT_TRUE(table->isKindOf(XUI_TYPE_CONTAINER));
    EXPECT_EQ(table->rowHeight(), 28);
    EXPECT_EQ(table->itemFormat(), "%d/%d");
    EXPECT_EQ(table->font(), doc.byId("font"));
    EXPECT_EQ(table->column(T::COLUMN_NAME), doc.byId("colName"));
    EXPECT_EQ(table->column(T::COLUMN_SCORE), doc.byId("colScore"));
    // A column takes a label as its template. Rank names an image here, so the lookup yields null
    // instead of the wrong node.
    EXPECT_EQ(table->column(T::COLUMN_RANK), nullptr) << "an image is no template";
    EXPECT_EQ(table->column(T::COLUMN_TIME), nullptr) << "a font is no template";
    EXPECT_EQ(table->genderImage(), doc.byId("gender"));
    // The female gender attribute resolves to the texture given as femaleic.
    EXPECT_EQ(table->genderIcon(kGenderFemale), doc.byId("femaleTex"));
    EXPECT_EQ(table->upArrow(), doc.byId("up"));
    EXPECT_EQ(table->downArrow(), doc.byId("down"));

    // rows() lists the row children. Every child here is a row, so the row list and the child
    // count are both three.
    const std::vector<kelHScoreRow*> rows = table->rows();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(table->childCount(), 3);
    // The expected row is built field by field from the first element's attributes. Comparing the
    // whole struct also checks that the name keeps its leading @ as written.
    kelHighScoreRow anna;
    anna.width = 1024;
    anna.height = 28;
    anna.name = "@Anna";
    anna.score = 125000;
    anna.rank = 3;
    anna.time = 5400.5f;
    anna.specialItem1 = 10;
    anna.specialItem2 = 4;
    anna.hiddenItem = 2;
    anna.maxSpecialItem1 = 25;
    anna.gamesPlayed = 1;
    anna.gender = kGenderFemale;
    EXPECT_EQ(rows[0]->data(), anna);
    // "robot" is none of the known gender words, so it reads as generic. The score it never sets
    // reads as 0.
    EXPECT_EQ(rows[1]->data().gender, kGenderGeneric);
    EXPECT_EQ(rows[1]->data().score, 0);
    EXPECT_EQ(rows[2]->data().gender, kGenderMale);
    // Every row has the row type and a label that took the table's font.
    for (const kelHScoreRow* row : rows) {
        EXPECT_EQ(row->typeId(), KEL_TYPE_HSCOREROW);
        EXPECT_EQ(row->label().font(), doc.byId("font"));
    }
}

// ---- Scrolling ------------------------------------------------------------------------------

std::vector<kelHighScoreRow> rowsNamed(int count)
{
    // Naming rows "player 0" to "player N-1" lets each row's position be checked against its
    // index. A count of 0 gives an empty vector.
    std::vector<kelHighScoreRow> rows(count);
    for (int i = 0; i < count; ++i)
        rows[i].name = "player " + std::to_string(i);
    return rows;
}

// The fixture is an 800×300 table at the origin with rows 28 high and both arrow buttons attached.
class kelHScoreTableTest : public ::testing::Test {
protected:
    kelHScoreTableTest()
    {
        table.setRect(0, 0, 800, 300, false);
        for (int i = 0; i < 4; ++i)
            table.setAutoLayout(i, 0);
        table.setRowHeight(28);
        // The arrows are plain buttons owned by the fixture. The table only shows, hides, enables
        // and disables them.
        table.setArrows(&up, &down);
    }
    ~kelHScoreTableTest() override { releaseRetiredNodes(); }

    test::TestPointer graphics;
    kelHScoreTable table;
    xuiButton up;
    xuiButton down;
};

TEST_F(kelHScoreTableTest, ShowsTenRowsAndEnablesTheArrowsThatLeadSomewhere)
{
    // rows is the row count and scrolls are deltas applied in order. The rest are the expected
    // first row, the arrows' visibility and each arrow's button state.
    struct Case {
        int rows;
        std::vector<int32_t> scrolls;
        int32_t firstRow;
        bool arrowsShown;
        int32_t upState;
        int32_t downState;
    };
    const int32_t normal = xuiButton::STATE_NORMAL;
    const int32_t disabled = xuiButton::STATE_DISABLED;
    // Ten rows fit, so with ten or fewer the arrows stay hidden and disabled. With 11 rows the
    // last page starts at row 1 (11 − 10), so a scroll of 5 clamps to 1. With 25 rows the last
    // start is 15, so +100 clamps to 15 and −100 to 0. Two deltas of INT32_MAX must still end on
    // 15 rather than wrap around.
    const Case cases[] = {
        {0, {}, 0, false, disabled, disabled},
        {10, {}, 0, false, disabled, disabled},
        {10, {3}, 0, false, disabled, disabled},
        {11, {}, 0, true, disabled, normal},
        {11, {5}, 1, true, normal, disabled},
        {11, {5, -1}, 0, true, disabled, normal},
        {25, {7}, 7, true, normal, normal},
        {25, {7, 100}, 15, true, normal, disabled},
        {25, {7, -100}, 0, true, disabled, normal},
        {25, {2147483647, 2147483647}, 15, true, normal, disabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.scrolls.size() << " scrolls");
        // Scrolling far up first brings the table back to its top, so no earlier case's position
        // carries into this one.
        table.scroll(-1000);
        table.showRows(rowsNamed(c.rows));
        for (int32_t delta : c.scrolls)
            table.scroll(delta);
        EXPECT_EQ(table.firstRow(), c.firstRow);
        EXPECT_EQ(up.hasFlags(XUI_FLAGS_SHOWN), c.arrowsShown);
        EXPECT_EQ(down.hasFlags(XUI_FLAGS_SHOWN), c.arrowsShown);
        // This reads the same shown flag through the raw flag mask.
        EXPECT_EQ(up.flags() & XUI_FLAGS_SHOWN, c.arrowsShown ? XUI_FLAGS_SHOWN : 0);
        EXPECT_EQ(up.state(), c.upState);
        EXPECT_EQ(down.state(), c.downState);

        const std::vector<kelHScoreRow*> rows = table.rows();
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        for (int i = 0; i < c.rows; ++i) {
            // A row is shown when it lies in the ten-row window from firstRow. With 25 rows
            // scrolled to 7, that is rows 7 to 16.
            const bool shown = i >= c.firstRow && i < c.firstRow + 10;
            EXPECT_EQ(rows[i]->data().name, "player " + std::to_string(i));
            EXPECT_EQ(rows[i]->hasFlags(XUI_FLAGS_SHOWN), shown) << "row " << i;
            if (shown) {
                // Shown rows stack from the table's top at its full 800 width. With firstRow 7,
                // row 9 sits at y = 28 × 2 = 56.
                EXPECT_EQ(rows[i]->storedRect(), (xuiRect{0, 28 * (i - c.firstRow), 800, 28})) << "row " << i;
            }
        }
    }
}

// showRows removes only the old rows. A header added by hand stays as child 0 and stays visible,
// and the two new rows follow it, for three children.
TEST_F(kelHScoreTableTest, NewRowsReplaceOnlyTheRowsAndTakeTheTablesFont)
{
    xuiFont font;
    table.setFont(&font);
    auto* header = new xuiLabel();
    table.addChild(header);
    table.showRows(rowsNamed(3));
    table.showRows(rowsNamed(2));
    ASSERT_EQ(table.childCount(), 3);
    EXPECT_EQ(table.childAt(0), header);
    EXPECT_TRUE(header->hasFlags(XUI_FLAGS_SHOWN)) << "the layout moves rows only";
    for (const kelHScoreRow* row : table.rows())
        EXPECT_EQ(row->label().font(), &font);

    xuiFont other;
    table.setFont(&other);
    // A null font changes nothing, so the rows keep the last font given.
    table.setFont(nullptr);
    EXPECT_EQ(table.rows()[1]->label().font(), &other) << "no font keeps the rows' fonts";
}

// ---- Row columns ----------------------------------------------------------------------------

class kelHScoreRowTest : public kelHScoreTableTest {
protected:
    // The fixture gives each of the seven columns its own label template at a distinct place, and
    // sets a gender image with three icons. Rows 0 and 2 carry only names, and row 1 carries
    // Anna's full data.
    kelHScoreRowTest()
    {
        const xuiRect places[T::kColumnCount] = {
            {40, 0, 200, 28}, {250, 0, 120, 28}, {380, 0, 40, 28}, {430, 0, 100, 28},
            {540, 0, 60, 28}, {610, 0, 60, 28},  {680, 0, 60, 24},
        };
        for (int i = 0; i < T::kColumnCount; ++i) {
            templates[i].setRect(places[i].x, places[i].y, places[i].w, places[i].h, false);
            // i % 3 cycles three alignment values, so the render test can tell whose alignment the
            // label copied.
            templates[i].setHAlign(i % 3);
            table.setColumn(static_cast<T::Column>(i), &templates[i]);
        }
        table.setItemFormat("%d of %d");
        table.setGenderColumn(&genderColumn, &male, &female, &generic);
        genderColumn.setRect(8, 3, 24, 24, false);

        kelHighScoreRow anna;
        anna.name = "Anna";
        anna.score = 125000;
        // Rank index 0 is shown as "1" once the rank column appears.
        anna.rank = 0;
        // 3725.75 s is 1 h, 2 min and 5.75 s, shown as 01:02:05.
        anna.time = 3725.75f;
        anna.specialItem1 = 10;
        anna.specialItem2 = 3;
        anna.hiddenItem = 2;
        anna.maxSpecialItem1 = 25;
        anna.gender = kGenderFemale;
        rows = rowsNamed(3);
        rows[1] = anna;
        table.showRows(rows);
    }

    // Each call reads table.rows() again, so it gives the current row after setData or showRows.
    kelHScoreRow& row(int index) { return *table.rows()[index]; }

    // Only each cell's text is kept, in cell order.
    static std::vector<std::string> texts(const std::vector<kelHScoreCell>& cells)
    {
        std::vector<std::string> out;
        for (const kelHScoreCell& cell : cells)
            out.push_back(cell.text);
        return out;
    }

    xuiLabel templates[T::kColumnCount];
    xuiImage genderColumn;
    xuiTexture male;
    xuiTexture female;
    xuiTexture generic;
    std::vector<kelHighScoreRow> rows;
};

TEST_F(kelHScoreRowTest, FillsEachColumnFromTheRowAndTheTablesFormat)
{
    // The formatter groups digits in threes from the right. For "125000" (size 6), a comma goes
    // before index 3, where 6 − 3 divides by 3, giving "125,000".
    table.setFormatNumber([](int32_t value) {
        const std::string digits = std::to_string(value);
        std::string grouped;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0)
                grouped += ',';
            grouped += digits[i];
        }
        return grouped;
    });
    // Cells come in the order name, score, time, special item 1, special item 2 and hidden item.
    // Rank is absent because no map is linked. Each item cell fills "%d of %d" with its count and
    // maxSpecialItem1 (25).
    const std::vector<kelHScoreCell> cells = row(1).cells();
    EXPECT_EQ(texts(cells),
              (std::vector<std::string>{"Anna", "125,000", "01:02:05", "10 of 25", "3 of 25", "2 of 25"}));
    const T::Column columns[] = {T::COLUMN_NAME, T::COLUMN_SCORE, T::COLUMN_TIME, T::COLUMN_SPECIAL_ITEM1,
                                 T::COLUMN_SPECIAL_ITEM2, T::COLUMN_HIDDEN_ITEM};
    // Each cell points back at the template of its own column.
    ASSERT_EQ(cells.size(), std::size(columns));
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i].column, table.column(columns[i])) << i;
}

TEST_F(kelHScoreRowTest, TheRankShowsOnlyOnceTheMapIsLinked)
{
    EXPECT_EQ(row(1).cells().size(), 6u);
    // Linking a node of the map type adds the rank cell as the third of seven.
    xuiNode map(KEL_TYPE_MAP);
    table.setMap(&map);
    const std::vector<kelHScoreCell> cells = row(1).cells();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[2].column, table.column(T::COLUMN_RANK));
    EXPECT_EQ(cells[2].text, "1") << "rank index 0 is the first rank";
    // This test sets no formatter, so the score is plain digits.
    EXPECT_EQ(cells[1].text, "125000") << "plain digits without the application's formatter";
}

TEST_F(kelHScoreRowTest, TimesAndFormatsFromDataAreWrittenWhole)
{
    // seconds is the row's time and format is the table's item format. clock and items are the
    // expected texts of the time and special item 2 cells.
    struct Case {
        float seconds;
        const char* format;
        const char* clock;
        const char* items; // the special items 2 column: 3 of a maximum of 25
    };
    // 3725.99 s still shows 01:02:05, so fractions are dropped, not rounded. A negative time shows
    // as zero, and 360000 s shows as 100 hours with no wrap at 24. "%d" alone uses only the count
    // 3. The long format must come out as the whole sentence.
    const Case cases[] = {
        {3725.99f, "%d/%d", "01:02:05", "3/25"},
        {0.0f, "%d", "00:00:00", "3"},
        {-12.0f, "%s%d", "00:00:00", "25"},
        {360000.0f, "%05d of %d", "100:00:00", "00003 of 25"},
        {59.0f, "collected %d out of %d collectibles in this adventure", "00:00:59",
         "collected 3 out of 25 collectibles in this adventure"},
        {61.0f, "%d%% %n %*d %x", "00:01:01", "3%   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Each case writes row 1's edited data back with setData and then changes the table's
        // format, so the next cells() reflects both.
        kelHighScoreRow data = row(1).data();
        data.time = c.seconds;
        row(1).setData(data);
        table.setItemFormat(c.format);
        const std::vector<kelHScoreCell> cells = row(1).cells();
        ASSERT_EQ(cells.size(), 6u);
        EXPECT_EQ(cells[2].text, c.clock);
        EXPECT_EQ(cells[4].text, c.items);
    }
}

TEST_F(kelHScoreRowTest, AColumnWithoutItsTemplateIsLeftOut)
{
    // Taking away two templates drops their cells and keeps the others in order.
    table.setColumn(T::COLUMN_TIME, nullptr);
    table.setColumn(T::COLUMN_NAME, nullptr);
    EXPECT_EQ(texts(row(1).cells()), (std::vector<std::string>{"125000", "10 of 25", "3 of 25", "2 of 25"}));
}

TEST_F(kelHScoreRowTest, EachGenderHasItsIconAndAnyOtherTheGenericOne)
{
    // Any gender outside the three known values, such as 7 or −1, gets the generic icon.
    const std::pair<int32_t, xuiTexture*> cases[] = {
        {kGenderGeneric, &generic}, {kGenderMale, &male}, {kGenderFemale, &female}, {7, &generic}, {-1, &generic},
    };
    for (const auto& [gender, icon] : cases) {
        kelHighScoreRow data = row(0).data();
        data.gender = gender;
        row(0).setData(data);
        EXPECT_EQ(row(0).genderIcon(), icon) << gender;
    }
    // With no gender image set, the row shows no icon even though the textures are given.
    table.setGenderColumn(nullptr, &male, &female, &generic);
    EXPECT_EQ(row(0).genderIcon(), nullptr) << "no gender column";
}

TEST_F(kelHScoreRowTest, DrawingGivesTheLabelEachColumnsPlaceAtTheRowsHeight)
{
    xuiFont font;
    table.setFont(&font);
    xuiTexture target;
    xuiRenderContext context(target);
    row(1).render(context);
    const xuiLabel& label = row(1).label();
    // One label draws every column in turn, so after rendering it holds the last column's caption.
    EXPECT_EQ(label.caption(), "2 of 25") << "the last column drawn";
    // x, width and height (680, 60, 24) come from the hidden item template. y 28 is row 1's top in
    // the table: index 1 × row height 28.
    EXPECT_EQ(label.storedRect(), (xuiRect{680, 28, 60, 24}));
    EXPECT_EQ(label.hAlign(), templates[T::COLUMN_HIDDEN_ITEM].hAlign());
    // The vertical alignment is middle whatever the template holds.
    EXPECT_EQ(label.vAlign(), XUI_VALIGN_MIDDLE);
    EXPECT_EQ(label.font(), &font);
}

TEST_F(kelHScoreRowTest, ARowOutsideATableDrawsNothing)
{
    // A row built straight from data has no table, so it has no templates, icons or format.
    // Rendering leaves its label with an empty caption and the default centered alignment.
    kelHScoreRow loose(rows[1]);
    EXPECT_TRUE(loose.cells().empty());
    EXPECT_EQ(loose.genderIcon(), nullptr);
    xuiTexture target;
    xuiRenderContext context(target);
    loose.render(context);
    EXPECT_EQ(loose.label().caption(), "");
    EXPECT_EQ(loose.label().hAlign(), XUI_HALIGN_CENTER);
}

} // namespace
} // namespace kel
