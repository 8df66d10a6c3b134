/*
 * Exercises kelSplashScreens on hand-built splash documents. adopt takes a document, centres the
 * publisher and distributor pictures, and picks one of the containers under "titles" at random
 * through crtRand, together with its numbered background, overlay and moving pictures. stage moves
 * a picture into a drawing document at the same place on screen; unstage takes it back out.
 * release empties the table and retires every picture, and releaseRetiredNodes deletes them, which
 * the file-wide destroyed count shows.
 */
#include "app/kelSplashScreens.h"
#include "platform/crtRand.h"
#include "xui/game/kelImage.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiImage.h"
#include "xui/xuiNodeSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kel {
namespace {

// Raised by each CountedImage destructor; a test sets it to 0 before counting.
int destroyed = 0;

class CountedImage : public xuiImage {
public:
    ~CountedImage() override { ++destroyed; }
};

// Builds a node with an id and a rectangle and adds it to the parent. A container parent takes it
// through its own addChild; any other parent, such as a document, is treated as a group.
template <typename Node>
Node* add(xuiNode* parent, const std::string& id, xuiRect rect = {0, 0, 10, 10})
{
    auto* node = new Node();
    node->setId(id);
    node->setRect(rect.x, rect.y, rect.w, rect.h, false);
    if (xuiContainer* container = xuiContainer::cast(parent))
        container->addChild(node);
    else
        static_cast<xuiGroup*>(parent)->addChild(node);
    return node;
}

// Released splash documents are retired, as during a frame; each test ends its frame.
class kelSplashScreensTest : public ::testing::Test {
protected:
    // Released splash documents are only retired, so each test deletes them here as a frame would.
    void TearDown() override { releaseRetiredNodes(); }
};

// The three splash pictures and a "titles" holding `titles` title containers, each with its
// overlay and moving pictures, among other children that are no containers.
std::unique_ptr<xuiDocument> splashDocument(int titles)
{
    // The three splash pictures, at their own sizes, go straight into the document.
    auto document = std::make_unique<xuiDocument>();
    add<CountedImage>(document.get(), "publisher", {0, 0, 200, 100});
    add<CountedImage>(document.get(), "distributor", {0, 0, 301, 99});
    add<CountedImage>(document.get(), "kelworkssplash", {0, 0, 1024, 768});
    auto* holder = add<xuiContainer>(document.get(), "titles");
    // A non-container child of "titles", which must never be taken for a title.
    add<CountedImage>(holder, "notatitle");
    for (int n = 1; n <= titles; ++n) {
        // Each title's numbered background goes into the document itself, not under "titles".
        add<CountedImage>(document.get(), "titleback" + std::to_string(n));
        // Each title container stands at y 20, which the staging test relies on.
        auto* title = add<xuiContainer>(holder, "title" + std::to_string(n), {0, 20, 1024, 748});
        for (int i = 0; i < 4; ++i)
            title->setAutoLayout(i, 0);
        add<CountedImage>(title, "titleoverlay", {5, 5, 10, 10});
        add<kelImage>(title, "titlemove1");
        add<kelImage>(title, "titlemove2");
    }
    return document;
}

TEST_F(kelSplashScreensTest, ThePublisherAndDistributorPicturesAreCentred)
{
    kelSplashScreens splash;
    splash.adopt(splashDocument(1));
    // Centred on 1024x768 and rounded down: (1024 - 200) / 2 = 412 and (768 - 100) / 2 = 334;
    // (1024 - 301) / 2 = 361.5 gives 361 and (768 - 99) / 2 = 334.5 gives 334. The full-screen
    // maker picture stays at 0, 0.
    EXPECT_EQ(splash.screen(kScreenPublisher)->getRect(false), (xuiRect{412, 334, 200, 100}));
    EXPECT_EQ(splash.screen(kScreenDistributor)->getRect(false), (xuiRect{361, 334, 301, 99}));
    EXPECT_EQ(splash.screen(kScreenMaker)->getRect(false), (xuiRect{0, 0, 1024, 768}));
}

TEST_F(kelSplashScreensTest, TheTitleIsOneOfTheContainersOfTitlesWithItsOwnPictures)
{
    // For each of twenty seeds, the chosen number is between 1 and 3, and the background, the
    // title container and its pictures all share it.
    for (uint32_t seed = 0; seed < 20; ++seed) {
        crtSrand(seed);
        kelSplashScreens splash;
        splash.adopt(splashDocument(3));
        ASSERT_EQ(splash.titleCount(), 3);
        const int n = splash.titleNumber();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
        const std::string number = std::to_string(n);
        EXPECT_EQ(splash.screen(kScreenTitleBackground)->id(), "titleback" + number);
        xuiControl* title = splash.screen(kScreenTitle);
        EXPECT_EQ(title->id(), "title" + number);
        EXPECT_EQ(splash.titleOverlay()->parent(), title);
        EXPECT_EQ(splash.titleMove(1)->parent(), title);
        EXPECT_EQ(splash.titleMove(2)->id(), "titlemove2");
    }
}

TEST_F(kelSplashScreensTest, TitlesWithoutContainersGiveNoTitleScreens)
{
    kelSplashScreens splash;
    splash.adopt(splashDocument(0));
    // With no title containers, "notatitle" alone does not make a title, and there is no overlay;
    // the maker picture is still there.
    EXPECT_EQ(splash.titleCount(), 0);
    EXPECT_EQ(splash.screen(kScreenTitleBackground), nullptr);
    EXPECT_EQ(splash.screen(kScreenTitle), nullptr);
    EXPECT_EQ(splash.titleOverlay(), nullptr);
    EXPECT_NE(splash.screen(kScreenMaker), nullptr);
}

TEST_F(kelSplashScreensTest, AStagedPictureKeepsItsPlaceOnTheScreenAndStaysBelowTheTitlePictures)
{
    crtSrand(1);
    xuiDocument root;
    kelSplashScreens splash;
    splash.adopt(splashDocument(1));
    xuiImage* overlay = splash.titleOverlay();
    // Staged in the root, the overlay keeps its place on screen: 5, 5 inside a title at y 20
    // becomes 5, 25.
    splash.stage(overlay, root);
    EXPECT_EQ(overlay->parent(), &root);
    EXPECT_EQ(overlay->getRect(false), (xuiRect{5, 25, 10, 10})) << "the title container stands at y 20";

    xuiControl* title = splash.screen(kScreenTitle);
    // The title, staged after its overlay, is put at index 0, below the overlay.
    splash.stage(title, root);
    EXPECT_EQ(root.indexOfChild(title), 0);
    EXPECT_EQ(root.indexOfChild(overlay), 1);

    // Unstaging takes the title out of the root but leaves it with a parent.
    splash.unstage(title);
    EXPECT_EQ(root.indexOfChild(title), -1);
    EXPECT_NE(title->parent(), nullptr);
}

TEST_F(kelSplashScreensTest, ReleasingDeletesEveryPictureOnceWhereverItStandsAndOnlyTheFirstTime)
{
    crtSrand(7);
    releaseRetiredNodes();
    destroyed = 0;
    xuiDocument root;
    {
        kelSplashScreens splash;
        splash.adopt(splashDocument(2));
        splash.stage(splash.screen(kScreenPublisher), root);
        splash.stage(splash.titleOverlay(), root);
        // release takes staged pictures out of the drawing at once and empties the table, but
        // deletes nothing until the retired nodes are released.
        splash.release();
        EXPECT_EQ(root.childCount(), 0) << "staged pictures leave the drawing at once";
        EXPECT_FALSE(splash.loaded());
        for (int32_t screen = kScreenPublisher; screen <= kScreenTitle; ++screen)
            EXPECT_EQ(splash.screen(screen), nullptr) << screen;
        EXPECT_EQ(splash.titleOverlay(), nullptr);
        EXPECT_EQ(splash.titleMove(1), nullptr);
        EXPECT_EQ(destroyed, 0) << "retired, so a walk that holds them is safe";
        releaseRetiredNodes();
        // Three splash pictures, "notatitle", and for each of the two titles its background and
        // overlay: 8. The moving pictures are kelImage nodes and are not counted.
        const int all = 3 + 1 + 2 * 2; // splash pictures, "notatitle", per title its background and overlay
        EXPECT_EQ(destroyed, all);
        // A second release and staging a null picture must change nothing.
        splash.release();
        splash.stage(nullptr, root);
    }
    releaseRetiredNodes();
    // The destructor of the released object deletes nothing more; the count is still 8.
    EXPECT_EQ(destroyed, 3 + 1 + 2 * 2);
}

} // namespace
} // namespace kel
