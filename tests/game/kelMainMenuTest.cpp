// The main menu: the references it reads, the welcome line, the light sweep, and what the two
// refreshes show for the players there are and the current player's progress.
#include "game/kelMainMenu.h"
#include "game/kelMainMenuRefresh.h"
#include "game/kelPlayerProfile.h"
#include "kelGameDocument.h"

#include "xui/game/kelAllButton.h"
#include "xui/game/kelImageFader.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kel {
namespace {

using M = kelMainMenu;

// Twenty-seven direct children: four game buttons, seven pictures, the repeating sweep picture at
// y 42, six picture-and-fader pairs, the label of the levels-start fader, the welcome label and
// the players container. Each menu attribute names one of them, and the welcome format takes the
// name through %s.
const char* const kMenuDocument = R"(
  <vnr:mainmenu id="menu" x="0" y="0" w="1024" h="768"
      disunlimitedbtn="disUnl" unlimitedbtn="unl" disunlimitedbonusbtn="disBonus" unlimitedbonusbtn="bonus"
      generic="gen" male="man" female="woman" certified="cert" imagelockunlimited="lockUnl"
      imagelockbonusgame="lockBonus" anim="sweep" mmlink="link"
      levelsstart="lvStart" levelsplayed="lvPlayed" unlimitedlocked="unlLocked" unlimitedstart="unlStart"
      unlimitedbonuslocked="bonusLocked" unlimitedbonusstart="bonusStart"
      playername="welcome" welcomestring="Welcome, %s!">
    <vnr:allbutton id="disUnl"/><vnr:allbutton id="unl"/>
    <vnr:allbutton id="disBonus"/><vnr:allbutton id="bonus"/>
    <image id="gen"/><image id="man"/><image id="woman"/><image id="cert"/>
    <image id="lockUnl"/><image id="lockBonus"/><image id="link"/>
    <image id="sweep" x="10" y="42" w="100" h="20" playtype="repeat"/>
    <image id="lvStartPic"/><vnr:imagefader id="lvStart" image="lvStartPic" label="lvStartLabel"/>
    <image id="lvPlayedPic"/><vnr:imagefader id="lvPlayed" image="lvPlayedPic"/>
    <image id="unlLockedPic"/><vnr:imagefader id="unlLocked" image="unlLockedPic"/>
    <image id="unlStartPic"/><vnr:imagefader id="unlStart" image="unlStartPic"/>
    <image id="bonusLockedPic"/><vnr:imagefader id="bonusLocked" image="bonusLockedPic"/>
    <image id="bonusStartPic"/><vnr:imagefader id="bonusStart" image="bonusStartPic"/>
    <label id="lvStartLabel"/>
    <label id="welcome"/>
    <container id="players">
      <vnr:allbutton id="mmcreateplayer"/><vnr:allbutton id="mmselectplayer"/>
    </container>
  </vnr:mainmenu>)";

class kelMainMenuTest : public ::testing::Test {
protected:
    // menu is whatever the cast of "menu" yields; only the first test asserts that it is not null.
    kelMainMenuTest() : doc(kMenuDocument), menu(M::cast(doc.byId("menu"))) {}

    xuiNode* node(const std::string& id) const { return doc.byId(id); }

    test::GameDocument doc;
    kelMainMenu* menu;
};

// ---- Reading --------------------------------------------------------------------------------

TEST_F(kelMainMenuTest, LoadsThroughTheGameFactoryWithItsReferencesAndChildren)
{
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->typeId(), KEL_TYPE_MAINMENU);
    EXPECT_TRUE(menu->isKindOf(XUI_TYPE_CONTAINER));
    EXPECT_EQ(menu->childCount(), 27);
    // The last child is the players container, so the children keep document order.
    EXPECT_EQ(menu->childAt(26)->id(), "players");

    const std::pair<M::Button, const char*> buttons[] = {
        {M::BUTTON_UNLIMITED_LOCKED, "disUnl"}, {M::BUTTON_UNLIMITED, "unl"},
        {M::BUTTON_UNLIMITED_BONUS_LOCKED, "disBonus"}, {M::BUTTON_UNLIMITED_BONUS, "bonus"}};
    for (const auto& [which, id] : buttons)
        EXPECT_EQ(menu->button(which), node(id)) << id;
    const std::pair<M::Image, const char*> images[] = {
        {M::IMAGE_GENERIC, "gen"},        {M::IMAGE_MALE, "man"},          {M::IMAGE_FEMALE, "woman"},
        {M::IMAGE_CERTIFIED, "cert"},     {M::IMAGE_LOCK_UNLIMITED, "lockUnl"}, {M::IMAGE_LOCK_BONUS, "lockBonus"},
        {M::IMAGE_SWEEP, "sweep"},        {M::IMAGE_LINK, "link"}};
    for (const auto& [which, id] : images)
        EXPECT_EQ(menu->image(which), node(id)) << id;
    const std::pair<M::Fader, const char*> faders[] = {
        {M::FADER_LEVELS_START, "lvStart"},         {M::FADER_LEVELS_PLAYED, "lvPlayed"},
        {M::FADER_UNLIMITED_LOCKED, "unlLocked"},   {M::FADER_UNLIMITED_START, "unlStart"},
        {M::FADER_UNLIMITED_BONUS_LOCKED, "bonusLocked"}, {M::FADER_UNLIMITED_BONUS_START, "bonusStart"}};
    for (const auto& [which, id] : faders)
        EXPECT_EQ(menu->fader(which), node(id)) << id;
    EXPECT_EQ(menu->linkImage(), node("link"));
    EXPECT_EQ(menu->playerNameLabel(), node("welcome"));
    EXPECT_EQ(menu->welcomeFormat(), "Welcome, %s!");
    EXPECT_EQ(menu->genderImage(kGenderMale), node("man"));
    EXPECT_EQ(menu->genderImage(kGenderFemale), node("woman"));
    // Any gender other than male or female, 7 here, falls back to the generic picture.
    EXPECT_EQ(menu->genderImage(7), node("gen"));
    // A fresh menu starts waiting, which later tests show lasts while the sweep picture still
    // plays.
    EXPECT_EQ(menu->sweepState(), M::SWEEP_WAITING);
}

TEST(kelMainMenuReadingTest, TakesAReferenceOnlyWhenItNamesANodeOfItsKind)
{
    // Each reference names a node of the wrong type, or none: an engine button, a fader for the
    // sweep, a picture for both a fader and the label, and an id that does not exist.
    const test::GameDocument doc(R"(
  <vnr:mainmenu id="menu" unlimitedbtn="plain" anim="fader" levelsstart="picture" playername="picture"
      generic="nothing">
    <button id="plain"/><image id="picture"/><vnr:imagefader id="fader"/>
  </vnr:mainmenu>)");
    const kelMainMenu* menu = M::cast(doc.byId("menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->button(M::BUTTON_UNLIMITED), nullptr) << "an engine button is no game button";
    EXPECT_EQ(menu->image(M::IMAGE_SWEEP), nullptr) << "a fader is no image";
    EXPECT_EQ(menu->fader(M::FADER_LEVELS_START), nullptr);
    EXPECT_EQ(menu->playerNameLabel(), nullptr);
    EXPECT_EQ(menu->image(M::IMAGE_GENERIC), nullptr);
    // kButtonCount is one past the last button, and asking for it gives null.
    EXPECT_EQ(menu->button(M::kButtonCount), nullptr);
}

// ---- Welcome line ---------------------------------------------------------------------------

TEST_F(kelMainMenuTest, TheWelcomeLineFillsTheFormatWithTheNameAndShowsTheLabel)
{
    auto* label = xuiLabel::cast(node("welcome"));
    // Hidden first, so the call is seen to show the label with update and render.
    label->hide();
    menu->setWelcome("Anna");
    EXPECT_EQ(label->caption(), "Welcome, Anna!");
    EXPECT_TRUE(label->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_RENDER));

    menu->setWelcome("100%s %n %d");
    EXPECT_EQ(label->caption(), "Welcome, 100%s %n %d!") << "the name is text, never a format";

    // An empty name empties the caption instead of leaving the format around nothing.
    menu->setWelcome("");
    EXPECT_EQ(label->caption(), "") << "no one to greet";
}

TEST(kelMainMenuWelcomeTest, TheLineIsCutToItsLengthOnACharacterBoundary)
{
    // The format has a %d and a second %s with nothing to fill them.
    const test::GameDocument doc(R"(<vnr:mainmenu id="menu" playername="welcome" welcomestring="%s%d%s">
      <label id="welcome"/></vnr:mainmenu>)");
    auto* menu = M::cast(doc.byId("menu"));
    const auto* label = xuiLabel::cast(doc.byId("welcome"));

    // 300 two-byte characters make 600 bytes; the caption keeps the first kWelcomeLength
    // characters, twice that in bytes, so no character is split.
    std::string longName;
    for (int i = 0; i < 300; ++i)
        longName += "\xC3\xA9"; // é, two bytes
    menu->setWelcome(longName);
    EXPECT_EQ(label->caption(), longName.substr(0, 2 * M::kWelcomeLength));

    menu->setWelcome("Bo");
    EXPECT_EQ(label->caption(), "Bo") << "a directive without its argument prints nothing";
}

TEST(kelMainMenuWelcomeTest, WithoutALabelNothingHappens)
{
    // There is no playername, so there is no label; the call must return without touching
    // anything.
    const test::GameDocument doc(R"(<vnr:mainmenu id="menu" welcomestring="Hi %s"/>)");
    M::cast(doc.byId("menu"))->setWelcome("Anna");
    // Passes as long as setWelcome returned.
    SUCCEED();
}

// ---- Sweep ----------------------------------------------------------------------------------

TEST(kelMainMenuSweepTest, FadesInOverTheFirstHundredPixelsAndOutOverTheLastNinetySix)
{
    // Alpha rises by 1/100 per pixel from 400 to 500, stays 1 up to 574, then falls by 1/96 per
    // pixel to 0 at 670: 622 is 48 short of the end, giving 0.5. sweepAlpha is not clamped, so
    // 673, three past the end, gives -3/96.
    const std::pair<float, float> cases[] = {
        {400.0f, 0.0f}, {450.0f, 0.5f}, {500.0f, 1.0f}, {537.0f, 1.0f},
        {574.0f, 1.0f}, {622.0f, 0.5f}, {670.0f, 0.0f}, {673.0f, -3.0f / 96.0f},
    };
    for (const auto& [x, alpha] : cases)
        EXPECT_FLOAT_EQ(M::sweepAlpha(x), alpha) << "x " << x;
}

class kelMainMenuSweep : public kelMainMenuTest {
protected:
    xuiImage* sweep() const { return xuiImage::cast(node("sweep")); }
    // Frame times during the slide do not matter: it moves one step per frame.
    int slideToTheEnd()
    {
        // The 1000-frame cap ends the loop if the sweep never leaves MOVING.
        int frames = 0;
        while (menu->sweepState() == M::SWEEP_MOVING && frames < 1000) {
            menu->update(frames % 2 ? 1.0f : 0.001f);
            ++frames;
            // Each frame the picture's x is the truncated sweep position, y stays 42, and alpha is
            // sweepAlpha clamped into 0..1, so the -3/96 at the end is drawn as 0.
            EXPECT_EQ(sweep()->storedRect().x, static_cast<int32_t>(std::trunc(menu->sweepX())));
            EXPECT_EQ(sweep()->storedRect().y, 42);
            EXPECT_FLOAT_EQ(sweep()->alpha(), std::clamp(M::sweepAlpha(menu->sweepX()), 0.0f, 1.0f));
            EXPECT_TRUE(sweep()->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_RENDER));
        }
        return frames;
    }
};

TEST_F(kelMainMenuSweep, WaitsForThePicturesOwnAnimationThenSweepsEveryThirtySeconds)
{
    // The sweep picture plays on repeat, so even 100 s leave the menu waiting.
    menu->update(100.0f);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_WAITING) << "the picture still plays";
    sweep()->setPlayType(xuiImage::PLAY_STOP);
    menu->update(0.02f);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_PAUSING);
    EXPECT_FLOAT_EQ(menu->sweepInterval(), 30.0f);
    EXPECT_FALSE(sweep()->hasFlags(XUI_FLAG_RENDER));

    // Nine steps of 3 s make 27 s, short of the 30 s interval; the tenth reaches it and the sweep
    // starts at x 400.
    for (int i = 0; i < 9; ++i)
        menu->update(3.0f);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_PAUSING) << "27 s";
    menu->update(3.0f);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_MOVING);
    EXPECT_FLOAT_EQ(menu->sweepX(), 400.0f);

    // From 400 to 673 in 78 frames is 273/78 = 3.5 pixels each, whatever the frame time.
    EXPECT_EQ(slideToTheEnd(), 78);
    EXPECT_FLOAT_EQ(menu->sweepX(), 673.0f);
    EXPECT_EQ(sweep()->storedRect().x, 673);
    EXPECT_FLOAT_EQ(sweep()->alpha(), 0.0f);
    // The timer starts from zero when the slide ends, so 29 s still pause and one more second
    // starts the next sweep.
    EXPECT_FLOAT_EQ(menu->sweepTimer(), 0.0f);

    menu->update(29.0f);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_PAUSING);
    menu->update(1.0f);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_MOVING) << "the next sweep 30 s later";
}

TEST_F(kelMainMenuSweep, ARestartSweepsThreeSecondsLater)
{
    menu->update(0.0f);
    sweep()->show();
    // A restart pauses for 3 s instead of 30 and hides the picture even though it was just shown.
    menu->restartSweep();
    EXPECT_EQ(menu->sweepState(), M::SWEEP_PAUSING);
    EXPECT_FLOAT_EQ(menu->sweepInterval(), 3.0f);
    EXPECT_FALSE(sweep()->hasFlags(XUI_FLAG_RENDER));
    menu->update(1.5f);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_PAUSING);
    menu->update(1.5f);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_MOVING);
    EXPECT_FLOAT_EQ(menu->sweepInterval(), 30.0f);
    // A zero-length update still moves one 3.5-pixel step, from 400 to 403.5, and shows the
    // picture.
    menu->update(0.0f);
    EXPECT_FLOAT_EQ(menu->sweepX(), 403.5f);
    EXPECT_TRUE(sweep()->hasFlags(XUI_FLAG_RENDER));

    menu->stopSweep();
    EXPECT_FALSE(sweep()->hasFlags(XUI_FLAG_RENDER));
    EXPECT_EQ(menu->sweepState(), M::SWEEP_MOVING) << "stopping only hides the picture";
}

TEST(kelMainMenuSweepTest, WithoutThePictureNothingSweeps)
{
    const test::GameDocument doc(R"(<vnr:mainmenu id="menu"/>)");
    auto* menu = M::cast(doc.byId("menu"));
    // Without a sweep picture the restart still enters PAUSING, but the timer never counts, so 10
    // s leave it at 0 and no sweep starts; stopSweep must not fail either.
    menu->restartSweep();
    menu->update(10.0f);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_PAUSING);
    EXPECT_FLOAT_EQ(menu->sweepTimer(), 0.0f);
    menu->stopSweep();
}

// ---- Refresh --------------------------------------------------------------------------------

// What a refresh leaves: shown, hidden, drawn without input, or as it was.
enum Look : char { SHOWN = 'S', HIDDEN = 'H', DRAWN = 'D', KEPT = '-' };

// In the order of the looks strings below; a fader's picture must look like the fader.
const char* const kSwitched[] = {
    "mmcreateplayer", "mmselectplayer", "lvStart", "lvPlayed", "unlLocked", "unlStart", "lockUnl",
    "unl",            "disUnl",         "bonusLocked", "bonusStart", "lockBonus", "bonus", "disBonus",
};

// One refresh situation: whether players exist, whether a profile is passed, which profile flags
// are true, and the expected look of each node in kSwitched, one letter each.
struct RefreshCase {
    const char* name;
    bool hasPlayers;
    bool withProfile;
    std::vector<const char*> setFlags;
    const char* looks;
    int32_t buttonState; // of "unl" and "bonus"; -1: as it was
};

// Names passed to kelPlayerProfile::flag; a case sets these to true on a profile whose flags start
// all false.
const char* const kNew = "isfirsttimemap";
const char* const kSeekAndFind = "isunlimitedsafunlocked";
const char* const kBonus = "isunlimitedbonusunlocked";

// Letters follow kSwitched: create and select player, levels start and played, unlimited locked
// and start, lock picture, unlimited button and its disabled twin, then the same five for the
// bonus. Without players only create shows, and without a profile only select; in both the faders
// keep their flags. Any of the three first-time or restart flags shows levels start instead of
// played. Each unlock flag hides its locked fader, lock picture and disabled button, and shows its
// start fader and button.
const RefreshCase kRefreshCases[] = {
    {"no players", false, false, {}, "SH----DHS--DHS", -1},
    {"no profile", true, false, {}, "HS----DHS--DHS", -1},
    {"new game", true, true, {kNew}, "HSSHSHDHSSHDHS", 4},
    {"restarted", true, true, {"isgamerestarted"}, "HSSHSHDHSSHDHS", 4},
    {"first restart", true, true, {"isfirsttimerestartgame"}, "HSSHSHDHSSHDHS", 4},
    {"started", true, true, {}, "HSHSSHDHSSHDHS", 4},
    {"seek and find only", true, true, {kSeekAndFind}, "HSHSHSHSHSHDHS", 4},
    {"bonus only", true, true, {kBonus}, "HSHSSHDHSHSHSH", 4},
    {"both unlocked", true, true, {kSeekAndFind, kBonus, kNew}, "HSSHHSHSHHSHSH", 0},
};

class kelMainMenuRefreshTest : public kelMainMenuTest {
protected:
    // Sets every switched node, and the picture of each fader among them, to the same flags, and
    // sets both unlimited buttons to one state.
    void setAll(int32_t flags, int32_t state)
    {
        for (const char* id : kSwitched) {
            node(id)->setFlags(flags);
            if (auto* fader = kelImageFader::cast(node(id)))
                fader->image()->setFlags(flags);
        }
        menu->button(M::BUTTON_UNLIMITED)->setState(state);
        menu->button(M::BUTTON_UNLIMITED_BONUS)->setState(state);
    }

    // before: the flags every switched node had.
    void expectLooks(const char* looks, int32_t before)
    {
        for (std::size_t i = 0; i < std::size(kSwitched); ++i) {
            xuiNode* switched = node(kSwitched[i]);
            expectLook(switched, static_cast<Look>(looks[i]), before, kSwitched[i]);
            if (auto* fader = kelImageFader::cast(switched))
                expectLook(fader->image(), static_cast<Look>(looks[i]), before, kSwitched[i]);
        }
    }

    static void expectLook(xuiNode* n, Look look, int32_t before, const char* id)
    {
        switch (look) {
        case SHOWN:
            EXPECT_TRUE(n->hasFlags(XUI_FLAGS_SHOWN)) << id;
            break;
        case HIDDEN:
            EXPECT_EQ(n->flags() & XUI_FLAGS_SHOWN, 0) << id;
            break;
        case DRAWN:
            // Drawn means that, of the shown flags, only update and render remain set.
            EXPECT_EQ(n->flags() & XUI_FLAGS_SHOWN, XUI_FLAG_UPDATE | XUI_FLAG_RENDER) << id;
            break;
        case KEPT:
            // Kept compares every flag bit, not just the shown ones.
            EXPECT_EQ(n->flags(), before) << id;
            break;
        }
    }
};

TEST_F(kelMainMenuRefreshTest, ShowsWhatThePlayersAndTheProgressCallFor)
{
    for (const RefreshCase& c : kRefreshCases) {
        SCOPED_TRACE(c.name);
        kelPlayerProfile profile;
        // All flags are cleared first, so only the case's own flags are true.
        profile.flags.fill(false);
        for (const char* flag : c.setFlags)
            *profile.flag(flag) = true;
        // From everything hidden and from everything shown, so every switch is seen to act.
        for (const int32_t before : {XUI_FLAG_TRAVERSE, XUI_FLAGS_DEFAULT}) {
            // Pressed is set beforehand so that a state the refresh sets can be told apart from
            // one it keeps.
            setAll(before, xuiButton::STATE_PRESSED);
            refreshMainMenu(*menu, c.hasPlayers, c.withProfile ? &profile : nullptr);
            expectLooks(c.looks, before);
            const int32_t state = c.buttonState < 0 ? xuiButton::STATE_PRESSED : c.buttonState;
            EXPECT_EQ(menu->button(M::BUTTON_UNLIMITED)->state(), state);
            EXPECT_EQ(menu->button(M::BUTTON_UNLIMITED_BONUS)->state(), state);
            // Every refresh restarts the sweep, leaving it paused with the 3 s interval.
            EXPECT_EQ(menu->sweepState(), M::SWEEP_PAUSING);
            EXPECT_FLOAT_EQ(menu->sweepInterval(), 3.0f);
        }
    }
}

TEST_F(kelMainMenuRefreshTest, AHiddenEntryTakesItsLabelAlongAndAShownOneLeavesItToThePointer)
{
    kelPlayerProfile profile;
    profile.flags.fill(false);
    auto* label = node("lvStartLabel");
    // With no flag set, levels start is hidden and takes its label's render flag away.
    refreshMainMenu(*menu, true, &profile);
    EXPECT_FALSE(label->hasFlags(XUI_FLAG_RENDER));
    // The label is then hidden by hand; showing levels start again leaves the label's flags
    // exactly as set.
    label->setFlags(XUI_FLAG_TRAVERSE);
    *profile.flag(kNew) = true;
    refreshMainMenu(*menu, true, &profile);
    EXPECT_TRUE(node("lvStart")->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_EQ(label->flags(), XUI_FLAG_TRAVERSE);
}

TEST_F(kelMainMenuRefreshTest, ASelectedPlayerOnlyChangesTheWelcomeLine)
{
    kelPlayerProfile profile;
    profile.userName = "Anna";
    setAll(XUI_FLAG_TRAVERSE, xuiButton::STATE_PRESSED);
    // Only the welcome changes: no node switches, and the sweep is not restarted, so it stays
    // waiting.
    refreshMainMenuPlayer(*menu, &profile);
    EXPECT_EQ(xuiLabel::cast(node("welcome"))->caption(), "Welcome, Anna!");
    expectLooks("--------------", XUI_FLAG_TRAVERSE);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_WAITING);
}

TEST_F(kelMainMenuRefreshTest, WithoutAPlayerEverythingShowsLocked)
{
    for (const int32_t before : {XUI_FLAG_TRAVERSE, XUI_FLAGS_DEFAULT}) {
        setAll(before, xuiButton::STATE_PRESSED);
        // With no player the welcome empties, the player buttons and both bonus buttons keep their
        // flags, the faders and lock pictures show the locked state, and the unlimited buttons are
        // switched to locked; button states stay pressed.
        refreshMainMenuPlayer(*menu, nullptr);
        EXPECT_EQ(xuiLabel::cast(node("welcome"))->caption(), "");
        expectLooks("--SHSHDHSSHD--", before);
        EXPECT_EQ(menu->button(M::BUTTON_UNLIMITED)->state(), xuiButton::STATE_PRESSED);
    }
}

TEST(kelMainMenuRefreshBareTest, AMenuWithoutItsPartsStillRefreshes)
{
    // A menu with no attributes or children: each refresh must skip the missing parts, and the
    // sweep still ends up paused.
    const test::GameDocument doc(R"(<vnr:mainmenu id="menu"/>)");
    auto* menu = M::cast(doc.byId("menu"));
    kelPlayerProfile profile;
    refreshMainMenu(*menu, true, &profile);
    refreshMainMenu(*menu, false, nullptr);
    refreshMainMenuPlayer(*menu, nullptr);
    refreshMainMenuPlayer(*menu, &profile);
    EXPECT_EQ(menu->sweepState(), M::SWEEP_PAUSING);
}

} // namespace
} // namespace kel
