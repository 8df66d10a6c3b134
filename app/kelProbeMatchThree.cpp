/*
 * Reports the match three game to the probe as text: a string of key=value pairs for the first
 * line, and target lines added to the caller's list. playedGame returns the game only while the
 * application's mode is match three, and both entry points return nothing without it. mayAct sets
 * the ready flag and also decides whether cell targets are listed. While the game is in one of its
 * two help states and no dialog is shown, only the help's target is listed and the board is left
 * out. Each target's point is the centre of its rectangle on screen.
 */
#include "kelProbeMatchThree.h"

#include "app/kelApplication.h"
#include "game/minigames/matchthree/kelMatchThreeGame.h"
#include "game/minigames/matchthree/kelMatchThreeGameBoard.h"
#include "game/minigames/matchthree/kelMatchThreeGameItem.h"
#include "game/minigames/matchthree/kelMatchThreeGameTile.h"
#include "xui/xuiNodeSearch.h"

namespace kel {

namespace {

const kelMatchThreeGame* playedGame(const kelApplication& app)
{
    return app.mode == kModeMatchThree ? app.matchThree() : nullptr;
}

// The player may swap: the game takes input and the board stands still.
bool mayAct(const kelApplication& app, const kelMatchThreeGame& game)
{
    // The board is tested for null before idle() is called, so a game without a board reads as not
    // ready.
    return game.ready() && game.board() && game.board()->idle() && app.shownDialogId.empty() && !app.paused;
}

const char* powerUpName(matchthree::PowerUp powerUp)
{
    switch (powerUp) {
    case matchthree::PowerUp::Vertical:
        return "v";
    case matchthree::PowerUp::Horizontal:
        return "h";
    case matchthree::PowerUp::Cross:
        return "x";
    case matchthree::PowerUp::None:
        break;
    }
    // PowerUp::None, and any value the switch does not name, returns null, and cellLine then adds
    // no powerup pair.
    return nullptr;
}

std::string cellLine(const kelMatchThreeGameBoard& board, const kelMatchThreeGameTile& tile)
{
    const matchthree::Cell cell = tile.cell();
    const xuiRect r = board.cellRect(cell);
    const kelMatchThreeGameItem* piece = tile.piece();
    // The point is the centre of the cell's rectangle; for example, x=10 and w=40 give x=30. A
    // tile without a piece reports piece=0.
    std::string line = "target r" + std::to_string(cell.row) + "c" + std::to_string(cell.col) + " x="
                       + std::to_string(r.x + r.w / 2) + " y=" + std::to_string(r.y + r.h / 2) + " kind=cell piece="
                       + std::to_string(piece ? piece->kind() : 0) + " cleared=" + (tile.cleared() ? "1" : "0");
    if (const char* powerUp = powerUpName(tile.powerUp()))
        line += std::string(" powerup=") + powerUp;
    if (piece && piece->bomb())
        line += " bomb=1";
    return line;
}

} // namespace

std::string matchThreeProbePairs(const kelApplication& app)
{
    const kelMatchThreeGame* game = playedGame(app);
    if (!game)
        return {};
    const kelMatchThreeGameBoard* board = game->board();
    // Without a board every count is 0, so cellsleft is 0 as well.
    const int32_t cells = board ? board->cellCount() : 0;
    const int32_t cleared = board ? board->clearedCount() : 0;
    return " ready=" + std::string(mayAct(app, *game) ? "1" : "0") + " rows=" + std::to_string(board ? board->rows() : 0)
           + " cols=" + std::to_string(board ? board->cols() : 0) + " cells=" + std::to_string(cells)
           + " cleared=" + std::to_string(cleared) + " cellsleft=" + std::to_string(cells - cleared);
}

// The first visit's helps: the first goes with a press anywhere (its panel is offered), the
// second with its button.
void addHelp(const kelMatchThreeGame& game, std::vector<std::string>& lines)
{
    // Any state other than STATE_HELP1 is treated as the second help. The caller only calls this
    // function in STATE_HELP1 or STATE_HELP2.
    const bool first = game.state() == kelMatchThreeGame::STATE_HELP1;
    const std::string id = first ? kelMatchThreeGame::kHelpIds[0] : "match3Help2OkBtn";
    // findNodeById takes a non-const node, hence the cast. A node that is missing or not being
    // rendered gives no target, so a help that is not yet on screen is skipped.
    xuiControl* node = xuiControl::cast(findNodeById(const_cast<kelMatchThreeGame*>(&game), id));
    if (!node || !node->hasFlags(XUI_FLAG_RENDER))
        return;
    const xuiRect r = node->getRect(true);
    lines.push_back("target " + id + " x=" + std::to_string(r.x + r.w / 2) + " y=" + std::to_string(r.y + r.h / 2)
                    + (first ? " kind=help" : " kind=button"));
}

void addMatchThreeProbeTargets(const kelApplication& app, std::vector<std::string>& lines)
{
    const kelMatchThreeGame* game = playedGame(app);
    // A help is listed only while no dialog covers it. The return that follows keeps the board's
    // cells out of the list while a help state holds.
    if (game && (game->state() == kelMatchThreeGame::STATE_HELP1 || game->state() == kelMatchThreeGame::STATE_HELP2)
        && app.shownDialogId.empty()) {
        addHelp(*game, lines);
        return;
    }
    if (!game || !mayAct(app, *game))
        return;
    // mayAct has already required a board, so the pointer dereferenced here is set.
    const kelMatchThreeGameBoard& board = *game->board();
    for (int32_t row = 0; row < board.rows(); ++row) {
        for (int32_t col = 0; col < board.cols(); ++col) {
            // A position for which tileAt gives no tile yields no line.
            if (const kelMatchThreeGameTile* tile = board.tileAt({row, col}))
                lines.push_back(cellLine(board, *tile));
        }
    }
}

} // namespace kel
