/*
 * Reports the match two game to the probe: a ready flag and the pairs left, and a target line for
 * each card still in play, written by the line builder the caller passes in. Both entry points
 * find the game only while the application's mode is match two and its current puzzle casts to
 * that game.
 */
#include "kelProbeMatchTwo.h"

#include "app/kelApplication.h"
#include "game/minigames/matchtwo/kelMatchTwoGame.h"
#include "xui/xuiTexture.h"

namespace kel {

namespace {

const kelMatchTwoGame* matchTwo(const kelApplication& app)
{
    return app.mode == kModeMatchTwo ? kelMatchTwoGame::cast(app.currentPuzzle()) : nullptr;
}

// The face's picture names it; a tile without one is named by its value.
std::string faceName(const kelMatchTwoTile& tile)
{
    // A face that is not shown is reported as "?", so a face name reaches the probe only while the
    // screen shows it.
    if (!tile.showsFace())
        return "?";
    if (tile.image() && !tile.image()->id().empty())
        return tile.image()->id();
    // For example, a face with value 4 and no picture id gives "value4".
    return "value" + std::to_string(tile.face().value);
}

} // namespace

std::string matchTwoProbePairs(const kelApplication& app)
{
    const kelMatchTwoGame* game = matchTwo(app);
    if (!game)
        return {};
    const bool ready = game->takesClicks() && app.shownDialogId.empty();
    const int32_t left = game->board() ? game->board()->play().pairsLeft() : 0;
    return std::string(" ready=") + (ready ? "1" : "0") + " pairs=" + std::to_string(left);
}

void addMatchTwoTiles(const kelApplication& app, kelProbeTargetLine targetLine, std::vector<std::string>& lines)
{
    const kelMatchTwoGame* game = matchTwo(app);
    const kelMatchTwoBoard* board = game ? game->board() : nullptr;
    if (!board || !game->takesClicks())
        return;
    const std::vector<kelMatchTwoCard>& cards = board->play().cards();
    // Tiles and cards are walked by one index, stopping at the shorter list. A card marked gone
    // gets no line but keeps its index, so ids follow the card's position: tile3 stays tile3 after
    // tile2 is gone.
    for (std::size_t i = 0; i < board->tiles().size() && i < cards.size(); ++i) {
        if (cards[i].gone)
            continue;
        kelMatchTwoTile& tile = *board->tiles()[i];
        // The target's point is the centre of the tile's rectangle as returned by getRect(true).
        const xuiRect r = tile.getRect(true);
        lines.push_back(targetLine("tile" + std::to_string(i), {r.x + r.w / 2, r.y + r.h / 2},
                                   "kind=tile face=" + faceName(tile)));
    }
}

} // namespace kel
