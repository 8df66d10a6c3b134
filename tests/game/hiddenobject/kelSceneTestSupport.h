// Support for the hidden-object scene's tests: a host that records what the scene tells it, and
// a game screen written in code around a scene of plain sets, multi-step sets and collectibles,
// with pictures made in code (opaque, with a transparent corner), the real walks over it and a
// clock of frames.
#pragma once

#include "../kelGameDocument.h"
#include "../kelHudTestSupport.h"

#include "game/hiddenobject/kelEyeSpyAnimation.h"
#include "game/hiddenobject/kelEyeSpyArea.h"
#include "game/hiddenobject/kelEyeSpyImage.h"
#include "game/hiddenobject/kelEyeSpyObjects.h"
#include "game/hiddenobject/kelEyeSpyPlaylist.h"
#include "game/hiddenobject/kelEyeSpySet.h"
#include "game/hiddenobject/kelInteractiveItem.h"
#include "game/hiddenobject/kelInteractiveSet.h"
#include "game/hiddenobject/kelInteractiveStartItem.h"
#include "game/hiddenobject/kelSpecialItem1.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "xui/game/kelGameTestSupport.h"
#include "xui/xmlConfigParser.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiUpdateTraversal.h"

#include <memory>
#include <string>
#include <vector>

namespace kel::test {

// Records the scene's calls, in order, as short texts: "listFilled", "idleTip", "found obj3"
// (the first item of the set), "completed obj3", "progress", "special1 x,y", "collected1 1", ...
class SceneHost : public kelGameHost {
public:
    kelPlayerProfile* profile() const override { return player; }
    int32_t currentMode() const override { return 4; }
    bool unlimitedRunning() const override { return unlimited; }
    // No speed bonus unless a test asks: a find is worth the same whenever it comes.
    bool unlimitedHints() const override { return freeHints; }
    uint32_t ticks() const override { return now; }
    kelScore* scoreKeeper() const override { return score; }
    bool dialogShowing() const override { return dialog; }

    void onListFilled() override { calls.push_back("listFilled"); }
    void onIdleTip() override { calls.push_back("idleTip"); }
    void onObjectFound(kelEyeSpySet* set) override { calls.push_back("found " + nameOf(set)); }
    void onSetCompleted(kelEyeSpySet* set) override
    {
        calls.push_back("completed " + nameOf(set));
        // The application gives a completed set its successor in the unlimited mode.
        if (unlimited && set->playList())
            set->playList()->assignSuccessor(set);
    }
    void onSceneProgress() override { calls.push_back("progress"); }
    void onSpecialItem1Clicked(xuiNode*, int32_t x, int32_t y) override { record("special1", x, y); }
    void onSpecialItem2Clicked(int32_t x, int32_t y) override { record("special2", x, y); }
    void onHiddenItemClicked(int32_t x, int32_t y) override { record("hidden", x, y); }
    void onSpecialItem1Collected(bool arrived) override { calls.push_back("collected1 " + std::to_string(arrived)); }
    void onSpecialItem2Collected(bool arrived) override { calls.push_back("collected2 " + std::to_string(arrived)); }
    void onHiddenItemCollected(bool arrived) override { calls.push_back("collectedHidden " + std::to_string(arrived)); }

    static std::string nameOf(const kelEyeSpySet* set)
    {
        return set && set->itemAt(0) ? set->itemAt(0)->id() : std::string("?");
    }
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    kelPlayerProfile* player = nullptr;
    bool unlimited = false;
    uint32_t now = 5000;
    kelScore* score = nullptr;
    bool dialog = false;
    bool freeHints = true;
    std::vector<std::string> calls;

private:
    void record(const char* what, int32_t x, int32_t y)
    {
        calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

// One item of a scene, written into the objects container: a findable item at (x, y), 20 x 20.
struct SceneItem {
    std::string element = "eyespyimage";
    std::string id;
    int32_t x = 0, y = 0;
    std::string extra; // further attributes as written
};

inline constexpr int32_t kItemSize = 20;
inline constexpr uint32_t kOpaqueRed = 0xFFFF0000u;
inline constexpr uint32_t kClear = 0x00000000u;

// The scene "hall" of n plain sets: set k lists "obj<k>" at (40 * (k % 20), 40 * (k / 20) + 40).
inline std::vector<SceneItem> plainItems(int n, int first = 0)
{
    std::vector<SceneItem> items;
    for (int k = first; k < first + n; ++k)
        items.push_back({"eyespyimage", "obj" + std::to_string(k), 40 * (k % 20), 40 * (k / 20) + 40, ""});
    return items;
}

inline std::string plainSets(int n, int first = 0)
{
    std::string sets;
    for (int k = first; k < first + n; ++k)
        sets += "<vnr:eyespyset itemnamelist=\"Thing " + std::to_string(k) + "\" objects=\"obj" + std::to_string(k)
                + "\"/>";
    return sets;
}

// The game screen with a scene in it, as the loader leaves it, and attached to its area. The area
// takes clicks anywhere above y 600; the list's rows lie at (800, 600 + 16 i), 200 x 16.
class SceneScreen {
public:
    SceneScreen(const std::vector<SceneItem>& items, const std::string& sets, const std::string& extraScreen = "")
        : doc_(screenText(items, sets, extraScreen))
    {
        area = kelEyeSpyArea::cast(doc_.byId("area"));
        playList = kelEyeSpyPlaylist::cast(doc_.byId("list"));
        objects = kelEyeSpyObjects::cast(doc_.byId("objects"));
        for (const SceneItem& item : items)
            givePicture(doc_.byId(item.id));
        for (const char* id : kelEyeSpyArea::kTemplateIds)
            giveAnimation(doc_.byId(id));
        area->setHost(&host);
        area->setPda(&pda);
        score.setHost(&host);
        xmlConfigParser values;
        values.load(folder_.write("scoring.xml", "<xui><kISpyObjectPicked>100</kISpyObjectPicked></xui>"));
        score.loadValues(values);
        host.score = &score;
    }
    ~SceneScreen() { releaseRetiredNodes(); }

    SceneScreen(const SceneScreen&) = delete;
    SceneScreen& operator=(const SceneScreen&) = delete;

    void attach(const std::string& name = "hall", bool unlimited = false)
    {
        area->attachScene(playList, name, unlimited);
    }
    // Attached, cleared and started, then run until the list has filled.
    void play(const std::string& name = "hall", bool unlimited = false, bool levelScene = true)
    {
        attach(name, unlimited);
        area->clearScene();
        area->setState(kelEyeSpyArea::STATE_WAITING);
        area->startScene(levelScene, unlimited);
        run(2.0f);
    }

    template <typename Node = xuiNode>
    Node* byId(const std::string& id) const
    {
        return static_cast<Node*>(doc_.byId(id));
    }
    kelEyeSpyImage* item(const std::string& id) const { return kelEyeSpyImage::cast(doc_.byId(id)); }
    kelEyeSpySet* setOf(const std::string& itemId) const { return item(itemId)->owner(); }
    // The id of the first item of the set listed in row (the list is shuffled at its start).
    std::string listedId(int row) const
    {
        const kelEyeSpySet* set = playList->rows().at(static_cast<std::size_t>(row));
        return set ? set->itemAt(0)->id() : std::string();
    }

    bool send(const xuiEvent& event)
    {
        xuiEventTraversal walk(event);
        walk.traverse(doc_.document());
        return walk.consumed();
    }
    bool press(int32_t x, int32_t y, uint8_t button = 1)
    {
        return send(mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, x, y, button));
    }
    void move(int32_t x, int32_t y) { send(mouseEvent(XUI_EVENT_MOUSEMOTION, x, y)); }
    // A press and release at the centre of an item's place, or at a point.
    bool click(int32_t x, int32_t y)
    {
        move(x, y);
        const bool consumed = press(x, y);
        send(mouseEvent(XUI_EVENT_MOUSEBUTTONUP, x, y, 1));
        return consumed;
    }
    bool clickItem(const std::string& id)
    {
        const xuiRect& r = item(id)->storedRect();
        return click(r.x + kItemSize / 2, r.y + kItemSize / 2);
    }
    void frame(float dt = 1.0f / 30.0f)
    {
        xuiUpdateTraversal(dt).traverse(doc_.document());
        releaseRetiredNodes();
        host.now += static_cast<uint32_t>(dt * 1000.0f);
    }
    void run(float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0.0f; t < seconds; t += dt)
            frame(dt);
    }
    // Runs until every feedback animation and found item has finished (at most 5 s).
    void settle() { run(5.0f); }

    int running(kelEyeSpyArea::Animation animation) const
    {
        int n = 0;
        for (const kelEyeSpyAnimation* copy : area->runningAnimations())
            n += copy->id() == kelEyeSpyArea::kTemplateIds[animation] && !copy->finished() ? 1 : 0;
        return n;
    }

    xuiDocument* document() const { return doc_.document(); }
    // A picture of its own for a node made in code.
    void givePicture(xuiNode* node)
    {
        if (xuiImage* image = xuiImage::cast(node)) {
            pictures_.push_back(itemPicture());
            image->setTexture(pictures_.back().get());
        }
    }

    Screen screen;
    SceneHost host;
    kelPda pda;
    kelScore score;
    kelEyeSpyArea* area = nullptr;
    kelEyeSpyPlaylist* playList = nullptr;
    kelEyeSpyObjects* objects = nullptr;

private:
    // Opaque red but for the top-left 5 x 5 corner, which is transparent.
    static std::unique_ptr<xuiTexture> itemPicture()
    {
        auto picture = solidTexture(kItemSize, kItemSize, kOpaqueRed);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                setPixel(*picture, x, y, kClear);
        return picture;
    }
    void giveAnimation(xuiNode* node)
    {
        if (xuiImage* image = xuiImage::cast(node)) {
            pictures_.push_back(solidTexture(64, 16, kOpaqueRed));
            image->setTexture(pictures_.back().get());
            image->setFrameSize(16, 16);
        }
    }
    static std::string screenText(const std::vector<SceneItem>& items, const std::string& sets,
                                  const std::string& extraScreen)
    {
        std::string objects;
        for (const SceneItem& item : items)
            objects += "<vnr:" + item.element + " id=\"" + item.id + "\" x=\"" + std::to_string(item.x) + "\" y=\""
                       + std::to_string(item.y) + "\" w=\"20\" h=\"20\" " + item.extra + "/>";
        std::string templates;
        for (const char* id : kelEyeSpyArea::kTemplateIds)
            templates += std::string("<vnr:eyespyanimation id=\"") + id + "\" w=\"16\" h=\"16\" flags=\"traverse\"/>";
        return R"(<sfx id="found"/><sfx id="miss"/><sfx id="pick"/><sfx id="reveal"/><sfx id="fill"/>
          <container id="screen" x="0" y="0" w="1024" h="768">
          <vnr:eyespyarea id="area" x="0" y="0" w="1024" h="768" px="0" py="0" pw="1024" ph="600"
              foundsfx="found" notfoundsfx="miss" interactivepickupsfx="pick" cluerevealsfx="reveal"
              itemfillsfx="fill">
            <container id="layer" x="0" y="0" w="1024" h="768">
              <container id="room" x="0" y="0" w="1024" h="768">
                <vnr:eyespyobjects id="objects" x="0" y="0" w="1024" h="768">)"
               + objects + R"(</vnr:eyespyobjects>
              </container>)"
               + templates + R"(</container>
            <vnr:eyespyplaylist id="list" x="0" y="0" w="1024" h="768" px="800" py="600" pw="200" ph="16">)"
               + sets + "</vnr:eyespyplaylist>" + extraScreen + "</vnr:eyespyarea></container>";
    }

    ScratchFolder folder_;
    GameDocument doc_;
    std::vector<std::unique_ptr<xuiTexture>> pictures_;
};

} // namespace kel::test
