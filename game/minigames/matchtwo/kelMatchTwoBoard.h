// The board of match two (element "matchtwogameboard"): a grid of covered tiles that the player
// turns up two at a time, looking for pairs (kelMatchTwoPlay holds the rules). The screen keeps a
// board with what every level shares: "rows" and "cols", the sounds "sfxtileclicked",
// "sfxtilesmatched" and "levelwinsfx", the nine labels and the "score" keeper. A level's board
// brings "type", "pairscount", the covers "select" (at rest and pressed; its size is the cell's),
// "highlight" (under the pointer), "shadow" and "tileback", and its tiles; it takes the screen's
// settings when it stands in the screen board's place, and a grid size of its own wins.
//
// At most one label shows at a time: the instruction of the level's kind at every first tile
// until the first pair, then "no pair", "pairs found" and at the end "solved", the last two
// written from the format labels "labelmatchof" and "labelmatchedin" with one number.
//
// Sections of the source: node and reading, dealing, input, update and feedback.
#pragma once

#include "kelMatchTwoPlay.h"
#include "kelMatchTwoTile.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"
#include "xui/xuiRect.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kel {

class kelGameHost;
class kelScore;
class xuiLabel;
class xuiSFX;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelMatchTwoBoard : public xuiContainer {
public:
    enum Label : int32_t {
        LABEL_IDENTICAL,
        LABEL_SAME_COLOUR,
        LABEL_SAME_TYPE,
        LABEL_USED_TOGETHER,
        LABEL_MISS,
        LABEL_MATCH,
        LABEL_END,
        LABEL_MATCH_FORMAT,
        LABEL_END_FORMAT,
        kLabelCount,
    };
    enum Sound : int32_t { SOUND_TURNED, SOUND_MATCHED, SOUND_WON, kSoundCount };
    enum Texture : int32_t { TEXTURE_BACK, TEXTURE_HIGHLIGHT, TEXTURE_SELECT, TEXTURE_SHADOW, kTextureCount };

    static constexpr std::array<const char*, kLabelCount> kLabelAttributes = {
        "labelindentical", "labelsamecolor", "labelsametype", "labelusedtogether", "labelmiss",
        "labelmatch",      "labelend",       "labelmatchof",  "labelmatchedin"};
    static constexpr std::array<const char*, kSoundCount> kSoundAttributes = {"sfxtileclicked", "sfxtilesmatched",
                                                                              "levelwinsfx"};
    static constexpr std::array<const char*, kTextureCount> kTextureAttributes = {"tileback", "highlight", "select",
                                                                                  "shadow"};
    // A feedback line is cut to this many characters.
    static constexpr std::size_t kFeedbackLength = 80;
    // The cell of a level without a "select" cover.
    static constexpr int32_t kDefaultCell = 100;

    kelMatchTwoBoard();
    ~kelMatchTwoBoard() override;

    // The node as a match-two board when it is one, else null.
    static kelMatchTwoBoard* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // The pointer over a tile lights it; a left press turns it. Never consumed.
    bool handleEvent(const xuiEvent& event) override;

    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- What the game does with it ----
    // The screen's grid size (unless this board has one), sounds, labels, score keeper and place.
    void takeScreenSettings(const kelMatchTwoBoard& screen);
    void setHost(kelGameHost* host) { host_ = host; }
    // A new level: the tiles face down in a shuffled grid centred in the board, the instruction
    // shown.
    void deal();
    // Play stops where it is; nothing more is scored or reported.
    void stop();
    // The tile under (x, y) in the board's own coordinates, if it is in play.
    kelMatchTwoTile* tileAt(int32_t x, int32_t y) const;
    // A press on tile at (x, y) on the screen, as a left press there does.
    void press(kelMatchTwoTile& tile, int32_t x, int32_t y);

    // The tile's place in play's cards; kNone for a tile not dealt.
    int32_t cardOf(const kelMatchTwoTile* tile) const;

    // ---- What a player or a probe may look at ----
    const kelMatchTwoPlay& play() const { return play_; }
    // The tiles in the order of play's cards.
    const std::vector<kelMatchTwoTile*>& tiles() const { return tiles_; }
    kelMatchTwoKind kind() const { return kind_; }
    int32_t pairsCount() const { return pairsCount_; }
    int32_t rows() const { return rows_; }
    int32_t columns() const { return columns_; }
    xuiLabel* label(Label label) const { return labels_[label]; }
    xuiSFX* sound(Sound sound) const { return sounds_[sound]; }
    xuiTexture* texture(Texture texture) const { return textures_[texture]; }
    // The keeper named by "score", else the host's.
    kelScore* scoreKeeper() const;

private:
    // ---- Dealing ----
    void gatherTiles();
    void layOut();
    xuiPoint cellSize() const;

    // ---- Input ----
    void hover(kelMatchTwoTile* tile);

    // ---- Feedback ----
    void react(const kelMatchTwoPlay::Events& events);
    void onTurnedUp(int32_t card);
    void onMatched(int32_t first, int32_t second);
    void onWon();
    void onFinished();
    void showLabel(Label shown);
    void showCount(Label line, Label format, int32_t count);
    void syncTiles();

    kelGameHost* host_ = nullptr;
    kelScore* score_ = nullptr;
    std::array<xuiLabel*, kLabelCount> labels_{};
    std::array<xuiSFX*, kSoundCount> sounds_{};
    std::array<xuiTexture*, kTextureCount> textures_{};
    kelMatchTwoKind kind_ = MATCHTWO_IDENTICAL;
    int32_t pairsCount_ = 0;
    int32_t rows_ = 0;
    int32_t columns_ = 0;
    std::vector<kelMatchTwoTile*> tiles_;
    kelMatchTwoPlay play_;
    kelMatchTwoTile* hovered_ = nullptr;
    xuiPoint lastPress_;
};

} // namespace kel
