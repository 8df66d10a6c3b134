// Support for the spot-the-difference tests: a host that records what the game tells it, and a
// puzzle screen written in code with a level already in place: pairs of 20 x 20 objects (opaque
// but for a transparent 5 x 5 top-left corner), the right one 402 pixels right of the left one,
// feedback templates of four frames, the crosshair and the frames. The game takes clicks above
// y 620, as the HUD covers the screen below. The pointer lives in the headless back end.
#pragma once

#include "../../kelGameDocument.h"
#include "../../kelHudTestSupport.h"

#include "game/hiddenobject/kelEyeSpyAnimation.h"
#include "game/kelGameHost.h"
#include "game/kelHint.h"
#include "game/kelScore.h"
#include "game/minigames/spotdiff/kelSpotDiffGame.h"
#include "game/minigames/spotdiff/kelSpotDiffObject.h"
#include "game/minigames/spotdiff/kelSpotDiffObjects.h"
#include "platform/crtRand.h"
#include "platform/gfLibrary.h"
#include "xui/game/kelGameTestSupport.h"
#include "xui/xmlConfigParser.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiUpdateTraversal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kel::test {

// Records the game's calls in order: "hud 0 0 0", "gone", "finished".
class SpotHost : public kelGameHost {
public:
    int32_t currentMode() const override { return 5; }
    uint32_t ticks() const override { return now; }
    kelScore* scoreKeeper() const override { return score; }

    void onGameFinished() override { calls.push_back("finished"); }
    void decrementObjectsLeft() override { calls.push_back("gone"); }
    void setHudButtonsEnabled(bool enabled, bool second, bool third) override
    {
        calls.push_back("hud " + std::to_string(enabled) + " " + std::to_string(second) + " " + std::to_string(third));
    }

    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    uint32_t now = 100000;
    kelScore* score = nullptr;
    std::vector<std::string> calls;
};

inline constexpr int32_t kObjectSize = 20;
inline constexpr int32_t kPictureOffset = kelSpotDiffGame::kPictureOffset;
inline constexpr int32_t kPointsPerFind = 100;
inline constexpr int32_t kHintPenalty = 30;

// Pair i stands at (220 + 60 i, 200) on the left picture.
inline xuiPoint leftPlace(int pair)
{
    return {220 + 60 * pair, 200};
}

class SpotScreen {
public:
    // leftCount and rightCount objects in "leftside" and "rightside".
    explicit SpotScreen(int leftCount = 4, int rightCount = 4)
        : doc_(screenText(leftCount, rightCount))
    {
        EXPECT_EQ(SDLInitialize("BESTPERF"), 1); // the pointer lives in the back end
        game = kelSpotDiffGame::cast(doc_.byId("game"));
        content = doc_.byId<xuiContainer>("std_content");
        hint = kelHint::cast(doc_.byId("hint"));
        for (int i = 0; i < leftCount; ++i)
            givePicture(left(i));
        for (int i = 0; i < rightCount; ++i)
            givePicture(right(i));
        for (const char* id : kelSpotDiffGame::kTemplateIds)
            giveAnimation(doc_.byId<xuiImage>(id));
        game->setHost(&host);
        hint->setHost(&host);
        score.setHost(&host);
        xmlConfigParser values;
        values.load(folder_.write("scoring.xml", "<xui><kStdObjectFound>" + std::to_string(kPointsPerFind)
                                                     + "</kStdObjectFound><kHintPenalty>" + std::to_string(kHintPenalty)
                                                     + "</kHintPenalty></xui>"));
        score.loadValues(values);
        host.score = &score;
    }
    ~SpotScreen() { releaseRetiredNodes(); }

    SpotScreen(const SpotScreen&) = delete;
    SpotScreen& operator=(const SpotScreen&) = delete;

    kelSpotDiffObject* left(int i) const { return kelSpotDiffObject::cast(doc_.byId("l" + std::to_string(i))); }
    kelSpotDiffObject* right(int i) const { return kelSpotDiffObject::cast(doc_.byId("r" + std::to_string(i))); }
    template <typename Node = xuiNode>
    Node* byId(const std::string& id) const
    {
        return doc_.byId<Node>(id);
    }

    // The level dealt as the application deals it, with the generator seeded.
    void deal(int32_t objects, uint32_t seed = 7)
    {
        crtSrand(seed);
        game->takeContent(content);
        kelPuzzleSettings settings;
        settings.objects = objects;
        game->start(settings);
    }
    // Dealt, and played as the application begins play: through the puzzle games' base.
    void dealAndPlay(int32_t objects, uint32_t seed = 7)
    {
        deal(objects, seed);
        static_cast<kelPuzzleGame*>(game)->beginPlay();
    }

    bool press(int32_t x, int32_t y)
    {
        xuiEventTraversal walk(mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, x, y, 1));
        walk.traverse(doc_.document());
        return walk.consumed();
    }
    // An opaque point of an object, on its own picture (shift 0) or moved to the other.
    static xuiPoint opaquePoint(kelSpotDiffObject& object, int32_t shift = 0)
    {
        const xuiRect r = object.getRect(true);
        return {r.x + kObjectSize / 2 + shift, r.y + kObjectSize / 2};
    }
    // The same point of the other picture.
    static int32_t towardsOtherPicture(const kelSpotDiffObject& object)
    {
        return object.side() == kelSpotDiffPlacement::SIDE_LEFT ? kPictureOffset : -kPictureOffset;
    }
    bool clickDifference(kelSpotDiffObject& difference)
    {
        const xuiPoint at = opaquePoint(difference);
        return press(at.x, at.y);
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
    // Every difference found, by a click on its own picture.
    void findAll()
    {
        for (kelSpotDiffObject* difference : game->differences())
            clickDifference(*difference);
    }

    int copiesOf(kelSpotDiffGame::Animation animation) const
    {
        int n = 0;
        for (const kelEyeSpyAnimation* copy : game->feedback())
            n += copy->id() == kelSpotDiffGame::kTemplateIds[animation] ? 1 : 0;
        return n;
    }
    // Gives every template of the screen frames of that length.
    void setFeedbackFrameSeconds(float seconds)
    {
        for (const char* id : kelSpotDiffGame::kTemplateIds)
            doc_.byId<xuiImage>(id)->setFrameDuration(seconds);
    }

    xuiDocument* document() const { return doc_.document(); }

    Screen screen;
    SpotHost host;
    kelScore score;
    kelSpotDiffGame* game = nullptr;
    xuiContainer* content = nullptr;
    kelHint* hint = nullptr;

private:
    void givePicture(xuiImage* image)
    {
        auto picture = solidTexture(kObjectSize, kObjectSize, 0xFFFF0000u);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                setPixel(*picture, x, y, 0x00000000u);
        image->setTexture(picture.get());
        pictures_.push_back(std::move(picture));
    }
    // Four frames of 16 x 16, each shown 0.05 s, played once.
    void giveAnimation(xuiImage* image)
    {
        pictures_.push_back(solidTexture(64, 16, 0xFF00FF00u));
        image->setTexture(pictures_.back().get());
        image->setFrameSize(16, 16);
        image->setFrameDuration(0.05f);
        image->setPlayType(xuiImage::PLAY_SINGLE_SHOT);
    }
    static std::string objects(const char* prefix, const char* side, int count, int32_t shift)
    {
        std::string text;
        for (int i = 0; i < count; ++i) {
            const xuiPoint at = leftPlace(i);
            text += std::string("<vnr:spotdiffobject id=\"") + prefix + std::to_string(i) + "\" side=\"" + side
                    + "\" x=\"" + std::to_string(at.x + shift) + "\" y=\"" + std::to_string(at.y)
                    + "\" w=\"20\" h=\"20\"/>";
        }
        return text;
    }
    static std::string screenText(int leftCount, int rightCount)
    {
        std::string frames;
        for (const char* id : kelSpotDiffGame::kFrameIds)
            frames += std::string("<image id=\"") + id
                      + "\" x=\"180\" y=\"128\" w=\"10\" h=\"10\" flags=\"traverse\"/>";
        std::string templates;
        for (const char* id : kelSpotDiffGame::kTemplateIds)
            templates += std::string("<vnr:eyespyanimation id=\"") + id + "\" w=\"16\" h=\"16\" flags=\"traverse\"/>";
        return R"(<sfx id="found"/><sfx id="miss"/><sfx id="door"/>
          <vnr:spotdiffgame id="game" x="0" y="0" w="1024" h="620" foundsfx="found" notfoundsfx="miss" doorsfx="door">
            <container id="std_root" x="0" y="0" w="1024" h="768">)"
               + frames + R"(
              <vnr:spotdiffobjects id="std_content" x="0" y="0" w="1024" h="768">
                <vnr:spotdiffobjects id="leftside" side="left" x="0" y="0" w="1024" h="768">
                  <image id="leftpicture" x="191" y="138" w="398" h="536"/>)"
               + objects("l", "left", leftCount, 0) + R"(</vnr:spotdiffobjects>
                <vnr:spotdiffobjects id="rightside" side="right" x="0" y="0" w="1024" h="768">
                  <image id="rightpicture" x="593" y="138" w="398" h="536"/>)"
               + objects("r", "right", rightCount, kPictureOffset) + R"(</vnr:spotdiffobjects>
              </vnr:spotdiffobjects>
              <image id="crosshairs" x="0" y="0" w="108" h="116"/>)"
               + templates + R"(
            </container>
          </vnr:spotdiffgame>
          <vnr:hahint id="hint" x="0" y="700" w="10" h="10" spotdiffgame="game"/>)";
    }

    ScratchFolder folder_;
    std::vector<std::unique_ptr<xuiTexture>> pictures_;
    GameDocument doc_;
};

} // namespace kel::test
