// The demo's spot-the-difference levels as the game reads them: every scene has its level
// ("spot_" + scene + ".std") and every puzzle a level set names with the extension "std" is in the
// archive; in each, the two sides hold the same candidate places in the same order, each thing at
// the same place of its picture as its partner, inside the picture, clear of the other things of
// its side and drawn from a picture of its own size.
#include "ContentArchive.h"

#include "app/kelLevelSets.h"
#include "game/kelLevel.h"
#include "game/kelXMLExtension.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiImage.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kel {
namespace {

using test::ContentArchive;

// The two pictures on the screen.
constexpr xuiRect kLeftPicture{191, 138, 398, 480};
constexpr int32_t kRightOffset = 402;
constexpr size_t kFewestPairs = 10;

bool isSpotLevel(const std::string& member)
{
    return member.size() > 4 && member.compare(member.size() - 4, 4, ".std") == 0;
}

std::string text(const xuiRect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " + std::to_string(r.h) + ")";
}

// One side of a level: its picture and its things, in the document's order.
struct Side {
    xuiImage* picture = nullptr;
    std::vector<xuiImage*> things;
};

Side sideOf(xuiDocument* level, const std::string& id)
{
    Side side;
    auto* container = xuiContainer::cast(findNodeById(level, id, KEL_TYPE_SPOTDIFFOBJECTS));
    if (!container)
        return side;
    for (int i = 0; i < container->childCount(); ++i) {
        xuiImage* image = xuiImage::cast(container->childAt(i));
        if (!image)
            continue;
        if (image->isKindOf(KEL_TYPE_SPOTDIFFOBJECT))
            side.things.push_back(image);
        else if (!side.picture)
            side.picture = image;
    }
    return side;
}

// The faults of one side: its picture where it belongs, and each thing inside it, clear of the
// others and drawn from a loaded picture of its own size.
std::string sideFaults(const std::string& where, const Side& side, const xuiRect& picture)
{
    std::string faults;
    if (!side.picture || side.picture->getRect(false) != picture)
        faults += where + ": no picture at " + text(picture) + "\n";
    std::vector<xuiRect> rects;
    for (xuiImage* thing : side.things) {
        const xuiRect r = thing->getRect(false);
        const std::string name = where + " " + thing->id() + " " + text(r);
        if (!picture.contains(r))
            faults += name + " leaves its picture " + text(picture) + "\n";
        for (size_t k = 0; k < rects.size(); ++k) {
            if (rects[k].intersects(r))
                faults += name + " overlaps " + side.things[k]->id() + "\n";
        }
        const xuiTexture* texture = thing->texture();
        if (!texture || !texture->hasPixels())
            faults += name + " has no picture\n";
        else if (texture->width() != r.w || texture->height() != r.h)
            faults += name + " is drawn from a picture of " + std::to_string(texture->width()) + " x " +
                      std::to_string(texture->height()) + "\n";
        rects.push_back(r);
    }
    return faults;
}

class ContentSpotDifferenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive_.error().empty())
            << "cannot open the demo's archive " << ContentArchive::path() << ": " << archive_.error();
    }

    // The spot-the-difference puzzles the two level sets name.
    std::set<std::string> puzzlesOfTheLevelSets()
    {
        std::set<std::string> puzzles;
        for (int32_t set : {1, 2}) {
            kelLevelSets sets;
            sets.loadMissions(set);
            for (int32_t number = 1; number <= sets.levelCount(); ++number) {
                if (isSpotLevel(sets.levelAt(number)->miniGame()))
                    puzzles.insert(sets.levelAt(number)->miniGame());
            }
        }
        return puzzles;
    }

    ContentArchive archive_;
};

TEST_F(ContentSpotDifferenceTest, EverySceneAndEverySpotPuzzleOfTheLevelSetsHasItsLevel)
{
    const std::vector<std::string> scenes = archive_.sceneNames();
    ASSERT_GE(scenes.size(), 25u) << "the adventure's scenes";
    for (const std::string& scene : scenes)
        EXPECT_TRUE(archive_.hasMember("spot_" + scene + ".std")) << "scene " << scene << " has no spot-the-difference level";

    std::set<std::string> puzzles;
    ASSERT_NO_THROW(puzzles = puzzlesOfTheLevelSets());
    EXPECT_GE(puzzles.size(), 4u) << "each playthrough has the puzzle at least twice";
    for (const std::string& puzzle : puzzles)
        EXPECT_TRUE(archive_.hasMember(puzzle)) << puzzle << " is named by a level set but is not in the archive";
}

TEST_F(ContentSpotDifferenceTest, EveryLevelPairsItsThingsAcrossTheTwoPicturesAndKeepsThemApart)
{
    const xuiRect rightPicture = kLeftPicture.translated(kRightOffset, 0);
    int levels = 0;
    std::string faults;
    for (const std::string& member : archive_.members()) {
        if (!isSpotLevel(member))
            continue;
        ++levels;
        xuiXMLParser parser;
        registerGameExtensions(parser);
        const std::unique_ptr<xuiDocument> level = parser.loadDocument(member);
        if (!level) {
            faults += member + ": the game's reader does not load it\n";
            continue;
        }
        const Side left = sideOf(level.get(), "leftside"), right = sideOf(level.get(), "rightside");
        if (left.things.size() != right.things.size() || left.things.size() < kFewestPairs) {
            faults += member + ": " + std::to_string(left.things.size()) + " things on the left and " +
                      std::to_string(right.things.size()) + " on the right; both sides need the same number, at least " +
                      std::to_string(kFewestPairs) + "\n";
            continue;
        }
        faults += sideFaults(member + " left", left, kLeftPicture);
        faults += sideFaults(member + " right", right, rightPicture);
        for (size_t i = 0; i < left.things.size(); ++i) {
            const xuiRect l = left.things[i]->getRect(false), r = right.things[i]->getRect(false);
            if (r != l.translated(kRightOffset, 0))
                faults += member + ": " + right.things[i]->id() + " " + text(r) + " is not at the place of its partner " +
                          left.things[i]->id() + " " + text(l) + "\n";
            if (left.things[i]->texture() != right.things[i]->texture())
                faults += member + ": " + left.things[i]->id() + " and " + right.things[i]->id() + " show different pictures\n";
        }
    }
    EXPECT_GE(levels, 25);
    EXPECT_TRUE(faults.empty()) << faults;
}

} // namespace
} // namespace kel
