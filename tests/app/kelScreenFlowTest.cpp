/*
 * Drives a real kelApplication in-process: an open display with its fades ready, and hand-built
 * containers and images standing in for screens that would come from files. The cases check how
 * firstScreen picks the next splash or title screen, how gotoScreen and setMode change the mode
 * and show or hide screens, which track each theme plays, and the start sequence that removes the
 * splash document. Fades are run to their end with finishEveryFade rather than over frames.
 * CountedImage adds to the file-wide destroyed count, which shows when retired nodes are really
 * deleted by releaseRetiredNodes.
 */
#include "support/InProcessGraphics.h"

#include "app/kelApplication.h"
#include "platform/crtRand.h"
#include "xui/game/kelImage.h"
#include "xui/xuiContainer.h"
#include "xui/xuiImage.h"
#include "xui/xuiMusicPlayer.h"
#include "xui/xuiMusicTrack.h"
#include "xui/xuiTexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kel {
namespace {

// Raised by each CountedImage destructor; a test sets it to 0 before counting.
int destroyed = 0;

class CountedImage : public xuiImage {
public:
    ~CountedImage() override { ++destroyed; }
};

class kelScreenFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The display is opened before the fades are prepared. picture_ gets a 4x4 32-bit ARGB
        // texture, so that an image holding it counts as a screen with a picture.
        application_.openDisplay();
        application_.prepareFades();
        picture_.setHandle(gfSDLCreateTexture(4, 4, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                              kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask));
    }
    void TearDown() override { application_.shutdown(); }

    // A screen container in the root document, hidden as an environment's screens start.
    xuiContainer* addScreen(int32_t screen)
    {
        // The root document takes the container as its child, and the screens table points at it
        // by screen number.
        auto* container = new xuiContainer();
        container->setRect(0, 0, 1024, 768, false);
        container->hide();
        application_.rootDocument.addChild(container);
        application_.screens[screen] = container;
        return container;
    }

    // The environment counts as loaded: nothing is read from files.
    void pretendEnvironmentLoaded()
    {
        // An empty document in the root is enough for the application to count the environment as
        // loaded.
        auto* document = new xuiDocument();
        application_.rootDocument.addChild(document);
        application_.environment.document = document;
    }

    void finishEveryFade()
    {
        // Fades that start further fades are run one after another; after 20 steps the loop stops
        // in any case, so it cannot spin forever.
        for (int i = 0; i < 20 && application_.fadeInProgress; ++i)
            application_.completeRunningFade();
    }

    // graphics_ is declared before application_, so it is built first and torn down last.
    test::InProcessGraphics graphics_;
    kelApplication application_;
    xuiTexture picture_;
};

TEST_F(kelScreenFlowTest, FirstScreenIsTheNextSplashOrTitleScreenThatExists)
{
    // Splash screens in `pictures` have a picture; those in `blank` have none, which counts as
    // missing. Screens 4 to 6 exist when listed in either.
    struct Case {
        int32_t current;
        std::set<int32_t> pictures;
        std::set<int32_t> blank;
        int32_t expected;
    };
    // Tracing two cases from screen 6: with {3, 6} as pictures the answer is 3, but when 3 is
    // blank and 1 and 2 have pictures the answer is 0. So from 6 only screen 3 is tried. From 7
    // nothing follows.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6}, {}, 1},
        {0, {3, 4, 5, 6}, {1, 2}, 3},
        {0, {4, 5, 6}, {1, 2, 3}, 4},
        {0, {6}, {}, 6},
        {0, {}, {1, 2, 3}, 0},
        {1, {1, 3, 4, 5, 6}, {2}, 3},
        {2, {5, 6}, {3}, 5},
        {3, {4, 5, 6}, {}, 4},
        {4, {6}, {}, 6},
        {5, {4, 5, 6}, {}, 6},
        {6, {3, 6}, {}, 3},
        {6, {1, 2, 6}, {3}, 0},
        {7, {1, 2, 3, 4, 5, 6}, {}, 0},
    };
    for (const Case& c : cases) {
        // The images belong to this vector and die with the pass, while the screens table keeps
        // only raw pointers. So the table is cleared at the start of each pass and again after the
        // loop, before TearDown's shutdown runs.
        std::vector<std::unique_ptr<xuiImage>> nodes;
        application_.screens.clear();
        for (int32_t screen = 1; screen <= 6; ++screen) {
            // A screen in neither set is left out of the table, so it does not exist at all.
            if (!c.pictures.count(screen) && !c.blank.count(screen))
                continue;
            nodes.push_back(std::make_unique<xuiImage>());
            // Blank screens get an image with no texture, which firstScreen counts as missing.
            if (c.pictures.count(screen))
                nodes.back()->setTexture(&picture_);
            application_.screens[screen] = nodes.back().get();
        }
        application_.currentScreen = c.current;
        EXPECT_EQ(application_.firstScreen(), c.expected) << "from " << c.current;
    }
    application_.screens.clear();
    application_.currentScreen = 0;
}

TEST_F(kelScreenFlowTest, ScreenFifteenChangesNothingAndSixteenAndTwentyOnlyTheMode)
{
    xuiContainer* menu = addScreen(kScreenMainMenu);
    application_.setMode(kModeMainMenu);
    application_.currentScreen = kScreenMainMenu;
    application_.requestedScreen = kScreenMainMenu;

    // kScreenNothing changes no mode and no screen number, starts no fade and leaves the menu
    // shown.
    application_.gotoScreen(kScreenNothing);
    EXPECT_EQ(application_.mode, kModeMainMenu);
    EXPECT_EQ(application_.currentScreen, kScreenMainMenu);
    EXPECT_EQ(application_.requestedScreen, kScreenMainMenu);
    EXPECT_FALSE(application_.fadeInProgress);
    EXPECT_TRUE(menu->hasFlags(XUI_FLAGS_SHOWN));

    struct Case {
        int32_t screen;
        int32_t mode;
    };
    // Screen 16 sets mode 12 and screen 20 sets mode 16 directly, with no fade and no render hook.
    for (const Case c : {Case{16, 12}, Case{20, 16}}) {
        application_.gotoScreen(c.screen);
        EXPECT_EQ(application_.mode, c.mode) << c.screen;
        EXPECT_FALSE(application_.fadeInProgress) << c.screen;
        EXPECT_EQ(application_.renderHook, nullptr) << c.screen;
    }
    // The menu no longer renders, because its mode has been left.
    EXPECT_FALSE(menu->hasFlags(XUI_FLAG_RENDER)) << "the menu's mode was left";
}

TEST_F(kelScreenFlowTest, SetModeWithTheCurrentModeRedrawsNothingAndTouchesNoScreen)
{
    xuiContainer* menu = addScreen(kScreenMainMenu);
    application_.setMode(kModeMainMenu);
    EXPECT_TRUE(menu->hasFlags(XUI_FLAGS_SHOWN));
    // The flags are set and the dirty mark cleared first, so any change the second setMode makes
    // would show.
    menu->setFlags(XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER);
    application_.rootDocument.clearDirty();

    application_.setMode(kModeMainMenu);
    EXPECT_FALSE(application_.rootDocument.isDirty());
    EXPECT_EQ(menu->flags(), XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER);
}

TEST_F(kelScreenFlowTest, EnteringAModeShowsItsScreenAndHidesTheOldOne)
{
    xuiContainer* menu = addScreen(kScreenMainMenu);
    xuiContainer* summary = addScreen(kScreenMissionSummary);
    application_.setMode(kModeMainMenu);
    EXPECT_TRUE(menu->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_FALSE(summary->hasFlags(XUI_FLAG_RENDER));

    application_.setMode(kModeMissionSummary);
    // The old screen keeps only XUI_FLAG_TRAVERSE, and the theme stays the main menu's after the
    // switch to the summary.
    EXPECT_EQ(menu->flags(), XUI_FLAG_TRAVERSE);
    EXPECT_TRUE(summary->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_EQ(application_.currentTheme, kThemeMainMenu);
}

TEST_F(kelScreenFlowTest, ThemesPlayTheirTracksAndTheCurrentThemeIsNotAskedForAgain)
{
    // The local group owns the player and the tracks; each track is also made known to the player
    // by name.
    xuiGroup sounds;
    auto* player = new xuiMusicPlayer();
    sounds.addChild(player);
    for (const char* name : {"mainmenu", "eyespy1", "eyespy2", "minigametheme", "bonusgame"}) {
        auto* track = new xuiMusicTrack();
        track->setName(name);
        sounds.addChild(track);
        player->addTrack(track);
    }
    application_.environment.musicPlayer = player;
    const auto playing = [player] { return player->currentTrack() ? player->currentTrack()->name() : std::string(); };

    application_.playTheme(kThemeMainMenu);
    EXPECT_EQ(playing(), "mainmenu");
    // Playing another track by hand and then asking for the main menu theme again plays nothing.
    // The application compares themes, not the track that is playing.
    player->playTrack("bonusgame");
    application_.playTheme(kThemeMainMenu);
    EXPECT_EQ(playing(), "bonusgame") << "asking for the current theme does nothing";

    struct Case {
        int32_t theme;
        const char* track;
    };
    for (const Case c : {Case{kThemeMiniGame, "minigametheme"}, Case{kThemeBonusGame, "bonusgame"},
                         Case{kThemeFinalJigsaw, "eyespy1"}, Case{kThemeFinalPuzzles, "eyespy2"}}) {
        application_.playTheme(c.theme);
        EXPECT_EQ(playing(), c.track) << c.theme;
    }

    std::set<std::string> chosen;
    // About forty seeds, each set twice: once to predict the first crtRand draw, and once so that
    // playTheme makes that same draw. Above 0.5 picks eyespy1, otherwise eyespy2. The main menu
    // theme in between makes each kThemeScene a new request.
    for (uint32_t seed = 1; seed < 4000000; seed += 100003) {
        crtSrand(seed);
        const bool above = static_cast<float>(crtRand()) / kCrtRandMax > 0.5f;
        crtSrand(seed);
        application_.playTheme(kThemeScene);
        EXPECT_EQ(playing(), above ? "eyespy1" : "eyespy2") << seed;
        chosen.insert(playing());
        application_.playTheme(kThemeMainMenu);
    }
    // Both scene tracks must come up among the seeds.
    EXPECT_EQ(chosen.size(), 2u);

    // holdMusic keeps the playing track in heldTrack and leaves the player with no current track.
    application_.holdMusic();
    EXPECT_EQ(application_.heldTrack->name(), "mainmenu");
    EXPECT_EQ(player->currentTrack(), nullptr);
    // The player dies with the local group at the end of this test, so the application must not
    // keep pointing at it when TearDown runs.
    application_.environment.musicPlayer = nullptr;
}

// Splash pictures without pictures to show: the environment (here already there) comes first, then
// the title's background, the title and the main menu, where the splash document goes.
TEST_F(kelScreenFlowTest, TheSplashDocumentGoesOnceWhenTheMainMenuArrivesAndNeverAgain)
{
    // Retired nodes from earlier steps are deleted before counting starts, so they do not add to
    // destroyed.
    releaseRetiredNodes();
    destroyed = 0;
    auto splash = std::make_unique<xuiDocument>();
    // Counted images: the four pictures here and the title overlay, five in all. The moving
    // picture is a kelImage, which is not counted.
    for (const char* id : {"publisher", "distributor", "kelworkssplash", "titleback1"}) {
        auto* picture = new CountedImage();
        picture->setId(id);
        splash->addChild(picture);
    }
    auto* titles = new xuiContainer();
    titles->setId("titles");
    splash->addChild(titles);
    auto* title = new xuiContainer();
    title->setId("title1");
    titles->addChild(title);
    auto* overlay = new CountedImage();
    overlay->setId("titleoverlay");
    title->addChild(overlay);
    auto* move = new kelImage();
    move->setId("titlemove1");
    title->addChild(move);
    // The splash screens take ownership of the document.
    application_.splashScreens.adopt(std::move(splash));
    pretendEnvironmentLoaded();
    addScreen(kScreenMainMenu);

    // None of the splash pictures has a texture, so they count as missing and the sequence starts
    // at the title's background.
    application_.beginStartSequence();
    EXPECT_EQ(application_.currentScreen, kScreenTitleBackground);
    finishEveryFade();
    EXPECT_EQ(application_.currentScreen, kScreenMainMenu);
    // After the fades the main menu is reached from the title. No splash screen is left in the
    // table, and the moving picture is out of the root document.
    EXPECT_EQ(application_.previousScreen, kScreenTitle);
    EXPECT_EQ(application_.mode, kModeMainMenu);
    EXPECT_FALSE(application_.showVersion);
    EXPECT_FALSE(application_.splashScreens.loaded());
    for (int32_t screen = kScreenPublisher; screen <= kScreenTitle; ++screen)
        EXPECT_EQ(application_.screenContainer(screen), nullptr) << screen;
    EXPECT_EQ(application_.rootDocument.indexOfChild(move), -1) << "the moving picture left the drawing";
    releaseRetiredNodes();
    // All five counted images are deleted once the retired nodes are released.
    EXPECT_EQ(destroyed, 5);

    // A later return to the main menu deletes nothing more, and no splash or title screen remains
    // to be first.
    application_.setMode(kModeMissionSummary);
    application_.gotoScreen(kScreenMainMenu);
    finishEveryFade();
    releaseRetiredNodes();
    EXPECT_EQ(application_.mode, kModeMainMenu);
    EXPECT_EQ(destroyed, 5);
    EXPECT_EQ(application_.firstScreen(), kScreenNone);
}

} // namespace
} // namespace kel
