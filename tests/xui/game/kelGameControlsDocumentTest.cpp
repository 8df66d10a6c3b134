// Each game control read from a document through the game's element factory: its own
// attributes, references by id, and the pause overlay linked by document order.
#include "support/InProcessGraphics.h"

#include "game/kelXMLExtension.h"
#include "xui/game/kelAllButton.h"
#include "xui/game/kelDialogImage.h"
#include "xui/game/kelImage.h"
#include "xui/game/kelImageFader.h"
#include "xui/game/kelPauseButton.h"
#include "xui/game/kelQuitButton.h"
#include "xui/game/kelUnpauseHotSpot.h"
#include "xui/game/kelWinContainer.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiDocument.h"
#include "xui/xuiLabel.h"
#include "xui/xuiSFX.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

class GameControlsDocumentTest : public ::testing::Test {
protected:
    // The game's extensions are registered on the parser before any document is loaded, so the
    // vnr: elements can be read.
    GameControlsDocumentTest() { registerGameExtensions(parser); }

    // The body is wrapped in an xui root element that declares the vnr prefix, written to a
    // scratch file and parsed. A failed load is only recorded, so tests use ASSERT on the nodes
    // they look up afterwards.
    std::unique_ptr<xuiDocument> load(const std::string& body)
    {
        auto document = parser.loadDocument(
            folder.write("doc.xui", "<xui xmlns:vnr=\"urn:quillmoor\">" + body + "</xui>"));
        EXPECT_NE(document, nullptr);
        return document;
    }
    // Looks the id up in the parser's cache and casts it without checking. Tests ask for xuiNode
    // and then use the class's own cast, which returns null for a node of the wrong kind.
    template <typename Node>
    Node* byId(const std::string& id) const
    {
        return static_cast<Node*>(parser.cache().lookup(id));
    }

    test::InProcessGraphics graphics;
    test::ScratchFolder folder;
    xuiXMLParser parser;
};

// The referenced containers "dlg", "dim" and "pauseoverlay" come after the buttons that name them.
// The test expects the links to hold anyway.
TEST_F(GameControlsDocumentTest, ButtonsAndTheResumeSpot)
{
    const auto document = load(R"(
<container id="screen" x="0" y="0" w="800" h="600">
  <vnr:allbutton id="options" value="optionsBtn" underlay="screen" overlay="dlg" overlay2="dim" center="true"
                 x="7" y="40" w="101" h="30" caption="Options"/>
  <vnr:allbutton id="plain" center="yes" x="7" w="101" h="30"/>
  <vnr:pausebutton id="pause" underlay="screen" x="700" w="40" h="40"/>
  <vnr:quitbutton id="quit" w="40" h="40" disabled="true"/>
</container>
<container id="dlg"/><container id="dim"/>
<vnr:container id="pauseoverlay">
  <vnr:unpausehotspot id="spot" underlay="screen" overlay="pauseoverlay" x="0" y="0" w="1024" h="768"/>
</vnr:container>)");
    auto* options = kelAllButton::cast(byId<xuiNode>("options"));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->value(), "optionsBtn");
    EXPECT_EQ(options->underlay(), byId<xuiNode>("screen"));
    EXPECT_EQ(options->overlay(), byId<xuiNode>("dlg"));
    EXPECT_EQ(options->overlay2(), byId<xuiNode>("dim"));
    EXPECT_EQ(options->caption(), "Options") << "the engine's button attributes come too";
    // center="true" replaces the given x of 7 with 350, near the middle of the 800 wide parent.
    // The y, width and height stay as written.
    EXPECT_EQ(options->storedRect(), (xuiRect{350, 40, 101, 30}));
    // "yes" does not count as true here, so "plain" keeps its x of 7.
    EXPECT_EQ(kelAllButton::cast(byId<xuiNode>("plain"))->storedRect().x, 7) << "only \"true\" centres";

    auto* pause = kelPauseButton::cast(byId<xuiNode>("pause"));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->underlay(), byId<xuiNode>("screen"));
    // The pause button has no overlay attribute. It still ends up linked to the vnr:container
    // "pauseoverlay" that follows later in the document.
    EXPECT_EQ(pause->overlay(), byId<xuiNode>("pauseoverlay")) << "linked by the factory";
    auto* quit = kelQuitButton::cast(byId<xuiNode>("quit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->state(), xuiButton::STATE_DISABLED);
    auto* spot = kelUnpauseHotSpot::cast(byId<xuiNode>("spot"));
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->underlay(), byId<xuiNode>("screen"));
    // The spot names its own enclosing container as its overlay, so resuming hides the very
    // container that holds it.
    EXPECT_EQ(spot->overlay(), byId<xuiNode>("pauseoverlay"));
    EXPECT_EQ(spot->storedRect(), (xuiRect{0, 0, 1024, 768}));
}

TEST_F(GameControlsDocumentTest, PicturesFaderFrameAndResultsPanel)
{
    // The nine textures and the sound are declared before the controls that use them, so lookups
    // by id can find them.
    const auto document = load(R"(
<texture id="ha_diag_tleft"/><texture id="ha_diag_tmid"/><texture id="ha_diag_tright"/>
<texture id="ha_diag_left"/><texture id="ha_diag_mid"/><texture id="ha_diag_right"/>
<texture id="ha_diag_bleft"/><texture id="ha_diag_bmid"/><texture id="ha_diag_bright"/>
<sfx id="ding"/>
<container>
  <vnr:haimage id="window" ox="12" sx="3" sy="4" state="offset" x="5" y="6" w="50" h="60"/>
  <vnr:haimage id="bare" oy="0"/>
  <image id="menuglow"/>
  <label id="menutext"/>
  <vnr:imagefader id="fader" image="menuglow" label="menutext" hotspot="rect" hotspotx="1" hotspoty="2"
                  hotspotw="30" hotspoth="40" radius="9" hotspotalpha="1" outeralpha="0" speed="0.05"/>
  <vnr:imagefader id="round" image="menutext" hotspot="oval"/>
  <vnr:dialogimg id="frame" w="300" h="200"/>
  <vnr:wincontainer id="wincontainer" stringyes="Yes" stringmaybe="Maybe" stringcluescollected="Clues: %d"
                    stringlastcluecollected="All" stringrank="Rank %s" stringmission="M %d"
                    stringitemsfound="I %d" imageunderline1="menuglow" imageunderline2="nothing" sfx="ding"/>
</container>)");
    auto* window = kelImage::cast(byId<xuiNode>("window"));
    ASSERT_NE(window, nullptr);
    // Only ox is given, so the missing oy reads as 0.
    EXPECT_EQ(window->windowOrigin(), (xuiPoint{12, 0}));
    EXPECT_EQ(window->fillMargins(), (xuiPoint{3, 4}));
    // state="offset" selects the window display state. "bare" has no state attribute and stays
    // plain.
    EXPECT_EQ(window->displayState(), kelImage::DISPLAY_WINDOW);
    EXPECT_EQ(window->storedRect(), (xuiRect{5, 6, 50, 60}));
    EXPECT_EQ(kelImage::cast(byId<xuiNode>("bare"))->displayState(), kelImage::DISPLAY_PLAIN);

    auto* fader = kelImageFader::cast(byId<xuiNode>("fader"));
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->image(), byId<xuiNode>("menuglow"));
    EXPECT_EQ(fader->label(), byId<xuiNode>("menutext"));
    EXPECT_EQ(fader->shape(), kelImageFader::SHAPE_RECT);
    // hotspot="rect" gives the rectangle shape, and the rect is taken from hotspotx, hotspoty,
    // hotspotw and hotspoth.
    EXPECT_EQ(fader->hotSpotRect(), (xuiRect{1, 2, 30, 40}));
    EXPECT_FLOAT_EQ(fader->radius(), 9.0f);
    EXPECT_FLOAT_EQ(fader->hotSpotAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(fader->outerAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(fader->speed(), 0.05f);
    auto* round = kelImageFader::cast(byId<xuiNode>("round"));
    EXPECT_EQ(round->shape(), kelImageFader::SHAPE_RADIAL);
    // "round" names "menutext", which is a label, so its image link stays null instead of pointing
    // at a node of the wrong kind.
    EXPECT_EQ(round->image(), nullptr) << "a label is no image";

    auto* frame = kelDialogImage::cast(byId<xuiNode>("frame"));
    ASSERT_NE(frame, nullptr);
    // The frame element names no pieces of its own. The test expects them to be filled from the
    // ha_diag_* textures, and checks the first and the last of the nine.
    EXPECT_EQ(frame->piece(kelDialogImage::TOP_LEFT), byId<xuiNode>("ha_diag_tleft"));
    EXPECT_EQ(frame->piece(kelDialogImage::BOTTOM_RIGHT), byId<xuiNode>("ha_diag_bright"));

    auto* panel = kelWinContainer::cast(byId<xuiNode>("wincontainer"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isKindOf(XUI_TYPE_CONTAINER));
    EXPECT_EQ(panel->text(kelWinContainer::TEXT_YES), "Yes");
    EXPECT_EQ(panel->text(kelWinContainer::TEXT_CLUES_COLLECTED), "Clues: %d");
    EXPECT_EQ(panel->text(kelWinContainer::TEXT_ITEMS_FOUND), "I %d");
    EXPECT_EQ(panel->underline(0), byId<xuiNode>("menuglow"));
    // The second underline names "nothing", which no element declares, so it stays null without
    // failing the load.
    EXPECT_EQ(panel->underline(1), nullptr);
    EXPECT_EQ(panel->revealSound(), byId<xuiNode>("ding"));
}

} // namespace
} // namespace kel
