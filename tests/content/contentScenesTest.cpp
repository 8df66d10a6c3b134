// Every hidden-object scene of the demo, loaded through the game's own scene loader: each item a
// scene starts with can be clicked, at the point the probe offers, inside the play area, and
// shows enough of itself under what the room puts in front of it to be seen.
#include "ContentArchive.h"

#include "game/hiddenobject/kelClickPoint.h"
#include "game/hiddenobject/kelEyeSpyImage.h"
#include "game/hiddenobject/kelEyeSpySet.h"
#include "game/hiddenobject/kelSceneLoader.h"
#include "platform/Exception.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"
#include "xui/xuiImage.h"
#include "xui/xuiNode.h"
#include "xui/xuiNodeSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace kel {
namespace {

using test::ContentArchive;

// Below this alpha a pixel neither hides nor shows a thing to the eye.
constexpr uint32_t kSolidAlpha = 128;
// What must show of an item's solid body: enough to tell what it is.
constexpr int kLeastVisiblePercent = 20;

// The scene area's play rectangle, as the environment writes it.
xuiRect playRectOf(const ContentArchive& archive)
{
    const test::ScannedDocument environment = test::scanDocument("envs.mse", archive.read("envs.mse"));
    for (const test::ScannedElement& element : environment.elements) {
        if (element.name != "vnr:eyespyarea")
            continue;
        const auto number = [&](const char* name) {
            const std::string* value = element.attribute(name);
            return value ? std::atoi(value->c_str()) : 0;
        };
        return {number("px"), number("py"), number("pw"), number("ph")};
    }
    return {};
}

// A scene loaded into a stand-in screen, as the game loads it into its own.
class LoadedScene {
public:
    explicit LoadedScene(const std::string& name)
    {
        screen_.addChild(objectsPlaceholder_);
        screen_.addChild(playListPlaceholder_);
        loader_.setPlaceholders(objectsPlaceholder_, playListPlaceholder_);
        loader_.load(name);
    }
    // The scene's nodes are retired as the game retires them, and freed here as its frame would.
    ~LoadedScene()
    {
        loader_.release();
        releaseRetiredNodes();
    }

    xuiContainer* objects() const { return xuiContainer::cast(loader_.objects()); }
    xuiNode* playList() const { return loader_.playList(); }

    // The items of every set, in the list's order, that the room shows from the start.
    std::vector<const xuiImage*> listedItems() const
    {
        std::vector<const xuiImage*> items;
        for (xuiNode* node : findAllNodes(playList(), KEL_TYPE_EYESPYSET)) {
            for (const kelEyeSpyImage* item : static_cast<kelEyeSpySet*>(node)->items()) {
                if (item && item->hasFlags(XUI_FLAG_RENDER))
                    items.push_back(item);
            }
        }
        return items;
    }
    std::vector<const xuiImage*> collectibles() const
    {
        std::vector<const xuiImage*> items;
        for (int32_t kind : {KEL_TYPE_SPECIALITEM1, KEL_TYPE_SPECIALITEM2, KEL_TYPE_HIDDENITEM}) {
            for (xuiNode* node : findAllNodes(objects(), kind))
                items.push_back(static_cast<const xuiImage*>(node));
        }
        return items;
    }

private:
    xuiContainer screen_;
    xuiContainer* objectsPlaceholder_ = new xuiContainer;
    xuiContainer* playListPlaceholder_ = new xuiContainer;
    kelSceneLoader loader_;
};

// The share, in percent, of the item's solid pixels that no picture drawn after it covers.
int visiblePercent(const xuiImage& item, const xuiContainer& objects)
{
    std::vector<const xuiImage*> above;
    bool after = false;
    for (int i = 0; i < objects.childCount(); ++i) {
        xuiNode* child = objects.childAt(i);
        if (child == &item)
            after = true;
        else if (const xuiImage* picture = xuiImage::cast(child); after && picture && picture->hasFlags(XUI_FLAG_RENDER))
            above.push_back(picture);
    }
    const xuiRect r = const_cast<xuiImage&>(item).getRect(false);
    int solid = 0, shown = 0;
    for (int32_t y = r.y; y < r.bottom(); ++y) {
        for (int32_t x = r.x; x < r.right(); ++x) {
            if (item.alphaAt(x, y) < kSolidAlpha)
                continue;
            ++solid;
            shown += std::none_of(above.begin(), above.end(),
                                  [&](const xuiImage* over) { return over->alphaAt(x, y) >= kSolidAlpha; });
        }
    }
    return solid == 0 ? 0 : shown * 100 / solid;
}

class ContentScenesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive_.error().empty())
            << "cannot open the demo's archive " << ContentArchive::path() << ": " << archive_.error();
    }

    ContentArchive archive_;
};

TEST_F(ContentScenesTest, EveryItemCanBeClickedAtItsProbePointAndShowsEnoughOfItself)
{
    const std::vector<std::string> scenes = archive_.sceneNames();
    ASSERT_GE(scenes.size(), 25u) << "the adventure's scenes";
    const xuiRect play = playRectOf(archive_);
    ASSERT_GT(play.h, 0) << "envs.mse has no scene area with a play rectangle";

    std::string faults;
    for (const std::string& name : scenes) {
        try {
            const LoadedScene scene(name);
            ASSERT_TRUE(scene.playList()) << name << " has no play list";
            const std::vector<const xuiImage*> listed = scene.listedItems();
            std::vector<const xuiImage*> clickable = listed;
            for (const xuiImage* collectible : scene.collectibles())
                clickable.push_back(collectible);
            for (const xuiImage* item : clickable) {
                const std::string where = name + ": " + item->id();
                const std::optional<xuiPoint> at = clickPointOn(*item, listed);
                if (!at)
                    faults += where + " has no pixel a click finds\n";
                else if (!play.containsPoint(at->x, at->y))
                    faults += where + " can only be clicked outside the play area, at (" + std::to_string(at->x) +
                              ", " + std::to_string(at->y) + ")\n";
                if (const int percent = visiblePercent(*item, *scene.objects()); percent < kLeastVisiblePercent)
                    faults += where + " shows only " + std::to_string(percent) + "% of itself\n";
            }
        } catch (const Exception& error) {
            faults += name + ": " + error.text() + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

} // namespace
} // namespace kel
