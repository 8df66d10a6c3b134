// The game's dialog: what it reads, opening over a frozen screen with the hovered button lit at
// once, closing back, the self-timed pop-up, and the parts a dialog may lack.
#include "game/kelLeaveDialog.h"
#include "kelGameDocument.h"
#include "kelTestPointer.h"

#include "xui/xuiButton.h"
#include "xui/xuiSFX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

// The screen is the root: "game" is the underlay, holding gameBtn at 100,100 and a container at
// 300,400 whose nestedBtn covers 310..360 by 410..430 on screen. The panel at 200,150 puts yes at
// 210..310 by 170..200, and "off" lies exactly over it. "bare" names no parts, and each reference
// of "wrong" names a node of another kind: a container as frame and open sound, a frame as special
// sound 2.
const char* const kDialogDocument = R"(
  <container id="screen" x="0" y="0" w="1024" h="768">
    <container id="game" x="0" y="0" w="1024" h="768">
      <button id="gameBtn" x="100" y="100" w="50" h="20"/>
      <container id="menu" x="300" y="400" w="300" h="100">
        <button id="nestedBtn" x="10" y="10" w="50" h="20"/>
      </container>
    </container>
    <frame id="dim" x="0" y="0" w="1024" h="768"/>
    <container id="panel" x="200" y="150" w="400" h="300">
      <button id="yes" x="10" y="20" w="100" h="30"/>
      <button id="no" x="150" y="20" w="100" h="30"/>
      <button id="off" x="10" y="20" w="100" h="30"/>
    </container>
    <sfx id="openSfx"/><sfx id="closeSfx"/><sfx id="warn1"/><sfx id="warn3"/>
    <vnr:leavedialog id="dlg" underlay="game" overlay="panel" frame="dim" opendialogsfx="openSfx"
        closedialogsfx="closeSfx" specialsfx1="warn1" specialsfx3="warn3" time="2.5" width="600"
        height="400" centered="false">
      <label id="inside"/>
    </vnr:leavedialog>
    <vnr:leavedialog id="bare"/>
    <vnr:leavedialog id="wrong" frame="panel" opendialogsfx="panel" specialsfx2="dim"/>
  </container>)";

// File-scope because the listener receives only the sound, with no room for a context; each
// fixture clears it so earlier tests leave nothing behind.
std::vector<std::string> heard;

void hear(xuiSFX* sound)
{
    // Recorded by id, so expectations compare names in the order the sounds played.
    heard.push_back(sound->id());
}

class kelLeaveDialogTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the pointer exists before the document loads;
    // dialog is whatever the cast of "dlg" yields, and only the first test checks it for null.
    kelLeaveDialogTest() : doc(kDialogDocument), dialog(kelLeaveDialog::cast(doc.byId("dlg")))
    {
        heard.clear();
        setControlSoundListener(hear);
    }
    ~kelLeaveDialogTest() override { setControlSoundListener(nullptr); }

    xuiNode* node(const std::string& id) const { return doc.byId(id); }
    xuiButton* button(const std::string& id) const { return xuiButton::cast(node(id)); }

    test::TestPointer pointer;
    test::GameDocument doc;
    kelLeaveDialog* dialog;
};

TEST_F(kelLeaveDialogTest, ReadsItsPartsAndHidesItself)
{
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->typeId(), KEL_TYPE_LEAVEDIALOG);
    for (int32_t kind : {int32_t{XUI_TYPE_CONTROL}, int32_t{XUI_TYPE_CONTAINER}, int32_t{XUI_TYPE_DIALOG},
                         int32_t{KEL_TYPE_LEAVEDIALOG}})
        EXPECT_TRUE(dialog->isKindOf(kind)) << kind;
    // The one child is the label written inside the dialog element.
    EXPECT_EQ(dialog->childCount(), 1) << "a dialog keeps its children";
    // Only traverse is set after loading: the dialog starts neither drawn nor updated.
    EXPECT_EQ(dialog->flags(), XUI_FLAG_TRAVERSE);
    EXPECT_EQ(dialog->getUnderlay(), node("game"));
    EXPECT_EQ(dialog->getOverlay(), node("panel"));
    EXPECT_EQ(dialog->getDimControl(), node("dim"));
    EXPECT_EQ(dialog->openSound(), node("openSfx"));
    EXPECT_EQ(dialog->closeSound(), node("closeSfx"));
    // Only 1 and 3 are named in the document; 0, 2, 4 and 5 are asked too and must come back null.
    const std::pair<int, const char*> specials[] = {{0, nullptr}, {1, "warn1"}, {2, nullptr},
                                                    {3, "warn3"},  {4, nullptr}, {5, nullptr}};
    for (const auto& [n, id] : specials)
        EXPECT_EQ(dialog->specialSound(n), id ? node(id) : nullptr) << n;
    EXPECT_FLOAT_EQ(dialog->timeSeconds(), 2.5f);
    EXPECT_EQ(dialog->centringWidth(), 600);
    EXPECT_EQ(dialog->centringHeight(), 400);
    EXPECT_FALSE(dialog->centered());
    EXPECT_EQ(dialog->openState(), kelLeaveDialog::NEVER_OPENED);
}

TEST_F(kelLeaveDialogTest, ABareDialogHasTheDefaultsAndPartsOfTheWrongKindAreNotTaken)
{
    const auto* bare = kelLeaveDialog::cast(node("bare"));
    // With no attributes the time is 0, centring is 880 by 768 and centred is on.
    EXPECT_FLOAT_EQ(bare->timeSeconds(), 0.0f);
    EXPECT_EQ(bare->centringWidth(), 880);
    EXPECT_EQ(bare->centringHeight(), 768);
    EXPECT_TRUE(bare->centered());
    EXPECT_EQ(bare->flags(), XUI_FLAG_TRAVERSE);

    auto* wrong = kelLeaveDialog::cast(node("wrong"));
    // Each reference names an existing node of the wrong type, and is left null rather than taken.
    EXPECT_EQ(wrong->getDimControl(), nullptr);
    EXPECT_EQ(wrong->openSound(), nullptr);
    EXPECT_EQ(wrong->specialSound(2), nullptr);
}

TEST_F(kelLeaveDialogTest, OpensOverAFrozenScreenWithTheButtonUnderThePointerLitAtOnce)
{
    // Every part starts opposite to its expected outcome: dim and overlay hidden, "no" wrongly
    // lit, and "off" disabled while it also lies under the pointer.
    node("dim")->hide();
    node("panel")->hide();
    button("off")->setState(xuiButton::STATE_DISABLED);
    button("no")->setState(xuiButton::STATE_HOVER);
    pointer.moveTo(310, 200); // the bottom-right corner of "yes", edges included

    dialog->onOpen();
    EXPECT_TRUE(node("dim")->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_EQ(node("game")->flags(), XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER) << "drawn, not updated or clicked";
    EXPECT_TRUE(node("panel")->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_EQ(button("yes")->state(), xuiButton::STATE_HOVER);
    EXPECT_EQ(button("no")->state(), xuiButton::STATE_NORMAL);
    EXPECT_EQ(button("off")->state(), xuiButton::STATE_DISABLED) << "a disabled button keeps its look";
    EXPECT_EQ(button("gameBtn")->state(), xuiButton::STATE_NORMAL);
    EXPECT_EQ(heard, std::vector<std::string>{"openSfx"});
    EXPECT_EQ(dialog->openState(), kelLeaveDialog::OPEN);
}

TEST_F(kelLeaveDialogTest, ClosingBringsTheScreenBackWithItsHoverStates)
{
    // 209,150 is one pixel left of the left edge of yes at 210; 210,170 is its top-left corner.
    // Each open plays the open sound again.
    const std::pair<int, int> pointers[] = {{209, 150}, {210, 170}};
    for (const auto& [x, y] : pointers) {
        pointer.moveTo(x, y);
        dialog->onOpen();
        EXPECT_EQ(button("yes")->state(), x == 210 ? xuiButton::STATE_HOVER : xuiButton::STATE_NORMAL) << x;
    }
    // 100,120 is the bottom-left corner of gameBtn, which covers 100..150 by 100..120.
    pointer.moveTo(100, 120);
    // Shown in full so the close can be seen to drop the update flag and keep render.
    dialog->setFlags(XUI_FLAGS_DEFAULT);

    dialog->onReady();
    EXPECT_EQ(node("dim")->flags() & XUI_FLAGS_SHOWN, 0);
    EXPECT_TRUE(node("game")->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_EQ(button("gameBtn")->state(), xuiButton::STATE_HOVER);
    EXPECT_EQ(node("panel")->flags() & XUI_FLAGS_SHOWN, 0);
    EXPECT_FALSE(dialog->hasFlags(XUI_FLAG_UPDATE));
    EXPECT_TRUE(dialog->hasFlags(XUI_FLAG_RENDER)) << "only the update goes";
    EXPECT_EQ(heard, (std::vector<std::string>{"openSfx", "openSfx", "closeSfx"}));
    EXPECT_EQ(dialog->openState(), kelLeaveDialog::CLOSED);
}

TEST_F(kelLeaveDialogTest, ClosingGivesButtonsNestedInTheScreenTheLookThePointerCallsFor)
{
    // Where the pointer rests when the dialog closes, and the look of the nested button then; a
    // look left over from before the dialog must not stay (it would swallow the next move).
    const struct {
        int x, y;
        xuiButton::State expected;
    } cases[] = {{335, 420, xuiButton::STATE_HOVER}, {360, 430, xuiButton::STATE_HOVER}, {361, 420, xuiButton::STATE_NORMAL},
                 {35, 20, xuiButton::STATE_NORMAL}};
    // 335,420 is inside nestedBtn, 360,430 its bottom-right corner and 361,420 one pixel right of
    // it; 35,20 lies inside the button's rectangle relative to its container (10..60 by 10..30)
    // but not on screen, so it must stay normal.
    for (const auto& c : cases) {
        // Set to the opposite of the expected look, so a look the close leaves unchanged fails.
        button("nestedBtn")->setState(c.expected == xuiButton::STATE_HOVER ? xuiButton::STATE_NORMAL
                                                                             : xuiButton::STATE_HOVER);
        dialog->onOpen();
        // The pointer moves while the dialog is open, so only the close can bring the look up to
        // date.
        pointer.moveTo(c.x, c.y);
        dialog->onReady();
        EXPECT_EQ(button("nestedBtn")->state(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(kelLeaveDialogTest, GoesFromNeverOpenedToOpenToClosedAndBack)
{
    // The states are compared as plain integers, so NEVER_OPENED, OPEN and CLOSED are 0, 1 and 2;
    // opening a closed dialog returns it to OPEN.
    std::vector<int32_t> states{dialog->openState()};
    dialog->onOpen();
    states.push_back(dialog->openState());
    dialog->onReady();
    states.push_back(dialog->openState());
    dialog->onOpen();
    states.push_back(dialog->openState());
    EXPECT_EQ(states, (std::vector<int32_t>{0, 1, 2, 1}));
}

TEST_F(kelLeaveDialogTest, APopUpClosesItselfOnceItsTimeHasPassed)
{
    // All cases run on the same dialog, so each popUp must restart the clock.
    struct Case {
        float time;
        std::vector<float> steps;
        int openFrames; // updates after which it is still open
    };
    // Time 0 closes on the first update. With 2.5 s the steps add up to 1, 2 and then 2.5, and
    // reaching the time exactly closes it; the last case goes 2.0, 2.25, 2.5, 3.5, so an update
    // after closing leaves it closed.
    const Case cases[] = {
        {0.0f, {0.016f}, 0},
        {2.5f, {1.0f, 1.0f, 0.5f}, 2},
        {2.5f, {2.0f, 0.25f, 0.25f, 1.0f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        dialog->setTimeSeconds(c.time);
        dialog->popUp();
        EXPECT_TRUE(dialog->timing());
        EXPECT_TRUE(dialog->hasFlags(XUI_FLAG_UPDATE));
        EXPECT_EQ(dialog->openState(), kelLeaveDialog::OPEN);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            dialog->update(c.steps[i]);
            const bool open = static_cast<int>(i) < c.openFrames;
            EXPECT_EQ(dialog->openState(), open ? kelLeaveDialog::OPEN : kelLeaveDialog::CLOSED) << "update " << i;
            EXPECT_EQ(dialog->timing(), open);
        }
        // Closing by time drops the update flag too.
        EXPECT_FALSE(dialog->hasFlags(XUI_FLAG_UPDATE));
    }
}

TEST_F(kelLeaveDialogTest, ADialogThatIsNotTimedIgnoresItsUpdates)
{
    // Unlike popUp with time 0, which closes on the first update, onOpen starts no timer, so even
    // a ten-second step leaves it open.
    dialog->setTimeSeconds(0.0f);
    dialog->onOpen();
    dialog->update(10.0f);
    EXPECT_EQ(dialog->openState(), kelLeaveDialog::OPEN);
}

TEST_F(kelLeaveDialogTest, ADialogWithoutPartsStillOpensAndCloses)
{
    // With no time set, the first update closes it even at zero seconds; with no sound parts
    // nothing is heard.
    auto* bare = kelLeaveDialog::cast(node("bare"));
    bare->popUp();
    EXPECT_EQ(bare->openState(), kelLeaveDialog::OPEN);
    bare->update(0.0f);
    EXPECT_EQ(bare->openState(), kelLeaveDialog::CLOSED);
    EXPECT_TRUE(heard.empty());
}

TEST_F(kelLeaveDialogTest, AnOverlayThatIsNoContainerOrAnUnderlayWithoutAnOverlayIsStillSwitched)
{
    // The dim frame serves as overlay, though it is no container, and the frame reference is
    // cleared; opening still shows it.
    dialog->setOverlay(node("dim"));
    dialog->setFrame(nullptr);
    dialog->onOpen();
    EXPECT_TRUE(node("dim")->hasFlags(XUI_FLAGS_SHOWN));
    dialog->setOverlay(nullptr);
    // The pointer rests on the top-left corner of gameBtn, yet the button stays normal.
    pointer.moveTo(100, 100);
    dialog->onReady();
    EXPECT_TRUE(node("game")->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_EQ(button("gameBtn")->state(), xuiButton::STATE_NORMAL) << "hover states only with an overlay";
}

} // namespace
} // namespace kel
