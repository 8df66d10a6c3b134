// The game's buttons through the real walks: an all-button reports its value once per click and
// switches its underlay and overlays, the pause button and the resume spot undo each other, the
// quit button asks to quit, and the cursor shapes follow the disabled state.
#include "kelGameTestSupport.h"

#include "xui/game/kelAllButton.h"
#include "xui/game/kelPauseButton.h"
#include "xui/game/kelQuitButton.h"
#include "xui/game/kelUnpauseHotSpot.h"
#include "xui/xuiCursor.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::mouseEvent;

// Every test gets a fresh scene, a recording owner and two 100 x 40 solid textures that differ
// only in colour, so one screen pixel shows which of the two a button drew.
class GameButtonsTest : public ::testing::Test {
protected:
    // Attaches the node to the given parent, or to the scene root when none is given, before
    // giving it its rect. It returns the same pointer with its own type, so the caller can reach
    // the setters of that class without a cast.
    template <typename Node>
    Node* add(Node* node, xuiRect r, xuiContainer* parent = nullptr)
    {
        (parent ? parent : scene.root)->addChild(node);
        node->setRect(r.x, r.y, r.w, r.h, false);
        return node;
    }

    test::Scene scene;
    test::RecordingOwner owner;
    std::unique_ptr<xuiTexture> normal = test::solidTexture(100, 40, 0xFF0000FFu);
    std::unique_ptr<xuiTexture> hover = test::solidTexture(100, 40, 0xFF00FF00u);
};

// The pointer at (150, 120) lies inside the button's rect, which spans x 100..200 and y 100..140.
// One frame after the motion is enough for the hover texture to reach the screen.
TEST_F(GameButtonsTest, AnAllButtonReportsItsValueOnceAndShowsItsHoverPicture)
{
    auto* button = add(new kelAllButton, {100, 100, 100, 40});
    button->setTexture(normal.get(), xuiButton::STATE_NORMAL);
    button->setTexture(hover.get(), xuiButton::STATE_HOVER);
    button->setValue("playBtn");
    button->setOwner(&owner);

    scene.send(mouseEvent(XUI_EVENT_MOUSEMOTION, 150, 120));
    scene.frame(0.016f);
    EXPECT_EQ(scene.screen.at(150, 120), 0xFF00FF00u) << "the hover picture under the pointer";

    scene.click(150, 120);
    // Several frames run after the click, so a value reported on every frame instead of once would
    // show up as more than one recorded call.
    for (int i = 0; i < 4; ++i)
        scene.frame(0.016f);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"button:playBtn"}));
}

// A report needs both a value and an owner. The first button has only an owner and the second only
// a value, so neither may record a call. Calling onClick directly skips the event walk.
TEST_F(GameButtonsTest, AButtonWithoutValueOrOwnerTellsNoOne)
{
    auto* silent = add(new kelAllButton, {0, 0, 10, 10});
    silent->setOwner(&owner);
    silent->onClick();
    auto* orphan = add(new kelAllButton, {0, 0, 10, 10});
    orphan->setValue("playBtn");
    orphan->onClick();
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(GameButtonsTest, TheUnderlayIsFrozenForTheBrowsingDialogsAndHiddenForAnyOther)
{
    // Each case pairs a button value with the flags the underlay must keep after a click. The
    // three browsing dialogs keep RENDER, so the screen behind stays drawn but frozen. Any other
    // value drops RENDER, and that includes the empty value.
    const std::pair<const char*, int32_t> cases[] = {
        {"optionsBtn", XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER},
        {"instructionsBtn", XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER},
        {"viewHighScoresBtn", XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER},
        {"playBtn", XUI_FLAG_TRAVERSE},
        {"", XUI_FLAG_TRAVERSE},
    };
    for (const auto& [value, flags] : cases) {
        // Every case builds new nodes, so the flags left behind by one case cannot decide the
        // result of the next.
        auto* underlay = add(new xuiContainer, {0, 0, 1024, 768});
        auto* overlay = add(new xuiContainer, {0, 0, 1024, 768});
        auto* overlay2 = add(new xuiContainer, {0, 0, 1024, 768});
        // Both overlays start hidden. After the click they must carry the default flags, whatever
        // the button's value.
        overlay->hide();
        overlay2->hide();
        auto* button = add(new kelAllButton, {0, 0, 10, 10});
        button->setValue(value);
        button->setUnderlay(underlay);
        button->setOverlay(overlay);
        button->setOverlay2(overlay2);
        button->onClick();
        EXPECT_EQ(underlay->flags(), flags) << value;
        EXPECT_EQ(overlay->flags(), XUI_FLAGS_DEFAULT) << value;
        EXPECT_EQ(overlay2->flags(), XUI_FLAGS_DEFAULT) << value;
    }
}

TEST_F(GameButtonsTest, AnOverlayOpenedUnderThePointerShowsItsHoveredButtonAtOnce)
{
    // The overlay sits at (200, 100), so its children are placed relative to it. "under" covers
    // screen x 210..260 and y 110..130, and the pointer at (230, 120) falls inside it.
    auto* overlay = add(new xuiContainer, {200, 100, 400, 300});
    test::keepRect(*overlay);
    overlay->setRect(200, 100, 400, 300, false);
    overlay->hide();
    auto* under = add(new xuiButton, {10, 10, 50, 20}, overlay);
    auto* edge = add(new xuiButton, {100, 10, 50, 20}, overlay);
    auto* away = add(new xuiButton, {10, 200, 50, 20}, overlay);
    auto* disabled = add(new xuiButton, {0, 0, 400, 300}, overlay);
    // "away" starts hovered on purpose, to show that opening the overlay also takes hover away
    // from buttons the pointer is not over.
    away->setState(xuiButton::STATE_HOVER);
    disabled->setState(xuiButton::STATE_DISABLED);
    auto* button = add(new kelAllButton, {0, 0, 10, 10});
    button->setOverlay(overlay);

    ASSERT_EQ(SDLInitialize("BESTPERF"), 1); // the pointer lives in the back end
    gfSDLMoveMouse(230, 120);
    button->onClick();
    EXPECT_EQ(under->state(), xuiButton::STATE_HOVER);
    EXPECT_EQ(edge->state(), xuiButton::STATE_NORMAL);
    EXPECT_EQ(away->state(), xuiButton::STATE_NORMAL);
    EXPECT_EQ(disabled->state(), xuiButton::STATE_DISABLED) << "a disabled button stays disabled";

    // "edge" spans screen x 300..350 and y 110..130, so (350, 130) is exactly its bottom right
    // corner.
    gfSDLMoveMouse(350, 130); // the right and bottom edges of "edge" count as inside
    button->onClick();
    EXPECT_EQ(edge->state(), xuiButton::STATE_HOVER);
    EXPECT_EQ(under->state(), xuiButton::STATE_NORMAL);
}

// The caption alpha and the alpha byte of the texture follow the button's fade alpha. At 0.5 the
// byte is 127, which is 0.5 of 255 with the fraction dropped.
TEST_F(GameButtonsTest, TheFadeMovesPicturesAndCaptionTogetherAfterItsDelay)
{
    auto* button = add(new kelAllButton, {0, 0, 100, 40});
    button->setTexture(normal.get(), xuiButton::STATE_NORMAL);
    button->fadeTo(0.0f, 1.0f, 0.5f);
    button->update(0.25f);
    EXPECT_FLOAT_EQ(button->fade().alpha, 1.0f) << "still waiting";
    button->update(0.25f); // the delay runs out and the fade starts in the same step
    button->update(0.25f);
    EXPECT_FLOAT_EQ(button->fade().alpha, 0.5f);
    EXPECT_FLOAT_EQ(button->captionAlpha(), 0.5f);
    EXPECT_EQ(normal->handle()->alpha, 127);
    button->update(0.75f);
    EXPECT_FLOAT_EQ(button->fade().alpha, 0.0f);
    // A duration of zero is what marks the fade as finished.
    EXPECT_FLOAT_EQ(button->fade().duration, 0.0f) << "the fade is over";
}

TEST_F(GameButtonsTest, PauseButtonAndResumeSpotUndoEachOther)
{
    auto* game = add(new xuiContainer, {0, 0, 1024, 768});
    auto* overlay = add(new xuiContainer, {0, 0, 1024, 768});
    overlay->hide();
    auto* pause = add(new kelPauseButton, {900, 10, 100, 40}, game);
    pause->setUnderlay(game);
    pause->setOverlay(overlay);
    pause->setOwner(&owner);
    auto* spot = add(new kelUnpauseHotSpot, {0, 0, 1024, 768}, overlay);
    spot->setUnderlay(game);
    spot->setOverlay(overlay);
    spot->setOwner(&owner);

    // (950, 30) lies inside the pause button, which spans x 900..1000 and y 10..50. The two frames
    // let the click finish its walk.
    scene.click(950, 30);
    scene.frame(0.016f);
    scene.frame(0.016f);
    EXPECT_EQ(game->flags(), XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER) << "frozen, still drawn";
    EXPECT_EQ(overlay->flags(), XUI_FLAGS_DEFAULT);
    // The button goes back to its normal state, so it does not stay hovered or pressed behind the
    // overlay.
    EXPECT_EQ(pause->state(), xuiButton::STATE_NORMAL);

    EXPECT_FALSE(scene.send(mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, 500, 400, 3))) << "not the left button";
    // Only a left press is consumed. A right press and plain motion fall through without resuming
    // the game.
    EXPECT_FALSE(scene.send(mouseEvent(XUI_EVENT_MOUSEMOTION, 500, 400)));
    EXPECT_TRUE(scene.send(mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, 500, 400, 1)));
    EXPECT_EQ(game->flags(), XUI_FLAGS_DEFAULT);
    // Resuming restores the game's default flags and leaves the overlay with TRAVERSE only, which
    // hides it.
    EXPECT_EQ(overlay->flags(), XUI_FLAG_TRAVERSE);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(GameButtonsTest, TheResumeSpotIgnoresPressesOutsideIt)
{
    auto* spot = add(new kelUnpauseHotSpot, {100, 100, 50, 50});
    spot->setOwner(&owner);
    // The spot spans x 100..150. Here the right edge is outside, while the top left corner at
    // (100, 100) is inside, unlike the inclusive edges of the overlay hover test above.
    EXPECT_FALSE(spot->handleEvent(mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, 150, 120, 1))) << "right edge is outside";
    EXPECT_TRUE(spot->handleEvent(mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, 100, 100, 1)));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"resume"}));
}

TEST_F(GameButtonsTest, TheQuitButtonAsksToQuit)
{
    auto* quit = add(new kelQuitButton, {10, 10, 100, 40});
    quit->setOwner(&owner);
    scene.click(50, 20);
    scene.frame(0.016f);
    scene.frame(0.016f);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"quit"}));
}

// The cursor is set back to "arrow" before each call, so the name read afterwards shows only what
// that one call did. Once disabled, every class but the quit button returns false and leaves the
// arrow in place.
TEST_F(GameButtonsTest, OnlyEnabledButtonsTakeTheHandButQuitAlwaysDoes)
{
    xuiCursor cursor;
    kelAllButton all;
    kelPauseButton pause;
    kelQuitButton quit;
    xuiButton* buttons[] = {&all, &pause, &quit};
    for (xuiButton* button : buttons) {
        cursor.setHardwareCursor("arrow");
        EXPECT_TRUE(button->applyCursor(&cursor));
        EXPECT_EQ(cursor.hardwareCursorName(), "hand");
        button->setState(xuiButton::STATE_DISABLED);
        cursor.setHardwareCursor("arrow");
        EXPECT_EQ(button->applyCursor(&cursor), button == &quit);
        EXPECT_EQ(cursor.hardwareCursorName(), button == &quit ? "hand" : "arrow");
    }
}

TEST_F(GameButtonsTest, KindsAreTheClassAndItsEngineKinds)
{
    const kelAllButton all;
    const kelPauseButton pause;
    const kelQuitButton quit;
    const kelUnpauseHotSpot spot;
    struct Case {
        const xuiNode* node;
        int32_t own;
        bool button;
    };
    // Each case gives the kind number of the class as the test expects it, and whether the node
    // also counts as an engine button. The hot spot is a control but not a button, and none of the
    // four is a container or an image.
    for (const Case& c : {Case{&all, 101, true}, Case{&pause, 189, true}, Case{&quit, 193, true}, Case{&spot, 200, false}}) {
        EXPECT_TRUE(c.node->isKindOf(c.own));
        EXPECT_TRUE(c.node->isKindOf(XUI_TYPE_CONTROL));
        EXPECT_EQ(c.node->isKindOf(XUI_TYPE_BUTTON), c.button);
        EXPECT_FALSE(c.node->isKindOf(XUI_TYPE_CONTAINER));
        EXPECT_FALSE(c.node->isKindOf(XUI_TYPE_IMAGE));
    }
}

} // namespace
} // namespace kel
