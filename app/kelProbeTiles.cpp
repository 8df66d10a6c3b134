/*
 * Reports the tile swap and tile rotation puzzles to the probe: state pairs for the first line,
 * and target lines for what a click may act on. tilePuzzle returns whichever of the two games the
 * mode names, as the shared kelTilePuzzle type, and both the pairs and the targets then branch on
 * whether that game is the swap. Targets are listed only while the puzzle accepts input and has
 * XUI_FLAG_EVENTS set. Every target's point is the grid's centre of its cell.
 */
#include "kelProbeTiles.h"

#include "app/kelApplication.h"
#include "game/minigames/tilerotate/kelTileRotGame.h"
#include "game/minigames/tilerotate/kelTileRotGameObject.h"
#include "game/minigames/tileswap/kelTileGame.h"
#include "game/minigames/tiles/kelTilePiece.h"

namespace kel {

namespace {

const kelTileGame* tileSwap(const kelApplication& app)
{
    return app.mode == kModeTileSwap ? kelTileGame::cast(app.currentPuzzle()) : nullptr;
}

const kelTileRotGame* tileRotation(const kelApplication& app)
{
    return app.mode == kModeTileRotation ? kelTileRotGame::cast(app.currentPuzzle()) : nullptr;
}

const kelTilePuzzle* tilePuzzle(const kelApplication& app)
{
    // The swap is tried first, then the rotation. Null comes back when the mode is neither.
    if (const kelTileGame* swap = tileSwap(app))
        return swap;
    return tileRotation(app);
}

std::string target(const std::string& id, xuiPoint at, const std::string& pairs)
{
    // For example, id "cell3" at (120, 80) with the pairs "kind=cell" gives "target cell3 x=120
    // y=80 kind=cell".
    return "target " + id + " x=" + std::to_string(at.x) + " y=" + std::to_string(at.y) + " " + pairs;
}

void addSwapTargets(const kelTileGame& game, std::vector<std::string>& lines)
{
    const std::vector<kelTilePiece*>& tiles = game.tiles();
    // Locked tiles get no tile target. Each target reports both the cell the tile sits in and its
    // home(), so the two can be compared.
    for (int32_t cell = 0; cell < static_cast<int32_t>(tiles.size()); ++cell) {
        const kelTilePiece* tile = tiles[static_cast<std::size_t>(cell)];
        if (!tile->locked())
            lines.push_back(target(tile->id(), game.grid().cellCentre(cell),
                                   "kind=tile cell=" + std::to_string(cell) + " home=" + std::to_string(tile->home())));
    }
    // Every cell, including one holding a locked tile, then gets a cell target. These lines all
    // come after the tile lines.
    for (int32_t cell = 0; cell < static_cast<int32_t>(tiles.size()); ++cell)
        lines.push_back(target("cell" + std::to_string(cell), game.grid().cellCentre(cell), "kind=cell"));
}

void addTurnTargets(const kelTileRotGame& game, std::vector<std::string>& lines)
{
    for (int32_t cell = 0; cell < game.grid().cellCount(); ++cell) {
        // A cell for which tileIn gives null is skipped, as is a locked tile. The turn pair
        // reports the tile's quarters().
        const kelTileRotGameObject* tile = game.tileIn(cell);
        if (!tile || tile->locked())
            continue;
        const std::string pairs =
            "kind=tile cell=" + std::to_string(cell) + " turn=" + std::to_string(tile->quarters());
        lines.push_back(target(tile->id(), game.grid().cellCentre(cell), pairs));
    }
}

} // namespace

// The swap says which cell is chosen (-1: none); the rotation what a click and a wheel step
// forward do to a tile's quarter turns.
std::string tilePuzzlePairs(const kelApplication& app)
{
    const kelTilePuzzle* game = tilePuzzle(app);
    if (!game)
        return {};
    std::string pairs = " ready=" + std::string(game->acceptsInput() ? "1" : "0") + " tiles="
                        + std::to_string(game->tilesLeft());
    if (const kelTileGame* swap = tileSwap(app))
        pairs += " selected=" + std::to_string(swap->selectedCell());
    else
        pairs += " click=" + std::to_string(kelTileRotGame::kClickStep)
                 + " wheelup=" + std::to_string(kelTileRotGame::kWheelForwardStep);
    return pairs;
}

void addTileTargets(const kelApplication& app, std::vector<std::string>& lines)
{
    const kelTilePuzzle* game = tilePuzzle(app);
    // hasFlags is checked on the puzzle node itself, so a puzzle that accepts input but lacks
    // XUI_FLAG_EVENTS lists nothing.
    if (!game || !game->acceptsInput() || !game->hasFlags(XUI_FLAG_EVENTS))
        return;
    if (const kelTileGame* swap = tileSwap(app))
        addSwapTargets(*swap, lines);
    else if (const kelTileRotGame* turn = tileRotation(app))
        addTurnTargets(*turn, lines);
}

} // namespace kel
