// The PDA: the references it reads, its buttons and counters, the text panels and their slide,
// the clock's relaxed and paused looks, the penalty anchors, the avatar, the special items'
// pictures and bars, and the sliding bars.
#include "game/kelClock.h"
#include "game/kelHint.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "kelGameDocument.h"
#include "kelHudTestSupport.h"
#include "kelTestPointer.h"

#include "xui/game/kelAllButton.h"
#include "xui/game/kelImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiSFX.h"
#include "xui/xuiUse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kel {
namespace {

using P = kelPda;

// The PDA finds its parts through id attributes: labels, buttons, score, clock, text slot, panels,
// sounds and bars. Most of these are its children, but the three sfx nodes stand outside it.
// maptext, eyespytext and jigsawgametext become panels 0, 9 and 16, and each panel's y in the
// document is its resting place. Captions with %d serve as counter formats.
const char* const kHudDocument = R"(
  <sfx id="sfx1"/><sfx id="sfx2"/><sfx id="sfxHidden"/>
  <vnr:pda id="pda" x="10" y="20" w="1000" h="740"
      levellabel="lvl" unlimitedlevellabel="unlLvl" specialitem1pickedlabel="si1" specialitem2pickedlabel="si2"
      sceneitemslabel="scene" totalitemslabel="total" itemsleftlabel="left" roundsleftlabel="rounds"
      matchesavaillabel="matches" pickcluelabel="clue" maplocationslabel="locations" finalpuzzlelabel="final"
      bonusgamelabel="bonus" timelabel="time" relaxedlabel="relaxed"
      hintbutton="hintbutton" menubutton="menu" solvebutton="solve" shufflebutton="shuffle" undobutton="undo"
      mapbutton="map" skipbutton="skip" pausebutton="pause"
      score="score" clock="clock" usetext="slot" maptext="p0" eyespytext="p9" jigsawgametext="p16"
      specialitem1foundsfx="sfx1" specialitem2foundsfx="sfx2" hiddenitemfoundsfx="sfxHidden"
      specialitem1string="The brass key" specialitem2string="The lens" slidebar="bar1" slidebar2="bar2">
    <label id="lvl" caption="Level %d"/>
    <label id="unlLvl" caption="Somewhere"/>
    <label id="si1" caption="%d / %d"/>
    <label id="si2" caption="%d of %d"/>
    <label id="scene" caption="Objects left: %d"/>
    <label id="total" caption="Found: %d"/>
    <label id="left" caption="Items left: %d"/>
    <label id="rounds" caption="Rounds left: %d"/>
    <label id="matches" caption="Matches: %d"/>
    <label id="clue" caption="Pick a clue"/>
    <label id="locations" caption="Locations"/>
    <label id="final" caption="The finale"/>
    <label id="bonus" caption="Bonus %d of %d"/>
    <label id="time" caption="Time"/>
    <label id="relaxed" caption="Relaxed"/>
    <vnr:hahint id="hintbutton" x="20" y="700"/>
    <vnr:allbutton id="menu"/><vnr:allbutton id="solve"/><vnr:allbutton id="shuffle" x="120" y="710"/>
    <vnr:allbutton id="undo"/><vnr:allbutton id="map"/><vnr:allbutton id="skip" x="220" y="720"/>
    <vnr:pausebutton id="pause"/>
    <vnr:score id="score" x="430" y="8" w="200" h="30" caption="Score: "/>
    <vnr:clock id="clock" x="900" y="8" w="100" h="30"/>
    <use id="slot"/>
    <container id="panels" x="0" y="0" w="1000" h="740">
      <container id="p0" x="10" y="600" w="300" h="100"><label id="p0a"/><label id="p0b"/></container>
      <container id="p9" x="10" y="610" w="300" h="100"><label id="p9a"/></container>
      <container id="p16" x="10" y="620" w="300" h="100"><container id="p16box"><label id="p16a"/></container></container>
    </container>
    <image id="uigeneric"/><image id="uimale"/><image id="uifemale"/>
    <image id="specialitem1found"/><image id="specialitem1founddisabled"/>
    <image id="specialitem2found"/><image id="specialitem2founddisabled"/>
    <vnr:haimage id="specialitem1full"/><vnr:haimage id="specialitem2full"/>
    <vnr:haimage id="bar1" x="0" y="40"/><container id="bar2" x="5" y="60" w="10" h="10"/>
  </vnr:pda>)";

// The counters with a label, in counter order, and the attribute ids above.
const std::pair<int, const char*> kCounters[] = {
    {P::COUNTER_LEVEL, "lvl"},         {P::COUNTER_UNLIMITED_LEVEL, "unlLvl"}, {P::COUNTER_SPECIAL_ITEM1, "si1"},
    {P::COUNTER_SPECIAL_ITEM2, "si2"}, {P::COUNTER_SCENE_ITEMS, "scene"},     {P::COUNTER_TOTAL_ITEMS, "total"},
    {P::COUNTER_ITEMS_LEFT, "left"},   {P::COUNTER_ROUNDS_LEFT, "rounds"},    {P::COUNTER_MATCHES_AVAILABLE, "matches"},
    {P::COUNTER_PICK_CLUE, "clue"},    {P::COUNTER_MAP_LOCATIONS, "locations"}, {P::COUNTER_FINAL_PUZZLE, "final"},
    {P::COUNTER_BONUS_GAME, "bonus"},  {P::COUNTER_TIME, "time"},             {P::COUNTER_RELAXED, "relaxed"},
};

// Checks the update and render flags together. The tests use this to tell whether the PDA shows or
// hides an image or label.
bool drawn(const xuiNode* node)
{
    return node->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_RENDER);
}

// graphics is declared before doc, so it is built before the document and destroyed after it. pda
// refers into doc. The constructor body runs after every member exists, so it can fill the
// profile, point the fake host at it and hand the host to the PDA. releaseRetiredNodes runs in the
// destructor body, before any member is destroyed.
class kelPdaTest : public ::testing::Test {
protected:
    kelPdaTest() : doc(kHudDocument), pda(*P::cast(doc.byId("pda")))
    {
        player.level = 7;
        player.unlimitedScenes = "harbour";
        player.specialItem1 = 5;
        player.maxSpecialItem1 = 25;
        player.specialItem2 = 4;
        player.maxSpecialItem2 = 20;
        player.objects = 12;
        player.pickedObjectsUnlimited = 33;
        player.bonusGameLevel = 2;
        player.maxBonusGameLevel = 6;
        host.player = &player;
        host.mode = 4;
        pda.setHost(&host);
    }
    ~kelPdaTest() override { releaseRetiredNodes(); }

    template <typename Node = xuiNode>
    Node* node(const std::string& id) const
    {
        return doc.byId<Node>(id);
    }
    xuiLabel* label(const std::string& id) const { return xuiLabel::cast(doc.byId(id)); }

    test::TestPointer graphics;
    test::GameDocument doc;
    kelPda& pda;
    kelVNR4PlayerProfile player;
    test::FakeHost host;
    test::SoundLog sounds;
};

// ---- Reading --------------------------------------------------------------------------------

TEST_F(kelPdaTest, ReadsEveryReferenceAndKeepsTheCountersCaptionsAsFormats)
{
    EXPECT_EQ(pda.typeId(), KEL_TYPE_PDA);
    EXPECT_TRUE(pda.isKindOf(XUI_TYPE_CONTAINER));
    // Each counter label is found, and its format is the caption the document wrote. Indexes 3, 5,
    // 7, 9 and 12 have no label here, and -1 and 20 are out of range: all of these give nullptr
    // and an empty format.
    for (const auto& [index, id] : kCounters) {
        EXPECT_EQ(pda.counterLabel(index), node(id)) << id;
        EXPECT_EQ(pda.counterFormat(index), label(id)->caption()) << id;
    }
    for (int index : {3, 5, 7, 9, 12, -1, 20}) {
        EXPECT_EQ(pda.counterLabel(index), nullptr) << index;
        EXPECT_EQ(pda.counterFormat(index), "") << index;
    }
    const std::pair<P::Button, const char*> buttons[] = {
        {P::BUTTON_HINT, "hintbutton"}, {P::BUTTON_MENU, "menu"}, {P::BUTTON_SOLVE, "solve"},
        {P::BUTTON_SHUFFLE, "shuffle"}, {P::BUTTON_UNDO, "undo"}, {P::BUTTON_MAP, "map"},
        {P::BUTTON_SKIP, "skip"},       {P::BUTTON_PAUSE, "pause"}};
    for (const auto& [which, id] : buttons)
        EXPECT_EQ(pda.button(which), node(id)) << id;
    EXPECT_EQ(pda.button(P::kButtonCount), nullptr);
    EXPECT_EQ(pda.score(), node("score"));
    EXPECT_EQ(pda.clock(), node("clock"));
    EXPECT_EQ(pda.textSlot(), node("slot"));
    EXPECT_EQ(pda.panel(0), node("p0"));
    EXPECT_EQ(pda.panel(9), node("p9"));
    EXPECT_EQ(pda.panel(16), node("p16"));
    // Only panels 0, 9 and 16 are named, so every other number, including -1, gives nullptr.
    // panelRestingY is 610 for p9's y and has no value for a missing panel. No panel is current
    // (-1) until showPanel is called.
    for (int32_t number : {1, 2, 3, 4, 5, 10, 11, 12, 14, 15, 17, -1})
        EXPECT_EQ(pda.panel(number), nullptr) << number;
    EXPECT_EQ(pda.panelRestingY(9), 610);
    EXPECT_EQ(pda.panelRestingY(3), std::nullopt);
    EXPECT_EQ(pda.sound(P::SOUND_SPECIAL_ITEM1), node("sfx1"));
    EXPECT_EQ(pda.sound(P::SOUND_SPECIAL_ITEM2), node("sfx2"));
    EXPECT_EQ(pda.sound(P::SOUND_HIDDEN_ITEM), node("sfxHidden"));
    EXPECT_EQ(pda.specialItemString(1), "The brass key");
    EXPECT_EQ(pda.specialItemString(2), "The lens");
    EXPECT_EQ(pda.specialItemString(3), "");
    EXPECT_EQ(pda.bar(0), node("bar1"));
    EXPECT_EQ(pda.bar(1), node("bar2"));
    EXPECT_EQ(pda.barRestingY(0), 40);
    EXPECT_EQ(pda.barRestingY(1), 60);
    EXPECT_EQ(pda.currentPanel(), -1);
}

// Every reference names a node of the wrong kind: a button as a label, a label as the hint button,
// score and clock swapped, and so on. Each of these reads as nullptr. A bar is the exception: it
// may be an sfx node, but it has no resting y, and an id naming nothing gives nullptr.
TEST(kelPdaReadingTest, TakesAReferenceOnlyWhenItNamesANodeOfItsKind)
{
    const test::GameDocument doc(R"(<label id="lbl"/><vnr:allbutton id="btn"/><vnr:score id="sc"/>
      <vnr:clock id="cl"/><container id="box"/><sfx id="snd"/>
      <vnr:pda id="pda" levellabel="btn" hintbutton="lbl" menubutton="box" score="cl" clock="sc" usetext="box"
          maptext="lbl" specialitem1foundsfx="lbl" slidebar="snd" slidebar2="nothing"/>)");
    const kelPda* pda = P::cast(doc.byId("pda"));
    ASSERT_NE(pda, nullptr);
    EXPECT_EQ(pda->counterLabel(P::COUNTER_LEVEL), nullptr);
    EXPECT_EQ(pda->counterFormat(P::COUNTER_LEVEL), "");
    EXPECT_EQ(pda->button(P::BUTTON_HINT), nullptr);
    EXPECT_EQ(pda->button(P::BUTTON_MENU), nullptr);
    EXPECT_EQ(pda->score(), nullptr);
    EXPECT_EQ(pda->clock(), nullptr);
    EXPECT_EQ(pda->textSlot(), nullptr);
    EXPECT_EQ(pda->panel(0), nullptr);
    EXPECT_EQ(pda->sound(P::SOUND_SPECIAL_ITEM1), nullptr);
    EXPECT_EQ(pda->bar(0), doc.byId("snd")) << "a bar may be any node";
    EXPECT_EQ(pda->barRestingY(0), std::nullopt) << "but only a control has a place";
    EXPECT_EQ(pda->bar(1), nullptr);
}

// setHost passes the host on to the score keeper, the clock and the hint button. With that host,
// the score 12345 shows after the caption as 12,345, and an unlimited host shows 61 seconds as
// 00:01:01.
TEST_F(kelPdaTest, PassesItsHostOnToTheScoreKeeperTheClockAndTheHintButton)
{
    pda.score()->setScore(12345);
    EXPECT_EQ(pda.score()->text(), "Score: 12,345");
    host.unlimited = true;
    pda.clock()->setElapsed(61.0f);
    EXPECT_EQ(pda.clock()->text(), "00:01:01");
    host.hints = true;
    kelHint* hint = kelHint::cast(pda.button(P::BUTTON_HINT));
    hint->resetRecharge();
    EXPECT_FLOAT_EQ(hint->rechargeTime(), 1.0f);
}

// ---- Buttons --------------------------------------------------------------------------------

TEST_F(kelPdaTest, ShowsAndHidesButtonsWithTheirInput)
{
    // Hiding clears every shown flag, input included, and showing sets them all again. Indexes -1
    // and kButtonCount are ignored without touching anything.
    for (int index = 0; index < P::kButtonCount; ++index) {
        pda.showButton(index, false);
        EXPECT_EQ(pda.button(index)->flags() & XUI_FLAGS_SHOWN, 0) << index;
        pda.showButton(index, true);
        EXPECT_TRUE(pda.button(index)->hasFlags(XUI_FLAGS_SHOWN)) << index;
    }
    pda.showButton(-1, false);
    pda.showButton(P::kButtonCount, false);
}

// wasEnabled reports the state from before the latest enableButton call. The first disable reports
// true, a second disable reports false, the first enable after that reports false, and the next
// enable reports true. An untouched button reports true, and an index out of range reports false.
TEST_F(kelPdaTest, EnablingAButtonRemembersWhetherItWasEnabledBefore)
{
    const int menu = P::BUTTON_MENU;
    EXPECT_TRUE(pda.wasEnabled(menu));
    pda.enableButton(menu, false);
    EXPECT_EQ(pda.button(menu)->state(), xuiButton::STATE_DISABLED);
    EXPECT_TRUE(pda.wasEnabled(menu));
    pda.enableButton(menu, false);
    EXPECT_FALSE(pda.wasEnabled(menu));
    pda.enableButton(menu, true);
    EXPECT_EQ(pda.button(menu)->state(), xuiButton::STATE_NORMAL);
    EXPECT_FALSE(pda.wasEnabled(menu));
    pda.enableButton(menu, true);
    EXPECT_TRUE(pda.wasEnabled(menu));
    EXPECT_TRUE(pda.wasEnabled(P::BUTTON_SKIP)) << "untouched";
    EXPECT_FALSE(pda.wasEnabled(P::kButtonCount));
    pda.enableButton(P::kButtonCount, false);
}

// ---- Counters -------------------------------------------------------------------------------

TEST_F(kelPdaTest, EachCounterShowsItsNumbersFromTheProfileInItsFormat)
{
    // Each case chooses a counter, the host mode used for the refresh, the label's id and the text
    // expected.
    struct Case {
        int index;
        int32_t mode;
        const char* id;
        const char* shown;
    };
    // The unlimited-level counter shows the profile's unlimitedScenes in mode 2 and its own format
    // caption in mode 4. Items left, rounds left and matches all show player.objects, 12, and the
    // bonus counter shows 2 of 6.
    const Case cases[] = {
        {P::COUNTER_LEVEL, 4, "lvl", "Level 7"},
        {P::COUNTER_UNLIMITED_LEVEL, 2, "unlLvl", "harbour"},
        {P::COUNTER_UNLIMITED_LEVEL, 4, "unlLvl", "Somewhere"},
        {P::COUNTER_SPECIAL_ITEM1, 4, "si1", "5 / 25"},
        {P::COUNTER_SPECIAL_ITEM2, 4, "si2", "4 of 20"},
        {P::COUNTER_SCENE_ITEMS, 4, "scene", "Objects left: 12"},
        {P::COUNTER_TOTAL_ITEMS, 4, "total", "Found: 33"},
        {P::COUNTER_ITEMS_LEFT, 6, "left", "Items left: 12"},
        {P::COUNTER_ROUNDS_LEFT, 14, "rounds", "Rounds left: 12"},
        {P::COUNTER_MATCHES_AVAILABLE, 12, "matches", "Matches: 12"},
        {P::COUNTER_PICK_CLUE, 4, "clue", "Pick a clue"},
        {P::COUNTER_MAP_LOCATIONS, 2, "locations", "Locations"},
        {P::COUNTER_FINAL_PUZZLE, 20, "final", "The finale"},
        {P::COUNTER_BONUS_GAME, 14, "bonus", "Bonus 2 of 6"},
        {P::COUNTER_TIME, 4, "time", "Time"},
        {P::COUNTER_RELAXED, 4, "relaxed", "Relaxed"},
    };
    for (const Case& c : cases) {
        host.mode = c.mode;
        // Setting the caption to "stale" first shows whether the refresh wrote the label at all.
        label(c.id)->setCaption("stale");
        pda.refreshCounter(c.index);
        // The pick-clue, map-locations and final-puzzle counters, and those from COUNTER_TIME on,
        // are expected to stay "stale" after refreshCounter.
        const bool formatted = c.index != P::COUNTER_PICK_CLUE && c.index != P::COUNTER_MAP_LOCATIONS
                               && c.index != P::COUNTER_FINAL_PUZZLE && c.index < P::COUNTER_TIME;
        EXPECT_EQ(label(c.id)->caption(), formatted ? c.shown : "stale") << c.id << " in mode " << c.mode;
    }
}

// The second refresh gives "Level 8" even though the label now reads "Level 7". The format is the
// caption kept from the document, not the label's current text.
TEST_F(kelPdaTest, ARefreshOfAllCountersFormatsAgainFromTheDocumentsCaptions)
{
    pda.refreshCounters();
    EXPECT_EQ(label("lvl")->caption(), "Level 7");
    EXPECT_EQ(label("si1")->caption(), "5 / 25");
    player.level = 8;
    player.specialItem1 = 6;
    pda.refreshCounters();
    EXPECT_EQ(label("lvl")->caption(), "Level 8");
    EXPECT_EQ(label("si1")->caption(), "6 / 25");
    EXPECT_EQ(label("time")->caption(), "Time");
}

// Without a profile, no counter label is written.
TEST_F(kelPdaTest, WithoutAProfileTheCountersKeepTheirTexts)
{
    host.player = nullptr;
    label("lvl")->setCaption("stale");
    pda.refreshCounters();
    EXPECT_EQ(label("lvl")->caption(), "stale");
}

// The caption acts only as a format for the level number 7. %% gives a single %. Only one %d takes
// the number, and further %d, %s, %n, %x and %c give empty text. A width of 300 pads to 299 spaces
// and then the 7.
TEST(kelPdaCounterTest, FormatsAreDataAndNeverOverflow)
{
    struct Case {
        const char* format;
        std::string shown;
    };
    const Case cases[] = {
        {"Level", "Level"},
        {"%d%%", "7%"},
        {"%s %d", " "},
        {"%d %d %d", "7  "},
        {"%300d", std::string(299, ' ') + "7"},
        {"%n %x %c", "  "},
    };
    kelVNR4PlayerProfile player;
    player.level = 7;
    for (const Case& c : cases) {
        // A graphics pointer and a host are made for each case. graphics is declared before the
        // document so it is built first and outlives it.
        test::TestPointer graphics;
        const test::GameDocument doc(std::string(R"(<vnr:pda id="pda" levellabel="lvl"><label id="lvl" caption=")")
                                     + c.format + "\"/></vnr:pda>");
        kelPda* pda = P::cast(doc.byId("pda"));
        test::FakeHost host;
        host.player = &player;
        pda->setHost(&host);
        pda->refreshCounters();
        EXPECT_EQ(xuiLabel::cast(doc.byId("lvl"))->caption(), c.shown) << c.format;
    }
}

// A PDA with no references must take every call without crashing. SUCCEED marks that the test
// reached its end.
TEST(kelPdaCounterTest, APdaWithoutLabelsSkipsEveryCounter)
{
    const test::GameDocument doc(R"(<vnr:pda id="pda"/>)");
    kelPda* pda = P::cast(doc.byId("pda"));
    kelVNR4PlayerProfile player;
    test::FakeHost host;
    host.player = &player;
    pda->setHost(&host);
    pda->refreshCounters();
    pda->showCounter(P::COUNTER_LEVEL, false);
    pda->setRelaxed(true);
    pda->setClockPaused(true);
    pda->setPenaltyAnchors();
    pda->setAvatar();
    pda->showPanel(0);
    pda->update(0.1f);
    pda->fillSpecialItemBar(1, 1.0f);
    pda->slideBar(0, 1.0f);
    SUCCEED();
}

TEST_F(kelPdaTest, ACounterIsShownOrHiddenWithoutItsInput)
{
    // Starting from the default flags makes the exact flag values after hiding comparable.
    xuiLabel* level = label("lvl");
    level->setFlags(XUI_FLAGS_DEFAULT);
    pda.showCounter(P::COUNTER_LEVEL, false);
    // Hiding clears only drawing and updating. Traversal and event flags stay, so hiding a counter
    // does not take away its input. Indexes without a label, or out of range, are ignored.
    EXPECT_EQ(level->flags(), XUI_FLAG_TRAVERSE | XUI_FLAG_EVENTS);
    pda.showCounter(P::COUNTER_LEVEL, true);
    EXPECT_EQ(level->flags(), XUI_FLAGS_DEFAULT);
    pda.showCounter(3, false);
    pda.showCounter(P::kCounterCount, false);
}

// ---- Panels ---------------------------------------------------------------------------------

TEST_F(kelPdaTest, OnePanelAtATimeStandsInTheTextSlot)
{
    // showPanel points the text slot at the panel, shows it and hides the panel before. With no
    // slide pending, the labels show at full alpha. An unknown number such as 5 clears the slot's
    // target and hides the old panel, but it is still recorded as current.
    xuiUse* slot = pda.textSlot();
    pda.showPanel(0);
    EXPECT_EQ(slot->target(), node("p0"));
    EXPECT_TRUE(node("p0")->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_EQ(pda.currentPanel(), 0);
    EXPECT_FLOAT_EQ(label("p0a")->alpha(), 1.0f);

    pda.showPanel(9);
    EXPECT_EQ(slot->target(), node("p9"));
    EXPECT_EQ(node("p0")->flags() & XUI_FLAGS_SHOWN, 0) << "the panel before is hidden";
    EXPECT_TRUE(node("p9")->hasFlags(XUI_FLAGS_SHOWN));

    pda.showPanel(5);
    EXPECT_EQ(slot->target(), nullptr) << "no panel 5";
    EXPECT_EQ(node("p9")->flags() & XUI_FLAGS_SHOWN, 0);
    EXPECT_EQ(pda.currentPanel(), 5);
}

TEST_F(kelPdaTest, AfterASlideThePanelsLabelsFadeInOnceItRests)
{
    // With a slide pending, showPanel sets the panel's labels to alpha 0, nested labels included.
    // update keeps the flag until the panel's y reaches its resting 620; at 619 the flag still
    // stands.
    auto* panel = node<xuiContainer>("p16");
    pda.setPanelSlidePending(true);
    panel->setPosition(10, -100);
    pda.showPanel(16);
    EXPECT_FLOAT_EQ(label("p16a")->alpha(), 0.0f) << "nested labels too";
    pda.update(0.1f);
    EXPECT_TRUE(pda.panelSlidePending());

    panel->setPosition(10, 619);
    pda.update(0.1f);
    EXPECT_TRUE(pda.panelSlidePending()) << "one pixel short";
    // Hiding the label here shows that the fade-in also shows again a label hidden during the
    // slide.
    label("p16a")->hide();
    panel->setPosition(10, 620);
    pda.update(0.1f);
    EXPECT_FALSE(pda.panelSlidePending());
    xuiLabel* text = label("p16a");
    EXPECT_TRUE(drawn(text));
    EXPECT_FLOAT_EQ(text->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(text->fadeTarget(), 1.0f);
    // The fade runs from 0 to 1 in a quarter of a second: after 0.05 s the alpha is between the
    // two, and after 0.25 s in all it is 1.
    text->update(0.05f);
    EXPECT_GT(text->alpha(), 0.0f);
    EXPECT_LT(text->alpha(), 1.0f);
    text->update(0.2f);
    EXPECT_FLOAT_EQ(text->alpha(), 1.0f) << "in a quarter of a second";

    pda.showPanel(0);
    EXPECT_FLOAT_EQ(label("p0a")->alpha(), 1.0f) << "no slide pending any more";
}

// ---- Clock and score ------------------------------------------------------------------------

TEST_F(kelPdaTest, RelaxedModeShowsItsCaptionInsteadOfTheClock)
{
    // In relaxed mode the clock is not rendered but still updates, so time keeps counting. The
    // time label gives way to the relaxed label, and switching back undoes both.
    kelClock* clock = pda.clock();
    pda.setRelaxed(true);
    EXPECT_TRUE(pda.relaxed());
    EXPECT_FALSE(clock->hasFlags(XUI_FLAG_RENDER));
    EXPECT_TRUE(clock->hasFlags(XUI_FLAG_UPDATE)) << "the time still counts";
    EXPECT_FALSE(drawn(label("time")));
    EXPECT_TRUE(drawn(label("relaxed")));
    pda.setRelaxed(false);
    EXPECT_TRUE(clock->hasFlags(XUI_FLAG_RENDER));
    EXPECT_TRUE(drawn(label("time")));
    EXPECT_FALSE(drawn(label("relaxed")));
}

TEST_F(kelPdaTest, APausedClockIsNeitherUpdatedNorGivenInput)
{
    // Pausing leaves the clock only traversal and rendering, and resuming gives back the default
    // flags. In relaxed mode, resuming restores updating and events but not rendering, so the
    // clock stays undrawn.
    kelClock* clock = pda.clock();
    pda.setClockPaused(true);
    EXPECT_EQ(clock->flags(), XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER);
    pda.setClockPaused(false);
    EXPECT_EQ(clock->flags(), XUI_FLAGS_DEFAULT);
    pda.setRelaxed(true);
    pda.setClockPaused(true);
    pda.setClockPaused(false);
    EXPECT_EQ(clock->flags(), XUI_FLAG_TRAVERSE | XUI_FLAG_UPDATE | XUI_FLAG_EVENTS) << "relaxed: still not drawn";
}

TEST_F(kelPdaTest, PenaltiesShowOverTheHintShuffleAndSkipButtonsOnTheScreen)
{
    // Each anchor is the button's position offset by the PDA's (10, 20), with the width of the
    // button's normal-state picture. Hint: (20 + 10, 700 + 20, 64) = (30, 720, 64). Skip has no
    // picture, so its width is 0.
    test::SizedTexture hintPicture(64, 30);
    test::SizedTexture shufflePicture(80, 30);
    pda.button(P::BUTTON_HINT)->setTexture(&hintPicture.texture, xuiButton::STATE_NORMAL);
    pda.button(P::BUTTON_SHUFFLE)->setTexture(&shufflePicture.texture, xuiButton::STATE_NORMAL);
    pda.setPenaltyAnchors();
    const kelScore* score = pda.score();
    EXPECT_EQ(score->penaltyAnchor(kelScore::PENALTY_HINT), (kelPopUpAnchor{30, 720, 64}));
    EXPECT_EQ(score->penaltyAnchor(kelScore::PENALTY_SHUFFLE), (kelPopUpAnchor{130, 730, 80}));
    EXPECT_EQ(score->penaltyAnchor(kelScore::PENALTY_SKIP), (kelPopUpAnchor{230, 740, 0})) << "no picture";
    // The pictures are locals destroyed before the fixture's document, so the buttons are cleared
    // of them before the test ends.
    pda.button(P::BUTTON_HINT)->setTexture(nullptr, xuiButton::STATE_NORMAL);
    pda.button(P::BUTTON_SHUFFLE)->setTexture(nullptr, xuiButton::STATE_NORMAL);
}

// ---- Player and special items ---------------------------------------------------------------

TEST_F(kelPdaTest, TheAvatarShowsThePlayersGender)
{
    struct Case {
        bool withPlayer;
        int32_t gender;
        const char* shown;
    };
    // Exactly one of the three images is drawn. An unknown gender (7), or no profile at all, gives
    // the generic one.
    const Case cases[] = {
        {true, kGenderGeneric, "uigeneric"}, {true, kGenderMale, "uimale"}, {true, kGenderFemale, "uifemale"},
        {true, 7, "uigeneric"},              {false, kGenderMale, "uigeneric"},
    };
    for (const Case& c : cases) {
        player.gender = c.gender;
        host.player = c.withPlayer ? &player : nullptr;
        pda.setAvatar();
        for (const char* id : {"uigeneric", "uimale", "uifemale"})
            EXPECT_EQ(drawn(node(id)), std::string(id) == c.shown) << c.gender << ": " << id;
    }
}

TEST_F(kelPdaTest, ASpecialItemShowsItsFoundOrDisabledPictureWhileEnabled)
{
    struct Case {
        bool collected;
        bool enabled;
        bool disabledShown;
        bool foundShown;
    };
    // Each case gives collected, enabled, whether the disabled picture is expected, and whether
    // the found picture is expected. Enabled and collected shows the disabled picture. Enabled and
    // not collected shows the found picture. Not enabled hides both.
    const Case cases[] = {
        {true, true, true, false}, {false, true, false, true}, {true, false, false, false}, {false, false, false, false},
    };
    for (int item : {1, 2}) {
        const std::string prefix = "specialitem" + std::to_string(item);
        const std::string other = "specialitem" + std::to_string(3 - item) + "found";
        for (const Case& c : cases) {
            // The other item's found picture is reset to drawn each time, so a call that wrongly
            // touched it would show up.
            node(other)->setFlags(XUI_FLAGS_DEFAULT);
            pda.showSpecialItemFound(item, c.collected, c.enabled);
            EXPECT_EQ(drawn(node(prefix + "founddisabled")), c.disabledShown) << item << c.collected << c.enabled;
            EXPECT_EQ(drawn(node(prefix + "found")), c.foundShown) << item << c.collected << c.enabled;
            EXPECT_TRUE(drawn(node(other))) << "the other item is left alone";
        }
    }
    node("specialitem1found")->setFlags(XUI_FLAGS_DEFAULT);
    // Items 3 and 0 are ignored, so specialitem1found keeps the drawn flags set just before.
    pda.showSpecialItemFound(3, false, true);
    pda.showSpecialItemFound(0, true, true);
    EXPECT_TRUE(drawn(node("specialitem1found")));
}

TEST_F(kelPdaTest, ASpecialItemBarFillsAtOnceOrOverTimeWithItsSound)
{
    // The fill is specialItem / maxSpecialItem, for example 5 / 25 = 0.2. A time of 0 fills at
    // once without a sound. A positive time animates and plays the item's sound, and 10 / 25
    // reaches 0.4 after the full 1.5 s.
    auto* bar1 = node<kelImage>("specialitem1full");
    auto* bar2 = node<kelImage>("specialitem2full");
    bar1->hide();
    pda.fillSpecialItemBar(1, 0.0f);
    EXPECT_TRUE(drawn(bar1));
    EXPECT_EQ(bar1->displayState(), kelImage::DISPLAY_FILL);
    EXPECT_FLOAT_EQ(bar1->fillFraction(), 0.2f);
    EXPECT_TRUE(sounds.played().empty());

    player.specialItem1 = 10;
    pda.fillSpecialItemBar(1, 1.5f);
    EXPECT_EQ(bar1->displayState(), kelImage::DISPLAY_FILL_ANIMATION);
    EXPECT_FLOAT_EQ(bar1->animationDuration(), 1.5f);
    EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{node<xuiSFX>("sfx1")}));
    bar1->update(1.5f);
    EXPECT_FLOAT_EQ(bar1->fillFraction(), 0.4f);

    // Item 2 ignores the time asked for and fills over 0.2 s. Its fraction is 4 / 20 = 0.2.
    pda.fillSpecialItemBar(2, 3.0f);
    EXPECT_FLOAT_EQ(bar2->animationDuration(), 0.2f) << "item 2 always fills in 0.2 s";
    EXPECT_EQ(sounds.played().back(), node<xuiSFX>("sfx2"));
    bar2->update(0.2f);
    EXPECT_FLOAT_EQ(bar2->fillFraction(), 0.2f);

    pda.fillSpecialItemBar(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar1->displayState(), kelImage::DISPLAY_FILL) << "a time that is no number fills at once";
    // A maximum of 0 gives fraction 0 instead of dividing by it, and no profile also gives 0. Item
    // 3 does nothing and plays no sound.
    player.maxSpecialItem1 = 0;
    pda.fillSpecialItemBar(1, 0.0f);
    EXPECT_FLOAT_EQ(bar1->fillFraction(), 0.0f) << "no pieces to find";
    host.player = nullptr;
    bar2->setFill(1.0f, kelImage::FILL_BOTTOM_UP);
    pda.fillSpecialItemBar(2, 0.0f);
    EXPECT_FLOAT_EQ(bar2->fillFraction(), 0.0f);
    const std::size_t played = sounds.played().size();
    pda.fillSpecialItemBar(3, 1.0f);
    EXPECT_EQ(sounds.played().size(), played);
}

TEST_F(kelPdaTest, ABarSlidesDownToWhereTheDocumentPutsIt)
{
    // The bar moves linearly from its y to its resting y over the time given. From -50 to 40,
    // halfway through 0.5 s it is at -50 + 90 × 0.5 = -5, and at the end the display is plain
    // again.
    auto* bar1 = node<kelImage>("bar1");
    bar1->setPosition(0, -50);
    pda.slideBar(0, 0.5f);
    EXPECT_EQ(bar1->displayState(), kelImage::DISPLAY_MOVE_ANIMATION);
    bar1->update(0.25f);
    EXPECT_EQ(bar1->storedRect().y, -5);
    bar1->update(0.25f);
    EXPECT_EQ(bar1->storedRect().y, 40);
    EXPECT_EQ(bar1->displayState(), kelImage::DISPLAY_PLAIN);

    // A bar already at its resting y, or lower, does not move.
    for (int32_t y : {40, 55}) {
        bar1->setPosition(0, y);
        pda.slideBar(0, 0.5f);
        EXPECT_EQ(bar1->displayState(), kelImage::DISPLAY_PLAIN) << y;
        EXPECT_EQ(bar1->storedRect().y, y) << "there or lower already";
    }

    // bar2 is a container and not an image, so it cannot animate and is placed at its resting 60
    // at once. Bar indexes 2 and -1 are ignored.
    auto* bar2 = node<xuiContainer>("bar2");
    bar2->setPosition(5, -10);
    pda.slideBar(1, 1.0f);
    EXPECT_EQ(bar2->getRect(false).y, 60) << "a bar that cannot move over time jumps";
    pda.slideBar(2, 1.0f);
    pda.slideBar(-1, 1.0f);
}

} // namespace
} // namespace kel
