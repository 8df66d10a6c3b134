// Labels: anchoring in the rectangle for each alignment, the text alpha, the steady-rate fade and
// the "label" element.
#include "support/InProcessGraphics.h"
#include "xui/xuiFont.h"
#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kel {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Fills pitch / 4 words for each of the h rows, so any row padding takes the colour too and the
// whole buffer starts uniform.
std::unique_ptr<xuiTexture> makeFilled(int w, int h, uint32_t colour)
{
    GfTexture* handle = gfSDLCreateTexture(w, h, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                           kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    auto* pixels = static_cast<uint32_t*>(gfSDLLockTexture(handle));
    std::fill_n(pixels, h * (handle->pitch / 4), colour);
    gfSDLUnlockTexture(handle);
    return std::make_unique<xuiTexture>(handle);
}

class LabelTest : public ::testing::Test {
protected:
    // The 10 x 20 white strip holds a single glyph for A; the label's rectangle spans x 100 to 299
    // and y 0 to 29 on a 320 x 40 black screen.
    void SetUp() override
    {
        // One white 10 x 20 glyph for A.
        strip = makeFilled(10, 20, kWhite);
        screen = makeFilled(320, 40, kBlack);
        font.setTexture(strip.get());
        font.addCharInfo(U'A', {0, 10, 0});
        label.setFont(&font);
        label.setCaption("A");
        label.setRect(100, 0, 200, 30, false);
    }

    uint32_t pixel(int x, int y) const { return screen->handle()->pixels[y * (screen->handle()->pitch / 4) + x]; }

    // The top-left corner of the drawn glyph, or (-1, -1).
    xuiPoint drawnAt() const
    {
        // Scans row by row from the top, so the first non-black pixel is the top-left corner of
        // the solid glyph.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 320; ++x)
                if (pixel(x, y) != kBlack)
                    return {x, y};
        return {-1, -1};
    }

    test::InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> strip;
    std::unique_ptr<xuiTexture> screen;
    xuiFont font;
    xuiLabel label;
};

TEST_F(LabelTest, AnchorsTheCaptionByItsAlignments)
{
    struct Case {
        int32_t hAlign;
        int32_t vAlign;
        xuiPoint glyph;
    };
    const std::vector<Case> cases{
        {XUI_HALIGN_LEFT, XUI_VALIGN_TOP, {100, 0}},
        {XUI_HALIGN_CENTER, XUI_VALIGN_TOP, {194, 0}}, // anchor 199, half the width to the left
        {XUI_HALIGN_RIGHT, XUI_VALIGN_TOP, {287, 0}},  // anchor 297
        {XUI_HALIGN_LEFT, XUI_VALIGN_MIDDLE, {100, 4}}, // anchor 14, glyph centred on it
        {XUI_HALIGN_LEFT, XUI_VALIGN_BOTTOM, {100, 9}}, // glyph bottom on row 29
    };
    for (const Case& c : cases) {
        // The screen is cleared before each case; otherwise drawnAt would find the glyph an
        // earlier case left behind.
        std::fill_n(screen->handle()->pixels, 40 * (screen->handle()->pitch / 4), kBlack);
        label.setHAlign(c.hAlign);
        label.setVAlign(c.vAlign);
        xuiRenderContext context(*screen);
        label.render(context);
        EXPECT_EQ(drawnAt(), c.glyph) << "halign " << c.hAlign << ", valign " << c.vAlign;
        // Rendering also leaves the label's horizontal alignment on the context.
        EXPECT_EQ(context.textAlign(), c.hAlign);
    }
}

TEST_F(LabelTest, DrawsWithItsAlpha)
{
    label.setAlpha(0.75f);
    xuiRenderContext context(*screen);
    label.render(context);
    // 0.75 of 255 is 191.25, held as 191 on the context and on the font strip's texture. The
    // default middle alignment puts the glyph on rows 4 to 23, so (105, 20) lies inside it.
    EXPECT_EQ(context.textAlpha(), 191);
    EXPECT_EQ(strip->handle()->alpha, 191);
    const uint32_t drawn = pixel(105, 20);
    EXPECT_NE(drawn, kBlack);
    EXPECT_NE(drawn, kWhite) << "blended, not opaque";
}

TEST_F(LabelTest, FadesAtASteadyRateAndFinishesOneUpdateLater)
{
    // Target 0 over 2 s with no delay. Each 0.5 s update lowers alpha by a third, so it reaches 0
    // on the third update, and fadeFinished turns true only on the fourth.
    label.fadeTo(0.0f, 2.0f, 0.0f);
    EXPECT_FALSE(label.fadeFinished());
    const std::vector<float> expected{2.0f / 3.0f, 1.0f / 3.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        label.update(0.5f);
        EXPECT_NEAR(label.alpha(), expected[i], 1e-5f) << "update " << i + 1;
        EXPECT_EQ(label.fadeFinished(), i == 3) << "update " << i + 1;
    }
    EXPECT_EQ(label.fadeTarget(), 0.0f);
}

TEST_F(LabelTest, FadeWaitsForItsDelayAndIgnoresTheCurrentAlpha)
{
    // Alpha is already 1, so this fade ends at once.
    label.fadeTo(1.0f, 1.0f, 0.0f);
    EXPECT_TRUE(label.fadeFinished()) << "already there: nothing starts";
    // A 1 s fade after a 1 s delay; the first half-second update is all delay.
    label.fadeTo(0.0f, 1.0f, 1.0f);
    label.update(0.5f);
    EXPECT_EQ(label.alpha(), 1.0f);
    label.update(0.5f);
    EXPECT_NEAR(label.alpha(), 0.0f, 1e-5f) << "the step that ends the delay fades too";
}

xuiXMLAttributes attributesOf(std::vector<std::pair<std::string, std::string>> pairs)
{
    xuiXMLAttributes attributes;
    for (auto& [name, value] : pairs)
        attributes.add(name, value);
    return attributes;
}

TEST_F(LabelTest, ReadsTheLabelElement)
{
    xuiXMLNodeCache cache;
    cache.put("f", &font);
    xuiLabel read;
    // The caption's backslash-n is kept as two characters, and a textalpha of 0.25 gives an alpha
    // of 0.75.
    read.readAttributes(attributesOf({{"caption", "Hi\\nthere"}, {"font", "f"}, {"halign", "center"},
                                      {"textalpha", "0.25"}}),
                        cache);
    EXPECT_EQ(read.caption(), "Hi\\nthere");
    EXPECT_EQ(read.font(), &font);
    EXPECT_EQ(read.hAlign(), XUI_HALIGN_CENTER);
    EXPECT_EQ(read.vAlign(), XUI_VALIGN_TOP) << "a document label without valign is top-aligned";
    EXPECT_FLOAT_EQ(read.alpha(), 0.75f);
    EXPECT_FALSE(read.hasFlags(XUI_FLAG_EVENTS));

    xuiLabel plain;
    EXPECT_EQ(plain.vAlign(), XUI_VALIGN_MIDDLE) << "made by code";
    // later is not in the cache, so the font stays null; middle is not taken as a horizontal
    // alignment, so hAlign stays left; with no textalpha the alpha stays 1.
    plain.readAttributes(attributesOf({{"font", "later"}, {"halign", "middle"}, {"valign", "bottom"}}), cache);
    EXPECT_EQ(plain.alpha(), 1.0f);
    EXPECT_EQ(plain.font(), nullptr);
    EXPECT_EQ(plain.hAlign(), XUI_HALIGN_LEFT);
    EXPECT_EQ(plain.vAlign(), XUI_VALIGN_BOTTOM);
}

} // namespace
} // namespace kel
