// The game's picture controls over time and on the screen: the image's window, bar, fill and
// move animations, the fader's fixed alpha steps and its label, and the dialog frame's nine
// pieces checked pixel by pixel.
#include "kelGameTestSupport.h"

#include "xui/game/kelDialogImage.h"
#include "xui/game/kelImage.h"
#include "xui/game/kelImageFader.h"
#include "xui/xuiLabel.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::kBackground;
using test::mouseEvent;

// Opaque red in the same 0xAARRGGBB layout as the other colours in these tests.
constexpr uint32_t kRed = 0xFFFF0000u;

class GamePicturesTest : public ::testing::Test {
protected:
    // The image is attached to the scene root first, then given its texture and rect, as the scene
    // expects of a new node.
    kelImage* addImage(xuiRect r, xuiTexture* texture)
    {
        auto* image = new kelImage;
        scene.root->addChild(image);
        image->setTexture(texture);
        image->setRect(r.x, r.y, r.w, r.h, false);
        return image;
    }
    // Runs the updates only; the image is not drawn.
    static void advance(kelImage& image, float seconds, int steps)
    {
        for (int i = 0; i < steps; ++i)
            image.update(seconds / static_cast<float>(steps));
    }

    test::Scene scene;
    std::unique_ptr<xuiTexture> red = test::solidTexture(10, 20, kRed);
};

// ---- kelImage -------------------------------------------------------------------------------

TEST_F(GamePicturesTest, AMoveOfZeroSecondsJumpsAndStaysPlain)
{
    kelImage* image = addImage({10, 20, 10, 20}, red.get());
    image->moveTo(300, 400, 0.0f);
    EXPECT_EQ(image->storedRect(), (xuiRect{300, 400, 10, 20}));
    EXPECT_EQ(image->displayState(), kelImage::DISPLAY_PLAIN);
}

TEST_F(GamePicturesTest, AMoveOverSevenSecondsShowsTheImageAndArrivesAtTheEnd)
{
    // Hidden on purpose: starting a move must also show the image again, as the flags check below
    // requires.
    kelImage* image = addImage({0, 100, 10, 20}, red.get());
    image->hide();
    image->moveTo(700, 300, 7.0f);
    EXPECT_EQ(image->flags(), XUI_FLAGS_DEFAULT);
    EXPECT_EQ(image->displayState(), kelImage::DISPLAY_MOVE_ANIMATION);
    advance(*image, 3.5f, 7);
    // Halfway through the move both coordinates sit halfway along their path: x from 0 to 700 is
    // 350 and y from 100 to 300 is 200. The tolerance of 1 allows for float steps.
    EXPECT_NEAR(image->storedRect().x, 350, 1);
    EXPECT_NEAR(image->storedRect().y, 200, 1);
    advance(*image, 3.5f, 7);
    EXPECT_EQ(image->storedRect(), (xuiRect{700, 300, 10, 20}));
    EXPECT_EQ(image->displayState(), kelImage::DISPLAY_PLAIN);
}

TEST_F(GamePicturesTest, AFillAnimationReachesItsTargetAndStaysAFill)
{
    kelImage* image = addImage({0, 0, 10, 20}, red.get());
    image->setFill(0.25f, kelImage::FILL_BOTTOM_UP);
    // The fill goes from 0.25 to 0.5 over 0.2 seconds, so after 0.1 seconds it stands at 0.375.
    // Unlike a move or a bar, it ends in the fill state rather than plain.
    image->fillTo(0.5f, 0.2f);
    image->update(0.1f);
    EXPECT_NEAR(image->fillFraction(), 0.375f, 1e-5);
    EXPECT_EQ(image->displayState(), kelImage::DISPLAY_FILL_ANIMATION);
    image->update(0.1f);
    EXPECT_FLOAT_EQ(image->fillFraction(), 0.5f);
    EXPECT_EQ(image->displayState(), kelImage::DISPLAY_FILL);
    image->update(1.0f);
    EXPECT_FLOAT_EQ(image->fillFraction(), 0.5f);

    // A target of 3 is clamped, so after twice its 0.1 second duration the fraction stops at 1.
    image->fillTo(3.0f, 0.1f);
    image->update(0.2f);
    EXPECT_FLOAT_EQ(image->fillFraction(), 1.0f) << "never more than full";
}

TEST_F(GamePicturesTest, ABarGrowsTowardItsTargetAndEndsPlain)
{
    kelImage* image = addImage({0, 0, 10, 20}, red.get());
    image->barTo(0.0f, 1.0f, 1.0f);
    image->update(0.5f);
    EXPECT_FLOAT_EQ(image->barFraction(), 0.5f);
    image->update(0.25f);
    // The three values fit current + (target - current) × elapsed / duration: 0 + 1 × 0.5 = 0.5,
    // then 0.5 + 0.5 × 0.75 = 0.875, then 0.875 + 0.125 × 1 = 1.
    EXPECT_FLOAT_EQ(image->barFraction(), 0.875f) << "each step starts from the current value";
    image->update(0.25f);
    EXPECT_FLOAT_EQ(image->barFraction(), 1.0f);
    EXPECT_EQ(image->displayState(), kelImage::DISPLAY_PLAIN);
}

TEST_F(GamePicturesTest, SetFillClampsTheFraction)
{
    kelImage* image = addImage({0, 0, 10, 20}, red.get());
    // Each case pairs the fraction given with the one kept: values below 0 become 0, values above
    // 1 become 1, and values in range stay as given.
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {0.4f, 0.4f}, {7.0f, 1.0f}};
    for (const auto& [given, kept] : cases) {
        image->setFill(given, kelImage::FILL_FROM_LEFT);
        EXPECT_FLOAT_EQ(image->fillFraction(), kept);
        EXPECT_EQ(image->fillMode(), kelImage::FILL_FROM_LEFT);
        EXPECT_EQ(image->displayState(), kelImage::DISPLAY_FILL);
    }
}

TEST_F(GamePicturesTest, FillsDrawFromTheBottomBelowTheMarginOrFromTheLeft)
{
    // 10 x 20 at (100, 100), the top 4 rows never filled: half of 16 rows is rows 12..19.
    kelImage* up = addImage({100, 100, 10, 20}, red.get());
    up->setFillMargins(0, 4);
    up->setFill(0.5f, kelImage::FILL_BOTTOM_UP);
    kelImage* left = addImage({200, 100, 10, 20}, red.get());
    // 0.3 of the 10 columns is 3 columns, screen x 200..202, which the checks at 202 and 203
    // bracket.
    left->setFill(0.3f, kelImage::FILL_FROM_LEFT);
    kelImage* other = addImage({300, 100, 10, 20}, red.get());
    other->setFill(1.0f, 1);
    kelImage* allMargin = addImage({400, 100, 10, 20}, red.get());
    allMargin->setFillMargins(0, 25);
    allMargin->setFill(1.0f, kelImage::FILL_BOTTOM_UP);
    scene.frame(0.0f);

    EXPECT_EQ(scene.screen.at(105, 111), kBackground);
    // The filled rows 12..19 of the image are screen rows 112..119, because the image starts at y
    // 100.
    EXPECT_EQ(scene.screen.at(105, 112), kRed);
    EXPECT_EQ(scene.screen.at(105, 119), kRed);
    EXPECT_EQ(scene.screen.at(202, 105), kRed);
    EXPECT_EQ(scene.screen.at(203, 105), kBackground);
    EXPECT_EQ(scene.screen.at(305, 110), kBackground) << "an unknown fill mode draws nothing";
    EXPECT_EQ(scene.screen.at(405, 119), kBackground) << "a margin taller than the image leaves nothing";
}

TEST_F(GamePicturesTest, AWindowShowsAPartOfALargerPicture)
{
    // A 40 x 40 red texture whose bottom right 20 x 20 quarter is blue. A 20 x 20 window at origin
    // (20, 20) must show only the blue quarter.
    auto picture = test::solidTexture(40, 40, kRed);
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            test::setPixel(*picture, x, y, 0xFF0000FFu);
    kelImage* window = addImage({100, 100, 20, 20}, picture.get());
    window->setWindowOrigin(20, 20);
    window->setDisplayState(kelImage::DISPLAY_WINDOW);
    scene.frame(0.0f);
    EXPECT_EQ(scene.screen.at(100, 100), 0xFF0000FFu);
    EXPECT_EQ(scene.screen.at(119, 119), 0xFF0000FFu);
    // x 120 is just past the 20 pixel wide control, so nothing is drawn there even though the
    // texture is wider.
    EXPECT_EQ(scene.screen.at(120, 100), kBackground);
}

// ---- kelImageFader --------------------------------------------------------------------------

class FaderTest : public GamePicturesTest {
protected:
    FaderTest()
    {
        image = addImage({100, 100, 10, 20}, red.get());
        label = new xuiLabel;
        scene.root->addChild(label);
        label->hide();
        fader = new kelImageFader;
        scene.root->addChild(fader);
        fader->setImage(image);
        fader->setLabel(label);
        // The hot spot rect is relative to the image, so on screen it covers x 100..150 and y
        // 100..130.
        fader->setHotSpot(kelImageFader::SHAPE_RECT, {0, 0, 50, 30}, 0.0f);
        fader->setAlphas(0.0f, 1.0f, 0.05f);
        // The image starts fully transparent, so the alpha checks below show only what the fader
        // did.
        image->setAlpha(0.0f);
    }
    xuiImage* image = nullptr;
    xuiLabel* label = nullptr;
    kelImageFader* fader = nullptr;
};

TEST_F(FaderTest, TwentyStepsOfFiveHundredthsWhateverTheFrameTime)
{
    EXPECT_FALSE(scene.send(mouseEvent(XUI_EVENT_MOUSEMOTION, 120, 110))) << "motion is never consumed";
    EXPECT_FLOAT_EQ(fader->targetAlpha(), 1.0f);
    // A very short and a long frame time must both take exactly 20 updates to go from 0 to 1. The
    // fader moves in fixed steps of 0.05, whatever the elapsed time.
    const float frameTimes[] = {0.001f, 0.5f};
    for (float dt : frameTimes) {
        fader->setCurrentAlpha(0.0f);
        for (int i = 0; i < 19; ++i)
            fader->update(dt);
        EXPECT_LT(image->alpha(), 1.0f);
        fader->update(dt);
        EXPECT_FLOAT_EQ(image->alpha(), 1.0f) << dt;
    }
}

TEST_F(FaderTest, TheLabelFadesInOnEnteringAndOutOnLeavingOnce)
{
    // (149, 129) is the last pixel inside the hot spot. On entering, the label is made drawn and
    // updated and starts a fade from 0 towards 1.
    scene.send(mouseEvent(XUI_EVENT_MOUSEMOTION, 149, 129)); // the hot spot follows the image
    EXPECT_TRUE(fader->inside());
    EXPECT_TRUE(label->hasFlags(XUI_FLAG_RENDER | XUI_FLAG_UPDATE));
    EXPECT_FLOAT_EQ(label->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(label->fadeTarget(), 1.0f);
    label->setAlpha(0.7f);
    scene.send(mouseEvent(XUI_EVENT_MOUSEMOTION, 140, 120));
    EXPECT_FLOAT_EQ(label->alpha(), 0.7f) << "no second fade while inside";

    // x 150 is outside, because the right edge does not belong to the hot spot. Leaving sets the
    // label to 1 and fades it towards 0, and the image's target becomes 0.
    scene.send(mouseEvent(XUI_EVENT_MOUSEMOTION, 150, 120));
    EXPECT_FALSE(fader->inside());
    EXPECT_FLOAT_EQ(fader->targetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(label->fadeTarget(), 0.0f);
}

TEST_F(FaderTest, ARadialHotSpotHoldsWhatIsCloserThanItsRadius)
{
    // The centre (10, 10) is relative to the image, so it lies at (110, 110) on screen. A point is
    // inside only when its distance is below 5: (114, 110) is 4 away and inside, (115, 110) is
    // exactly 5 away and outside, (113, 113) is about 4.24 away and inside, and (113, 114) is
    // exactly 5 away and outside.
    fader->setHotSpot(kelImageFader::SHAPE_RADIAL, {10, 10, 0, 0}, 5.0f);
    const std::tuple<int, int, bool> cases[] = {
        {110, 110, true}, {114, 110, true}, {115, 110, false}, {113, 113, true}, {113, 114, false},
    };
    for (const auto& [x, y, inside] : cases) {
        scene.send(mouseEvent(XUI_EVENT_MOUSEMOTION, x, y));
        EXPECT_EQ(fader->inside(), inside) << x << "," << y;
    }
}

TEST_F(FaderTest, NoSpeedJumpsAndNoImageDoesNothing)
{
    fader->setAlphas(0.25f, 1.0f, 0.0f);
    fader->update(0.016f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    fader->setImage(nullptr);
    fader->update(0.016f);
    // Without an image, an update leaves the current alpha untouched.
    EXPECT_FLOAT_EQ(fader->currentAlpha(), 0.0f);
    fader->setImage(image);
    fader->update(0.016f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f) << "the target is the outer alpha: the pointer never came";
    scene.send(mouseEvent(XUI_EVENT_MOUSEMOTION, 101, 101));
    fader->update(0.016f);
    // With a speed of zero, one update after the pointer enters at (101, 101) takes the image
    // straight to full alpha, with no stepping.
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
}

// ---- kelDialogImage -------------------------------------------------------------------------

class DialogImageTest : public GamePicturesTest {
protected:
    DialogImageTest()
    {
        // Each piece gets its own colour, so a screen pixel tells which of the nine pieces covers
        // it. The rows are top, middle and bottom, and within each row the pieces run left,
        // middle, right.
        const struct {
            int w, h;
            uint32_t colour;
        } pieces[kelDialogImage::kPieceCount] = {
            {20, 10, 0xFF000001u}, {5, 10, 0xFF000002u},  {30, 10, 0xFF000003u},
            {20, 5, 0xFF000004u},  {7, 7, 0xFF000005u},   {30, 5, 0xFF000006u},
            {20, 12, 0xFF000007u}, {5, 12, 0xFF000008u},  {30, 12, 0xFF000009u},
        };
        for (const auto& piece : pieces)
            textures.push_back(test::solidTexture(piece.w, piece.h, piece.colour));
        auto* panel = new xuiContainer;
        scene.root->addChild(panel);
        test::keepRect(*panel);
        panel->setRect(100, 100, 400, 300, false);
        frame = new kelDialogImage;
        panel->addChild(frame);
        frame->setRect(0, 0, 400, 300, false);
        for (int i = 0; i < kelDialogImage::kPieceCount; ++i)
            frame->setPiece(i, textures[i].get());
    }
    // Converts coordinates relative to the frame into screen coordinates, because the panel
    // holding the frame sits at (100, 100).
    uint32_t at(int x, int y) { return scene.screen.at(100 + x, 100 + y); }

    std::vector<std::unique_ptr<xuiTexture>> textures;
    kelDialogImage* frame = nullptr;
};

TEST_F(DialogImageTest, NinePiecesAroundTheControlOverhangingLeftAndTop)
{
    scene.frame(0.0f);
    // Corners: left column from -9, right column from 400 - 30 + 8 = 378; bottom row from 288.
    EXPECT_EQ(at(-9, -4), 0xFF000001u);
    EXPECT_EQ(at(10, 5), 0xFF000001u);
    EXPECT_EQ(at(-10, -4), kBackground);
    // The top left piece is 20 x 10, so drawn from (-9, -4) it covers x -9..10 and y -4..5. One
    // pixel further left or up is background.
    EXPECT_EQ(at(-9, -5), kBackground);
    EXPECT_EQ(at(378, -4), 0xFF000003u);
    EXPECT_EQ(at(407, -4), 0xFF000003u);
    EXPECT_EQ(at(408, -4), kBackground);
    EXPECT_EQ(at(-9, 288), 0xFF000007u);
    // The bottom row is 12 pixels tall from y 288, so it ends at 299 on the control's last row.
    EXPECT_EQ(at(-9, 299), 0xFF000007u);
    EXPECT_EQ(at(-9, 300), kBackground);
    EXPECT_EQ(at(378, 288), 0xFF000009u);
    // Edges between the corners, the last tile cut where the next piece begins.
    EXPECT_EQ(at(11, -4), 0xFF000002u);
    // The 5 pixel wide top edge tiles from x 11 up to 377. Its last tile is cut at 378, where the
    // top right piece begins.
    EXPECT_EQ(at(377, 5), 0xFF000002u);
    EXPECT_EQ(at(377, 299), 0xFF000008u);
    EXPECT_EQ(at(-9, 6), 0xFF000004u);
    EXPECT_EQ(at(10, 287), 0xFF000004u);
    EXPECT_EQ(at(378, 6), 0xFF000006u);
    EXPECT_EQ(at(407, 287), 0xFF000006u);
    // The middle fills the inner area (11, 6) to (378, 288).
    EXPECT_EQ(at(11, 6), 0xFF000005u);
    EXPECT_EQ(at(377, 287), 0xFF000005u);
    EXPECT_EQ(at(200, 150), 0xFF000005u);
}

TEST_F(DialogImageTest, OneMissingPieceDrawsNothing)
{
    // Removing just one of the nine pieces is enough to stop the whole frame from being drawn,
    // corners included.
    frame->setPiece(kelDialogImage::BOTTOM_RIGHT, nullptr);
    scene.frame(0.0f);
    EXPECT_EQ(at(200, 150), kBackground);
    EXPECT_EQ(at(-9, -4), kBackground);
}

TEST_F(DialogImageTest, APieceWithoutPixelsIsSkippedNotTiledForever)
{
    xuiTexture empty;
    // The middle piece has no pixels, so only the middle area stays empty. The corners are still
    // drawn.
    frame->setPiece(kelDialogImage::MIDDLE, &empty);
    scene.frame(0.0f);
    EXPECT_EQ(at(200, 150), kBackground);
    EXPECT_EQ(at(-9, -4), 0xFF000001u);
}

} // namespace
} // namespace kel
