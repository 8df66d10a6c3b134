// The doors over a puzzle screen: closed places, the steady whole-pixel slide of 512 pixels over
// the duration, the sound a tenth of a second in, opening again, missing images, and a duration
// that leaves no time to open in.
#include "../../kelGameDocument.h"
#include "../../kelHudTestSupport.h"

#include "game/minigames/doors/kelMiniGameDoors.h"
#include "game/minigames/kelPuzzleGame.h"
#include "xui/xuiImage.h"
#include "xui/xuiSFX.h"
#include "xui/xuiUpdateTraversal.h"

#include <gtest/gtest.h>

#include <array>

namespace kel {
namespace {

// 1/16 s is exact in binary, so 80 frames make exactly 5 s.
constexpr float kFrame = 0.0625f;

// Top-left corner that a door image's stored rect is expected to have.
struct Place {
    int32_t x;
    int32_t y;
};

// Builds kDoorCount images of 364 x 536, adds each as a child of the doors, wires each one as the
// door of the same index, and gives the doors the sound to play, so every test starts with doors
// that are fully set up but not yet opened.
class kelMiniGameDoorsTest : public ::testing::Test {
protected:
    kelMiniGameDoorsTest()
    {
        // Only the traverse flag is set, so update walks reach the doors but leave them still
        // until letUpdate adds XUI_FLAG_UPDATE.
        doors.setFlags(XUI_FLAG_TRAVERSE);
        for (int door = 0; door < kelMiniGameDoors::kDoorCount; ++door) {
            images[door] = new xuiImage;
            // The size is set once here; expectAt checks that it stays 364 x 536, so opening may
            // move the doors but never resize them.
            images[door]->setRect(0, 0, 364, 536, false);
            doors.addChild(images[door]);
            // The loop index is cast straight to Door, so the Door values must run from 0 in the
            // same order as the places listed in placesAt.
            doors.setDoor(static_cast<kelMiniGameDoors::Door>(door), images[door]);
        }
        doors.setSound(&sound);
    }

    // One frame of the update walk, which passes only when the update flag is set.
    void frame() { xuiUpdateTraversal(kFrame).traverse(&doors); }
    void letUpdate() { doors.setFlags(doors.flags() | XUI_FLAG_UPDATE); }
    // Counts every sound that SoundLog::played() has recorded so far, across every opening in the
    // test.
    int heard() const { return static_cast<int>(test::SoundLog::played().size()); }
    // Left door, left shadow, right door, right shadow after the doors moved by offset.
    static std::array<Place, 4> placesAt(int32_t offset)
    {
        // The left pieces move left and the right pieces move right by the same offset; the right
        // door and its shadow share one place. At offset 256 the left door is at 187 - 256 = -69,
        // the left shadow at 309, and both right pieces at 807.
        return {{{187 - offset, 132}, {565 - offset, 132}, {551 + offset, 132}, {551 + offset, 132}}};
    }
    void expectAt(int32_t offset) const
    {
        const std::array<Place, 4> places = placesAt(offset);
        for (int door = 0; door < kelMiniGameDoors::kDoorCount; ++door) {
            // Null entries are skipped, so a door left unset is not checked.
            if (!images[door])
                continue;
            EXPECT_EQ(images[door]->storedRect(), (xuiRect{places[door].x, places[door].y, 364, 536}))
                << "door " << door;
        }
    }

    test::SoundLog sounds;
    xuiSFX sound;
    kelMiniGameDoors doors;
    // Value-initialised to null, so a door that is never set stays null rather than holding
    // garbage.
    std::array<xuiImage*, kelMiniGameDoors::kDoorCount> images{};
};

TEST_F(kelMiniGameDoorsTest, OpeningPutsTheDoorsClosedAndDrawsThemWithoutLettingThemMove)
{
    doors.open(kelMiniGameDoors::kSeconds);
    expectAt(0);
    EXPECT_EQ(doors.flags(), XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER) << "only the render flag is added";
    EXPECT_EQ(doors.state(), kelMiniGameDoors::STATE_OPENING);
    // Ten frames make 0.625 s, well past the 0.1 s sound time, yet without the update flag nothing
    // moves and nothing plays.
    for (int i = 0; i < 10; ++i)
        frame();
    expectAt(0);
    EXPECT_EQ(heard(), 0);
}

TEST_F(kelMiniGameDoorsTest, TheDoorsSlide512PixelsInWholeStepsAndTheSoundStartsOnTheSecondFrame)
{
    struct Step {
        int frame;
        // For example, frame 1 gives 6.4 and so 6, frame 3 gives 19.2 and so 19, and frame 79
        // gives 505.6 and so 505; frame 80 reaches the full 512.
        int32_t offset; // floor(frame / 80 * 512)
        int sounds;
        bool open;
    };
    const Step steps[] = {
        {1, 6, 0, false},     {2, 12, 1, false},    {3, 19, 1, false},
        {40, 256, 1, false},  {79, 505, 1, false},  {80, 512, 1, true},
    };
    doors.open(kelMiniGameDoors::kSeconds);
    letUpdate();
    int done = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        // done is shared by all the steps, so frames add up across them instead of starting again
        // from zero for each step.
        for (; done < step.frame; ++done)
            frame();
        EXPECT_EQ(doors.offset(), step.offset);
        expectAt(step.offset);
        EXPECT_EQ(heard(), step.sounds);
        EXPECT_EQ(doors.isOpen(), step.open);
        // The render flag stays on while the doors move and is dropped in the same frame that they
        // become open.
        EXPECT_EQ(doors.hasFlags(XUI_FLAG_RENDER), !step.open);
    }
    EXPECT_EQ(doors.state(), kelMiniGameDoors::STATE_OPEN);
    EXPECT_FALSE(doors.hasFlags(XUI_FLAG_UPDATE) || doors.hasFlags(XUI_FLAG_EVENTS));
    EXPECT_EQ(test::SoundLog::played().front(), &sound);
}

TEST_F(kelMiniGameDoorsTest, OpeningAgainPutsTheDoorsBackClosedAndDrawnUntilTheyMayUpdate)
{
    doors.open(kelMiniGameDoors::kSeconds);
    letUpdate();
    for (int i = 0; i < 80; ++i)
        frame();
    ASSERT_TRUE(doors.isOpen());

    // The first opening already cleared the update flag, so the frame that follows this second
    // open leaves the doors closed.
    doors.open(kelMiniGameDoors::kSeconds);
    expectAt(0);
    EXPECT_FALSE(doors.isOpen());
    EXPECT_TRUE(doors.hasFlags(XUI_FLAG_RENDER));
    frame();
    expectAt(0);
    letUpdate();
    frame();
    frame();
    // Two frames after updating is allowed again give the same 12 pixels as frame 2 of a fresh
    // opening, so the timer really starts over.
    expectAt(12);
    EXPECT_EQ(heard(), 2) << "the sound plays again";
}

TEST_F(kelMiniGameDoorsTest, AMissingDoorIsSkippedAndTheOthersMove)
{
    for (int missing = 0; missing < kelMiniGameDoors::kDoorCount; ++missing) {
        SCOPED_TRACE(missing);
        // A fresh doors object for each case, so that each missing door is tried on its own.
        kelMiniGameDoors bare;
        bare.setFlags(XUI_FLAG_TRAVERSE);
        // These pictures are never added as children; setDoor alone is enough for the doors to
        // move them.
        std::array<xuiImage, kelMiniGameDoors::kDoorCount> pictures;
        for (int door = 0; door < kelMiniGameDoors::kDoorCount; ++door) {
            if (door != missing)
                bare.setDoor(static_cast<kelMiniGameDoors::Door>(door), &pictures[door]);
        }
        bare.open(kelMiniGameDoors::kSeconds);
        bare.setFlags(bare.flags() | XUI_FLAG_UPDATE);
        // Forty frames make 2.5 s, half the duration, so the doors that are set sit at offset 256,
        // while the missing door's picture keeps its default place of 0, 0.
        for (int i = 0; i < 40; ++i)
            xuiUpdateTraversal(kFrame).traverse(&bare);
        const std::array<Place, 4> places = placesAt(256);
        for (int door = 0; door < kelMiniGameDoors::kDoorCount; ++door) {
            const xuiRect at = pictures[door].storedRect();
            const Place expected = door == missing ? Place{0, 0} : places[door];
            EXPECT_EQ(at.x, expected.x) << door;
            EXPECT_EQ(at.y, expected.y) << door;
        }
    }
}

TEST_F(kelMiniGameDoorsTest, NoTimeToOpenInOpensThemAtOnce)
{
    for (float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        // The flags are reset to traverse alone, so the second case does not start from the open
        // state that the first case left behind.
        doors.setFlags(XUI_FLAG_TRAVERSE);
        doors.open(seconds);
        EXPECT_TRUE(doors.isOpen());
        EXPECT_FALSE(doors.hasFlags(XUI_FLAG_RENDER));
        EXPECT_EQ(doors.offset(), 512);
        expectAt(512);
    }
    // Opening at once plays no sound, even over two openings.
    EXPECT_EQ(heard(), 0);
}

TEST_F(kelMiniGameDoorsTest, APuzzleSeesTheDoorsOpenOnlyOnceTheyHaveOpenedOrWhenThereAreNone)
{
    kelPuzzleGame game(KEL_TYPE_TILEGAME);
    // With no doors set, a puzzle never waits for them.
    EXPECT_TRUE(game.doorsOpen()) << "no doors to wait for";
    game.setDoors(&doors);
    doors.open(kelMiniGameDoors::kSeconds);
    letUpdate();
    EXPECT_FALSE(game.doorsOpen());
    for (int i = 0; i < 80; ++i)
        frame();
    EXPECT_TRUE(game.doorsOpen());
}

TEST(kelMiniGameDoorsReadingTest, ReadsTheSoundAndTheDoorsByKind)
{
    const test::GameDocument doc(R"(<sfx id="creak"/><image id="l"/><image id="ls"/><image id="r"/><sfx id="notimage"/>
      <vnr:minigamedoors id="doors" doorsopensfx="creak" doorleft="l" doorleftshadow="ls" doorright="r"
          doorrightshadow="notimage" flags="traverse"/>)");
    auto* doors = kelMiniGameDoors::cast(doc.byId("doors"));
    ASSERT_NE(doors, nullptr);
    EXPECT_TRUE(doors->isKindOf(2) && doors->isKindOf(5) && doors->isKindOf(203));
    doors->open(kelMiniGameDoors::kSeconds);
    EXPECT_EQ(doc.byId<xuiImage>("l")->storedRect().x, 187);
    EXPECT_EQ(doc.byId<xuiImage>("ls")->storedRect().x, 565);
    EXPECT_EQ(doc.byId<xuiImage>("r")->storedRect().x, 551);
    // The log is created after open, so played() below holds only what the two frames produce.
    test::SoundLog sounds;
    doors->setFlags(doors->flags() | XUI_FLAG_UPDATE);
    for (int i = 0; i < 2; ++i)
        xuiUpdateTraversal(kFrame).traverse(doors);
    EXPECT_EQ(test::SoundLog::played(), (std::vector<xuiSFX*>{doc.byId<xuiSFX>("creak")}));
}

} // namespace
} // namespace kel
