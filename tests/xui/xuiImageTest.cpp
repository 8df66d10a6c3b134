// Images: frame counting, the animation play types, the frame clock, fades, the texture-shared
// alpha, random frames, transforms, hit tests, drawing a sprite-sheet frame and the "image" element.
#include "support/InProcessGraphics.h"
#include "xui/xuiImage.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include "platform/crtRand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kel {
namespace {

using PixelFunction = std::function<uint32_t(int x, int y)>;

// A texture made in code, ARGB8888, each pixel given by colour(x, y).
std::unique_ptr<xuiTexture> makeTexture(int w, int h, const PixelFunction& colour)
{
    GfTexture* handle = gfSDLCreateTexture(w, h, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                           kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    // The pixel pointer is written only between this lock and the unlock below, and each pixel is
    // one uint32_t because the texture was made with 32 bits per pixel.
    auto* pixels = static_cast<uint32_t*>(gfSDLLockTexture(handle));
    // Rows are addressed through the pitch, which counts bytes, so it is divided by four to count
    // 32-bit pixels; using w instead would misplace every row whenever the pitch carries padding.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[y * (handle->pitch / 4) + x] = colour(x, y);
    gfSDLUnlockTexture(handle);
    // Images take only the raw pointer through setTexture, so each test keeps this owner alive for
    // as long as an image uses it.
    return std::make_unique<xuiTexture>(handle);
}

std::unique_ptr<xuiTexture> makeOpaque(int w, int h)
{
    // Every pixel is 0xFFFFFFFF, fully opaque, so a hit test lands wherever the picture covers.
    return makeTexture(w, h, [](int, int) { return 0xFFFFFFFFu; });
}

// Reads with the same pitch arithmetic that makeTexture writes with, so the drawing tests can
// check single screen pixels after a render.
uint32_t pixelAt(const xuiTexture& texture, int x, int y)
{
    return texture.handle()->pixels[y * (texture.handle()->pitch / 4) + x];
}

// Counts calls to the two virtual hooks, so a test can check how many frame changes and animation
// ends its updates produced.
class CountingImage : public xuiImage {
public:
    void onAnimationEnd() override { ++ends; }
    void onFrameChanged() override { ++changes; }
    int ends = 0;
    int changes = 0;
};

// The graphics member is built with the fixture, before any test body creates a texture, and stays
// up until the test ends.
class ImageTest : public ::testing::Test {
protected:
    test::InProcessGraphics graphics;
};

// ---- Animation ----------------------------------------------------------------------------

struct AnimationCase {
    const char* name;
    int frames;
    int32_t playType;
    // -1 plays without end; a positive count ends the animation after that many passes, and the
    // table then expects the play type to have become PLAY_STOP.
    int32_t playCount;
    std::vector<int32_t> shown; // the frame after each 0.1 s step
    // How many times onAnimationEnd is expected to run over all the steps.
    int ends;
    int32_t finalPlayType;
};

class ImageAnimationTest : public ImageTest, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(ImageAnimationTest, StepsThroughTheFramesByPlayType)
{
    const AnimationCase& c = GetParam();
    // One row of c.frames frames, each 64 x 64, so the frame count checked below must equal
    // c.frames.
    auto sheet = makeOpaque(64 * c.frames, 64);
    CountingImage image;
    image.setTexture(sheet.get());
    image.setFrameSize(64, 64);
    ASSERT_EQ(image.frameCount(), c.frames);
    // The frame duration equals each update step, so every update moves at most one frame and each
    // entry of shown is one step.
    image.setFrameDuration(0.1f);
    image.setPlayType(c.playType);
    image.setPlayCount(c.playCount);

    std::vector<int32_t> shown;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
        image.update(0.1f);
        shown.push_back(image.frame());
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(image.ends, c.ends);
    EXPECT_EQ(image.playType(), c.finalPlayType);
}

// Traces with 0.1 s steps: endless bounce over four frames climbs 1, 2, 3, shows 3 again at the
// turn, falls to 0, shows 0 again and climbs, reporting no end in those nine steps. repeatTwice
// ends a pass at each wrap to 0 and stops on 0 after the second; repeatEndless reports both wraps
// but keeps PLAY_REPEAT. bounceOnce and singleShot stop on the last frame with one end, and a
// one-frame sheet never moves or ends.
INSTANTIATE_TEST_SUITE_P(
    PlayTypes, ImageAnimationTest,
    ::testing::Values(
        AnimationCase{"bounce", 4, xuiImage::PLAY_BOUNCE, -1, {1, 2, 3, 3, 2, 1, 0, 0, 1}, 0, xuiImage::PLAY_BOUNCE},
        AnimationCase{"repeatTwice", 3, xuiImage::PLAY_REPEAT, 2, {1, 2, 0, 1, 2, 0, 0, 0}, 2, xuiImage::PLAY_STOP},
        AnimationCase{"repeatEndless", 3, xuiImage::PLAY_REPEAT, -1, {1, 2, 0, 1, 2, 0, 1}, 2, xuiImage::PLAY_REPEAT},
        AnimationCase{"bounceOnce", 3, xuiImage::PLAY_BOUNCE, 1, {1, 2, 2, 2}, 1, xuiImage::PLAY_STOP},
        AnimationCase{"singleShot", 3, xuiImage::PLAY_SINGLE_SHOT, -1, {1, 2, 2, 2, 2}, 1, xuiImage::PLAY_STOP},
        AnimationCase{"stop", 3, xuiImage::PLAY_STOP, -1, {0, 0}, 0, xuiImage::PLAY_STOP},
        AnimationCase{"oneFrame", 1, xuiImage::PLAY_REPEAT, -1, {0, 0}, 0, xuiImage::PLAY_REPEAT}),
    [](const ::testing::TestParamInfo<AnimationCase>& info) { return info.param.name; });

TEST_F(ImageTest, LongUpdateAdvancesSeveralFramesAndKeepsTheRest)
{
    auto sheet = makeOpaque(256, 64);
    CountingImage image;
    image.setTexture(sheet.get());
    image.setFrameSize(64, 64);
    image.setFrameDuration(0.1f);
    // 0.35 s over 0.1 s frames: three whole frames pass, from 0 to 3 on the four-frame sheet, each
    // firing onFrameChanged, and the 0.05 s left over stays on the frame clock instead of being
    // dropped.
    image.update(0.35f);
    EXPECT_EQ(image.frame(), 3);
    EXPECT_EQ(image.changes, 3);
    EXPECT_NEAR(image.frameClock(), 0.05f, 1e-5f);
}

TEST_F(ImageTest, FramesAreCountedFromTheSheetAndInset)
{
    auto sheet = makeOpaque(200, 130);
    xuiImage image;
    image.setTexture(sheet.get());
    EXPECT_EQ(image.frameCount(), 1) << "no frame size: the whole texture";
    EXPECT_EQ(image.frameWidth(), 200);
    image.setInset(10, 0);
    image.setFrameSize(64, 64);
    EXPECT_EQ(image.frameCount(), 2 * 2) << "(130 div 64) rows x (190 div 64) columns";
    // Without a texture there are no frames at all, not one whole-texture frame.
    image.setTexture(nullptr);
    EXPECT_EQ(image.frameCount(), 0);
}

TEST_F(ImageTest, RandomFrameStaysInsideTheSheet)
{
    auto sheet = makeOpaque(64 * 5, 64);
    xuiImage image;
    image.setTexture(sheet.get());
    image.setFrameSize(64, 64);
    // A fixed seed makes the sequence repeat between runs; setFrame(-1) asks for a random frame,
    // and 2000 draws over five frames are expected to hit each frame and none outside 0 to 4.
    crtSrand(7);
    std::vector<bool> seen(5, false);
    for (int i = 0; i < 2000; ++i) {
        image.setFrame(-1);
        ASSERT_GE(image.frame(), 0);
        ASSERT_LT(image.frame(), 5);
        seen[image.frame()] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(5, true));
}

// ---- Alpha ----------------------------------------------------------------------------------

TEST_F(ImageTest, FadeWaitsForItsDelayAndEndsExactlyOnTheTarget)
{
    auto picture = makeOpaque(8, 8);
    xuiImage image;
    image.setTexture(picture.get());
    // Target 0 over 1 s after a 0.5 s delay. The first 0.25 s update is all delay; the second
    // brings the elapsed time to 0.5 and already fades. Each later expected value is the one
    // before times 0.75, 0.5, 0.25 and 0, matching the share of the fade second still left, so
    // alpha lands exactly on 0 when that second runs out.
    image.fadeTo(0.0f, 1.0f, 0.5f);
    const std::vector<float> expected{1.0f, 0.75f, 0.375f, 0.09375f, 0.0f, 0.0f};
    for (float alpha : expected) {
        image.update(0.25f);
        EXPECT_FLOAT_EQ(image.alpha(), alpha);
    }
    // A finished fade clears its duration, and the texture's own 0-255 alpha has followed the
    // image down to 0.
    EXPECT_EQ(image.fadeDuration(), 0.0f);
    EXPECT_EQ(picture->handle()->alpha, 0);
}

TEST_F(ImageTest, ImagesSharingATextureShareItsAlpha)
{
    auto picture = makeOpaque(8, 8);
    xuiImage first;
    xuiImage second;
    first.setTexture(picture.get());
    second.setTexture(picture.get());
    // 0.5 of 255 is 127.5 and the handle holds 127, so the fraction is truncated.
    first.setAlpha(0.5f);
    EXPECT_EQ(picture->handle()->alpha, 127);
    // A value above 1 is clamped to 1 before it reaches the shared texture.
    second.setAlpha(2.0f);
    EXPECT_EQ(second.alpha(), 1.0f);
    EXPECT_EQ(picture->handle()->alpha, 255) << "the last alpha set wins";
}

// ---- Transforms and hit tests ------------------------------------------------------------------

TEST_F(ImageTest, HitTestReadsThePictureAlpha)
{
    // Left half opaque, right half transparent.
    auto picture = makeTexture(20, 10, [](int x, int) { return x < 10 ? 0xFF102030u : 0x00102030u; });
    xuiImage image;
    image.setTexture(picture.get());
    // The rectangle is twice as wide as the 20 x 10 picture, which is not stretched, so a point
    // maps to a picture pixel by subtracting (100, 50): (109, 59) is pixel (9, 9) and (125, 55)
    // falls past column 19.
    image.setRect(100, 50, 40, 10, false);
    EXPECT_TRUE(image.hitTest(100, 50));
    EXPECT_TRUE(image.hitTest(109, 59));
    EXPECT_FALSE(image.hitTest(110, 55)) << "transparent pixel";
    EXPECT_FALSE(image.hitTest(125, 55)) << "inside the rectangle, outside the picture";
    EXPECT_FALSE(image.hitTest(99, 55)) << "outside the rectangle";
    // With no texture nothing can be hit, even inside the rectangle.
    image.setTexture(nullptr);
    EXPECT_FALSE(image.hitTest(100, 50));
}

TEST_F(ImageTest, HitTestWidensNarrowAlphaChannels)
{
    // A one-bit alpha at bit 0 of a hand-made format still counts as opaque.
    auto picture = makeTexture(2, 1, [](int x, int) { return x == 0 ? 0x1u : 0x0u; });
    // Only bit 0 is alpha, so the pixel at x 0 (value 1) has its whole alpha set and the one at x
    // 1 has none.
    picture->handle()->format = GfPixelFormat{0, 0, 0, 0x1u};
    xuiImage image;
    image.setTexture(picture.get());
    image.setRect(0, 0, 2, 1, false);
    EXPECT_TRUE(image.hitTest(0, 0));
    EXPECT_FALSE(image.hitTest(1, 0));
    // Clearing the alpha mask makes every pixel count as opaque, the zero pixel included.
    picture->handle()->format.amask = 0;
    EXPECT_TRUE(image.hitTest(1, 0)) << "no alpha mask: opaque";
}

TEST_F(ImageTest, TurningBackDropsTheTransformedPicture)
{
    auto picture = makeOpaque(40, 10);
    xuiImage image;
    image.setTexture(picture.get());
    image.setRect(0, 0, 40, 40, false);
    // A quarter turn builds a transformed copy whose size swaps to 10 x 40, and hit tests read
    // that copy, so (5, 30) lands inside it.
    image.setAngle(90.0f);
    ASSERT_NE(image.transformedTexture(), nullptr);
    EXPECT_EQ(image.pictureWidth(), 10);
    EXPECT_EQ(image.pictureHeight(), 40);
    EXPECT_TRUE(image.hitTest(5, 30));
    // Back at 0 degrees with no scale, the copy is released and the 40 x 10 texture is used again,
    // so row 30 lies outside the picture.
    image.setAngle(0.0f);
    EXPECT_EQ(image.transformedTexture(), nullptr);
    EXPECT_EQ(image.pictureWidth(), 40);
    EXPECT_FALSE(image.hitTest(5, 30)) << "hit tests follow the plain texture drawn again";
}

TEST_F(ImageTest, ScalingBuildsAScaledCopyWithTheImageAlpha)
{
    auto picture = makeOpaque(10, 10);
    xuiImage image;
    image.setTexture(picture.get());
    image.setAlpha(0.5f);
    // Scale alone is enough for a transformed copy even at angle 0: 10 x 10 scaled by 2 and 3
    // gives 20 x 30, and the copy carries the image alpha of 0.5 as 127.
    image.setScale(2.0f, 3.0f);
    image.setAngle(0.0f);
    ASSERT_NE(image.transformedTexture(), nullptr);
    EXPECT_EQ(image.pictureWidth(), 20);
    EXPECT_EQ(image.pictureHeight(), 30);
    EXPECT_EQ(image.transformedTexture()->handle()->alpha, 127);
}

// ---- Drawing --------------------------------------------------------------------------------

class ImageDrawTest : public ImageTest {
protected:
    // Runs after the fixture constructor, so the graphics member is already up when these textures
    // are made.
    void SetUp() override
    {
        screen = makeTexture(64, 32, [](int, int) { return 0xFF000000u; });
        // Four 8 x 8 frames in two rows, each filled with its own colour.
        sheet = makeTexture(16, 16, [](int x, int y) { return 0xFF000000u | colourOf(x / 8 + 2 * (y / 8)); });
    }

    // Frames 0 and 1 fill the top row of the sheet and 2 and 3 the bottom; frame 3 gets 0x400000 +
    // 0x11 = 0x400011, so the frames differ in the red byte.
    static uint32_t colourOf(int frame) { return 0x100000u * (frame + 1) + 0x11u; }

    std::unique_ptr<xuiTexture> screen;
    std::unique_ptr<xuiTexture> sheet;
};

TEST_F(ImageDrawTest, DrawsTheCurrentFrameOfTheSheetWithItsInset)
{
    xuiImage image;
    image.setTexture(sheet.get());
    image.setFrameSize(8, 8);
    image.setRect(10, 4, 8, 8, false);
    image.setInset(2, 0);
    // Frame 3 is the bottom-right 8 x 8 block of the sheet. The rectangle starts at x 10 and the
    // inset of 2 leaves columns 10 and 11 untouched, so the frame shows from column 12 to column
    // 17, the rectangle's last.
    image.setFrame(3);
    xuiRenderContext context(*screen);
    image.render(context);

    EXPECT_EQ(pixelAt(*screen, 11, 4), 0xFF000000u) << "the inset columns are not drawn";
    EXPECT_EQ(pixelAt(*screen, 12, 4), 0xFF000000u | colourOf(3));
    EXPECT_EQ(pixelAt(*screen, 17, 11), 0xFF000000u | colourOf(3));
    EXPECT_EQ(pixelAt(*screen, 18, 4), 0xFF000000u) << "not stretched past the frame";
}

TEST_F(ImageDrawTest, FrameWiderThanItsSheetDrawsNothing)
{
    xuiImage image;
    image.setId("wide");
    image.setTexture(sheet.get());
    // A 32-pixel frame cannot fit in the 16-pixel sheet, so the render draws nothing and warns
    // with the image id.
    image.setFrameSize(32, 8);
    image.setRect(0, 0, 32, 8, false);
    xuiRenderContext context(*screen);
    // Stderr is captured across two renders so the test can show that the second adds no further
    // line.
    testing::internal::CaptureStderr();
    image.render(context);
    image.render(context);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(pixelAt(*screen, 0, 0), 0xFF000000u);
    EXPECT_NE(message.find("\"wide\""), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "reported once";
}

// ---- Reading --------------------------------------------------------------------------------

TEST_F(ImageTest, ReadsTheImageElement)
{
    auto sheet = makeOpaque(256, 64);
    xuiXMLNodeCache cache;
    // The cache resolves the tex value by name to this texture.
    cache.put("sheet", sheet.get());
    xuiXMLAttributes attributes;
    for (auto [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"tex", "sheet"}, {"framew", "64"}, {"frameh", "64"}, {"framedur", "0.1"}, {"playcount", "infinite"},
             {"playtype", "bounce"}, {"h", "30"}, {"frame", "2"}, {"alpha", "0.5"}})
        attributes.add(name, value);
    xuiImage image;
    // Set before reading so that playcount infinite is seen to replace it with -1.
    image.setPlayCount(3);
    // A zero width is filled from the texture width, 256, while the height of 30 is kept.
    image.setRect(0, 0, 0, 30, false);
    image.readAttributes(attributes, cache);

    // After reading, the image does not take events.
    EXPECT_FALSE(image.hasFlags(XUI_FLAG_EVENTS));
    EXPECT_EQ(image.texture(), sheet.get());
    EXPECT_EQ(image.frameCount(), 4);
    EXPECT_FLOAT_EQ(image.frameDuration(), 0.1f);
    EXPECT_EQ(image.playCount(), -1);
    EXPECT_EQ(image.playType(), xuiImage::PLAY_BOUNCE);
    EXPECT_EQ(image.storedRect(), (xuiRect{0, 0, 256, 30})) << "the missing width comes from the texture";
    EXPECT_EQ(image.frame(), 2);
    EXPECT_FLOAT_EQ(image.alpha(), 0.5f);
}

TEST_F(ImageTest, UnknownReferencesAndValuesLeaveDefaults)
{
    xuiImage notATexture;
    xuiXMLNodeCache cache;
    // The name resolves to an image, not a texture, so tex is expected to leave the texture unset.
    cache.put("other", &notATexture);
    xuiXMLAttributes attributes;
    attributes.add("tex", "other");
    attributes.add("framew", "64"); // without "frameh": ignored
    attributes.add("playtype", "sideways");
    attributes.add("w", "12");
    attributes.add("h", "7");
    xuiImage image;
    image.readAttributes(attributes, cache);
    EXPECT_EQ(image.texture(), nullptr);
    EXPECT_EQ(image.frameWidth(), 0);
    // An unknown playtype keeps the default PLAY_REPEAT.
    EXPECT_EQ(image.playType(), xuiImage::PLAY_REPEAT);
}

} // namespace
} // namespace kel
