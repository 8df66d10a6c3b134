// Frames: a colour fill of the rectangle, and the "frame" element's colour.
#include "support/InProcessGraphics.h"
#include "xui/xuiFrame.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kel {
namespace {

TEST(FrameTest, FillsItsRectangleWithItsColour)
{
    test::InProcessGraphics graphics;
    GfTexture* handle = gfSDLCreateTexture(16, 16, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                           kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    // Fills the 16x16 screen with opaque black so pixels outside the frame can be told apart.
    std::fill_n(static_cast<uint32_t*>(gfSDLLockTexture(handle)), 16 * (handle->pitch / 4), 0xFF000000u);
    gfSDLUnlockTexture(handle);
    xuiTexture screen(handle);
    const auto pixel = [&](int x, int y) { return handle->pixels[y * (handle->pitch / 4) + x]; };

    xuiFrame frame;
    frame.setRect(2, 3, 4, 5, false);
    frame.setColor(0x12, 0x34, 0x56);
    xuiRenderContext context(screen);
    frame.render(context);
    // The 4x5 rect at (2, 3) covers x 2 to 5 and y 3 to 7, and (6, 7) and (5, 8) lie one pixel
    // past its right and bottom edges. The colour is drawn opaque as 0xFF123456.
    EXPECT_EQ(pixel(2, 3), 0xFF123456u);
    EXPECT_EQ(pixel(5, 7), 0xFF123456u);
    EXPECT_EQ(pixel(6, 7), 0xFF000000u);
    EXPECT_EQ(pixel(5, 8), 0xFF000000u);
}

TEST(FrameTest, ReadsItsColour)
{
    struct Case {
        const char* text;
        int32_t r, g, b, a;
    };
    // rgb gives no alpha, so alpha reads as 0, while a frame read with no color attribute keeps
    // alpha 255. Neither case sets the events flag.
    for (const Case c : {Case{"rgba(1, 2, 3, 4)", 1, 2, 3, 4}, Case{"rgb(10,20,30)", 10, 20, 30, 0}}) {
        xuiXMLAttributes attributes;
        attributes.add("color", c.text);
        xuiFrame frame;
        frame.readAttributes(attributes, xuiXMLNodeCache{});
        EXPECT_EQ(frame.red(), c.r) << c.text;
        EXPECT_EQ(frame.green(), c.g) << c.text;
        EXPECT_EQ(frame.blue(), c.b) << c.text;
        EXPECT_EQ(frame.alpha(), c.a) << c.text << ": components not given are 0";
        EXPECT_FALSE(frame.hasFlags(XUI_FLAG_EVENTS));
    }
    xuiFrame untouched;
    untouched.readAttributes(xuiXMLAttributes{}, xuiXMLNodeCache{});
    EXPECT_EQ(untouched.alpha(), 255);
}

} // namespace
} // namespace kel
