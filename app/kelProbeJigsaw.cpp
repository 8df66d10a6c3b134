/*
 * Adds the jigsaw's part to a probe: its state pairs for the first line and its target lines. Both
 * public functions first check that the jigsaw is the current puzzle in the jigsaw mode. Targets
 * need more: the game must also be playing and taking input. A held piece is then the only target.
 * Otherwise the pieces shown in the tray come first, then loose pieces on the board, then the
 * tray's scroll buttons when the tray holds more pieces than it shows.
 */
#include "kelProbeJigsaw.h"

#include "app/kelApplication.h"
#include "game/minigames/jigsaw/kelJigSawGame.h"
#include "game/minigames/jigsaw/kelJigSawGamePiece.h"
#include "game/minigames/jigsaw/kelJigSawGameScrollBox.h"
#include "game/minigames/jigsaw/kelJigSawRules.h"
#include "xui/game/kelAllButton.h"

namespace kel {

namespace {

const kelJigSawGame* jigsawOnScreen(const kelApplication& app)
{
    return app.mode == kModeJigsaw ? kelJigSawGame::cast(app.currentPuzzle()) : nullptr;
}

// The game takes input: playing, and its screen's controls are live (no dialog over it).
bool ready(const kelJigSawGame& game)
{
    return game.playing() && game.hasFlags(XUI_FLAG_EVENTS);
}

std::string point(const char* xKey, const char* yKey, xuiPoint at)
{
    return std::string(" ") + xKey + "=" + std::to_string(at.x) + " " + yKey + "=" + std::to_string(at.y);
}

std::string pieceLine(const kelJigSawGame& game, const kelJigSawGamePiece& piece, xuiPoint at, const char* kind)
{
    // Every line ends with "placed=0", because only pieces in the tray, loose or held are ever
    // listed. turn is the number of wheel steps from the piece's current turn to upright.
    return "target " + piece.id() + point("x", "y", at) + " kind=" + kind
           + point("home_x", "home_y", game.homePoint(piece))
           + " turn=" + std::to_string(jigsaw::stepsToUpright(piece.turn())) + " placed=0";
}

void addPiece(const kelJigSawGame& game, const kelJigSawGamePiece& piece, std::vector<std::string>& lines)
{
    // A negative x from grabPoint means the piece has no point at which it can be grabbed, and the
    // piece gets no line.
    const xuiPoint grab = game.grabPoint(piece);
    if (grab.x >= 0)
        lines.push_back(pieceLine(game, piece, grab, "piece"));
}

void addScrollButton(xuiButton* button, std::vector<std::string>& lines)
{
    const kelAllButton* named = kelAllButton::cast(button);
    // A scroll button is listed only when it has a value to name it, is not disabled and carries
    // the shown flags.
    if (!named || named->value().empty() || button->state() == xuiButton::STATE_DISABLED
        || !button->hasFlags(XUI_FLAGS_SHOWN))
        return;
    const xuiRect r = button->getRect(true);
    lines.push_back("target " + named->value() + point("x", "y", {r.x + r.w / 2, r.y + r.h / 2}) + " kind=scroll");
}

} // namespace

std::string jigsawProbePairs(const kelApplication& app)
{
    const kelJigSawGame* game = jigsawOnScreen(app);
    if (!game)
        return {};
    // The pieces left are counted whether or not the game is ready, for example " ready=0
    // pieces=12", and " held=ID" is added while a piece is held.
    std::string pairs = std::string(" ready=") + (ready(*game) ? "1" : "0") + " pieces="
                        + std::to_string(game->piecesLeft());
    if (const kelJigSawGamePiece* held = game->heldPiece())
        pairs += " held=" + held->id();
    return pairs;
}

void addJigsawTargets(const kelApplication& app, std::vector<std::string>& lines)
{
    const kelJigSawGame* game = jigsawOnScreen(app);
    if (!game || !ready(*game))
        return;
    // The piece in hand goes where the pointer goes: its point is its home.
    if (const kelJigSawGamePiece* held = game->heldPiece()) {
        // The held piece is reported with its home point as its click point, and nothing else is
        // listed while it is held.
        lines.push_back(pieceLine(*game, *held, game->homePoint(*held), "held"));
        return;
    }
    const kelJigSawGameScrollBox* tray = game->tray();
    if (tray) {
        for (const kelJigSawGamePiece* piece : tray->visible())
            addPiece(*game, *piece, lines);
    }
    for (const kelJigSawGamePiece* piece : game->pieces()) {
        // Board pieces must be out of the tray, loose and shown. Tray pieces were already listed
        // from the tray's visible list.
        if (!piece->inTray() && piece->state() == kelJigSawGamePiece::STATE_LOOSE && piece->hasFlags(XUI_FLAGS_SHOWN))
            addPiece(*game, *piece, lines);
    }
    // Scroll buttons are offered only when some pieces are out of view: for example, 5 visible of
    // 9 in the tray adds both arrows.
    if (tray && static_cast<int32_t>(tray->visible().size()) < tray->pieceCount()) {
        addScrollButton(tray->upButton(), lines);
        addScrollButton(tray->downButton(), lines);
    }
}

} // namespace kel
