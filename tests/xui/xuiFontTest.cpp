// Fonts: metrics and kerning maps, glyph advances and placements, the render context's text
// operations with the caption escapes, and the "font", "charinfo" and "kerninfo" elements.
#include "support/InProcessGraphics.h"
#include "xui/xuiCaption.h"
#include "xui/xuiCharInfo.h"
#include "xui/xuiFont.h"
#include "xui/xuiKern.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace kel {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;   // A: offset 0, width 10
constexpr uint32_t kGreen = 0xFF00FF00u; // B: offset 10, width 12
constexpr uint32_t kBlue = 0xFF0000FFu;  // V: offset 22, width 8

// The colour depends only on x, so every column is uniform. Rows are addressed by pitch / 4
// because pitch counts bytes and each pixel is 32 bits.
std::unique_ptr<xuiTexture> makeTexture(int w, int h, uint32_t (*colour)(int x))
{
    GfTexture* handle = gfSDLCreateTexture(w, h, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                           kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    auto* pixels = static_cast<uint32_t*>(gfSDLLockTexture(handle));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[y * (handle->pitch / 4) + x] = colour(x);
    gfSDLUnlockTexture(handle);
    return std::make_unique<xuiTexture>(handle);
}

// Gives A, B and V each their own colour across the 30-pixel strip, so glyphStarts can tell
// touching glyphs apart.
uint32_t glyphColour(int x)
{
    return x < 10 ? kRed : (x < 22 ? kGreen : kBlue);
}

class FontTest : public ::testing::Test {
protected:
    // The strip is 20 rows high, so every glyph is 20 pixels tall with its baseline at row 15.
    void SetUp() override
    {
        strip = makeTexture(30, 20, glyphColour);
        screen = makeTexture(120, 80, [](int) { return kBlack; });
        font.setTexture(strip.get());
        font.addCharInfo(U'A', {0, 10, 0});
        font.addCharInfo(U'B', {10, 12, 0});
        font.addCharInfo(U'V', {22, 8, 0});
        font.setSpaceWidth(6);
        font.setBaseline(15);
        context = std::make_unique<xuiRenderContext>(*screen);
        context->setFont(&font);
        context->setTextPlacement(XUI_PLACE_TOP);
    }

    uint32_t pixel(int x, int y) const { return screen->handle()->pixels[y * (screen->handle()->pitch / 4) + x]; }

    // The x of every column where a glyph starts on row y (a colour change from the left).
    std::vector<int> glyphStarts(int y) const
    {
        std::vector<int> starts;
        uint32_t last = kBlack;
        for (int x = 0; x < 120; ++x) {
            // A start is any non-black column whose colour differs from the column on its left, so
            // two touching glyphs of the same colour would count once.
            if (pixel(x, y) != last && pixel(x, y) != kBlack)
                starts.push_back(x);
            last = pixel(x, y);
        }
        return starts;
    }

    // The first row of column x that is not black, or -1.
    int topAt(int x) const
    {
        for (int y = 0; y < 80; ++y)
            if (pixel(x, y) != kBlack)
                return y;
        return -1;
    }

    test::InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> strip;
    std::unique_ptr<xuiTexture> screen;
    xuiFont font;
    std::unique_ptr<xuiRenderContext> context;
};

// ---- Metrics --------------------------------------------------------------------------------

TEST_F(FontTest, AdvancesScaleBySpacingExceptForTheLastCharacter)
{
    // With spacing 1.5, A advances 15, B 18 and a space 9, but a last character keeps its plain
    // width. textWidth of AB is therefore 15 + 12 = 27, and a character with no metrics advances
    // 0.
    font.setSpacing(1.5f);
    EXPECT_EQ(font.glyphAdvance(U'A', true), 15);
    EXPECT_EQ(font.glyphAdvance(U'B', true), 18);
    EXPECT_EQ(font.glyphAdvance(U'B', false), 12);
    EXPECT_EQ(font.glyphAdvance(U' ', true), 9);
    EXPECT_EQ(font.glyphAdvance(U'Z', true), 0) << "no metrics";
    EXPECT_EQ(context->textWidth(U"AB"), 27);

    context->drawTextLine(U"AB", 0, 0);
    EXPECT_EQ(glyphStarts(5), (std::vector<int>{0, 15})) << "drawing scales the last advance too";
    EXPECT_EQ(pixel(26, 5), kGreen);
    EXPECT_EQ(pixel(27, 5), kBlack);
}

TEST_F(FontTest, FirstDefinitionOfACharacterOrPairWins)
{
    // The second A and the second A-V pair are ignored. Kerning is looked up by ordered pair, so V
    // followed by A has none.
    font.addCharInfo(U'A', {22, 8, 3});
    EXPECT_EQ(font.metrics(U'A')->width, 10);
    font.addKern({U'A', U'V', -2.0f});
    font.addKern({U'A', U'V', 5.0f});
    EXPECT_EQ(font.kerning(U'A', U'V'), -2.0f);
    EXPECT_EQ(font.kerning(U'V', U'A'), 0.0f);
}

TEST_F(FontTest, KerningMovesTheDrawnGlyphButNotTheCentringWidth)
{
    font.addKern({U'A', U'V', -2.0f});
    // textWidth ignores kerning (10 + 8 = 18), while measureText applies it (10 - 2 + 8 = 16) and
    // reports the strip's 20-pixel height. Centring on x = 50 uses 18, so A starts at 50 - 9 = 41
    // and V at 41 + 10 - 2 = 49.
    EXPECT_EQ(context->textWidth(U"AV"), 18);
    EXPECT_EQ(context->measureText(U"AV"), (xuiSize{16, 20}));
    context->setTextAlign(XUI_ALIGN_CENTER);
    context->drawTextLine(U"AV", 50, 0);
    EXPECT_EQ(glyphStarts(5), (std::vector<int>{41, 49})) << "centred on 18, V two pixels left";
}

TEST_F(FontTest, MeasuresWithAdjustmentsAndSpaces)
{
    font.addCharInfo(U'W', {0, 10, 4});
    // W's adjustment of 4 is added to the two widths, 10 + 10 + 4 = 24, and two spaces measure 6 +
    // 6 = 12.
    EXPECT_EQ(context->measureText(U"AW"), (xuiSize{24, 20}));
    EXPECT_EQ(context->measureText(U"  "), (xuiSize{12, 0})) << "spaces have no height";
    EXPECT_EQ(context->measureText(U""), (xuiSize{0, 0}));
}

TEST_F(FontTest, GlyphPlacementsAnchorDifferentParts)
{
    struct Case {
        int32_t placement;
        int top;
    };
    // For a 20-row glyph drawn at y = 40 with baseline 15, bottom puts its top at 40 - 20 = 20,
    // baseline at 40 - (20 - 15) = 35, middle at 40 - 10 = 30 and top at 40.
    for (const Case c : {Case{XUI_PLACE_BOTTOM, 20}, Case{XUI_PLACE_BASELINE, 35}, Case{XUI_PLACE_MIDDLE, 30},
                         Case{XUI_PLACE_TOP, 40}}) {
        // The screen is reset to black before each case; otherwise topAt would find the previous
        // case's glyph.
        std::fill_n(screen->handle()->pixels, 80 * (screen->handle()->pitch / 4), kBlack);
        font.drawGlyph(*context, U'A', 3, 40, c.placement);
        EXPECT_EQ(topAt(3), c.top) << "placement " << c.placement;
    }
}

TEST_F(FontTest, FontWithoutTextureMeasuresAndDrawsNothing)
{
    font.setTexture(nullptr);
    EXPECT_EQ(context->textWidth(U"AB"), 0);
    EXPECT_EQ(context->measureText(U"AB"), (xuiSize{0, 0}));
    context->drawText(U"AB", 0, 0);
    context->setFont(nullptr);
    context->drawText(U"AB", 0, 0);
    EXPECT_TRUE(glyphStarts(5).empty());
}

TEST_F(FontTest, TextDrawWritesTheTextAlphaIntoTheFontTexture)
{
    // An alpha of 300 is stored as 255, and each drawing call writes the current alpha into the
    // strip texture itself.
    context->setTextAlpha(300);
    context->drawTextLine(U"A", 0, 0);
    EXPECT_EQ(strip->handle()->alpha, 255);
    context->setTextAlpha(64);
    context->drawText(U"A", 0, 0);
    EXPECT_EQ(strip->handle()->alpha, 64);
}

// ---- Lines ------------------------------------------------------------------------------------

TEST(CaptionTest, SplitsAtTheLineEscapesOnly)
{
    struct Case {
        std::u32string caption;
        std::vector<std::u32string> lines;
        std::vector<int32_t> downs; // -1 for a plain new line
    };
    // Only backslash-n and backslash-h end a line, even at the very end of the caption, where they
    // leave an empty last line. Backslash-t and a lone trailing backslash stay in the text.
    const std::vector<Case> cases{
        {U"AB", {U"AB"}, {}},
        {U"A\\nB", {U"A", U"B"}, {-1}},
        {U"A\\h30B", {U"A", U"B"}, {30}},
        {U"A\\hx5B", {U"A", U"B"}, {5}},
        {U"A\\tB\\", {U"A\\tB\\"}, {}},
        {U"A\\h", {U"A", U""}, {0}},
        {U"A\\h2", {U"A", U""}, {20}},
        {U"\\n", {U"", U""}, {-1}},
    };
    for (const Case& c : cases) {
        const std::vector<xuiCaptionLine> lines = splitCaption(c.caption);
        ASSERT_EQ(lines.size(), c.lines.size());
        EXPECT_EQ(lines[0].lineBreak, xuiCaptionLine::FIRST);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(std::u32string(lines[i].text), c.lines[i]) << "line " << i;
            if (i > 0) {
                // New-line breaks carry no distance, so they are compared as -1 against the same
                // downs vector as the backslash-h distances.
                EXPECT_EQ(lines[i].lineBreak == xuiCaptionLine::NEW_LINE ? -1 : lines[i].down, c.downs[i - 1]);
            }
        }
    }
}

TEST_F(FontTest, LineEscapesMoveTheNextLineDown)
{
    // A fills rows 0 to 19 and B starts at row 15, so rows 15 to 19 of column 2 show B, which is
    // drawn later.
    context->drawText(U"A\\nB\\h30V", 0, 0);
    EXPECT_EQ(topAt(2), 0);
    EXPECT_EQ(pixel(2, 14), kRed);
    EXPECT_EQ(pixel(2, 15), kGreen) << "three quarters of the 20-pixel line height below";
    EXPECT_EQ(pixel(2, 34), kGreen);
    EXPECT_EQ(pixel(2, 44), kBlack);
    EXPECT_EQ(pixel(2, 45), kBlue) << "30 pixels below the second line";
}

TEST_F(FontTest, LinesAreAlignedByTheirOwnWidths)
{
    font.addKern({U'A', U'V', -2.0f});
    context->layoutLines(U"AB\\nV\\nAV");
    // Line widths include kerning, unlike textWidth: AB is 10 + 12 = 22, V is 8 and AV is 10 - 2 +
    // 8 = 16. With A and V on separate lines, the A-V pair still applies, giving V 8 - 2 = 6.
    EXPECT_EQ(context->lineWidths(), (std::vector<int32_t>{22, 8, 16}));
    context->layoutLines(U"A\\nV");
    EXPECT_EQ(context->lineWidths(), (std::vector<int32_t>{10, 6})) << "kerning carries across the break";

    context->setTextAlign(XUI_ALIGN_RIGHT);
    // Each line is right-aligned by its own width at x = 100: AB starts at 100 - 22 = 78 with B at
    // 88, and V starts at 100 - 8 = 92. Row 20 lies below the first line's rows 0 to 19, so it
    // shows only the second line.
    context->drawText(U"AB\\nV", 100, 0);
    EXPECT_EQ(glyphStarts(5), (std::vector<int>{78, 88}));
    EXPECT_EQ(glyphStarts(20), (std::vector<int>{92}));
}

TEST_F(FontTest, NothingIsDrawnWhileTheClipIsEmpty)
{
    // A clip of width 0 stops both drawing calls, and the full clip is restored before the pixels
    // are read.
    context->setClip({0, 0, 0, 10});
    context->drawText(U"AB", 0, 0);
    context->drawTextLine(U"AB", 0, 0);
    context->setClip({0, 0, 120, 80});
    EXPECT_TRUE(glyphStarts(5).empty());
}

// ---- Reading --------------------------------------------------------------------------------

xuiXMLAttributes attributesOf(std::vector<std::pair<std::string, std::string>> pairs)
{
    xuiXMLAttributes attributes;
    for (auto& [name, value] : pairs)
        attributes.add(name, value);
    return attributes;
}

TEST_F(FontTest, ReadsTheFontAndItsMetricElements)
{
    xuiFont read;
    xuiXMLNodeCache cache;
    cache.put("strip", strip.get());
    cache.put("f", &read);
    // tex is resolved by id through the cache to the strip registered as strip. spacing is not
    // given and stays 1.0.
    read.readAttributes(attributesOf({{"tex", "strip"}, {"baseline", "15"}, {"spacewidth", "6"}}), cache);
    EXPECT_EQ(read.texture(), strip.get());
    EXPECT_EQ(read.baseline(), 15);
    EXPECT_EQ(read.spaceWidth(), 6);
    EXPECT_EQ(read.spacing(), 1.0f);

    xuiCharInfo first;
    // Each metric element finds its font through its font attribute's id in the cache. The UTF-8
    // text Äx registers Ä with offset 3, width 9 and adjustment -1, and the later width-40 Ä is
    // ignored. The orphan names an id not in the cache, so Q gets no metrics.
    first.readAttributes(attributesOf({{"char", "Äx"}, {"offset", "3"}, {"width", "9"}, {"xadj", "-1"}, {"font", "f"}}),
                         cache);
    xuiCharInfo second;
    second.readAttributes(attributesOf({{"char", "Ä"}, {"width", "40"}, {"font", "f"}}), cache);
    xuiKern kern;
    kern.readAttributes(attributesOf({{"char1", "A"}, {"char2", "V"}, {"spacing", "-2.5"}, {"font", "f"}}), cache);
    xuiCharInfo orphan;
    orphan.readAttributes(attributesOf({{"char", "Q"}, {"font", "nothere"}}), cache);

    ASSERT_NE(read.metrics(U'Ä'), nullptr);
    EXPECT_EQ(*read.metrics(U'Ä'), (xuiGlyphMetrics{3, 9, -1})) << "the first charinfo read wins";
    EXPECT_EQ(read.kerning(U'A', U'V'), -2.5f);
    EXPECT_EQ(read.metrics(U'Q'), nullptr);
    EXPECT_EQ(first.flags(), XUI_FLAG_TRAVERSE) << "metric nodes hide themselves";
    EXPECT_EQ(kern.flags(), XUI_FLAG_TRAVERSE);
}

class FontDocumentTest : public FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("xuiFontTest-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }

    std::filesystem::path folder;
};

TEST_F(FontDocumentTest, LoadsMetricsFromAnotherDocument)
{
    const std::string path = write("metrics.xui", R"(<xui>
  <font id="m" spacing="2" spacewidth="7" baseline="11"/>
  <charinfo font="m" char="Q" offset="1" width="5"/>
  <kerninfo font="m" char1="Q" char2="Q" spacing="3"/>
</xui>)");
    // Loading replaces spacing, space width, baseline and both maps from the file's font and the
    // metric elements that name it by id.
    font.loadFrom(path);
    EXPECT_EQ(font.spacing(), 2.0f);
    EXPECT_EQ(font.spaceWidth(), 7);
    EXPECT_EQ(font.baseline(), 11);
    EXPECT_EQ(font.metrics(U'A'), nullptr) << "the maps are replaced";
    ASSERT_NE(font.metrics(U'Q'), nullptr);
    EXPECT_EQ(font.metrics(U'Q')->width, 5);
    EXPECT_EQ(font.kerning(U'Q', U'Q'), 3.0f);
    EXPECT_EQ(font.texture(), strip.get()) << "the texture stays";

    font.loadFrom(write("empty.xui", "<xui/>"));
    font.loadFrom((folder / "missing.xui").string());
    EXPECT_EQ(font.spaceWidth(), 7) << "no font, no change";
}

TEST_F(FontDocumentTest, DocumentsThatNameThemselvesEndCleanly)
{
    const std::string self = (folder / "self.xui").string();
    // self.xui's font names its own file in uri, and a.xui and b.xui name each other, so following
    // uri leads back to where it began. The loads still return, and stderr is captured so the
    // message can be checked for the self path.
    write("self.xui", "<xui><font id=\"s\" spacewidth=\"4\" uri=\"" + self + "\"/></xui>");
    const std::string a = (folder / "a.xui").string();
    const std::string b = (folder / "b.xui").string();
    write("a.xui", "<xui><font id=\"a\" spacewidth=\"5\" uri=\"" + b + "\"/></xui>");
    write("b.xui", "<xui><font id=\"b\" spacewidth=\"9\" uri=\"" + a + "\"/></xui>");

    testing::internal::CaptureStderr();
    font.loadFrom(self);
    EXPECT_EQ(font.spaceWidth(), 4);
    font.loadFrom(a);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(font.spaceWidth(), 9) << "a's font took b's metrics, then this font took a's";
    EXPECT_NE(messages.find(self), std::string::npos) << messages;
}

} // namespace
} // namespace kel
