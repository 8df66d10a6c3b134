// The hint button: the screen it asks for a hint by the host's mode, what a hint costs, the
// recharge and its growing times, the option that makes hints free, input and the pointer while
// recharging, and the meter as it is drawn.
#include "game/hiddenobject/kelEyeSpyArea.h"
#include "game/kelHint.h"
#include "game/kelHintTarget.h"
#include "game/kelScore.h"
#include "game/minigames/matchthree/kelMatchThreeGame.h"
#include "kelGameDocument.h"
#include "kelHudTestSupport.h"

#include "xui/game/kelGameTestSupport.h"
#include "xui/xmlConfigParser.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiCursor.h"
#include "xui/xuiImage.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiSFX.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace kel {
namespace {

// Counts how often a hint is asked for and returns the preset answer, where true means a hint was
// shown.
class FakeTarget : public kelHintTarget {
public:
    bool showHint() override
    {
        ++asked;
        return answer;
    }

    bool answer = true;
    int asked = 0;
};

// Targets of the test's own, so that each screen's answer is in the test's hands.
class TestHint : public kelHint {
public:
    std::map<int32_t, kelHintTarget*> targets;

protected:
    // Modes with no entry get null, like screens that serve no hints.
    kelHintTarget* hintTarget(int32_t mode) const override
    {
        const auto found = targets.find(mode);
        return found != targets.end() ? found->second : nullptr;
    }
};

// These are the six modes the reading test ties to screens: 4 eye-spy area, 5 spot the difference,
// 6 tiles, 8 place, 10 word search and 14 match three.
constexpr int32_t kHintModes[] = {4, 5, 6, 8, 10, 14};

class kelHintTest : public ::testing::Test {
protected:
    // The fixture is a 100×40 button at (10,10), red when normal and blue when disabled, plus a
    // hidden divider. The sound and divider are set through the same attributes a document uses,
    // and every hint mode is served by one fake target. The score starts at 1000 with a penalty of
    // 100, and the host is in mode 4.
    kelHintTest()
    {
        hint->setRect(10, 10, 100, 40, false);
        hint->setTexture(normal.get(), xuiButton::STATE_NORMAL);
        hint->setTexture(disabled.get(), xuiButton::STATE_DISABLED);
        scene.root->addChild(hint);
        divider->hide();
        scene.root->addChild(divider);
        // The cache only has to live through readAttributes, which turns the ids "meter" and
        // "divider" into the fixture's nodes.
        xuiXMLNodeCache cache;
        cache.put("meter", &meter);
        cache.put("divider", divider);
        hint->readAttributes(xuiXMLAttributes({{"hintmetersfx", "meter"}, {"hintdivider", "divider"}}, nullptr), cache);
        hint->setHost(&host);
        for (int32_t mode : kHintModes)
            hint->targets[mode] = &target;

        xmlConfigParser values;
        // The penalty of 100 takes a charged hint's score from 1000 to 900.
        EXPECT_TRUE(values.load(folder.write("scoring.xml", "<xui><kHintPenalty>100</kHintPenalty></xui>")));
        score.loadValues(values);
        score.setScore(1000);
        host.score = &score;
        host.mode = 4;
    }

    // Updates in half seconds until the meter is full; answers the seconds it took.
    float rechargeFully()
    {
        float seconds = 0.0f;
        // The 1000 s bound ends the loop if the meter never fills. Half-second steps add up
        // exactly in float, so 67.5 compares exactly.
        while (hint->recharging() && seconds < 1000.0f) {
            hint->update(0.5f);
            seconds += 0.5f;
        }
        return seconds;
    }

    void draw()
    {
        // Invalidating the whole 1024×768 screen makes the traversal redraw everything.
        scene.document.invalidate({0, 0, 1024, 768});
        xuiRenderingTraversal(scene.screen.context).traverse(&scene.document);
    }

    test::Scene scene;
    std::unique_ptr<xuiTexture> normal = test::solidTexture(100, 40, 0xFFFF0000u);
    std::unique_ptr<xuiTexture> disabled = test::solidTexture(100, 40, 0xFF0000FFu);
    TestHint* hint = new TestHint();
    xuiImage* divider = new xuiImage();
    xuiSFX meter;
    FakeTarget target;
    test::ScratchFolder folder;
    kelScore score;
    test::FakeHost host;
    test::SoundLog sounds;
};

// ---- Reading --------------------------------------------------------------------------------

TEST(kelHintReadingTest, ReadsItsSoundDividerAndTheScreensItServes)
{
    // The second button names a node of the wrong kind for each reference, plus one unknown id, so
    // each of those references must come out null.
    const test::GameDocument doc(R"(<sfx id="meter"/><image id="divider"/>
      <vnr:eyespyarea id="area"/><vnr:spotdiffgame id="spot"/><vnr:tilegame id="tiles"/>
      <vnr:placegame id="place"/><vnr:wordsearchgame id="words"/><vnr:matchthreegame id="match"/>
      <vnr:hahint id="hintbutton" hintmetersfx="meter" area="area" spotdiffgame="spot" tilegame="tiles"
          placegame="place" wordsearchgame="words" matchthreegame="match" hintdivider="divider"/>
      <vnr:hahint id="wrong" hintmetersfx="divider" area="spot" tilegame="area" matchthreegame="nothing"
          hintdivider="meter"/>)");
    const kelHint* hint = kelHint::cast(doc.byId("hintbutton"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isKindOf(XUI_TYPE_BUTTON));
    EXPECT_EQ(hint->meterSound(), doc.byId("meter"));
    EXPECT_EQ(hint->divider(), doc.byId("divider"));
    const std::pair<int32_t, const char*> screens[] = {{4, "area"},   {5, "spot"},   {6, "tiles"},
                                                       {8, "place"},  {10, "words"}, {14, "match"}};
    for (const auto& [mode, id] : screens)
        EXPECT_EQ(hint->targetNode(mode), doc.byId(id)) << mode;
    // The modes around and between the served ones have no screen.
    for (int32_t mode : {0, 2, 7, 9, 15})
        EXPECT_EQ(hint->targetNode(mode), nullptr) << mode;

    const kelHint* wrong = kelHint::cast(doc.byId("wrong"));
    EXPECT_EQ(wrong->meterSound(), nullptr);
    EXPECT_EQ(wrong->divider(), nullptr);
    // The area attribute names a spot-the-difference game, which is not an eye-spy area, so mode 4
    // gets nothing.
    EXPECT_EQ(wrong->targetNode(4), nullptr) << "spot the difference is no scene";
    EXPECT_EQ(wrong->targetNode(6), nullptr);
    EXPECT_EQ(wrong->targetNode(14), nullptr);
}

TEST(kelHintReadingTest, TheSceneGivesHintsAndAHintWithNothingToShowCostsNothing)
{
    const test::GameDocument doc(R"(<vnr:eyespyarea id="area"/><vnr:matchthreegame id="match"/>
      <vnr:hahint id="hintbutton" area="area" matchthreegame="match"/>)");
    kelHint* hint = kelHint::cast(doc.byId("hintbutton"));
    // The area has no scene: nothing to point at.
    EXPECT_EQ(hintTargetOf(doc.byId("area")), static_cast<kelHintTarget*>(kelEyeSpyArea::cast(doc.byId("area"))));
    EXPECT_NE(hintTargetOf(doc.byId("area")), nullptr);
    // Match three points at a move once it has a board; without one it shows nothing.
    EXPECT_EQ(hintTargetOf(doc.byId("match")), static_cast<kelHintTarget*>(kelMatchThreeGame::cast(doc.byId("match"))));
    EXPECT_FALSE(hintTargetOf(doc.byId("match"))->showHint());
    // No node gives no target.
    EXPECT_EQ(hintTargetOf(nullptr), nullptr);
    kelScore score;
    score.setScore(500);
    test::FakeHost host;
    host.score = &score;
    host.mode = 4;
    hint->setHost(&host);
    // Mode 4 asks the area, which shows nothing. So the click costs nothing and starts no
    // recharge, and the score stays 500.
    hint->onClick();
    EXPECT_FALSE(hint->recharging());
    EXPECT_EQ(score.score(), 500);
}

// ---- Click ----------------------------------------------------------------------------------

TEST_F(kelHintTest, AHintCostsThePenaltyOutsideMatchThreeAndStartsTheRecharge)
{
    struct Case {
        int32_t mode;
        bool served;
        bool penalty;
    };
    // Each served mode asks the target once and starts the recharge. Only match three (14) skips
    // the 100-point penalty. Modes 2 and 0 have no target, so nothing happens.
    const Case cases[] = {
        {4, true, true},   {5, true, true},   {6, true, true},  {8, true, true},
        {10, true, true},  {14, true, false}, {2, false, false}, {0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Resetting the meter ends the last case's recharge, so this click is not ignored. The
        // divider and score are reset likewise.
        hint->resetMeter();
        divider->hide();
        score.setScore(1000);
        target.asked = 0;
        host.mode = c.mode;
        hint->onClick();
        EXPECT_EQ(target.asked, c.served ? 1 : 0);
        EXPECT_EQ(score.score(), c.penalty ? 900 : 1000);
        EXPECT_EQ(hint->recharging(), c.served);
        EXPECT_FLOAT_EQ(hint->elapsed(), 0.0f);
        // The divider is turned on only when a hint was served.
        EXPECT_EQ(divider->hasFlags(XUI_FLAG_RENDER), c.served);
    }
}

TEST_F(kelHintTest, AHintThatShowsNothingCostsNothing)
{
    // When the target shows nothing, it is asked once but no penalty, recharge or divider follows.
    target.answer = false;
    hint->onClick();
    EXPECT_EQ(target.asked, 1);
    EXPECT_EQ(score.score(), 1000);
    EXPECT_FALSE(hint->recharging());
    EXPECT_FALSE(divider->hasFlags(XUI_FLAG_RENDER));
}

TEST_F(kelHintTest, WithoutAScoreKeeperAHintIsStillShownAndRecharges)
{
    // With no score keeper, the penalty is skipped but the hint and the recharge still happen.
    host.score = nullptr;
    hint->onClick();
    EXPECT_EQ(target.asked, 1);
    EXPECT_TRUE(hint->recharging());
}

TEST_F(kelHintTest, AHintTurnsTheDividerOnButTheButtonKeepsItTransparent)
{
    EXPECT_EQ(hint->divider(), divider);
    EXPECT_EQ(hint->meterSound(), &meter);
    hint->onClick();
    EXPECT_TRUE(divider->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_RENDER));
    // The divider is flagged for update and render, yet after an update its alpha is 0, so it
    // draws invisibly.
    hint->update(0.1f);
    EXPECT_FLOAT_EQ(divider->alpha(), 0.0f);
}

// ---- Recharge -------------------------------------------------------------------------------

TEST_F(kelHintTest, EachHintWithoutAFindRechargesHalfAsLongAgainUpToNinetySeconds)
{
    // Each recharge lasts 1.5 times the last one: 20, 30, 45 and 67.5 s. The next, 101.25 s, is
    // capped at 90. Each full meter plays the sound once and leaves the button normal.
    const float expected[] = {20.0f, 30.0f, 45.0f, 67.5f, 90.0f, 90.0f};
    for (float seconds : expected) {
        EXPECT_FLOAT_EQ(hint->rechargeTime(), seconds);
        sounds.played().clear();
        hint->onClick();
        EXPECT_FLOAT_EQ(rechargeFully(), seconds);
        EXPECT_EQ(hint->state(), xuiButton::STATE_NORMAL);
        EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{&meter}));
    }
    // resetRecharge brings the recharge time back to its first 20 s.
    hint->resetRecharge();
    EXPECT_FLOAT_EQ(hint->rechargeTime(), 20.0f) << "two finds";
}

TEST_F(kelHintTest, TheMeterSoundsWhenFull)
{
    hint->onClick();
    // 19.5 s of a 20 s recharge is not full yet. The last 0.5 s fills the meter, plays the sound
    // once and ends the recharge.
    hint->update(19.5f);
    EXPECT_TRUE(sounds.played().empty());
    hint->update(0.5f);
    EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{&meter}));
    EXPECT_FALSE(hint->recharging());
}

TEST_F(kelHintTest, ResettingTheMeterMakesTheButtonReadyAtOnce)
{
    hint->onClick();
    hint->onClick();
    hint->update(3.0f);
    ASSERT_TRUE(hint->recharging());
    // resetMeter ends the recharge at once, clears the elapsed time and leaves the recharge time
    // at 20 s.
    hint->resetMeter();
    EXPECT_FALSE(hint->recharging());
    EXPECT_FLOAT_EQ(hint->elapsed(), 0.0f);
    EXPECT_FLOAT_EQ(hint->rechargeTime(), 20.0f);
    EXPECT_EQ(hint->state(), xuiButton::STATE_NORMAL);
}

TEST_F(kelHintTest, ADisabledButtonHoldsItsMeter)
{
    hint->onClick();
    hint->update(5.0f);
    // While disabled, time adds nothing: 30 s pass and elapsed stays 5. Once normal again, 15 more
    // seconds reach 20 and end the recharge.
    hint->setState(xuiButton::STATE_DISABLED);
    hint->update(30.0f);
    EXPECT_FLOAT_EQ(hint->elapsed(), 5.0f);
    EXPECT_TRUE(hint->recharging());
    hint->setState(xuiButton::STATE_NORMAL);
    hint->update(15.0f);
    EXPECT_FALSE(hint->recharging());
}

TEST_F(kelHintTest, FreeHintsNeverRechargeNorSound)
{
    // With free hints, resetRecharge gives a 1 s time and clicks never start a recharge. Each hint
    // still costs 100, so five take 1000 to 500.
    host.hints = true;
    hint->resetRecharge();
    EXPECT_FLOAT_EQ(hint->rechargeTime(), 1.0f);
    for (int i = 0; i < 5; ++i) {
        hint->onClick();
        EXPECT_FALSE(hint->recharging());
        hint->update(2.0f);
    }
    EXPECT_EQ(target.asked, 5);
    EXPECT_EQ(score.score(), 500) << "each hint still costs";
    EXPECT_FLOAT_EQ(hint->rechargeTime(), 1.0f);
    EXPECT_EQ(hint->state(), xuiButton::STATE_NORMAL);
    EXPECT_TRUE(sounds.played().empty());
}

// ---- Input and pointer ----------------------------------------------------------------------

TEST_F(kelHintTest, APlayersClickAsksForAHintAndClicksWhileRechargingAreIgnored)
{
    // A click at (50,30), inside the button, goes through the scene, and the frame delivers it.
    scene.click(50, 30);
    scene.frame(0.033f);
    EXPECT_EQ(target.asked, 1);
    ASSERT_TRUE(hint->recharging());
    const int32_t state = hint->state();

    // While recharging, motion is not handled and leaves the state alone, and a second click asks
    // nothing.
    EXPECT_FALSE(hint->handleEvent(test::mouseEvent(XUI_EVENT_MOUSEMOTION, 200, 200)));
    EXPECT_EQ(hint->state(), state);
    scene.click(50, 30);
    scene.frame(0.033f);
    scene.frame(0.033f);
    EXPECT_EQ(target.asked, 1);

    // 20 s finishes the first recharge, so the next click asks again.
    hint->update(20.0f);
    ASSERT_FALSE(hint->recharging());
    scene.click(50, 30);
    scene.frame(0.033f);
    EXPECT_EQ(target.asked, 2);
}

TEST_F(kelHintTest, TheHandShowsOnlyWhileTheButtonCanBeUsed)
{
    xuiCursor cursor;
    struct Case {
        const char* name;
        bool recharging;
        int32_t state;
        bool hand;
    };
    // The hand shows only when the button is ready or hovered. Recharging or disabled keeps the
    // arrow.
    const Case cases[] = {
        {"ready", false, xuiButton::STATE_NORMAL, true},
        {"under the pointer", false, xuiButton::STATE_HOVER, true},
        {"recharging", true, xuiButton::STATE_NORMAL, false},
        {"disabled", false, xuiButton::STATE_DISABLED, false},
    };
    for (const Case& c : cases) {
        hint->resetMeter();
        if (c.recharging)
            hint->onClick();
        hint->setState(c.state);
        // The cursor is reset to the arrow so that an earlier case's hand cannot carry over.
        cursor.setHardwareCursor("arrow");
        EXPECT_EQ(hint->applyCursor(&cursor), c.hand) << c.name;
        EXPECT_EQ(cursor.hardwareCursorName(), c.hand ? "hand" : "arrow") << c.name;
    }
}

// ---- Drawing --------------------------------------------------------------------------------

TEST_F(kelHintTest, WhileRechargingTheNormalPictureGrowsBackOverTheDisabledOne)
{
    const uint32_t red = test::opaque(0xFF0000);
    const uint32_t blue = test::opaque(0x0000FF);
    // Before any hint, the button is red across its full width, x 10 to 109.
    draw();
    EXPECT_EQ(scene.screen.at(10, 20), red);
    EXPECT_EQ(scene.screen.at(109, 20), red);

    hint->onClick();
    // 5 of 20 s is a quarter, so red covers 25 px: x 10–34. From x 35 to the right edge at 109 and
    // down to y 49 it is blue, and x 110 lies outside the button.
    hint->update(5.0f); // a quarter of 20 s
    draw();
    EXPECT_EQ(scene.screen.at(10, 20), red);
    EXPECT_EQ(scene.screen.at(34, 20), red);
    EXPECT_EQ(scene.screen.at(35, 20), blue);
    EXPECT_EQ(scene.screen.at(109, 49), blue);
    EXPECT_EQ(scene.screen.at(110, 20), test::kBackground);

    // 15 of 20 s is three quarters, or 75 px, so x 84 is red and x 85 blue.
    hint->update(10.0f);
    draw();
    EXPECT_EQ(scene.screen.at(84, 20), red);
    EXPECT_EQ(scene.screen.at(85, 20), blue);

    // Disabling the button drops the meter drawing, and the whole button shows the disabled
    // picture.
    hint->setState(xuiButton::STATE_DISABLED);
    draw();
    EXPECT_EQ(scene.screen.at(10, 20), blue) << "a disabled button draws as one";
}

} // namespace
} // namespace kel
