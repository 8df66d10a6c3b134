// Support for the tile puzzle tests: a host that records what a game tells it and a puzzle screen
// written in code. The picture "minigame_lvl" stands at (100, 50), 60 x 40 pixels, each pixel a
// colour of its own; the board cuts it into 2 rows of 3 tiles of 20 x 20 (other grids on request).
// The score keeper pays kPointsPerTile for each tile or line and charges kHintPenalty; the HUD's
// hint button serves the tile swap.
#pragma once

#include "../../kelGameDocument.h"
#include "../../kelHudTestSupport.h"

#include "game/kelGameHost.h"
#include "game/kelHint.h"
#include "game/kelScore.h"
#include "game/minigames/tiles/kelTilePiece.h"
#include "game/minigames/tiles/kelTilePuzzle.h"
#include "platform/crtRand.h"
#include "xui/game/kelGameTestSupport.h"
#include "xui/xmlConfigParser.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiUpdateTraversal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kel::test {

// Records the game's calls in order: "hud 0 0 0", "points", "finished".
class TileHost : public kelGameHost {
public:
    int32_t currentMode() const override { return 6; }
    kelScore* scoreKeeper() const override { return score; }
    void onGameFinished() override { calls.push_back("finished"); }
    void onPointsScored() override { calls.push_back("points"); }
    void setHudButtonsEnabled(bool enabled, bool second, bool third) override
    {
        calls.push_back("hud " + std::to_string(enabled) + " " + std::to_string(second) + " " + std::to_string(third));
    }
    int count(const std::string& call) const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    kelScore* score = nullptr;
    std::vector<std::string> calls;
};

inline constexpr xuiPoint kPictureAt{100, 50};
inline constexpr int32_t kPictureWidth = 60;
inline constexpr int32_t kPictureHeight = 40;
inline constexpr int32_t kPointsPerTile = 50;
inline constexpr int32_t kHintPenalty = 30;

// Every pixel of the picture differs from every other: tiles can be told apart by their pixels.
inline uint32_t picturePixel(int32_t x, int32_t y)
{
    return 0xFF000000u | static_cast<uint32_t>(y * 256 + x + 1);
}

struct TileBoardShape {
    const char* element = "tilegameobjects";
    std::string rows = "2";
    std::string columns = "3";
    std::string extra; // further attributes of the board
};

// gameElement "tilegame" or "tilerotgame"; the board element and its grid as given.
class TileScreen {
public:
    TileScreen(const char* gameElement, const TileBoardShape& shape, bool withPicture = true)
        : doc_(screenText(gameElement, shape, withPicture))
    {
        game = static_cast<kelTilePuzzle*>(doc_.byId("game"));
        content = doc_.byId<xuiContainer>("content");
        if (withPicture) {
            picture_ = solidTexture(kPictureWidth, kPictureHeight, 0);
            for (int32_t y = 0; y < kPictureHeight; ++y)
                for (int32_t x = 0; x < kPictureWidth; ++x)
                    setPixel(*picture_, x, y, picturePixel(x, y));
            doc_.byId<xuiImage>("minigame_lvl")->setTexture(picture_.get());
        }
        game->setHost(&host);
        hint = kelHint::cast(doc_.byId("hint"));
        hint->setHost(&host);
        score.setHost(&host);
        xmlConfigParser values;
        const std::string points = std::to_string(kPointsPerTile);
        values.load(folder_.write("scoring.xml", "<xui><kTileGameTileSwap>" + points
                                                     + "</kTileGameTileSwap><kTileRotationInPlace>" + points
                                                     + "</kTileRotationInPlace><kHintPenalty>"
                                                     + std::to_string(kHintPenalty) + "</kHintPenalty></xui>"));
        score.loadValues(values);
        host.score = &score;
    }
    ~TileScreen() { releaseRetiredNodes(); }

    TileScreen(const TileScreen&) = delete;
    TileScreen& operator=(const TileScreen&) = delete;

    // The level dealt as the application deals it, with the generator seeded, and one frame for
    // play to begin (there are no doors).
    void deal(uint32_t seed = 7, const std::string& level = "puzzles/lvl.tgl")
    {
        crtSrand(seed);
        game->takeContent(content);
        kelPuzzleSettings settings;
        settings.name = level;
        game->start(settings);
        frame();
    }

    bool press(xuiPoint at, uint8_t button = 1)
    {
        xuiEventTraversal walk(mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, at.x, at.y, button));
        walk.traverse(doc_.document());
        return walk.consumed();
    }
    void move(xuiPoint at)
    {
        xuiEventTraversal walk(mouseEvent(XUI_EVENT_MOUSEMOTION, at.x, at.y));
        walk.traverse(doc_.document());
    }
    xuiPoint centreOf(int32_t cell) const { return game->grid().cellCentre(cell); }

    void frame(float dt = 1.0f / 30.0f)
    {
        xuiUpdateTraversal(dt).traverse(doc_.document());
        releaseRetiredNodes();
    }
    void run(float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0.0f; t < seconds; t += dt)
            frame(dt);
    }

    template <typename Node = xuiNode>
    Node* byId(const std::string& id) const
    {
        return doc_.byId<Node>(id);
    }

    Screen screen;
    TileHost host;
    kelScore score;
    kelTilePuzzle* game = nullptr;
    xuiContainer* content = nullptr;
    kelHint* hint = nullptr; // the HUD's hint button, serving the tile swap

private:
    static std::string screenText(const char* gameElement, const TileBoardShape& shape, bool withPicture)
    {
        const int32_t cells =
            std::max(std::atoi(shape.rows.c_str()), 0) * std::max(std::atoi(shape.columns.c_str()), 0);
        std::string overlays;
        for (int32_t i = 0; i < cells; ++i)
            overlays += "<image id=\"overlay" + std::to_string(i) + "\" w=\"20\" h=\"20\"/>";
        const std::string picture =
            withPicture ? R"(<image id="minigame_lvl" x="100" y="50" w="60" h="40" flags="traverse"/>)" : "";
        return std::string(R"(<sfx id="found"/><sfx id="clicked"/>
          <vnr:)") + gameElement + R"( id="game" x="0" y="0" w="1024" h="620" foundsfx="found" clickedsfx="clicked">
            <container id="screenparts" x="0" y="0" w="1024" h="620">)" + picture + R"(
              <image id="minigame_thumb_lvl" x="10" y="10" w="6" h="4" flags="traverse"/>
            </container>
            <vnr:)" + shape.element + R"( id="content" x="0" y="0" w="1024" h="620" rows=")" + shape.rows
               + "\" columns=\"" + shape.columns + "\" " + shape.extra + R"(>
              <container id="parts" x="0" y="0" w="1024" h="620">
                <container id="objects" x="0" y="0" w="1024" h="620"/>
                <container id="overlays" x="0" y="0" w="1024" h="620">)" + overlays + R"(</container>
                <image id="tile_select" w="20" h="20" flags="traverse"/>
                <image id="tile_selected" w="20" h="20" flags="traverse"/>
              </container>
            </vnr:)" + shape.element + R"(>
          </vnr:)" + gameElement + R"(>
          <vnr:hahint id="hint" x="0" y="700" w="10" h="10" tilegame="game"/>)";
    }

    ScratchFolder folder_;
    GameDocument doc_;
    std::unique_ptr<xuiTexture> picture_;
};

} // namespace kel::test
