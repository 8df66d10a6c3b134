// The map screen: what it reads and finds, the level's backgrounds and scene buttons, the icons
// laid out page by page in their layouts with the arrows, the counts from the profile, the icons
// appearing and a panel sliding, the player panel and the mode icon.
#include "game/kelLevel.h"
#include "game/kelMap.h"
#include "game/kelMissionLevels.h"
#include "game/kelPlayerProfile.h"
#include "game/kelSceneButton.h"
#include "kelGameDocument.h"
#include "kelTestHost.h"
#include "kelTestPointer.h"

#include "xui/game/kelAllButton.h"
#include "xui/game/kelImage.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiSFX.h"
#include "xui/xuiUpdateTraversal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

// kButtons is the number of scene buttons and of story levels past the empty one. The paging case
// with 26 icons expects no pages at all, so 26 is already more than the map lays out.
constexpr int kButtons = 26;

// sceneList(3) gives "s1,s2,s3", and a count of 0 gives an empty list. This is the scenes
// attribute of a story level.
std::string sceneList(int count)
{
    std::string names;
    for (int k = 1; k <= count; ++k)
        names += (k > 1 ? "," : "") + ("s" + std::to_string(k));
    return names;
}

// Layout n has n slots in a row at y = 100 + 10n; each slot's first picture lies 5 pixels inside
// it. The scene buttons live in a container of their own, moved by (7, 9).
std::string layouts()
{
    // The outer container is what parts().iconLayouts must find. It holds all nine layouts.
    std::string text = R"(<container id="map_icons" x="0" y="0" w="1024" h="768">)";
    for (int n = 1; n <= 9; ++n) {
        // Each layout gets the id "map_<n>icons", which map->layout(n) looks up for n from 1 to 9.
        text += "<container id=\"map_" + std::to_string(n) + "icons\" x=\"0\" y=\"0\" w=\"1024\" h=\"768\">";
        for (int i = 0; i < n; ++i) {
            // Slot ids read "L<n>_<i>". For example, L3_2 is the third slot of layout 3, placed at
            // x = 20 + 220 = 240 and y = 130.
            const std::string slot = "L" + std::to_string(n) + "_" + std::to_string(i);
            text += "<container id=\"" + slot + "\" x=\"" + std::to_string(20 + 110 * i) + "\" y=\"" +
                    std::to_string(100 + 10 * n) + "\" w=\"100\" h=\"100\">";
            // There are four pictures per slot, all at (5, 5) with size 80x60. An icon is expected
            // to take the first one's screen rectangle, and the counts test looks at the fourth
            // one on a finished scene.
            for (int p = 1; p <= 4; ++p)
                text += "<image id=\"" + slot + "p" + std::to_string(p) + "\" x=\"5\" y=\"5\" w=\"80\" h=\"60\"/>";
            // The "c" labels receive an icon's count. Without a profile the first one reads "10".
            for (int l = 1; l <= 3; ++l)
                text += "<label id=\"" + slot + "c" + std::to_string(l) + "\"/>";
            // The "n" labels receive the scene button's caption, such as "Scene 1".
            for (int l = 1; l <= 3; ++l)
                text += "<label id=\"" + slot + "n" + std::to_string(l) + "\"/>";
            text += "</container>";
        }
        text += "</container>";
    }
    return text + "</container>";
}

// Builds one document holding everything the map looks up. It contains the rank labels, two sounds
// and three decoys outside the map, the map with its text and reference attributes, and the
// backgrounds, layouts, scene buttons, arrows and panels inside it. After the map come the story
// and unlimited level sets.
std::string mapDocument()
{
    std::string text = R"(<container id="ranks">)";
    // There are fifteen rank labels captioned "Title 1" to "Title 15". The rank tests expect rank
    // r to read label r + 1.
    for (int r = 1; r <= 15; ++r)
        text += "<label id=\"rk" + std::to_string(r) + "\" caption=\"Title " + std::to_string(r) + "\"/>";
    // notAButton, elsewhere and notAContainer are decoys. The mode icon test uses "elsewhere" as a
    // valid new parent and the label as one that must be refused.
    text += R"(</container><sfx id="iconSfx"/><sfx id="titleSfx"/><image id="notAButton"/>
      <container id="elsewhere"/><label id="notAContainer"/>
      <vnr:map id="map" x="0" y="0" w="1024" h="768")";
    // Each rankN attribute names the label rkN by id, rather than carrying a caption itself.
    for (int r = 1; r <= 15; ++r)
        text += " rank" + std::to_string(r) + "=\"rk" + std::to_string(r) + "\"";
    // The mission texts, score formats, arrow ids, sound ids and icon offset (4, 6) that the first
    // test reads back all come from these attributes.
    text += R"( beginmission1="Mission 1" beginmission2="Mission 2" beginmission3="Mission 3"
        beginmission4="Mission 4" missionstart="Start" maplocation="Location" mapwedgemission="Wedge"
        mapclues2="Clues: %d" mapclues3="Clues %d of %d" mapbestscore="Best: %s" maptotalscore="Score: %s"
        maptotalscoreseekandfind="Endless: %s" unlimitedmaparrowleft="left" unlimitedmaparrowright="right"
        titlescreensfx="titleSfx" mapiconssfx="iconSfx" mapiconoffsetx="4" mapiconoffsety="6">
      <container id="mapbackgrounds" x="0" y="0" w="1024" h="768">
        <image id="mapbgstart01"/><image id="mapbgstart02"/><image id="mapbgend01"/><label id="bgnote"/>
      </container>
      <image id="mapbgend02"/>)";
    // The layouts container sits at (0, 0) inside a map at (0, 0), so slot coordinates are also
    // screen coordinates.
    text += layouts();
    // The scenes container is shifted by (7, 9). Because an icon must still land exactly on its
    // slot's first picture, the map has to account for this offset when it moves a button.
    text += R"(<container id="scenes" x="7" y="9" w="1000" h="700">)";
    // Button k has the name "s<k>" and the caption "Scene <k>". sceneName() and the slot's name
    // label are checked against these.
    for (int k = 1; k <= kButtons; ++k)
        text += "<vnr:scenebutton id=\"s" + std::to_string(k) + "\" name=\"s" + std::to_string(k) +
                "\" caption=\"Scene " + std::to_string(k) + "\"/>";
    // The player panel is 120 pixels high. This is why the slide test expects the panel to start
    // at y = -120.
    text += R"(</container>
      <vnr:allbutton id="left" value="unlimitedMapArrowLeft"/><vnr:allbutton id="right" value="unlimitedMapArrowRight"/>
      <container id="mapplayerinfo" x="0" y="0" w="300" h="120">
        <label id="mapplayerinfo_playername"/><label id="mapplayerinfo_playerscore"/>
        <label id="mapplayerinfo_playerclues1"/><label id="mapplayerinfo_playerbestscore"/>
        <label id="mapplayerinfo_playerrank"/><container id="mapplayerinfo_bestscore"/>
        <vnr:haimage id="mapprogressbar"/>
      </container>
      <container id="seekandfind"><container id="miniicons"/></container>
    </vnr:map>
    <vnr:levels id="story">)";
    // Level story<n> holds the first n scenes, from story0 with none up to story26 with all of
    // them. This lets a paging case pick any icon count.
    for (int n = 0; n <= kButtons; ++n)
        text += "<vnr:level id=\"story" + std::to_string(n) + "\" scenes=\"" + sceneList(n) + "\" mapbg=\"2\"/>";
    text += R"(</vnr:levels><vnr:levels id="endless" mode="unlimited">)";
    // Each unlimited level names a single location. showScenes adds these one at a time, so the
    // map builds its pages up incrementally.
    for (int k = 1; k <= kButtons; ++k)
        text += "<vnr:level id=\"loc" + std::to_string(k) + "\" location=\"s" + std::to_string(k) + "\"/>";
    return text + "</vnr:levels>";
}

class kelMapTest : public ::testing::Test {
protected:
    // The host is set before any test runs. ReadsItsAttributesAndFindsItsParts checks that the map
    // passes the host on to its buttons.
    kelMapTest() : doc(mapDocument()), map(kelMap::cast(doc.byId("map"))) { map->setHost(&host); }

    xuiNode* node(const std::string& id) const { return doc.byId(id); }
    kelSceneButton* button(int k) const { return kelSceneButton::cast(node("s" + std::to_string(k))); }
    const kelLevel& storyLevel(int scenes) const { return *kelLevel::cast(node("story" + std::to_string(scenes))); }
    const kelLevel& location(int k) const { return *kelLevel::cast(node("loc" + std::to_string(k))); }
    kelAllButton* arrow(const char* id) const { return kelAllButton::cast(node(id)); }
    // "Shown" means the render flag is set. Hidden nodes keep their other flags.
    static bool shown(const xuiNode* n) { return n->hasFlags(XUI_FLAG_RENDER); }

    // The story level of n scenes, or the first n locations of the unlimited game, one by one.
    void showScenes(int n, bool unlimited)
    {
        // Clearing first means each case starts from no icons. Otherwise the unlimited path would
        // keep the previous case's locations.
        map->hideAllScenes();
        if (!unlimited) {
            map->showLevelScenes(storyLevel(n), false);
            return;
        }
        // Location k adds scene s<k>, so n calls leave s1 to s<n> as icons.
        for (int k = 1; k <= n; ++k)
            map->showLevelScenes(location(k), true);
    }

    // Which layouts show, by their number of slots.
    std::vector<int> shownLayouts() const
    {
        std::vector<int> sizes;
        // Layouts are numbered by slot count, from 1 to 9. Any other layout number has no layout.
        for (int n = 1; n <= 9; ++n) {
            if (shown(node("map_" + std::to_string(n) + "icons")))
                sizes.push_back(n);
        }
        return sizes;
    }

    // The names of the shown scene buttons, in order.
    std::vector<std::string> shownButtons() const
    {
        std::vector<std::string> names;
        // Buttons are collected in number order. Pages fill in scene order, so for a page this
        // matches its slot order.
        for (int k = 1; k <= kButtons; ++k) {
            if (shown(button(k)))
                names.push_back(button(k)->sceneName());
        }
        return names;
    }

    // Drives the whole document through update traversals of dt seconds each. The 1e-4 margin
    // keeps rounding from adding a frame: summing 0.05 four times can end just under 0.2, which
    // would otherwise run a fifth step.
    void frames(float seconds, float dt = 0.05f)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            xuiUpdateTraversal walk(dt);
            walk.traverse(doc.document());
        }
    }

    test::TestPointer pointer;
    test::GameDocument doc;
    // The map is a node inside doc, so doc owns it.
    kelMap* map;
    // The recording host carries the profile and the unlimited flag the map reads. It also counts
    // the finishedShown and continued calls the tests check.
    test::RecordingHost host;
};

// ---- Reading and parts ----------------------------------------------------------------------

TEST_F(kelMapTest, ReadsItsAttributesAndFindsItsParts)
{
    // The cast returns null if the node is not a map. ASSERT stops the test here, before any
    // dereference.
    ASSERT_NE(map, nullptr);
    for (int32_t kind : {int32_t{XUI_TYPE_CONTROL}, int32_t{XUI_TYPE_CONTAINER}, int32_t{KEL_TYPE_MAP}})
        EXPECT_TRUE(map->isKindOf(kind)) << kind;
    // kTextCount lies one past the last text and must read as an empty string rather than fail.
    const std::pair<kelMap::Text, const char*> texts[] = {
        {kelMap::TEXT_BEGIN_MISSION1, "Mission 1"}, {kelMap::TEXT_BEGIN_MISSION4, "Mission 4"},
        {kelMap::TEXT_MISSION_START, "Start"},      {kelMap::TEXT_LOCATION, "Location"},
        {kelMap::TEXT_WEDGE_MISSION, "Wedge"},      {kelMap::TEXT_CLUES2, "Clues: %d"},
        {kelMap::TEXT_CLUES3, "Clues %d of %d"},    {kelMap::TEXT_BEST_SCORE, "Best: %s"},
        {kelMap::TEXT_TOTAL_SCORE, "Score: %s"},    {kelMap::TEXT_TOTAL_SCORE_SEEK_AND_FIND, "Endless: %s"},
        {kelMap::kTextCount, ""},
    };
    for (const auto& [which, expected] : texts)
        EXPECT_EQ(map->text(which), expected) << which;
    EXPECT_EQ(map->leftArrow(), node("left"));
    EXPECT_EQ(map->rightArrow(), node("right"));
    EXPECT_EQ(map->titleScreenSound(), node("titleSfx"));
    EXPECT_EQ(map->iconsSound(), node("iconSfx"));
    // The offset comes from mapiconoffsetx and mapiconoffsety, and every icon is expected to carry
    // the same value.
    EXPECT_EQ(map->iconOffset(), (xuiPoint{4, 6}));

    const kelMapParts& parts = map->parts();
    EXPECT_EQ(parts.scenes, node("scenes"));
    EXPECT_EQ(parts.iconLayouts, node("map_icons"));
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(map->layout(n), node("map_" + std::to_string(n) + "icons")) << n;
    // Layout numbers outside 1 to 9 give null instead of indexing past the nine layouts.
    EXPECT_EQ(map->layout(0), nullptr);
    EXPECT_EQ(map->layout(10), nullptr);
    EXPECT_EQ(parts.backgrounds, node("mapbackgrounds"));
    EXPECT_EQ(parts.playerName, node("mapplayerinfo_playername"));
    EXPECT_EQ(parts.playerScore, node("mapplayerinfo_playerscore"));
    EXPECT_EQ(parts.playerClues, node("mapplayerinfo_playerclues1"));
    EXPECT_EQ(parts.playerBestScore, node("mapplayerinfo_playerbestscore"));
    EXPECT_EQ(parts.playerRank, node("mapplayerinfo_playerrank"));
    EXPECT_EQ(parts.bestScorePanel, node("mapplayerinfo_bestscore"));
    EXPECT_EQ(parts.progressBar, node("mapprogressbar"));
    EXPECT_EQ(parts.miniIcons, node("miniicons"));
    EXPECT_EQ(parts.seekAndFind, node("seekandfind"));
    // All 26 buttons are gathered from the scenes container. A name with no button, such as "s99",
    // gives null.
    EXPECT_EQ(map->sceneButtons().size(), static_cast<std::size_t>(kButtons));
    EXPECT_EQ(map->sceneButton("s3"), button(3));
    EXPECT_EQ(map->sceneButton("s99"), nullptr);
    EXPECT_EQ(button(5)->host(), &host) << "the map hands its host to its buttons";
}

TEST(kelMapReadingTest, TakesReferencesOnlyOfTheirKindAndLivesWithoutParts)
{
    // Every reference here points at the wrong kind of node: rank1 names an image, the left arrow
    // names an image, and the icons sound names a label. The offset "x" is not a number.
    const test::GameDocument doc(R"(<image id="pic"/><label id="lbl"/>
      <vnr:map id="map" rank1="pic" rank2="lbl" unlimitedmaparrowleft="pic" mapiconssfx="lbl" mapiconoffsetx="x"/>
      <vnr:levels id="set"><vnr:level id="lv" scenes="a,b"/></vnr:levels>)");
    kelMap* map = kelMap::cast(doc.byId("map"));
    // rank1 is dropped because it names an image, while rank2 names a label and is kept. So
    // rankLabel is zero-based, and rankLabel(1) holds the second rank.
    EXPECT_EQ(map->rankLabel(0), nullptr);
    EXPECT_EQ(map->rankLabel(1), doc.byId("lbl"));
    EXPECT_EQ(map->leftArrow(), nullptr);
    EXPECT_EQ(map->iconsSound(), nullptr);
    // An offset that does not parse reads as 0.
    EXPECT_EQ(map->iconOffset(), (xuiPoint{0, 0}));
    // Nothing to show and nowhere to show it: every operation passes quietly.
    map->setBackground(1, true);
    map->showLevelScenes(*kelLevel::cast(doc.byId("lv")), false);
    // The level names "a" and "b", but there are no buttons. Counting "a" without a profile still
    // gives 10, the same default per scene that the counts test relies on.
    EXPECT_EQ(map->refreshCounts({"a"}), 10);
    map->nextPage();
    map->showIcons(0.0f);
    map->update(0.1f);
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_IDLE);
    map->showPlayerInfo(5, false);
    map->placeModeIcon(nullptr);
    map->hideAllScenes();
    // Scenes that have no button make no icons, so there is nothing to page.
    EXPECT_EQ(map->pageCount(), 0);
}

// ---- Pages and layouts ----------------------------------------------------------------------

struct PagingCase {
    // Number of scenes, or of locations, to show.
    int icons;
    bool unlimited;
    // Icons per page in page order. An empty list means the map lays nothing out at all.
    std::vector<int> pageSizes;
};

TEST_F(kelMapTest, LaysEachPageOutInTheLayoutOfItsSizeWithTheArrowsOfItsPlace)
{
    // In unlimited mode up to 8 icons stay on one page, while 9 split 5/4. A story level of 9
    // fills the 9-slot layout. Ten split 5/5 and seventeen split 6/6/5. Twenty-five split 8/9/8 in
    // either mode, and 0 or 26 give no pages.
    const PagingCase cases[] = {
        {1, false, {1}},     {1, true, {1}},        {8, true, {8}},        {9, false, {9}},
        {9, true, {5, 4}},   {10, false, {5, 5}},   {12, true, {6, 6}},    {16, true, {8, 8}},
        {17, true, {6, 6, 5}}, {25, false, {8, 9, 8}}, {25, true, {8, 9, 8}}, {26, false, {}},
        {26, true, {}},      {0, false, {}},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.icons << (c.unlimited ? " unlimited" : " story"));
        showScenes(c.icons, c.unlimited);
        // ASSERT ends the case here, because the page loop below indexes pageSizes by the map's
        // page count.
        ASSERT_EQ(map->pageCount(), static_cast<int32_t>(c.pageSizes.size()));
        EXPECT_EQ(map->currentPage(), 0);
        if (c.pageSizes.empty()) {
            EXPECT_TRUE(shownLayouts().empty());
            EXPECT_TRUE(shownButtons().empty());
            EXPECT_TRUE(map->pageIcons().empty());
            EXPECT_FALSE(shown(arrow("left")));
            EXPECT_FALSE(shown(arrow("right")));
            continue;
        }
        // first is the number of the first scene on the current page. Pages hold consecutive
        // scenes, so it grows by each page's size.
        int first = 1;
        for (std::size_t page = 0; page < c.pageSizes.size(); ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            const int size = c.pageSizes[page];
            EXPECT_EQ(map->currentPage(), static_cast<int32_t>(page));
            // Exactly one layout shows at a time: the one whose slot count equals the page size.
            EXPECT_EQ(shownLayouts(), std::vector<int>{size});
            std::vector<std::string> expected;
            for (int k = first; k < first + size; ++k)
                expected.push_back("s" + std::to_string(k));
            EXPECT_EQ(shownButtons(), expected);
            EXPECT_EQ(map->pageIcons().size(), static_cast<std::size_t>(size));
            EXPECT_TRUE(shown(arrow("left")));
            EXPECT_TRUE(shown(arrow("right")));
            // Both arrows show even on a single page. The left one is disabled only on the first
            // page, and the right one only on the last, so a single page disables both.
            EXPECT_EQ(arrow("left")->state() == xuiButton::STATE_DISABLED, page == 0);
            EXPECT_EQ(arrow("right")->state() == xuiButton::STATE_DISABLED, page + 1 == c.pageSizes.size());
            first += size;
            map->nextPage();
        }
        // The loop calls nextPage once more on the last page. The page must stay where it is.
        EXPECT_EQ(map->currentPage(), static_cast<int32_t>(c.pageSizes.size()) - 1) << "no page beyond the last";
        // This makes one previousPage call more than needed, to show that page 0 is the floor.
        for (std::size_t page = c.pageSizes.size(); page > 0; --page)
            map->previousPage();
        EXPECT_EQ(map->currentPage(), 0) << "none before the first";
        // Going back re-shows the first page's layout and hides the one that was last shown.
        EXPECT_EQ(shownLayouts(), std::vector<int>{c.pageSizes[0]});
    }
}

TEST_F(kelMapTest, AnIconTakesItsSlotsPartsAndCoversItsFirstPictureOnTheScreen)
{
    // Layout 3 puts its slots at y = 100 + 30 = 130.
    map->hideAllScenes();
    map->showLevelScenes(storyLevel(3), false);
    const std::vector<kelSceneButton*> icons = map->pageIcons();
    ASSERT_EQ(icons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        kelSceneButton* icon = icons[i];
        const std::string slot = "L3_" + std::to_string(i);
        auto* first = xuiImage::cast(node(slot + "p1"));
        EXPECT_EQ(icon->getRect(true), first->getRect(true));
        // For i = 1, the slot lies at (130, 130), and its picture 5 pixels inside gives (135, 135,
        // 80, 60). The scenes container's (7, 9) shift must not appear here.
        EXPECT_EQ(icon->getRect(true), (xuiRect{20 + 110 * i + 5, 130 + 5, 80, 60}));
        EXPECT_EQ(icon->slot().pictures[0], first);
        // The slot hands over all its parts, including the third name label.
        EXPECT_EQ(icon->slot().nameLabels[2], node(slot + "n3"));
        EXPECT_EQ(icon->iconOffset(), (xuiPoint{4, 6}));
        EXPECT_TRUE(icon->partsShown());
        EXPECT_TRUE(shown(first));
        // There is no profile, so the count label shows the default 10.
        EXPECT_EQ(xuiLabel::cast(node(slot + "c1"))->caption(), "10");
        EXPECT_EQ(xuiLabel::cast(node(slot + "n1"))->caption(), "Scene " + std::to_string(i + 1));
        // Showing a story level leaves icons transparent until showIcons fades them in.
        EXPECT_FLOAT_EQ(icon->alpha(), 0.0f) << "waiting to fade in";
    }
    // Only the first picture of the slot shows. The others stay hidden.
    EXPECT_FALSE(shown(node("L3_0p2"))) << "only the normal look";
}

TEST_F(kelMapTest, TurningThePageShowsTheIconsAtOnceAndHidesTheOldSlotsParts)
{
    // Twelve unlimited locations split 6/6. Both pages use layout 6, so turning the page passes
    // its slots from s1–s6 over to s7–s12.
    showScenes(12, true);
    map->nextPage();
    // Icons on a turned page appear at full alpha, with no fade, unlike the first showing.
    for (kelSceneButton* icon : map->pageIcons())
        EXPECT_FLOAT_EQ(icon->alpha(), 1.0f);
    EXPECT_FALSE(button(1)->partsShown());
    EXPECT_EQ(button(1)->slot().pictures[0], nullptr) << "the slot belongs to s7 now";
    EXPECT_EQ(button(7)->slot().pictures[0], node("L6_0p1"));
    // Every other layout's first picture stays hidden, so only layout 6 is on screen.
    for (int n = 1; n <= 9; ++n) {
        if (n != 6) {
            EXPECT_FALSE(shown(node("L" + std::to_string(n) + "_0p1"))) << n;
        }
    }
}

TEST_F(kelMapTest, TheUnlimitedModeShowsOneLocationAtATimeAndKeepsTheOthers)
{
    map->hideAllScenes();
    map->showLevelScenes(location(1), true);
    // With no profile, s1's count becomes 10.
    map->refreshCounts({"s1"});
    // s1 is marked done after its counts were read.
    button(1)->setDone(true);
    map->showLevelScenes(location(2), true);
    EXPECT_TRUE(button(1)->done()) << "not reset by the next location";
    // Unlimited mode adds icons and never rebuilds them from scratch. Two locations mean two
    // icons.
    EXPECT_EQ(map->icons().size(), 2u);
    EXPECT_EQ(shownButtons(), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_TRUE(button(2)->enabled());
    EXPECT_TRUE(map->unlimited());
}

TEST_F(kelMapTest, AnIconOnAPageOutOfViewStaysAnIconWhenMoreLocationsCome)
{
    // Nine locations split 5 and 4: the last four are hidden when the tenth comes.
    showScenes(10, true);
    EXPECT_EQ(map->icons().size(), 10u);
    // Ten icons split 5/5. The first page therefore shrinks from 9 (one layout) to 5, and s6 to s9
    // move to the second page.
    EXPECT_EQ(map->pages().sizes(), (std::vector<int32_t>{5, 5}));
    map->nextPage();
    EXPECT_EQ(shownButtons(), (std::vector<std::string>{"s6", "s7", "s8", "s9", "s10"}));
}

TEST_F(kelMapTest, TheStoryModeResetsTheLevelsButtons)
{
    map->hideAllScenes();
    // The button is marked done and shown before the story level arrives, so the reset has
    // something to undo.
    button(2)->setDone(true);
    button(2)->show();
    map->showLevelScenes(storyLevel(3), false);
    // Unlike the unlimited mode, the story mode clears done and re-enables each of its level's
    // buttons.
    EXPECT_FALSE(button(2)->done());
    EXPECT_TRUE(button(2)->enabled());
    EXPECT_FALSE(map->unlimited());
}

TEST_F(kelMapTest, HidingAllScenesDisablesAndHidesEveryButtonAndLeavesNoIcon)
{
    // Five story scenes give a page laid out in layout 5. Its pictures must hide too.
    showScenes(5, false);
    map->hideAllScenes();
    for (kelSceneButton* b : map->sceneButtons()) {
        EXPECT_FALSE(shown(b)) << b->sceneName();
        EXPECT_FALSE(b->enabled()) << b->sceneName();
        EXPECT_FALSE(b->partsShown()) << b->sceneName();
    }
    // After hiding, the map holds no icons and no pages.
    EXPECT_TRUE(map->icons().empty());
    EXPECT_EQ(map->pageCount(), 0);
    EXPECT_FALSE(shown(node("L5_0p1")));
}

// ---- Counts ---------------------------------------------------------------------------------

TEST_F(kelMapTest, CountsComeFromTheProfilesListsAndAnEmptyListIsDone)
{
    // The four lists cover a full list, an empty list, a list only in the unlimited profile, and a
    // scene with no entry.
    kelPlayerProfile profile;
    profile.picked.locations["s1"] = {"cup", "key", "map"};
    profile.picked.locations["s2"] = {};
    profile.unlimitedPicked.locations["s3"] = {"hat"};
    // The map reads the profile through the host, so setting it here affects the next
    // refreshCounts.
    host.setProfile(&profile);
    showScenes(4, false);

    // The total is 3 for s1, 0 for s2, and the default 10 each for s3 and "nowhere". The sum is
    // 23, and the scene with no button still counts toward it.
    EXPECT_EQ(map->refreshCounts({"s1", "s2", "s3", "nowhere"}), 3 + 0 + 10 + 10);
    EXPECT_EQ(button(1)->count(), 3);
    EXPECT_TRUE(button(1)->enabled());
    EXPECT_EQ(button(2)->count(), 0);
    // An empty list makes the icon done, disabled and dimmed in one step.
    EXPECT_TRUE(button(2)->done());
    EXPECT_FALSE(button(2)->enabled());
    EXPECT_TRUE(button(2)->dimmed());
    // s3 has a list only among the unlimited picks. In story mode it falls back to 10.
    EXPECT_EQ(button(3)->count(), 10) << "only the story mode's lists count";
    EXPECT_EQ(button(4)->count(), 10) << "not asked for";
    EXPECT_EQ(xuiLabel::cast(node("L4_0c1"))->caption(), "3");
    EXPECT_EQ(xuiLabel::cast(node("L4_1c1"))->caption(), "0");
    // With the button fully opaque, its slot's fourth picture must show at 0.7 alpha.
    button(2)->setAlpha(1.0f);
    EXPECT_FLOAT_EQ(xuiImage::cast(node("L4_1p4"))->alpha(), 0.7f);
    EXPECT_TRUE(shown(node("L4_1p4")));

    // Refilling the list takes the done state away again on the next refresh.
    profile.picked.locations["s2"] = {"cup"};
    map->refreshCounts({"s2"});
    EXPECT_FALSE(button(2)->done()) << "objects left again";
    EXPECT_TRUE(button(2)->enabled());

    // Without a profile, every scene falls back to 10, so two scenes give 20.
    host.setProfile(nullptr);
    EXPECT_EQ(map->refreshCounts({"s1", "s2"}), 20);
}

// ---- Backgrounds ----------------------------------------------------------------------------

TEST_F(kelMapTest, TheBackgroundShowsTheStartOrEndPictureOfTheLevel)
{
    // setBackground(index, start) picks mapbgstart<index> or mapbgend<index>, written with two
    // digits, so index 2 means "02". It shows the picture at full alpha and hides every other
    // picture.
    showScenes(3, false);
    map->setBackground(2, true);
    EXPECT_TRUE(shown(node("mapbgstart02")));
    EXPECT_FALSE(shown(node("mapbgstart01")));
    EXPECT_FALSE(shown(node("mapbgend01")));
    EXPECT_FLOAT_EQ(xuiImage::cast(node("mapbgstart02"))->alpha(), 1.0f);
    EXPECT_TRUE(map->startBackground());
    EXPECT_EQ(map->backgroundIndex(), 2);

    // The page is turned first so that the next call can be seen to reset the current page's icons
    // to transparent.
    map->nextPage();
    map->setBackground(1, false);
    EXPECT_TRUE(shown(node("mapbgend01")));
    EXPECT_FALSE(shown(node("mapbgstart02")));
    EXPECT_TRUE(shown(node("bgnote"))) << "only pictures are hidden";
    for (kelSceneButton* icon : map->pageIcons())
        EXPECT_FLOAT_EQ(icon->alpha(), 0.0f);

    // mapbgend02 lies outside the backgrounds container but is still found under the map.
    map->setBackground(2, false);
    EXPECT_TRUE(shown(node("mapbgend02"))) << "an end picture may stand anywhere under the map";
    // Index 7 names no picture, so every picture is hidden and none is shown.
    map->setBackground(7, true);
    EXPECT_FALSE(shown(node("mapbgstart02"))) << "no picture for 7: all hidden";
}

TEST_F(kelMapTest, InAnUnlimitedGameTheArrowsFadeOutAndTakeNoInput)
{
    showScenes(12, true);
    // The host is not yet unlimited, so the arrows keep their input.
    map->setBackground(1, true);
    EXPECT_TRUE(arrow("left")->hasFlags(XUI_FLAG_EVENTS)) << "a story game leaves the arrows alone";
    host.unlimited = true;
    // The same call in an unlimited game removes the arrows' input and sets their fade and caption
    // alpha to zero.
    map->setBackground(1, true);
    for (const char* id : {"left", "right"}) {
        EXPECT_FALSE(arrow(id)->hasFlags(XUI_FLAG_EVENTS)) << id;
        EXPECT_FLOAT_EQ(arrow(id)->fade().alpha, 0.0f) << id;
        EXPECT_FLOAT_EQ(arrow(id)->captionAlpha(), 0.0f) << id;
    }
}

// ---- Icons appearing ------------------------------------------------------------------------

std::vector<xuiSFX*> heard;

// The listener is a free function, so it records into the global list, which each icons fixture
// clears first.
void hear(xuiSFX* sound)
{
    heard.push_back(sound);
}

class kelMapIcons : public kelMapTest {
protected:
    // Twelve unlimited locations give a 6-icon page. The unlimited host makes setBackground hide
    // the arrows, so the appearance can be seen giving them back.
    kelMapIcons()
    {
        heard.clear();
        setControlSoundListener(hear);
        host.unlimited = true;
        showScenes(12, true);
        map->setBackground(1, true);
    }
    // Removing the listener stops later tests from recording into the global list.
    ~kelMapIcons() override { setControlSoundListener(nullptr); }

    // True only when every icon on the current page is opaque. An empty page counts as opaque.
    bool pageOpaque() const
    {
        for (const kelSceneButton* icon : map->pageIcons()) {
            if (!icon->opaque())
                return false;
        }
        return true;
    }
};

TEST_F(kelMapIcons, IconsFadeInAfterTheBackgroundThenTakeInput)
{
    // Starting the appearance plays the icons sound once, at once, before any delay.
    map->showIcons(0.5f);
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_ICONS);
    EXPECT_EQ(heard, std::vector<xuiSFX*>{static_cast<xuiSFX*>(node("iconSfx"))});
    EXPECT_TRUE(shown(node("mapbgend01")));
    for (kelSceneButton* icon : map->pageIcons())
        EXPECT_FALSE(icon->hasFlags(XUI_FLAG_EVENTS));

    // The expected timing adds up to 1.45 s after a 0.5 s delay. At that point icons are still
    // fading. By 1.65 s all are opaque, and one more frame returns the map to idle.
    frames(0.5f + 0.75f + 0.35f - 0.15f);
    EXPECT_FALSE(pageOpaque());
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_ICONS);
    EXPECT_FLOAT_EQ(xuiImage::cast(node("mapbgend01"))->alpha(), 1.0f) << "the background came first";
    frames(0.2f);
    EXPECT_TRUE(pageOpaque());
    frames(0.05f);
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_IDLE);
    // Icons take input only once the appearance ends, and the arrows get their input and full fade
    // back at the same moment.
    for (kelSceneButton* icon : map->pageIcons())
        EXPECT_TRUE(icon->hasFlags(XUI_FLAG_EVENTS));
    for (const char* id : {"left", "right"}) {
        EXPECT_TRUE(arrow(id)->hasFlags(XUI_FLAG_EVENTS)) << id;
        EXPECT_FLOAT_EQ(arrow(id)->fade().alpha, 1.0f) << id;
    }
    EXPECT_EQ(host.finishedShown, 0) << "the host is told only when it asked";
}

// announceIconsShown works whether it comes before showIcons or during the appearance. Either way
// the state becomes ICONS_ANNOUNCED, and the host is told when the appearance ends.
TEST_F(kelMapIcons, TheHostIsToldOnceWhenItAskedBeforeOrDuring)
{
    for (bool askFirst : {true, false}) {
        SCOPED_TRACE(askFirst ? "asked before" : "asked during");
        host.finishedShown = 0;
        // Resetting the background makes the icons transparent again, so each round starts a fresh
        // appearance.
        map->setBackground(1, true);
        if (askFirst)
            map->announceIconsShown();
        map->showIcons(0.1f);
        if (!askFirst)
            map->announceIconsShown();
        EXPECT_EQ(map->animationState(), kelMap::ANIMATION_ICONS_ANNOUNCED);
        frames(1.5f);
        EXPECT_EQ(map->animationState(), kelMap::ANIMATION_IDLE);
        EXPECT_EQ(host.finishedShown, 1);
        // A second appearance without a new announcement does not tell the host again.
        map->showIcons(0.0f);
        frames(1.5f);
        EXPECT_EQ(host.finishedShown, 1) << "only once";
    }
}

TEST_F(kelMapIcons, AnEndBackgroundAlreadyShownDoesNotFadeAgain)
{
    // The end background is already at full alpha, so showIcons must not start it from zero again.
    map->setBackground(1, false);
    map->showIcons(0.0f);
    EXPECT_FLOAT_EQ(xuiImage::cast(node("mapbgend01"))->alpha(), 1.0f);
}

TEST_F(kelMapIcons, APageWithoutIconsEndsTheAppearanceAtOnce)
{
    // With the scenes hidden, the page is empty. The first update after showIcons ends the
    // appearance even though the delay has not passed.
    map->hideAllScenes();
    map->showIcons(0.5f);
    map->update(0.01f);
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_IDLE);
}

// ---- Panel slide ----------------------------------------------------------------------------

TEST_F(kelMapTest, APanelSlidesDownFromAboveTheTop)
{
    // The panel is 120 high, so it starts one height above its place and moves linearly: 0.25 s of
    // 1 s gives -120 + 30 = -90, and 0.75 s gives -30. At 1.25 s the position is clamped to 0.
    auto* panel = xuiControl::cast(node("mapplayerinfo"));
    map->slidePanel(panel, 1.0f);
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_PANEL);
    EXPECT_EQ(panel->storedRect().y, -120);
    map->update(0.25f);
    EXPECT_EQ(panel->storedRect().y, -90);
    map->update(0.5f);
    EXPECT_EQ(panel->storedRect().y, -30);
    map->update(0.5f);
    EXPECT_EQ(panel->storedRect().y, 0);
    EXPECT_EQ(panel->storedRect().x, 0);
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_IDLE);

    // A zero duration puts the panel in place at once and starts no animation.
    map->slidePanel(panel, 0.0f);
    EXPECT_EQ(panel->storedRect().y, 0) << "no duration: straight to its place";
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_IDLE);
    // A null panel is ignored and leaves the map idle.
    map->slidePanel(nullptr, 1.0f);
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_IDLE);
}

TEST_F(kelMapTest, ASlideDuringTheIconsAppearanceStillLetsThemTakeInput)
{
    // A zero delay starts the icons fading at once, before the slide begins.
    showScenes(3, false);
    map->showIcons(0.0f);
    map->slidePanel(xuiControl::cast(node("mapplayerinfo")), 5.0f);
    frames(1.5f);
    // The slide's 5 s still runs, so the state is PANEL. Yet the icons got their input when their
    // own appearance ended.
    EXPECT_EQ(map->animationState(), kelMap::ANIMATION_PANEL);
    for (kelSceneButton* icon : map->pageIcons())
        EXPECT_TRUE(icon->hasFlags(XUI_FLAG_EVENTS));
}

// ---- Player panel ---------------------------------------------------------------------------

struct PanelCase {
    const char* name;
    bool unlimited;
    // Zero games played hides the best score panel.
    int32_t gamesPlayed;
    // Chooses which unlimited best score shows: seek-and-find or bonus.
    int32_t unlimitedMode;
    int32_t rank;
    std::string score;
    bool bestShown;
    std::string best;
    std::string rankTitle;
};

TEST_F(kelMapTest, ThePlayerPanelShowsTheProfilesFigures)
{
    kelPlayerProfile profile;
    // The name contains "%s", yet it must show exactly as written, so it is never used as a
    // format.
    profile.userName = "Anna %s";
    profile.score = 1234000;
    profile.levelScore = 500;
    profile.clues = 10;
    profile.bestTotalScore = 2500000;
    profile.bestUnlimitedSafScore = 7000;
    profile.bestUnlimitedBonusScore = 9000;
    host.setProfile(&profile);

    // Story mode shows 1234000 + 77 (the argument) as 1.234.077. Unlimited mode shows 1234000 +
    // levelScore 500 as 1.234.500 and ignores the argument. Ranks -1 and 15 give no title. The bar
    // fills to 0.4 in every case.
    const PanelCase cases[] = {
        {"story, first game", false, 0, 0, 3, "Score: 1.234.077", false, "", "Title 4"},
        {"story, played", false, 1, 0, 0, "Score: 1.234.077", true, "Best: 2.500.000", "Title 1"},
        {"endless", true, 2, kUnlimitedSeekAndFind, 14, "Endless: 1.234.500", true, "Best: 7.000", "Title 15"},
        {"bonus", true, 2, kUnlimitedBonusGame, -1, "Endless: 1.234.500", true, "Best: 9.000", ""},
        {"rank beyond the table", false, 1, 0, 15, "Score: 1.234.077", true, "Best: 2.500.000", ""},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The best score label is cleared before each case, so a case that hides the panel shows
        // the label was left untouched and not rewritten.
        xuiLabel::cast(node("mapplayerinfo_playerbestscore"))->setCaption("");
        profile.gamesPlayed = c.gamesPlayed;
        profile.unlimitedMode = c.unlimitedMode;
        profile.rank = c.rank;
        map->showPlayerInfo(77, c.unlimited);
        EXPECT_EQ(xuiLabel::cast(node("mapplayerinfo_playername"))->caption(), "Anna %s");
        EXPECT_EQ(xuiLabel::cast(node("mapplayerinfo_playerscore"))->caption(), c.score);
        EXPECT_EQ(xuiLabel::cast(node("mapplayerinfo_playerclues1"))->caption(), "Clues: 10");
        EXPECT_EQ(shown(node("mapplayerinfo_bestscore")), c.bestShown);
        EXPECT_EQ(xuiLabel::cast(node("mapplayerinfo_playerbestscore"))->caption(), c.best);
        EXPECT_EQ(xuiLabel::cast(node("mapplayerinfo_playerrank"))->caption(), c.rankTitle);
        const kelImage* bar = kelImage::cast(node("mapprogressbar"));
        EXPECT_EQ(bar->displayState(), kelImage::DISPLAY_FILL);
        EXPECT_FLOAT_EQ(bar->fillFraction(), 0.4f);
    }
}

// With no profile, showPlayerInfo returns before touching any label.
TEST_F(kelMapTest, WithoutAProfileThePanelKeepsWhatItShows)
{
    xuiLabel::cast(node("mapplayerinfo_playername"))->setCaption("before");
    map->showPlayerInfo(10, false);
    EXPECT_EQ(xuiLabel::cast(node("mapplayerinfo_playername"))->caption(), "before");
}

TEST_F(kelMapTest, RankTitlesAreTheRankLabelsCaptionsAndNothingOutsideTheTable)
{
    // Only ranks 0 to 14 map to labels. Negative ranks, ranks past the table and the int32
    // extremes all give an empty title.
    const std::pair<int32_t, const char*> cases[] = {
        {-1, ""}, {0, "Title 1"}, {7, "Title 8"}, {14, "Title 15"}, {15, ""}, {INT32_MIN, ""}, {INT32_MAX, ""},
    };
    for (const auto& [rank, title] : cases)
        EXPECT_EQ(map->rankTitle(rank), title) << rank;
    // rankTitles lists one caption per rank label, in rank order.
    const std::vector<std::string> titles = map->rankTitles();
    ASSERT_EQ(titles.size(), 15u);
    EXPECT_EQ(titles.front(), "Title 1");
    EXPECT_EQ(titles.back(), "Title 15");
}

// ---- Mode icon ------------------------------------------------------------------------------

TEST_F(kelMapTest, TheModeIconMovesUnderTheNodeOrBackToSeekAndFind)
{
    xuiNode* icons = node("miniicons");
    // A container is accepted as the mode icon's new parent.
    map->placeModeIcon(node("elsewhere"));
    EXPECT_EQ(icons->parent(), node("elsewhere"));
    map->placeModeIcon(node("notAContainer"));
    EXPECT_EQ(icons->parent(), node("elsewhere")) << "a label holds nothing";
    // Placing the icons under themselves would make a cycle, so the call leaves them where they
    // are.
    map->placeModeIcon(icons);
    EXPECT_EQ(icons->parent(), node("elsewhere")) << "not under itself";
    // A null node returns the mode icon to its home under seekandfind.
    map->placeModeIcon(nullptr);
    EXPECT_EQ(icons->parent(), node("seekandfind"));
}

} // namespace
} // namespace kel
