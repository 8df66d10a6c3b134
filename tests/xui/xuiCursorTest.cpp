// The cursor: X PixMap pictures turned into 1-bit data and mask, the three built-in hardware
// shapes chosen by name, the mouse position, and a software shape drawn under the mouse through
// the invalidate and rendering walks.
#include "xuiTraversalTestSupport.h"

#include "xui/xuiCursor.h"
#include "xui/xuiDocument.h"
#include "xui/xuiHardwareCursors.h"
#include "xui/xuiInvalidateTraversal.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiUpdateTraversal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kel {
namespace {

TEST(CursorPictureTest, ConvertsASmallPictureBitForBit)
{
    // Ten pixels wide: each row takes two bytes, the second padded with zero bits.
    const char* const picture[] = {
        "10 2 3 1",
        "X c #000000",
        ". c #ffffff",
        "  c None",
        "X. X.....X",
        "  ..XX    ",
        "3,1",
    };
    const auto bitmap = convertCursorPicture(picture);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->width, 10);
    EXPECT_EQ(bitmap->height, 2);
    EXPECT_EQ(bitmap->hotX, 3);
    EXPECT_EQ(bitmap->hotY, 1);
    // Bits run from the high bit of each byte. A data bit is set for each X pixel (#000000), and a
    // mask bit for each pixel whose colour is not None. Row one, X. X.....X, therefore gives data
    // 1001 0000 01 and mask 1101 1111 11, padded to 0x90 0x40 and 0xDF 0xC0.
    EXPECT_EQ(bitmap->data, (std::vector<uint8_t>{0x90, 0x40, 0x0C, 0x00}));
    EXPECT_EQ(bitmap->mask, (std::vector<uint8_t>{0xDF, 0xC0, 0x3C, 0x00}));
}

TEST(CursorPictureTest, RefusesPicturesThatBreakTheFormat)
{
    struct Case {
        const char* name;
        std::vector<const char*> lines;
    };
    // Each case breaks one rule of the header, the colour lines, the pixel rows or the final
    // hot-spot line. In each case the conversion gives an empty optional rather than a partial
    // bitmap. The hot spot must lie on the picture, so 1,0 fails on a one-pixel-wide picture.
    const Case cases[] = {
        {"no header", {}},
        {"header without numbers", {"big", "X c #000000", "X", "0,0"}},
        {"two characters a pixel", {"1 1 1 2", "XX c #000000", "XX", "0,0"}},
        {"no width", {"0 1 1 1", "X c #000000", "", "0,0"}},
        {"too wide", {"300 1 1 1", "X c #000000", "X", "0,0"}},
        {"broken colour line", {"1 1 1 1", "X #000000", "X", "0,0"}},
        {"short row", {"2 1 1 1", "X c #000000", "X", "0,0"}},
        {"pixel without colour", {"1 1 1 1", "X c #000000", "o", "0,0"}},
        {"no hot spot line", {"1 1 1 1", "X c #000000", "X"}},
        {"unreadable hot spot", {"1 1 1 1", "X c #000000", "X", "here"}},
        {"hot spot outside", {"1 1 1 1", "X c #000000", "X", "1,0"}},
        {"negative hot spot", {"1 1 1 1", "X c #000000", "X", "0,-1"}},
        {"missing line", {"1 1 1 1", nullptr, "X", "0,0"}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(convertCursorPicture(c.lines).has_value()) << c.name;
}

TEST(CursorPictureTest, TheBuiltInShapesAre32By32WithTheirHotSpotsOnThePicture)
{
    struct Case {
        xuiHardwareCursor shape;
        int32_t hotX, hotY;
    };
    for (const Case c : {Case{xuiHardwareCursor::ARROW, 0, 0}, Case{xuiHardwareCursor::HAND, 6, 0},
                         Case{xuiHardwareCursor::IBEAM, 6, 14}}) {
        const auto bitmap = convertCursorPicture(hardwareCursorPicture(c.shape));
        ASSERT_TRUE(bitmap.has_value());
        EXPECT_EQ(bitmap->width, 32);
        EXPECT_EQ(bitmap->height, 32);
        EXPECT_EQ(bitmap->hotX, c.hotX);
        EXPECT_EQ(bitmap->hotY, c.hotY);
        // The pixel under the hot spot is black: the point of the arrow, the fingertip, the bar.
        const std::size_t byte = static_cast<std::size_t>(c.hotY) * 4 + c.hotX / 8;
        const uint8_t bit = static_cast<uint8_t>(0x80u >> (c.hotX % 8));
        EXPECT_TRUE(bitmap->data[byte] & bit);
        EXPECT_TRUE(bitmap->mask[byte] & bit);
    }
}

TEST(CursorLibraryTest, WithoutTheLibraryThereAreNoHardwareCursorsAndTheMouseIsAtTheOrigin)
{
    xuiCursor cursor;
    // Without SDLInitialize no hardware cursor is returned, and the mouse position reads as (0,
    // 0).
    EXPECT_EQ(cursor.hardwareCursor(xuiHardwareCursor::ARROW), nullptr);
    cursor.setHardwareCursor("hand");
    EXPECT_EQ(xuiCursor::getMousePosition(), (xuiPoint{0, 0}));
}

// Cursors and the mouse need the library started.
class CursorTest : public ::testing::Test {
protected:
    // A fatal assertion in SetUp skips the test body, so no test of this fixture runs without the
    // library started.
    void SetUp() override { ASSERT_EQ(SDLInitialize("BESTPERF"), 1); }

    test::Screen screen;
};

TEST_F(CursorTest, HardwareShapesAreChosenByName)
{
    auto cursor = std::make_unique<xuiCursor>();
    for (xuiHardwareCursor shape : {xuiHardwareCursor::ARROW, xuiHardwareCursor::HAND, xuiHardwareCursor::IBEAM})
        ASSERT_NE(cursor->hardwareCursor(shape), nullptr);

    struct Case {
        const char* name;
        xuiHardwareCursor shape;
    };
    // Names match case-sensitively: Hand and the empty name both fall back to the arrow, while
    // hardwareCursorName still returns the name as given. ibeam is set twice to check that
    // repeating a name keeps the same cursor shown.
    for (const Case c : {Case{"hand", xuiHardwareCursor::HAND}, Case{"ibeam", xuiHardwareCursor::IBEAM},
                         Case{"arrow", xuiHardwareCursor::ARROW}, Case{"Hand", xuiHardwareCursor::ARROW},
                         Case{"ibeam", xuiHardwareCursor::IBEAM}, Case{"", xuiHardwareCursor::ARROW}}) {
        cursor->setHardwareCursor(c.name);
        EXPECT_EQ(cursor->hardwareCursorName(), c.name);
        EXPECT_EQ(gfSDLGetCursor(), cursor->hardwareCursor(c.shape)) << c.name;
    }

    cursor.reset();
    EXPECT_EQ(gfSDLGetCursor(), nullptr) << "the shown cursor was freed with the node";
}

TEST_F(CursorTest, TheMousePositionComesFromTheLibrary)
{
    gfSDLMoveMouse(300, 200);
    EXPECT_EQ(xuiCursor::getMousePosition(), (xuiPoint{300, 200}));
}

// The document: a full-screen backdrop, then the cursor on top.
class SoftwareCursorTest : public CursorTest {
protected:
    void SetUp() override
    {
        CursorTest::SetUp();
        document.addChild(backdrop);
        document.addChild(cursor);
        // An 8x6 opaque red picture, so its edges can be told apart from the 0x202020 backdrop.
        picture = test::Screen::makeTexture(8, 6);
        test::Screen::fill(*picture, test::opaque(0xFF0000));
    }

    void frame()
    {
        // One frame runs the update walk with a 0.033-second step, then the invalidate walk, then
        // rendering into the test screen. The tests move the mouse between frames and check the
        // result of this one sequence.
        xuiUpdateTraversal(0.033f).traverse(&document);
        xuiInvalidateTraversal().traverse(&document);
        xuiRenderingTraversal(screen.context).traverse(&document);
    }

    // Whether the picture covers exactly (x, y)..(x + 7, y + 5).
    void expectPictureAt(int x, int y)
    {
        // Two opposite corners must be red, and the pixels just left, right and below must show
        // the backdrop, so a picture that is too large or shifted fails.
        EXPECT_EQ(screen.at(x, y), test::opaque(0xFF0000));
        EXPECT_EQ(screen.at(x + 7, y + 5), test::opaque(0xFF0000));
        EXPECT_EQ(screen.at(x - 1, y), test::opaque(0x202020));
        EXPECT_EQ(screen.at(x + 8, y + 5), test::opaque(0x202020));
        EXPECT_EQ(screen.at(x, y + 6), test::opaque(0x202020));
    }

    xuiDocument document;
    test::PaintedControl* backdrop = new test::PaintedControl(0x202020, kScreenRect);
    xuiCursor* cursor = new xuiCursor;
    std::unique_ptr<xuiTexture> picture;
};

TEST_F(SoftwareCursorTest, TheFirstShapeIsDrawnWithItsHotSpotOnTheMouse)
{
    // The hot spot (2, 3) is subtracted from the mouse position (100, 50), putting the picture's
    // top left at (98, 47). The shape added first is the one drawn; the second, which has no
    // texture, is not.
    cursor->addShape(picture.get(), "pointer", 2, 3);
    cursor->addShape(nullptr, "other", 0, 0);
    // The whole document is invalidated so the first frame paints the full backdrop under the
    // cursor.
    document.invalidateAll();
    gfSDLMoveMouse(100, 50);
    frame();
    EXPECT_EQ(cursor->storedRect(), (xuiRect{98, 47, 8, 6}));
    expectPictureAt(98, 47);

    gfSDLMoveMouse(400, 300);
    frame();
    expectPictureAt(398, 297);
    EXPECT_EQ(screen.at(98, 47), test::opaque(0x202020)) << "the old place was repainted";
}

TEST_F(SoftwareCursorTest, ItIsRedrawnEveryFrameOverWhateverChangedBelow)
{
    cursor->addShape(picture.get(), "pointer", 0, 0);
    document.invalidateAll();
    gfSDLMoveMouse(10, 10);
    frame();
    // Something paints over the cursor's place outside the walks; the next frame restores it.
    screen.context.setFillColor(0, 0, 255);
    screen.context.fillRect({10, 10, 4, 4});
    // The mouse stays at (10, 10), so the restored picture comes from the cursor being drawn every
    // frame, not from a move.
    frame();
    expectPictureAt(10, 10);
}

TEST_F(SoftwareCursorTest, WithoutShapesNothingIsDrawn)
{
    // The cursor gets a 16x16 rect but no shapes, and nothing is drawn at or near the mouse.
    cursor->setRect(0, 0, 16, 16, true);
    document.invalidateAll();
    gfSDLMoveMouse(100, 50);
    frame();
    EXPECT_EQ(cursor->currentShape(), nullptr);
    EXPECT_EQ(screen.at(100, 50), test::opaque(0x202020));
    EXPECT_EQ(screen.at(105, 55), test::opaque(0x202020));
}

} // namespace
} // namespace kel
