// Spot the difference: what the elements read, the deal (pairs, shuffle, one side shown), the
// crosshair, the click rule on the left picture, the found animation, the hint, completion,
// giving up and letting go of a level mid-flight.
#include "kelSpotDiffTestSupport.h"

#include "game/kelClock.h"
#include "game/kelHintTarget.h"
#include "xui/xuiSFX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace kel {
namespace {

using test::SpotScreen;

// Counts how often that sound appears in the log of played sounds.
int heard(const xuiSFX* sound)
{
    const auto& played = test::SoundLog::played();
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
}

// Counts the chosen differences already found.
int foundCount(const kelSpotDiffGame& game)
{
    const auto& differences = game.differences();
    return static_cast<int>(std::count_if(differences.begin(), differences.end(),
                                          [](const kelSpotDiffObject* difference) { return difference->found(); }));
}

// ---- Elements -------------------------------------------------------------------------------

TEST(kelSpotDiffGameTest, TheElementsMakeTheirClassesWithTheirKinds)
{
    // Three element names parse into three nodes; each case lists kinds its node must report and
    // kinds it must not.
    const test::GameDocument doc(R"(<vnr:spotdiffgame id="game"/><vnr:spotdiffobjects id="group"/>
      <vnr:spotdiffobject id="object"/>)");
    struct Case {
        const char* id;
        std::vector<int32_t> kinds;
        std::vector<int32_t> notKinds;
    };
    const Case cases[] = {
        {"game", {2, 5, 114, KEL_TYPE_PUZZLEGAME}, {8, 112, 113}},
        {"group", {2, 5, 113}, {8, 112, 114, KEL_TYPE_PUZZLEGAME}},
        {"object", {2, 8, 112}, {5, 113, 114, KEL_TYPE_PUZZLEGAME}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const xuiNode* node = doc.byId(c.id);
        ASSERT_NE(node, nullptr);
        for (int32_t kind : c.kinds)
            EXPECT_TRUE(node->isKindOf(kind)) << kind;
        for (int32_t kind : c.notKinds)
            EXPECT_FALSE(node->isKindOf(kind)) << kind;
    }
    EXPECT_NE(kelSpotDiffGame::cast(doc.byId("game")), nullptr);
    EXPECT_NE(kelSpotDiffObjects::cast(doc.byId("group")), nullptr);
    EXPECT_NE(kelSpotDiffObject::cast(doc.byId("object")), nullptr);
    // The game's own node is what hintTargetOf returns for it.
    EXPECT_EQ(hintTargetOf(doc.byId("game")), static_cast<kelHintTarget*>(kelSpotDiffGame::cast(doc.byId("game"))));
}

// Only lowercase "left" and "right" name a side; "Right", "middle" or no side read as left. ox and
// oy are read whatever the side and default to 0, the same way for objects and groups.
TEST(kelSpotDiffGameTest, ObjectsAndGroupsReadTheirSideAndOffset)
{
    struct Case {
        const char* attributes;
        kelSpotDiffPlacement expected;
    };
    const Case cases[] = {
        {"", {kelSpotDiffPlacement::SIDE_LEFT, 0, 0}},
        {R"(side="left" ox="3" oy="-4")", {kelSpotDiffPlacement::SIDE_LEFT, 3, -4}},
        {R"(side="right")", {kelSpotDiffPlacement::SIDE_RIGHT, 0, 0}},
        {R"(side="Right")", {kelSpotDiffPlacement::SIDE_LEFT, 0, 0}},
        {R"(side="middle" ox="7")", {kelSpotDiffPlacement::SIDE_LEFT, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const test::GameDocument doc(std::string("<vnr:spotdiffobject id=\"object\" ") + c.attributes
                                     + "/><vnr:spotdiffobjects id=\"group\" " + c.attributes + "/>");
        for (const kelSpotDiffPlacement& read : {kelSpotDiffObject::cast(doc.byId("object"))->placement(),
                                                 kelSpotDiffObjects::cast(doc.byId("group"))->placement()}) {
            EXPECT_EQ(read.side, c.expected.side);
            EXPECT_EQ(read.ox, c.expected.ox);
            EXPECT_EQ(read.oy, c.expected.oy);
        }
    }
}

// References are looked up by id and kept only when that node has the expected kind: notfoundsfx
// names an image, and the "wrong" game has clock and scorekeeper swapped, so all three read as
// null.
TEST(kelSpotDiffGameTest, TheGameKeepsOnlyReferencesOfTheRightKinds)
{
    const test::GameDocument doc(R"(<sfx id="s1"/><sfx id="s2"/><image id="picture"/><vnr:clock id="clock"/>
      <vnr:score id="score"/>
      <vnr:spotdiffgame id="game" foundsfx="s1" notfoundsfx="picture" doorsfx="s2" clock="clock" scorekeeper="score"/>
      <vnr:spotdiffgame id="wrong" clock="score" scorekeeper="clock"/>)");
    const auto* game = kelSpotDiffGame::cast(doc.byId("game"));
    EXPECT_EQ(game->foundSound(), doc.byId("s1"));
    EXPECT_EQ(game->notFoundSound(), nullptr) << "a picture is no sound";
    EXPECT_EQ(game->doorSound(), doc.byId("s2"));
    EXPECT_EQ(static_cast<xuiNode*>(game->clock()), doc.byId("clock"));
    EXPECT_EQ(static_cast<xuiNode*>(game->scoreKeeper()), doc.byId("score"));
    const auto* wrong = kelSpotDiffGame::cast(doc.byId("wrong"));
    EXPECT_EQ(wrong->clock(), nullptr);
    EXPECT_EQ(wrong->scoreKeeper(), nullptr);
}

// ---- The deal -------------------------------------------------------------------------------

TEST(kelSpotDiffGameTest, EachChosenPairShowsItsObjectOnOnePictureOnly)
{
    // Six objects on each picture, four pairs chosen.
    SpotScreen spot(6, 6);
    spot.deal(4);
    const auto& differences = spot.game->differences();
    ASSERT_EQ(differences.size(), 4u);
    EXPECT_EQ(spot.game->toFind(), 4);
    EXPECT_EQ(spot.game->remaining(), 4);
    std::set<const kelSpotDiffObject*> chosen;
    // Each chosen difference has a partner on the other picture that points back; the difference
    // shows while the partner does not render, so the object appears on one picture only.
    for (kelSpotDiffObject* difference : differences) {
        kelSpotDiffObject* partner = difference->partner();
        ASSERT_NE(partner, nullptr);
        EXPECT_EQ(partner->partner(), difference);
        EXPECT_NE(partner->side(), difference->side());
        EXPECT_TRUE(difference->hasFlags(XUI_FLAGS_SHOWN));
        EXPECT_FALSE(partner->hasFlags(XUI_FLAG_RENDER));
        EXPECT_FALSE(difference->found());
        EXPECT_EQ(difference->game(), spot.game);
        chosen.insert(difference);
        chosen.insert(partner);
    }
    // Eight distinct objects mean no pair was chosen twice.
    EXPECT_EQ(chosen.size(), 8u) << "four different pairs";
    // Every object outside the chosen pairs stays shown on both pictures.
    for (int i = 0; i < 6; ++i) {
        for (const kelSpotDiffObject* object : {spot.left(i), spot.right(i)}) {
            if (!chosen.count(object)) {
                EXPECT_TRUE(object->hasFlags(XUI_FLAGS_SHOWN)) << object->id() << " looks the same on both pictures";
            }
        }
    }
    // The frame nodes named in kFrameIds render after the deal; the game stays idle until play is
    // set.
    for (const char* id : kelSpotDiffGame::kFrameIds)
        EXPECT_TRUE(spot.byId(id)->hasFlags(XUI_FLAG_RENDER)) << id;
    EXPECT_EQ(spot.game->state(), kelSpotDiffGame::STATE_IDLE);
    EXPECT_FALSE(spot.game->hintShown());
}

TEST(kelSpotDiffGameTest, TheDealDependsOnTheSeedAndUsesBothPicturesAndEveryPair)
{
    // Thirty seeds, one difference each: both sides must come up as the shown side, and at least
    // four distinct picks once the id's first character is dropped.
    SpotScreen spot(6, 6);
    std::set<std::string> firstPicks;
    std::set<int32_t> sides;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        spot.deal(1, seed);
        const kelSpotDiffObject* difference = spot.game->differences().at(0);
        firstPicks.insert(difference->id().substr(1));
        sides.insert(difference->side());
    }
    EXPECT_EQ(sides.size(), 2u);
    EXPECT_GE(firstPicks.size(), 4u) << "the shuffle reaches most pairs";

    // The same seed deals the same differences in the same order.
    spot.deal(3, 11);
    std::vector<std::string> once;
    for (const kelSpotDiffObject* difference : spot.game->differences())
        once.push_back(difference->id());
    spot.deal(3, 11);
    std::vector<std::string> again;
    for (const kelSpotDiffObject* difference : spot.game->differences())
        again.push_back(difference->id());
    EXPECT_EQ(once, again);
}

// toFind is the asked number held between 1 and the pair count: 10 of 4 gives 4, 0 and -3 give 1,
// but with no pairs it is 0. The list of differences has exactly toFind entries.
TEST(kelSpotDiffGameTest, TheNumberToFindIsTheLevelsNumberWithinThePairs)
{
    struct Case {
        int pairs;
        int32_t asked;
        int32_t toFind;
    };
    const Case cases[] = {
        {4, 2, 2}, {4, 4, 4}, {4, 10, 4}, {4, 0, 1}, {4, -3, 1}, {0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pairs << " pairs, " << c.asked << " asked");
        SpotScreen spot(c.pairs, c.pairs);
        spot.deal(c.asked);
        EXPECT_EQ(spot.game->pairCount(), c.pairs);
        EXPECT_EQ(spot.game->toFind(), c.toFind);
        EXPECT_EQ(static_cast<int32_t>(spot.game->differences().size()), c.toFind);
    }
}

TEST(kelSpotDiffGameTest, AskingForMoreThanThePairsFindsEveryPair)
{
    // Three pairs, ten asked: all three are found, each flight reports "gone" and the level
    // finishes once.
    SpotScreen spot(3, 3);
    spot.dealAndPlay(10);
    spot.findAll();
    spot.run(3.0f);
    EXPECT_EQ(foundCount(*spot.game), 3);
    EXPECT_EQ(spot.host.count("gone"), 3);
    EXPECT_EQ(spot.host.count("finished"), 1);
}

// With 5 left and 3 right, or 2 and 4, one line on stderr names both counts, the first min(left,
// right) objects on each side are paired and the extras on the longer side are hidden.
TEST(kelSpotDiffGameTest, UnequalSidesPairUpToTheSmallerCountHideTheRestAndSaySo)
{
    struct Case {
        int left;
        int right;
    };
    for (const Case& c : {Case{5, 3}, Case{2, 4}}) {
        SCOPED_TRACE(testing::Message() << c.left << " left, " << c.right << " right");
        SpotScreen spot(c.left, c.right);
        testing::internal::CaptureStderr();
        spot.dealAndPlay(10);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("has " + std::to_string(c.left) + " objects"), std::string::npos) << said;
        EXPECT_NE(said.find("\"rightside\" " + std::to_string(c.right)), std::string::npos) << said;
        // One newline: the mismatch is written once per deal.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        const int pairs = std::min(c.left, c.right);
        EXPECT_EQ(spot.game->pairCount(), pairs);
        EXPECT_EQ(spot.game->toFind(), pairs);
        for (int i = pairs; i < c.left; ++i)
            EXPECT_FALSE(spot.left(i)->hasFlags(XUI_FLAG_RENDER)) << "an object without a partner is no difference";
        for (int i = pairs; i < c.right; ++i)
            EXPECT_FALSE(spot.right(i)->hasFlags(XUI_FLAG_RENDER));
        spot.findAll();
        spot.run(3.0f);
        EXPECT_EQ(spot.host.count("finished"), 1);
    }
}

// With nothing to find the level completes on the first frame after setPlaying, sending the HUD
// call then finished, and stops playing; playing it again does not finish again.
TEST(kelSpotDiffGameTest, ALevelWithoutDifferencesCompletesOnceItIsPlayed)
{
    SpotScreen spot(0, 0);
    spot.deal(5);
    spot.run(0.5f);
    EXPECT_TRUE(spot.host.calls.empty()) << "nothing happens before play";
    spot.game->setPlaying();
    spot.frame();
    EXPECT_EQ(spot.host.calls, (std::vector<std::string>{"hud 0 0 0", "finished"}));
    EXPECT_FALSE(spot.game->playing());
    spot.game->setPlaying();
    spot.run(0.5f);
    EXPECT_EQ(spot.host.count("finished"), 1) << "a finished level is not played again";
}

// ---- The crosshair --------------------------------------------------------------------------

TEST(kelSpotDiffGameTest, TheCrosshairStandsOnTheOtherPicture)
{
    struct Case {
        int pointerX;
        bool shown;
        int32_t left; // the crosshair's left edge when shown
    };
    // Pointer x from 590 up lies on the right picture and the crosshair goes 402 left; from 170 to
    // 589 it goes 402 right; below 170 it hides. The crosshair is 108 x 116 centred on the
    // mirrored point, so its left is x ± 402 - 54 and its top 300 - 58; for x 300 that is 648.
    const Case cases[] = {
        {700, true, 700 - 402 - 54}, {590, true, 590 - 402 - 54}, {589, true, 589 + 402 - 54},
        {300, true, 300 + 402 - 54}, {170, true, 170 + 402 - 54}, {169, false, 0},
        {20, false, 0},
    };
    SpotScreen spot;
    spot.dealAndPlay(2);
    auto* crosshair = spot.game->crosshair();
    ASSERT_NE(crosshair, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointerX);
        gfSDLMoveMouse(c.pointerX, 300);
        spot.frame();
        // One frame after each pointer move places the crosshair.
        EXPECT_EQ(crosshair->hasFlags(XUI_FLAGS_SHOWN), c.shown);
        if (c.shown) {
            EXPECT_EQ(crosshair->getRect(true), (xuiRect{c.left, 300 - 58, 108, 116}));
        }
    }
}

TEST(kelSpotDiffGameTest, TheCrosshairFadesInOverASecondFromTheStart)
{
    SpotScreen spot;
    // The pointer is set before the deal, so the crosshair is placed from it at deal time, 400 +
    // 402 - 54 = 748, fully transparent and fading to 1 over one second.
    gfSDLMoveMouse(400, 300);
    spot.deal(2);
    auto* crosshair = spot.game->crosshair();
    EXPECT_EQ(crosshair->getRect(true).x, 400 + 402 - 54) << "placed for the pointer at the start";
    EXPECT_EQ(crosshair->alpha(), 0.0f);
    EXPECT_EQ(crosshair->fadeTarget(), 1.0f);
    EXPECT_EQ(crosshair->fadeDuration(), 1.0f);
    spot.run(1.1f);
    EXPECT_EQ(crosshair->alpha(), 1.0f);
}

// ---- Clicks ---------------------------------------------------------------------------------

TEST(kelSpotDiffGameTest, AClickIsComparedOnTheLeftPictureInsideTheGamesArea)
{
    enum Where {
        SHOWN_SIDE,
        OTHER_SIDE,
        BESIDE_IT,
        BETWEEN_PICTURES,
        LEFT_OF_PICTURES,
        ON_THE_HUD,
        BELOW_PICTURES,
        CLEAR_PIXEL,
        FLYING,
    };
    struct Case {
        const char* name;
        Where where;
        bool consumed;
        int finds;
        int misses;
    };
    // Clicks are compared on the left picture, so a find counts on either picture; clicks left of
    // the pictures, on the HUD at y 640 or below at y 674 pass through, while a spot beside the
    // object, the gap at x 591 or a clear pixel of the object count as misses.
    const Case cases[] = {
        {"on the picture that shows it", SHOWN_SIDE, true, 1, 0},
        {"on the picture that lacks it", OTHER_SIDE, true, 1, 0},
        {"beside it, on no object", BESIDE_IT, true, 0, 1},
        {"in the gap between the pictures", BETWEEN_PICTURES, true, 0, 1},
        {"left of the click area", LEFT_OF_PICTURES, false, 0, 0},
        {"on the HUD below the game", ON_THE_HUD, false, 0, 0},
        {"below the click area", BELOW_PICTURES, false, 0, 0},
        {"on a clear pixel of it", CLEAR_PIXEL, true, 0, 1},
        {"on it again while it flies", FLYING, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpotScreen spot;
        test::SoundLog sounds;
        spot.dealAndPlay(1);
        kelSpotDiffObject& difference = *spot.game->differences().at(0);
        const xuiRect r = difference.getRect(true);
        xuiPoint at = SpotScreen::opaquePoint(difference);
        switch (c.where) {
        case SHOWN_SIDE:
            break;
        case OTHER_SIDE:
            // towardsOtherPicture moves the point onto the picture where the object is hidden; it
            // still finds it.
            at.x += SpotScreen::towardsOtherPicture(difference);
            break;
        case BESIDE_IT:
            // The object is 20 x 20, so 30 across from its left edge lies beside it.
            at = {r.x + 30, r.y + 10};
            break;
        case BETWEEN_PICTURES:
            at = {591, r.y + 10};
            break;
        case LEFT_OF_PICTURES:
            at = {190, r.y};
            break;
        case ON_THE_HUD:
            at = {400, 640};
            break;
        case BELOW_PICTURES:
            at = {400, 674};
            break;
        case CLEAR_PIXEL:
            at = {r.x + 2, r.y + 2};
            break;
        // The first press finds it and a frame starts its pulse; pressing the same spot again then
        // counts as a miss.
        case FLYING:
            spot.press(at.x, at.y);
            spot.frame();
            break;
        }
        const int32_t scoreBefore = spot.score.score();
        EXPECT_EQ(spot.press(at.x, at.y), c.consumed);
        // For FLYING the find came before scoreBefore was read, so the second press adds nothing.
        const int findsNow = c.where == FLYING ? 0 : c.finds;
        EXPECT_EQ(spot.score.score() - scoreBefore, findsNow * test::kPointsPerFind);
        EXPECT_EQ(foundCount(*spot.game), c.finds);
        EXPECT_EQ(heard(spot.game->notFoundSound()), c.misses);
        EXPECT_EQ(spot.copiesOf(kelSpotDiffGame::ANIMATION_WRONG), c.misses);
        // Each find plays the found sound twice, once per picture.
        EXPECT_EQ(heard(spot.game->foundSound()), 2 * c.finds);
    }
}

// An idle game takes no click; once playing, a button 3 press passes through unconsumed and
// silent, and only the left button finds.
TEST(kelSpotDiffGameTest, ClicksCountOnlyWhilePlayingAndOnlyWithTheLeftButton)
{
    SpotScreen spot;
    test::SoundLog sounds;
    spot.deal(1);
    kelSpotDiffObject& difference = *spot.game->differences().at(0);
    EXPECT_FALSE(spot.clickDifference(difference)) << "idle";
    spot.game->setPlaying();
    const xuiPoint at = SpotScreen::opaquePoint(difference);
    xuiEventTraversal rightButton(test::mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, at.x, at.y, 3));
    rightButton.traverse(spot.document());
    EXPECT_FALSE(rightButton.consumed());
    EXPECT_FALSE(difference.found());
    EXPECT_TRUE(test::SoundLog::played().empty());
    EXPECT_TRUE(spot.clickDifference(difference));
    EXPECT_TRUE(difference.found());
}

TEST(kelSpotDiffGameTest, AFindPlaysSuccessOnBothPicturesAndAMissPlaysWrongWhereClicked)
{
    SpotScreen spot;
    spot.dealAndPlay(1);
    kelSpotDiffObject& difference = *spot.game->differences().at(0);
    const xuiRect shown = difference.getRect(true);
    // onLeft is the difference's rect on the left picture, moved 402 left when it shows on the
    // right.
    const xuiRect onLeft = difference.side() == kelSpotDiffPlacement::SIDE_LEFT ? shown : shown.translated(-402, 0);
    spot.clickDifference(difference);
    ASSERT_EQ(spot.copiesOf(kelSpotDiffGame::ANIMATION_SUCCESS), 2);
    // A 16 x 16 animation centred on a 20 x 20 object.
    EXPECT_EQ(spot.game->feedback()[0]->getRect(true), (xuiRect{onLeft.x + 2, onLeft.y + 2, 16, 16}));
    // The second copy sits on the right picture: 402 for the picture plus 2 to centre gives
    // onLeft.x + 404.
    EXPECT_EQ(spot.game->feedback()[1]->getRect(true), (xuiRect{onLeft.x + 404, onLeft.y + 2, 16, 16}));
    const xuiNode* templateParent = spot.game->animationTemplate(kelSpotDiffGame::ANIMATION_SUCCESS)->parent();
    // Copies are added under the template's own parent.
    EXPECT_EQ(spot.game->feedback()[0]->parent(), templateParent) << "beside the template";

    // The miss animation is centred on the click: 500 - 8 = 492, 450 - 8 = 442.
    spot.press(500, 450);
    ASSERT_EQ(spot.copiesOf(kelSpotDiffGame::ANIMATION_WRONG), 1);
    EXPECT_EQ(spot.game->feedback()[2]->getRect(true), (xuiRect{492, 442, 16, 16}));
    // Half a second ends every copy at this test's pace, and ended copies leave the feedback list.
    spot.run(0.5f);
    EXPECT_TRUE(spot.game->feedback().empty()) << "finished copies are retired";
}

TEST(kelSpotDiffGameTest, TemplatesWithoutAPacePlayAtTheScenesFeedbackPace)
{
    SpotScreen spot;
    auto* hint = spot.byId<xuiImage>("eyespyanimhint");
    auto* success = spot.byId<xuiImage>("eyespyanimsucess");
    auto* wrong = spot.byId<xuiImage>("eyespyanimwrong");
    // A frame duration of 0 gives the template no pace of its own, so the deal sets the hint to
    // kHintFrameSeconds and success to kFeedbackFrameSeconds, while the wrong template keeps the
    // 0.05 it already had.
    hint->setFrameDuration(0.0f);
    success->setFrameDuration(0.0f);
    spot.dealAndPlay(1);
    EXPECT_FLOAT_EQ(hint->frameDuration(), kelEyeSpyAnimation::kHintFrameSeconds);
    EXPECT_FLOAT_EQ(success->frameDuration(), kelEyeSpyAnimation::kFeedbackFrameSeconds);
    EXPECT_FLOAT_EQ(wrong->frameDuration(), 0.05f) << "the document's pace stays";
    // The level still finishes with the paces changed.
    spot.findAll();
    spot.run(3.0f);
    EXPECT_EQ(spot.host.count("finished"), 1);
}

// ---- The found animation --------------------------------------------------------------------

TEST(kelSpotDiffGameTest, AFoundDifferencePulsesTwiceFliesAwayAndGoesHomeHidden)
{
    SpotScreen spot;
    spot.dealAndPlay(2);
    kelSpotDiffObject& difference = *spot.game->differences().at(0);
    // Home, index and stored rect are kept to check the difference comes back exactly where it
    // was.
    auto* home = xuiContainer::cast(difference.parent());
    const int index = home->indexOfChild(&difference);
    const xuiRect place = difference.storedRect();
    // A find moves the object under the game so it draws on top, at the same screen rect, and
    // starts growing.
    spot.clickDifference(difference);
    EXPECT_EQ(difference.parent(), spot.game) << "drawn on top of the game";
    EXPECT_EQ(difference.getRect(true), place) << "where it stood";
    EXPECT_EQ(difference.motion(), kelSpotDiffObject::MOTION_GROWING);

    float largest = 0.0f;
    int frames = 0;
    // Pulses until the flight begins, capped at 100 frames so a stuck animation fails instead of
    // hanging; every frame its centre stays within a pixel of where it stood.
    while (difference.motion() != kelSpotDiffObject::MOTION_FLYING && frames++ < 100) {
        spot.frame();
        largest = std::max(largest, difference.scale());
        const xuiRect r = difference.storedRect();
        EXPECT_LE(std::abs((r.x + r.w / 2) - (place.x + place.w / 2)), 1) << "scaled about its centre";
    }
    // Two pulses peaking at scale 1.1; the flight starts at alpha 1 fading to 0 over 15 s, and the
    // host has heard nothing yet.
    EXPECT_FLOAT_EQ(largest, 1.1f);
    EXPECT_EQ(difference.pulses(), 2);
    EXPECT_EQ(difference.alpha(), 1.0f);
    EXPECT_EQ(difference.fadeTarget(), 0.0f);
    EXPECT_EQ(difference.fadeDuration(), 15.0f);
    EXPECT_TRUE(spot.host.calls.empty());

    int lastY = difference.storedRect().y;
    // While flying, y drops every frame but never below kGoneAboveY and x stays put; the frame cap
    // of 200 counts the pulse frames too.
    while (difference.motion() == kelSpotDiffObject::MOTION_FLYING && frames++ < 200) {
        spot.frame();
        if (difference.motion() == kelSpotDiffObject::MOTION_FLYING) {
            EXPECT_LT(difference.storedRect().y, lastY) << "it rises";
            EXPECT_GE(difference.storedRect().y, kelSpotDiffObject::kGoneAboveY);
            EXPECT_EQ(difference.storedRect().x, place.x);
            lastY = difference.storedRect().y;
        }
    }
    // Landing reports "gone" once and returns the object to its index in its home at its place,
    // hidden, still and found; one difference remains.
    EXPECT_EQ(spot.host.calls, (std::vector<std::string>{"gone"}));
    EXPECT_EQ(difference.parent(), home);
    EXPECT_EQ(home->indexOfChild(&difference), index);
    EXPECT_EQ(difference.storedRect(), place);
    EXPECT_FALSE(difference.hasFlags(XUI_FLAG_RENDER));
    EXPECT_TRUE(difference.still());
    EXPECT_TRUE(difference.found());
    EXPECT_EQ(spot.game->remaining(), 1);
}

TEST(kelSpotDiffGameTest, TheFlightRisesFasterAndFasterFromWhereItStarts)
{
    struct Case {
        int32_t startY;
        int32_t height;
        float t;
        float y;
    };
    // y0 - 15 (y0 + h) t - (y0 + h) t^2 / 4
    const Case cases[] = {
        {300, 20, 0.0f, 300.0f}, {300, 20, 0.01f, 300.0f - 48.0f - 0.008f}, {300, 20, 0.05f, 300.0f - 240.0f - 0.2f},
        {100, 50, 0.1f, 100.0f - 225.0f - 0.375f},
    };
    // With y0 300 and h 20, y0 + h is 320: at t 0.01 the terms are 15 * 320 * 0.01 = 48 and 320 *
    // 0.0001 / 4 = 0.008; at t 0.05 they are 240 and 0.2. With 100 and 50, t 0.1 gives 225 and
    // 0.375.
    for (const Case& c : cases) {
        const kelSpotDiffFlight flight(c.startY, c.height);
        EXPECT_NEAR(flight.yAt(c.t), c.y, 1e-3f) << c.startY << " " << c.t;
    }
}

// ---- Hint -----------------------------------------------------------------------------------

TEST(kelSpotDiffGameTest, TheHintPointsAtADifferenceNotYetFoundAndCostsTheHint)
{
    SpotScreen spot;
    spot.dealAndPlay(2);
    kelSpotDiffObject& first = *spot.game->differences().at(0);
    kelSpotDiffObject& second = *spot.game->differences().at(1);
    // first is found beforehand, so the hint must point at second.
    spot.clickDifference(first);
    const int32_t before = spot.score.score();
    // The hint button's click shows the hint template over the second difference, 16 x 16 centred
    // on 20 x 20, from frame 0 for kHintPlays plays, and takes kHintPenalty from the score.
    spot.hint->onClick();
    auto* hint = spot.game->animationTemplate(kelSpotDiffGame::ANIMATION_HINT);
    EXPECT_TRUE(hint->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_FALSE(hint->finished());
    const xuiRect target = second.getRect(true);
    EXPECT_EQ(hint->getRect(true), (xuiRect{target.x + 2, target.y + 2, 16, 16}));
    EXPECT_EQ(hint->frame(), 0);
    EXPECT_EQ(hint->playCount(), kelSpotDiffGame::kHintPlays);
    EXPECT_TRUE(spot.game->hintShown());
    EXPECT_EQ(spot.score.score(), before - test::kHintPenalty);
}

TEST(kelSpotDiffGameTest, AHintWithNothingLeftToFindDoesNothingAndCostsNothing)
{
    struct Case {
        const char* name;
        int pairs;
        bool findAll;
    };
    // Right after findAll the last find is still flying, yet nothing is left to point at; with no
    // pairs there never was. showHint returns false, the button shows nothing and the score stays.
    for (const Case& c : {Case{"all found, the last still flying", 2, true}, Case{"no differences", 0, false}}) {
        SCOPED_TRACE(c.name);
        SpotScreen spot(c.pairs, c.pairs);
        spot.dealAndPlay(2);
        if (c.findAll)
            spot.findAll();
        const int32_t before = spot.score.score();
        EXPECT_FALSE(spot.game->showHint());
        spot.hint->onClick();
        EXPECT_FALSE(spot.game->animationTemplate(kelSpotDiffGame::ANIMATION_HINT)->hasFlags(XUI_FLAG_RENDER));
        EXPECT_FALSE(spot.game->hintShown());
        EXPECT_EQ(spot.score.score(), before);
    }
}

// ---- Completion -----------------------------------------------------------------------------

TEST(kelSpotDiffGameTest, CompletionWaitsForTheFlightsAndTheFeedbackAndIsReportedOnce)
{
    SpotScreen spot;
    spot.setFeedbackFrameSeconds(0.5f); // the success animations outlast the flights
    spot.dealAndPlay(3);
    spot.findAll();
    // Remaining counts down as flights land, not when differences are clicked.
    EXPECT_EQ(spot.game->remaining(), 3);
    // After 1.2 s every flight has landed, giving three "gone" then the HUD call, yet play goes on
    // while the slower success animations run.
    spot.run(1.2f);
    EXPECT_EQ(spot.game->remaining(), 0);
    EXPECT_EQ(spot.host.calls, (std::vector<std::string>{"gone", "gone", "gone", "hud 0 0 0"}));
    EXPECT_TRUE(spot.game->allFound());
    EXPECT_TRUE(spot.game->playing());
    // Once the feedback ends finished is sent once, play stops and allFound resets; playing again
    // reports nothing more.
    spot.run(1.5f);
    EXPECT_EQ(spot.host.calls, (std::vector<std::string>{"gone", "gone", "gone", "hud 0 0 0", "finished"}));
    EXPECT_TRUE(spot.game->feedback().empty());
    EXPECT_FALSE(spot.game->playing());
    EXPECT_FALSE(spot.game->allFound());
    spot.game->setPlaying();
    spot.run(1.0f);
    EXPECT_EQ(spot.host.count("finished"), 1);
}

TEST(kelSpotDiffGameTest, TheLastFindCompletesOnlyOnceItHasFlownAway)
{
    SpotScreen spot;
    spot.dealAndPlay(1);
    kelSpotDiffObject& difference = *spot.game->differences().at(0);
    spot.clickDifference(difference);
    // While the only difference pulses and flies, neither the HUD call nor finished comes; both
    // follow "gone" in that order.
    while (!difference.still()) {
        EXPECT_EQ(spot.host.count("finished"), 0);
        EXPECT_EQ(spot.host.count("hud 0 0 0"), 0);
        spot.frame();
    }
    spot.run(1.0f);
    EXPECT_EQ(spot.host.calls, (std::vector<std::string>{"gone", "hud 0 0 0", "finished"}));
}

// ---- Giving up and letting go ---------------------------------------------------------------

TEST(kelSpotDiffGameTest, GivingUpStopsPlayWithoutReportingAnything)
{
    SpotScreen spot;
    spot.dealAndPlay(2);
    // The pointer move and a frame show the crosshair; a find in flight, a miss animation and a
    // hint are then all running when the player gives up.
    gfSDLMoveMouse(400, 300);
    spot.frame();
    kelSpotDiffObject& difference = *spot.game->differences().at(0);
    auto* home = difference.parent();
    spot.clickDifference(difference);
    spot.press(500, 450);
    spot.game->showHint();
    spot.frame();
    // giveUp stops play, hides the crosshair and the hint, drops the feedback copies and lands the
    // flying difference in its home at once.
    spot.game->giveUp();
    EXPECT_FALSE(spot.game->playing());
    EXPECT_FALSE(spot.game->crosshair()->hasFlags(XUI_FLAG_RENDER));
    EXPECT_TRUE(spot.game->feedback().empty());
    EXPECT_FALSE(spot.game->animationTemplate(kelSpotDiffGame::ANIMATION_HINT)->hasFlags(XUI_FLAG_RENDER));
    EXPECT_EQ(difference.parent(), home) << "landed at once";
    EXPECT_TRUE(difference.still());
    const int32_t score = spot.score.score();
    // Playing and finding everything after giving up reports nothing and leaves the score as it
    // was.
    spot.game->setPlaying();
    spot.findAll();
    spot.run(3.0f);
    EXPECT_TRUE(spot.host.calls.empty());
    EXPECT_EQ(spot.score.score(), score);
}

TEST(kelSpotDiffGameTest, ReleasingTheLevelMidAnimationLetsTheContentBeDestroyed)
{
    struct Case {
        const char* name;
        bool flying;
    };
    for (const Case& c : {Case{"while it pulses", false}, Case{"while it flies", true}}) {
        SCOPED_TRACE(c.name);
        SpotScreen spot;
        spot.dealAndPlay(2);
        kelSpotDiffObject* difference = spot.game->differences().at(0);
        spot.clickDifference(*difference);
        spot.frame();
        // Up to 100 more frames to reach the flight; in the pulse case the one frame leaves it
        // growing.
        for (int i = 0; c.flying && i < 100 && difference->motion() != kelSpotDiffObject::MOTION_FLYING; ++i)
            spot.frame();
        const auto expected = c.flying ? kelSpotDiffObject::MOTION_FLYING : kelSpotDiffObject::MOTION_GROWING;
        ASSERT_EQ(difference->motion(), expected);
        ASSERT_EQ(difference->parent(), spot.game);

        // releaseLevel returns the moved difference into the content, stops it and empties the
        // game's lists and its content pointer, so no object of the level stays a child of the
        // game when the content is deleted below.
        spot.game->releaseLevel();
        EXPECT_TRUE(spot.game->differences().empty());
        EXPECT_EQ(spot.game->content(), nullptr);
        EXPECT_TRUE(spot.game->feedback().empty());
        EXPECT_TRUE(difference->still());
        EXPECT_TRUE(difference->isSelfOrAncestor(spot.content)) << "back in the content";
        for (int i = 0; i < spot.game->childCount(); ++i)
            EXPECT_EQ(kelSpotDiffObject::cast(spot.game->childAt(i)), nullptr) << "nothing of the level left on top";

        // As the application does: the content leaves the screen and is destroyed.
        spot.content->detach();
        delete spot.content;
        spot.content = nullptr;
        // With the content gone, frames, setPlaying and a press do nothing: nothing is dealt, play
        // does not start and the host hears nothing.
        spot.run(0.5f);
        spot.game->setPlaying();
        EXPECT_FALSE(spot.game->playing()) << "nothing is dealt";
        spot.press(300, 300);
        spot.run(0.5f);
        EXPECT_TRUE(spot.host.calls.empty());
    }
}

TEST(kelSpotDiffGameTest, ALevelDealtAgainStartsFromScratch)
{
    SpotScreen spot;
    spot.dealAndPlay(2);
    // findAll and a frame leave the finds mid-animation on top of the game when the level is dealt
    // again.
    spot.findAll();
    spot.frame();
    // Dealing again with seed 3 resets every object on both pictures: not found, still and off the
    // game; two remain and the level plays to a single finish.
    spot.deal(2, 3);
    for (int i = 0; i < 4; ++i) {
        for (const kelSpotDiffObject* object : {spot.left(i), spot.right(i)}) {
            EXPECT_FALSE(object->found());
            EXPECT_TRUE(object->still());
            EXPECT_NE(object->parent(), spot.game);
        }
    }
    EXPECT_EQ(spot.game->remaining(), 2);
    spot.game->setPlaying();
    spot.findAll();
    spot.run(3.0f);
    EXPECT_EQ(spot.host.count("finished"), 1);
}

} // namespace
} // namespace kel
