// Tile rotation: dealing, turning and locking lines.
#include "kelTileRotGame.h"

#include "kelTileRotGameObject.h"
#include "kelTileRotGameObjects.h"

#include "game/kelGameHost.h"
#include "game/kelScore.h"
#include "xui/xuiEvent.h"
#include "xui/xuiImage.h"

namespace kel {

kelTileRotGame::kelTileRotGame() : kelTilePuzzle(KEL_TYPE_TILEROTGAME)
{
}

kelTileRotGame::~kelTileRotGame() = default;

kelTileRotGame* kelTileRotGame::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_TILEROTGAME) ? static_cast<kelTileRotGame*>(node) : nullptr;
}

// Tiles made here are of the kind that tileIn casts to.
std::unique_ptr<kelTilePiece> kelTileRotGame::makeTile() const
{
    return std::make_unique<kelTileRotGameObject>();
}

// Returns null when the board is not a tile rotation's board; at is written only when it is one.
const xuiTexture* kelTileRotGame::cuttingMask(xuiPoint& at) const
{
    const kelTileRotGameObjects* rotBoard = kelTileRotGameObjects::cast(board());
    if (!rotBoard)
        return nullptr;
    at = rotBoard->maskAt();
    return rotBoard->mask();
}

kelTileRotGameObject* kelTileRotGame::tileIn(int32_t cell) const
{
    const std::vector<kelTilePiece*>& all = tiles();
    // Any cell outside the tiles, including -1 (no current tile), gives null.
    if (cell < 0 || cell >= static_cast<int32_t>(all.size()))
        return nullptr;
    return kelTileRotGameObject::cast(all[static_cast<std::size_t>(cell)]);
}

// ---- Deal -----------------------------------------------------------------------------------

void kelTileRotGame::deal()
{
    frame_ = board()->mark(kFrame);
    select_ = board()->mark(kSelectMark);
    kel::setShown(frame_, true);
    hideMark(select_);
    const std::vector<xuiImage*> overlays = board()->imagesOf("overlays");
    const std::vector<xuiImage*> shadows = board()->imagesOf("shadows");
    const xuiPoint offset = board()->offset();
    // Overlays and shadows go with cells by index; a cell past the end of either list gets null
    // for that companion.
    for (int32_t cell = 0; cell < grid().cellCount(); ++cell) {
        kelTileRotGameObject* tile = tileIn(cell);
        const auto i = static_cast<std::size_t>(cell);
        tile->attach(i < overlays.size() ? overlays[i] : nullptr, i < shadows.size() ? shadows[i] : nullptr,
                     {-offset.x, -offset.y});
        tile->standIn(grid().cellRect(cell), dealQuarters());
        tile->setShownWithCompanions(true);
    }
    current_ = -1;
}

void kelTileRotGame::hideMarks()
{
    hideMark(select_);
    kel::setShown(frame_, false);
}

// ---- Input ----------------------------------------------------------------------------------

bool kelTileRotGame::handleEvent(const xuiEvent& event)
{
    // Hover is cleared on every event, so it stays set only while motion over an unlocked tile
    // sets it again.
    setHovering(false);
    if (!picture() || state() != STATE_READY)
        return false;
    const int32_t cell = cellUnder(event);
    const kelTileRotGameObject* tile = tileIn(cell);
    if (!tile || tile->locked())
        return false;
    if (event.type == XUI_EVENT_MOUSEMOTION) {
        showMark(select_, cell);
        setHovering(true);
        return false;
    }
    // Only button 1 (left) and button 4 (the wheel forward) turn a tile; releases and other
    // buttons are ignored.
    if (event.type != XUI_EVENT_MOUSEBUTTONDOWN || (event.button != 1 && event.button != 4))
        return false;
    // A left click on a tile at 1 quarter takes it to 0, upright; the wheel would take it to 2.
    turn(cell, event.button == 1 ? kClickStep : kWheelForwardStep);
    return true;
}

void kelTileRotGame::turn(int32_t cell, int32_t step)
{
    current_ = cell;
    // The selection mark is hidden at once while the tile turns.
    if (select_) {
        select_->fadeTo(0.0f, 0.0f, 0.0f);
        select_->setAlpha(0.0f);
    }
    playClicked();
    tileIn(cell)->turn(step);
    // While in this state, update polls the tile each frame and calls finishTurn once it stops.
    setState(STATE_TURNING);
}

// The turned tile's row, then its column: each that is upright throughout locks.
void kelTileRotGame::finishTurn()
{
    // Back to ready before finish, which can move the state on when every tile is locked.
    setState(STATE_READY);
    std::vector<int32_t> quarters;
    for (int32_t cell = 0; cell < grid().cellCount(); ++cell)
        quarters.push_back(tileIn(cell)->quarters());
    const std::vector<int32_t> completed = cellsOfCompletedLines(quarters, grid().rows, grid().columns, current_);
    bool locked = false;
    for (int32_t cell : completed) {
        // Tiles locked by an earlier line are skipped, so a row and column completed together give
        // one score, and old locks give none.
        if (!tileIn(cell)->locked()) {
            lockCell(cell);
            locked = true;
        }
    }
    if (locked) {
        if (kelScore* score = scoreKeeper()) {
            // The points appear at the centre of the tile just turned.
            const xuiPoint centre = grid().cellCentre(current_);
            score->tileRotatedInPlace(centre.x, centre.y);
        }
        if (host())
            host()->onPointsScored();
        playFound();
    }
    current_ = -1;
    if (allLocked())
        finish();
}

// ---- Update ---------------------------------------------------------------------------------

void kelTileRotGame::update(float dt)
{
    kelTilePuzzle::update(dt);
    if (state() == STATE_READY && hovering())
        pulse(select_);
    if (state() == STATE_TURNING) {
        const kelTileRotGameObject* tile = tileIn(current_);
        // A missing tile also ends the turn, so the state cannot stay at turning.
        if (!tile || !tile->turning())
            finishTurn();
    }
}

} // namespace kel
