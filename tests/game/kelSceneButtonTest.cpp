// The map's scene button: the parts of its slot and which of them each state shows, the alphas
// of a done location, the count labels, the fade, the look dropped when the pointer leaves, its
// own picture drawn at the icon offset, and the click that asks the host for the scene.
#include "game/kelSceneButton.h"
#include "kelGameDocument.h"
#include "kelTestDrawing.h"
#include "kelTestHost.h"

#include "xui/xuiContainer.h"
#include "xui/xuiEvent.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kel {
namespace {

using B = kelSceneButton;

// The slot sits at (100, 200) on the screen; the button covers its first picture there.
const char* const kDocument = R"(
  <container id="screen" x="0" y="0" w="1024" h="768">
    <container id="slot" x="100" y="200" w="200" h="150">
      <image id="p1" x="10" y="20" w="80" h="60"/><image id="p2"/><image id="p3"/><image id="p4"/>
      <label id="c1"/><label id="c2"/><label id="c3"/>
      <label id="n1"/><label id="n2"/><label id="n3"/>
    </container>
    <container id="odd">
      <label id="o1"/><image id="o2"/>
    </container>
    <container id="scenes" x="0" y="0" w="1024" h="768">
      <vnr:scenebutton id="btn" name="library" caption="The Library" x="110" y="220" w="80" h="60"/>
    </container>
  </container>)";

// Part ids in slot order: index i of each table matches index i of the slot array of the same
// kind.
const char* const kPictures[] = {"p1", "p2", "p3", "p4"};
const char* const kCounts[] = {"c1", "c2", "c3"};
const char* const kNames[] = {"n1", "n2", "n3"};

// Members are built in declaration order, so doc exists before button is looked up in it. host is
// used only by address, in the constructor body.
class kelSceneButtonTest : public ::testing::Test {
protected:
    kelSceneButtonTest() : doc(kDocument), button(B::cast(doc.byId("btn")))
    {
        button->setHost(&host);
        // The slot is built from the slot container and handed to the button, and showParts(true)
        // makes its parts visible for the look tests.
        button->setSlot(kelSceneSlot::of(*xuiContainer::cast(doc.byId("slot"))));
        button->showParts(true);
        // The pointer starts at the screen origin, outside the button's area, so update drops any
        // hover or press look unless a test moves the pointer.
        graphics.moveTo(0, 0);
    }

    xuiImage* picture(int i) const { return xuiImage::cast(doc.byId(kPictures[i])); }
    xuiLabel* countLabel(int i) const { return xuiLabel::cast(doc.byId(kCounts[i])); }
    xuiLabel* nameLabel(int i) const { return xuiLabel::cast(doc.byId(kNames[i])); }
    // A part counts as shown when it carries the render flag.
    static bool shown(const xuiNode* node) { return node->hasFlags(XUI_FLAG_RENDER); }

    // Which of the four pictures show, and which label of each row.
    std::array<bool, 4> picturesShown() const
    {
        return {shown(picture(0)), shown(picture(1)), shown(picture(2)), shown(picture(3))};
    }
    std::array<bool, 3> countsShown() const
    {
        return {shown(countLabel(0)), shown(countLabel(1)), shown(countLabel(2))};
    }
    std::array<bool, 3> namesShown() const { return {shown(nameLabel(0)), shown(nameLabel(1)), shown(nameLabel(2))}; }

    test::TestDrawing graphics;
    test::GameDocument doc;
    B* button;
    test::RecordingHost host;
};

// Builds a pointer event. Motion uses button 0 and the clicks use button 1.
xuiEvent mouse(int32_t type, int32_t x, int32_t y, uint8_t button)
{
    xuiEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.button = button;
    return event;
}

// ---- Reading and slot -----------------------------------------------------------------------

TEST_F(kelSceneButtonTest, ReadsItsNameAndStartsWithTenObjectsLeft)
{
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->typeId(), KEL_TYPE_SCENEBUTTON);
    // The scene button is also a control and a button.
    for (int32_t kind : {int32_t{XUI_TYPE_CONTROL}, int32_t{XUI_TYPE_BUTTON}, int32_t{KEL_TYPE_SCENEBUTTON}})
        EXPECT_TRUE(button->isKindOf(kind)) << kind;
    EXPECT_EQ(button->sceneName(), "library");
    EXPECT_EQ(button->count(), 10);
    EXPECT_FALSE(button->done());
    EXPECT_TRUE(button->enabled());
    EXPECT_FLOAT_EQ(button->alpha(), 1.0f);
    EXPECT_EQ(button->host(), &host);
}

TEST_F(kelSceneButtonTest, TheSlotGivesItsPartsByPlaceAndKindAndTheNamesTakeTheCaption)
{
    // Slot children are taken by position: 0 to 3 for pictures, 4 to 6 for counts and 7 to 9 for
    // names. Each is kept only if it is of the expected kind.
    const kelSceneSlot& slot = button->slot();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(slot.pictures[i], picture(i)) << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slot.countLabels[i], countLabel(i)) << i;
        EXPECT_EQ(slot.nameLabels[i], nameLabel(i)) << i;
        // Every name label carries the button's caption.
        EXPECT_EQ(nameLabel(i)->caption(), "The Library");
    }
    // The odd container has a label at place 0 and an image at place 1, so only picture 1 is
    // filled. Missing places give nulls rather than failing.
    const kelSceneSlot odd = kelSceneSlot::of(*xuiContainer::cast(doc.byId("odd")));
    EXPECT_EQ(odd.pictures[0], nullptr) << "a label is no picture";
    EXPECT_EQ(odd.pictures[1], doc.byId("o2"));
    EXPECT_EQ(odd.pictures[2], nullptr) << "no child there";
    EXPECT_EQ(odd.countLabels[0], nullptr);
    EXPECT_EQ(odd.nameLabels[2], nullptr);
}

// ---- Looks ----------------------------------------------------------------------------------

struct LookCase {
    int32_t state;
    bool done;
    // Expected render flags of the four pictures.
    std::array<bool, 4> pictures;
    // Expected flags of one row, checked against both the count labels and the name labels.
    std::array<bool, 3> labels;
};

// Normal, hover and pressed each show their own picture and label row, and pressed-outside looks
// like pressed. Disabled shows the pressed picture with the normal labels, and done adds the
// fourth picture on top.
TEST_F(kelSceneButtonTest, EachStateShowsItsPictureAndItsLabels)
{
    const LookCase cases[] = {
        {B::STATE_NORMAL, false, {true, false, false, false}, {true, false, false}},
        {B::STATE_HOVER, false, {false, true, false, false}, {false, true, false}},
        {B::STATE_PRESSED, false, {false, false, true, false}, {false, false, true}},
        {B::STATE_PRESSED_OUTSIDE, false, {false, false, true, false}, {false, false, true}},
        {B::STATE_DISABLED, false, {false, false, true, false}, {true, false, false}},
        {B::STATE_DISABLED, true, {false, false, true, true}, {true, false, false}},
        {B::STATE_NORMAL, true, {true, false, false, true}, {true, false, false}},
    };
    // The pointer rests on the button, so hover and press looks stay.
    graphics.moveTo(150, 250);
    for (const LookCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << (c.done ? " done" : ""));
        // setDone goes first because it moves the state itself, disabling when done and returning
        // to normal when not. setState then picks the state under test.
        button->setDone(c.done);
        button->setState(c.state);
        // A zero step is enough to apply the new look.
        button->update(0.0f);
        EXPECT_EQ(button->shownState(), c.state);
        EXPECT_EQ(picturesShown(), c.pictures);
        EXPECT_EQ(countsShown(), c.labels);
        EXPECT_EQ(namesShown(), c.labels);
    }
}

// setState alone changes no part; the pictures switch on the next update.
TEST_F(kelSceneButtonTest, ANewLookWaitsForTheNextUpdate)
{
    graphics.moveTo(150, 250);
    button->setState(B::STATE_HOVER);
    EXPECT_TRUE(shown(picture(0)));
    button->update(0.0f);
    EXPECT_FALSE(shown(picture(0)));
    EXPECT_TRUE(shown(picture(1)));
}

struct AlphaCase {
    // The alpha given to setAlpha. The last four fields are the alphas expected on the parts.
    float alpha;
    bool disabled;
    int32_t count;
    float picture;    // pictures 1 to 3
    float donePicture;
    float firstLabels;
    float otherLabels;
};

// Dimming applies only when the button is disabled with a count of zero or less. The done picture
// and the first label row then get 0.7 of the alpha, the other rows 0, and pictures 1 to 3 the
// plain alpha: at 0.5 that is 0.35 and 0. Otherwise every part takes the alpha as given.
TEST_F(kelSceneButtonTest, ADoneLocationWithNothingLeftIsDimmed)
{
    const AlphaCase cases[] = {
        {1.0f, false, 10, 1.0f, 1.0f, 1.0f, 1.0f},
        {0.5f, false, 0, 0.5f, 0.5f, 0.5f, 0.5f},
        {1.0f, true, 3, 1.0f, 1.0f, 1.0f, 1.0f},
        {1.0f, true, 0, 1.0f, 0.7f, 0.7f, 0.0f},
        {0.5f, true, -2, 0.5f, 0.35f, 0.35f, 0.0f},
        {0.0f, true, 0, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const AlphaCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " disabled " << c.disabled << " count " << c.count);
        // setAlpha comes after the state and count it depends on, and no update is needed for the
        // part alphas to change.
        button->setState(c.disabled ? B::STATE_DISABLED : B::STATE_NORMAL);
        button->setCount(c.count);
        button->setAlpha(c.alpha);
        // A count of -2 counts as nothing left, just like 0.
        EXPECT_EQ(button->dimmed(), c.disabled && c.count <= 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(picture(i)->alpha(), c.picture) << "picture " << i + 1;
        EXPECT_FLOAT_EQ(picture(3)->alpha(), c.donePicture);
        EXPECT_FLOAT_EQ(countLabel(0)->alpha(), c.firstLabels);
        EXPECT_FLOAT_EQ(nameLabel(0)->alpha(), c.firstLabels);
        for (int i = 1; i < 3; ++i) {
            EXPECT_FLOAT_EQ(countLabel(i)->alpha(), c.otherLabels);
            EXPECT_FLOAT_EQ(nameLabel(i)->alpha(), c.otherLabels);
        }
    }
}

TEST_F(kelSceneButtonTest, DoneDisablesAndShowsTheFourthPictureAndUndoneEnablesAgain)
{
    button->setDone(true);
    EXPECT_TRUE(button->done());
    EXPECT_FALSE(button->enabled());
    EXPECT_TRUE(shown(picture(3)));
    button->setDone(false);
    EXPECT_FALSE(button->done());
    EXPECT_TRUE(button->enabled());
    // Undoing returns the state to normal, not to the disabled state that done left.
    EXPECT_EQ(button->state(), B::STATE_NORMAL);
    EXPECT_FALSE(shown(picture(3)));
}

// Each count label shows the count as decimal text, negative values included. While the button is
// hidden the count is stored, but the labels are not touched.
TEST_F(kelSceneButtonTest, TheCountLabelsShowTheCountWhileTheButtonIsShown)
{
    button->setCount(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(countLabel(i)->caption(), "7");
    button->hide();
    button->setCount(3);
    EXPECT_EQ(button->count(), 3);
    EXPECT_EQ(countLabel(0)->caption(), "7") << "hidden, the labels keep what they showed";
    button->show();
    // After show, the next setCount writes the labels again.
    button->setCount(-1);
    EXPECT_EQ(countLabel(2)->caption(), "-1");
}

// Turning the parts off hides the done picture too, and later looks keep everything hidden.
TEST_F(kelSceneButtonTest, HidingThePartsHidesEveryPictureAndLabel)
{
    button->setDone(true);
    button->showParts(false);
    EXPECT_EQ(picturesShown(), (std::array<bool, 4>{}));
    EXPECT_EQ(countsShown(), (std::array<bool, 3>{}));
    EXPECT_EQ(namesShown(), (std::array<bool, 3>{}));
    button->setState(B::STATE_HOVER);
    button->update(0.0f);
    EXPECT_EQ(picturesShown(), (std::array<bool, 4>{})) << "a state change shows nothing while the parts are off";
}

// reset undoes done, stops the fade, puts the alpha back to 1, turns the parts off and empties the
// slot.
TEST_F(kelSceneButtonTest, ResetStartsAfreshAndLetsTheSlotGo)
{
    button->setDone(true);
    button->fadeIn(1.0f, 1.0f);
    button->reset();
    EXPECT_TRUE(button->enabled());
    EXPECT_FALSE(button->done());
    EXPECT_FALSE(button->fading());
    EXPECT_FLOAT_EQ(button->alpha(), 1.0f);
    EXPECT_FALSE(button->partsShown());
    EXPECT_EQ(picturesShown(), (std::array<bool, 4>{}));
    EXPECT_EQ(button->slot().pictures[0], nullptr);
    button->setCount(4);
    // The old label still has the empty caption it had in the document, so setCount no longer
    // reaches it.
    EXPECT_EQ(countLabel(0)->caption(), "") << "the old slot's labels are no longer the button's";
}

// ---- Fade -----------------------------------------------------------------------------------

TEST_F(kelSceneButtonTest, FadeInWaitsForItsDelayThenRisesLinearlyToOpaque)
{
    button->fadeIn(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(button->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(picture(0)->alpha(), 0.0f);
    button->update(0.25f);
    EXPECT_FLOAT_EQ(button->alpha(), 0.0f) << "still waiting";
    button->update(0.25f);
    EXPECT_FLOAT_EQ(button->alpha(), 0.25f) << "the frame that ends the delay counts";
    button->update(0.25f);
    EXPECT_FLOAT_EQ(button->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(countLabel(0)->alpha(), 0.5f);
    EXPECT_TRUE(button->fading());
    EXPECT_FALSE(button->opaque());
    button->update(0.6f);
    EXPECT_FLOAT_EQ(button->alpha(), 1.0f);
    EXPECT_TRUE(button->opaque());
    EXPECT_FALSE(button->fading());
}

// A zero duration also skips the delay of 2 and makes the button opaque at once.
TEST_F(kelSceneButtonTest, AFadeWithoutDurationShowsTheButtonAtOnce)
{
    button->fadeIn(2.0f, 0.0f);
    EXPECT_TRUE(button->opaque());
    EXPECT_FALSE(button->fading());
}

// ---- Pointer and click ----------------------------------------------------------------------

TEST_F(kelSceneButtonTest, ALookThePointerHasLeftGoesBackToNormal)
{
    struct Case {
        int32_t state;
        int x, y;
        int32_t after;
    };
    const Case cases[] = {
        {B::STATE_HOVER, 150, 250, B::STATE_HOVER},
        {B::STATE_HOVER, 109, 250, B::STATE_NORMAL},
        {B::STATE_HOVER, 190, 250, B::STATE_NORMAL},
        {B::STATE_PRESSED, 110, 220, B::STATE_PRESSED},
        {B::STATE_PRESSED, 150, 280, B::STATE_NORMAL},
        {B::STATE_PRESSED_OUTSIDE, 0, 0, B::STATE_NORMAL},
        {B::STATE_DISABLED, 0, 0, B::STATE_DISABLED},
        {B::STATE_NORMAL, 150, 250, B::STATE_NORMAL},
    };
    for (const Case& c : cases) {
        button->setState(c.state);
        graphics.moveTo(c.x, c.y);
        button->update(0.0f);
        EXPECT_EQ(button->state(), c.after) << "state " << c.state << " at " << c.x << "," << c.y;
        EXPECT_EQ(button->shownState(), c.after);
    }
}

// A click is acted on only at an update that follows a render. The update before any drawing asks
// nothing, the one after drawing asks once with the scene name, and a second render and update do
// not ask again.
TEST_F(kelSceneButtonTest, AClickAsksTheHostForTheSceneOnceAfterDrawingAndUpdate)
{
    test::TestPicture screenPixels(1024, 768);
    // The render context draws into a texture that wraps a screen-sized test picture.
    xuiTexture screen(&screenPixels.handle);
    xuiRenderContext context(screen);

    // The pointer is placed inside the button for update, and the events carry the same point.
    graphics.moveTo(150, 250);
    EXPECT_TRUE(button->handleEvent(mouse(XUI_EVENT_MOUSEMOTION, 150, 250, 0)));
    EXPECT_TRUE(button->handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 150, 250, 1)));
    EXPECT_TRUE(button->handleEvent(mouse(XUI_EVENT_MOUSEBUTTONUP, 150, 250, 1)));
    button->update(0.0f);
    EXPECT_TRUE(host.scenesAsked.empty()) << "not drawn yet";
    button->render(context);
    button->update(0.0f);
    EXPECT_EQ(host.scenesAsked, std::vector<std::string>{"library"});
    // With the pointer still on it, the button shows hover after the click.
    EXPECT_TRUE(shown(picture(1))) << "the hover look";
    button->render(context);
    button->update(0.0f);
    EXPECT_EQ(host.scenesAsked.size(), 1u);
}

TEST_F(kelSceneButtonTest, ADisabledButtonTakesNoClick)
{
    button->setDone(true);
    graphics.moveTo(150, 250);
    // A done button is disabled, so it turns down both motion and press events by returning false.
    EXPECT_FALSE(button->handleEvent(mouse(XUI_EVENT_MOUSEMOTION, 150, 250, 0)));
    EXPECT_FALSE(button->handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 150, 250, 1)));
}

TEST_F(kelSceneButtonTest, WithoutAHostAClickDoesNothing)
{
    button->setHost(nullptr);
    // onClick is called directly; with no host it returns without asking anything.
    button->onClick();
    EXPECT_TRUE(host.scenesAsked.empty());
}

// ---- Drawing --------------------------------------------------------------------------------

TEST_F(kelSceneButtonTest, DrawsItsStatePictureAtTheOffsetShiftedWhilePressedWithItsAlpha)
{
    test::TestPicture screenPixels(1024, 768);
    xuiTexture screen(&screenPixels.handle);
    test::TestPicture normal(80, 60), hover(80, 60), pressed(80, 60);
    xuiTexture normalTexture(&normal.handle), hoverTexture(&hover.handle), pressedTexture(&pressed.handle);
    button->setTexture(&normalTexture, B::STATE_NORMAL);
    button->setTexture(&hoverTexture, B::STATE_HOVER);
    button->setTexture(&pressedTexture, B::STATE_PRESSED);
    button->setIconOffset({5, -3});

    struct Case {
        int32_t state;
        float alpha;
        GfTexture* texture;
        int32_t x, y;
        uint32_t drawAlpha;
    };
    const Case cases[] = {
        {B::STATE_NORMAL, 1.0f, &normal.handle, 115, 217, 255},
        {B::STATE_HOVER, 0.5f, &hover.handle, 115, 217, 127},
        {B::STATE_PRESSED, 1.0f, &pressed.handle, 117, 219, 255},
        {B::STATE_DISABLED, 1.0f, nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        // The record of drawn pictures is static, so it is cleared before each case.
        test::RecordedDrawing::drawn.clear();
        xuiRenderContext context(screen);
        button->setState(c.state);
        button->setAlpha(c.alpha);
        // render runs with no update, so the texture drawn follows the state just set rather than
        // the shown look.
        button->render(context);
        if (!c.texture) {
            EXPECT_TRUE(test::RecordedDrawing::drawn.empty()) << "no picture for the state";
            continue;
        }
        ASSERT_EQ(test::RecordedDrawing::drawn.size(), 1u);
        const test::DrawnPicture& drawn = test::RecordedDrawing::drawn[0];
        EXPECT_EQ(drawn.texture, c.texture);
        EXPECT_EQ(drawn.x, c.x);
        EXPECT_EQ(drawn.y, c.y);
        EXPECT_EQ(drawn.alpha, c.drawAlpha);
    }
}

} // namespace
} // namespace kel
