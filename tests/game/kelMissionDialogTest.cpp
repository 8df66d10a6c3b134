// The mission dialog: what it reads, and that a left press inside it gives the screen below back
// its life, hides the panel and tells the host, while every other event passes by.
#include "game/kelMissionDialog.h"
#include "kelGameDocument.h"
#include "kelTestHost.h"

#include "xui/xuiEvent.h"
#include "xui/xuiEventTraversal.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// The dialog's rectangle is relative to the panel. handleEvent treats x from 20 to 219 and y from
// 30 to 129 as inside. "bare" has no underlay, overlay or host.
const char* const kDocument = R"(
  <container id="screen" x="0" y="0" w="1024" h="768">
    <container id="map" x="0" y="0" w="1024" h="768"/>
    <container id="panel" x="100" y="50" w="600" h="400">
      <vnr:missiondialog id="dlg" x="20" y="30" w="200" h="100" underlay="map" overlay="panel"/>
    </container>
    <vnr:missiondialog id="bare" x="0" y="0" w="10" h="10"/>
  </container>)";

// Button 1 is the left button. Motion events pass 0.
xuiEvent mouse(int32_t type, int32_t x, int32_t y, uint8_t button = 1)
{
    xuiEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.button = button;
    return event;
}

class kelMissionDialogTest : public ::testing::Test {
protected:
    kelMissionDialogTest() : doc(kDocument), dialog(kelMissionDialog::cast(doc.byId("dlg")))
    {
        dialog->setHost(&host);
        // The underlay is frozen first, so the press can be seen to restore its flags.
        doc.byId("map")->freeze();
    }

    test::GameDocument doc;
    kelMissionDialog* dialog;
    test::RecordingHost host;
};

TEST_F(kelMissionDialogTest, ReadsItsUnderlayAndOverlay)
{
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isKindOf(XUI_TYPE_CONTROL));
    EXPECT_TRUE(dialog->isKindOf(KEL_TYPE_MISSIONDIALOG));
    EXPECT_FALSE(dialog->isKindOf(XUI_TYPE_CONTAINER));
    EXPECT_EQ(dialog->underlay(), doc.byId("map"));
    EXPECT_EQ(dialog->overlay(), doc.byId("panel"));
    EXPECT_EQ(dialog->host(), &host);
}

TEST_F(kelMissionDialogTest, ALeftPressInsideContinuesTheGame)
{
    // (20, 129) is the inside corner on the left edge and last row, so both bounds are inclusive
    // at the start and exclusive at the end.
    EXPECT_TRUE(dialog->handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 20, 129)));
    EXPECT_TRUE(doc.byId("map")->hasFlags(XUI_FLAGS_DEFAULT));
    EXPECT_FALSE(doc.byId("panel")->hasFlags(XUI_FLAG_RENDER));
    EXPECT_EQ(host.continued, 1);
}

TEST_F(kelMissionDialogTest, OtherEventsPassBy)
{
    // Each press lies one pixel outside an edge, uses button 4, or is not a press at all.
    const xuiEvent passing[] = {
        mouse(XUI_EVENT_MOUSEBUTTONDOWN, 19, 50),      mouse(XUI_EVENT_MOUSEBUTTONDOWN, 220, 50),
        mouse(XUI_EVENT_MOUSEBUTTONDOWN, 50, 29),      mouse(XUI_EVENT_MOUSEBUTTONDOWN, 50, 130),
        mouse(XUI_EVENT_MOUSEBUTTONDOWN, 50, 50, 4),   mouse(XUI_EVENT_MOUSEBUTTONUP, 50, 50),
        mouse(XUI_EVENT_MOUSEMOTION, 50, 50, 0),       mouse(XUI_EVENT_KEYDOWN, 50, 50),
    };
    for (const xuiEvent& event : passing)
        EXPECT_FALSE(dialog->handleEvent(event)) << "type " << event.type << " at " << event.x << "," << event.y;
    // Nothing was handled, so the underlay stays frozen.
    EXPECT_FALSE(doc.byId("map")->hasFlags(XUI_FLAG_UPDATE));
    EXPECT_TRUE(doc.byId("panel")->hasFlags(XUI_FLAG_RENDER));
    EXPECT_EQ(host.continued, 0);
}

TEST_F(kelMissionDialogTest, APressOnTheScreenReachesItThroughThePanel)
{
    // The screen point (125, 85) becomes (25, 35) relative to the panel, 5 pixels inside the
    // dialog, so the traversal must pass the panel's offset down.
    xuiEventTraversal walk(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 100 + 20 + 5, 50 + 30 + 5));
    walk.traverse(doc.document());
    EXPECT_TRUE(walk.consumed());
    EXPECT_EQ(host.continued, 1);
}

TEST_F(kelMissionDialogTest, WithoutItsPartsItStillConsumesThePress)
{
    kelMissionDialog* bare = kelMissionDialog::cast(doc.byId("bare"));
    // Without a host or parts, the press is still consumed. Once a host is set, it is told exactly
    // once.
    EXPECT_TRUE(bare->handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 5, 5)));
    bare->setHost(&host);
    EXPECT_TRUE(bare->handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 5, 5)));
    EXPECT_EQ(host.continued, 1);
}

} // namespace
} // namespace kel
