// Tile swap: dealing, choosing and swapping, the hint.
#include "kelTileGame.h"

#include "kelTileGameObject.h"

#include "game/kelGameHost.h"
#include "game/kelScore.h"
#include "game/minigames/tiles/kelTileBoard.h"
#include "platform/crtRand.h"
#include "xui/xuiContainer.h"
#include "xui/xuiEvent.h"
#include "xui/xuiImage.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

#include <numeric>

namespace kel {

kelTileGame::kelTileGame() : kelTilePuzzle(KEL_TYPE_TILEGAME)
{
}

kelTileGame::~kelTileGame() = default;

kelTileGame* kelTileGame::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_TILEGAME) ? static_cast<kelTileGame*>(node) : nullptr;
}

void kelTileGame::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    kelTilePuzzle::readAttributes(attributes, cache);
    origin_ = {integerAttribute(attributes, "originx"), integerAttribute(attributes, "originy")};
}

std::unique_ptr<kelTilePiece> kelTileGame::makeTile() const
{
    return std::make_unique<kelTileGameObject>();
}

bool kelTileGame::acceptsInput() const
{
    // A chosen tile still accepts input, so the player can hover over and pick the second tile.
    return state() == STATE_READY || state() == STATE_SELECTED;
}

// ---- Deal -----------------------------------------------------------------------------------

void kelTileGame::deal()
{
    // The marks are fetched from the board at each deal and stay hidden until the pointer shows
    // them.
    select_ = board()->mark(kSelectMark);
    selected_ = board()->mark(kSelectedMark);
    hideMark(selected_);
    hideMark(select_);
    const std::vector<int32_t> homes = dealSwapOrder(grid().cellCount());
    // A copy in home order, taken before cells() is overwritten (cutTiles left tile h at index h).
    // Example: homes {2,0,1} put the tile cut from cell 2 into cell 0.
    std::vector<kelTilePiece*> byHome = cells();
    const std::vector<xuiImage*> overlays = board()->imagesOf("overlays");
    const std::vector<xuiImage*> shadows = board()->imagesOf("shadows");
    for (std::size_t cell = 0; cell < homes.size(); ++cell) {
        kelTilePiece* tile = byHome[static_cast<std::size_t>(homes[cell])];
        cells()[cell] = tile;
        // Overlays and shadows go by the dealt cell, not the tile's home; a board with too few
        // leaves the tile without one.
        tile->attach(cell < overlays.size() ? overlays[cell] : nullptr, cell < shadows.size() ? shadows[cell] : nullptr,
                     board()->offset());
        const xuiRect r = grid().cellRect(static_cast<int32_t>(cell));
        tile->placeOnScreen({r.x, r.y});
        tile->setShownWithCompanions(true);
    }
    // -1 means no cell, and tileIn returns null for it.
    first_ = second_ = hintFirst_ = hintSecond_ = -1;
}

void kelTileGame::hideMarks()
{
    hideMark(select_);
    hideMark(selected_);
    endHint();
}

// ---- Input ----------------------------------------------------------------------------------

bool kelTileGame::handleEvent(const xuiEvent& event)
{
    // Every event clears hovering, so the select mark stops pulsing unless a motion over an
    // unlocked tile sets it again.
    setHovering(false);
    if (!inPlay())
        return false;
    const int32_t cell = cellUnder(event);
    if (event.type == XUI_EVENT_MOUSEMOTION && acceptsInput()) {
        // Motion returns false even when it shows the mark.
        hover(cell);
        return false;
    }
    // Only a button 1 press on a cell is taken, and it returns true even when press ignores it.
    if (event.type != XUI_EVENT_MOUSEBUTTONDOWN || event.button != 1 || cell < 0)
        return false;
    press(cell);
    return true;
}

void kelTileGame::hover(int32_t cell)
{
    kelTileGameObject* tile = tileIn(cell);
    if (!tile || tile->locked())
        return;
    showMark(select_, cell);
    setHovering(true);
}

// A press on the chosen tile keeps it chosen; one on a locked tile does nothing.
void kelTileGame::press(int32_t cell)
{
    kelTileGameObject* tile = tileIn(cell);
    if (!tile || tile->locked())
        return;
    if (state() == STATE_READY) {
        first_ = cell;
        showMark(selected_, cell);
        playClicked();
        setState(STATE_SELECTED);
    } else if (state() == STATE_SELECTED && cell != first_) {
        startSwap(cell);
    }
}

void kelTileGame::startSwap(int32_t second)
{
    second_ = second;
    hideMark(select_);
    hideMark(selected_);
    kelTileGameObject* a = tileIn(first_);
    kelTileGameObject* b = tileIn(second_);
    const xuiRect aCell = grid().cellRect(first_);
    const xuiRect bCell = grid().cellRect(second_);
    // Each tile heads for the other's cell; update finishes the swap once neither is moving.
    a->moveTo({bCell.x, bCell.y});
    b->moveTo({aCell.x, aCell.y});
    // Both tiles and their overlays are raised within their parents so the moving tiles are drawn
    // over the others; shadows keep their place.
    for (kelTilePiece* tile : {static_cast<kelTilePiece*>(a), static_cast<kelTilePiece*>(b)}) {
        for (xuiNode* node : {static_cast<xuiNode*>(tile), static_cast<xuiNode*>(tile->overlay())}) {
            if (xuiContainer* parent = node ? xuiContainer::cast(node->parent()) : nullptr)
                parent->bringToFront(node);
        }
    }
    playClicked();
    setState(STATE_SWAPPING);
}

// Both tiles have arrived: they change cells, and each that is home locks and scores.
void kelTileGame::finishSwap()
{
    // homes is rebuilt from the tiles so swapTiles can judge the result, while cells() is swapped
    // separately to keep each tile in the cell it moved to.
    std::vector<int32_t> homes;
    for (const kelTilePiece* tile : cells())
        homes.push_back(tile->home());
    const kelSwapResult result = swapTiles(homes, first_, second_);
    std::swap(cells()[static_cast<std::size_t>(first_)], cells()[static_cast<std::size_t>(second_)]);
    bool locked = false;
    for (const auto& [cell, home] : {std::pair{first_, result.firstHome}, std::pair{second_, result.secondHome}}) {
        if (!home)
            continue;
        kelTilePiece* tile = cells()[static_cast<std::size_t>(cell)];
        tile->lock();
        locked = true;
        // Example: cell 3 holding the tile of home 5 and cell 5 holding that of home 3 both lock,
        // giving two tileSwapped calls at the cells' centres but one onPointsScored and one sound.
        if (kelScore* score = scoreKeeper()) {
            const xuiPoint centre = grid().cellCentre(cell);
            score->tileSwapped(centre.x, centre.y);
        }
    }
    first_ = second_ = -1;
    if (locked) {
        if (host())
            host()->onPointsScored();
        playFound();
    }
    if (allLocked())
        finish();
    else
        setState(STATE_READY);
}

// ---- Hint -----------------------------------------------------------------------------------

bool kelTileGame::showHint()
{
    // A half-made choice is dropped so a hint can be shown while a tile is selected.
    if (state() == STATE_SELECTED) {
        hideMark(selected_);
        first_ = -1;
        setState(STATE_READY);
    }
    if (state() != STATE_READY)
        return false;
    std::vector<int32_t> order(cells().size());
    std::iota(order.begin(), order.end(), 0);
    // A Fisher–Yates shuffle with crtRand, so the hint picks a random unlocked tile rather than
    // the first.
    for (int32_t i = static_cast<int32_t>(order.size()) - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(crtRand() % (i + 1))]);
    for (int32_t cell : order) {
        const kelTilePiece* tile = cells()[static_cast<std::size_t>(cell)];
        if (tile->locked())
            continue;
        hintFirst_ = cell;
        // The second blinking cell is where that tile belongs.
        hintSecond_ = tile->home();
        hintTimer_ = kHintSeconds;
        hideMark(select_);
        setState(STATE_HINT);
        return true;
    }
    // False when every tile is locked.
    return false;
}

void kelTileGame::updateHint(float dt)
{
    hintTimer_ -= dt;
    if (hintTimer_ <= 0.0f) {
        endHint();
        // When the timer runs out both tiles return to full alpha and the select mark lands on the
        // hinted cell, or on cell 0 if there is none.
        showMark(select_, hintFirst_ < 0 ? 0 : hintFirst_);
        hintFirst_ = hintSecond_ = -1;
        setState(STATE_READY);
        return;
    }
    for (int32_t cell : {hintFirst_, hintSecond_}) {
        kelTileGameObject* tile = tileIn(cell);
        // A blink half starts only when no fade is running: full alpha fades to 0, and 0 back to
        // full, over kBlinkSeconds each.
        if (!tile || tile->fadeDuration() > 0.0f)
            continue;
        if (tile->alpha() >= 1.0f)
            tile->fadeTo(0.0f, kBlinkSeconds, 0.0f);
        else if (tile->alpha() <= 0.0f)
            tile->fadeTo(1.0f, kBlinkSeconds, 0.0f);
    }
}

void kelTileGame::endHint()
{
    for (int32_t cell : {hintFirst_, hintSecond_}) {
        if (kelTileGameObject* tile = tileIn(cell)) {
            // Stopping the fade and setting alpha leaves the tile fully visible whichever half of
            // the blink it was in.
            tile->fadeTo(1.0f, 0.0f, 0.0f);
            tile->setAlpha(1.0f);
        }
    }
}

// ---- Update ---------------------------------------------------------------------------------

void kelTileGame::update(float dt)
{
    // The base update runs first, so a game whose doors have just opened is already ready in the
    // switch below.
    kelTilePuzzle::update(dt);
    switch (state()) {
    case STATE_READY:
    case STATE_SELECTED:
        if (hovering())
            pulse(select_);
        if (state() == STATE_SELECTED)
            pulse(selected_);
        break;
    case STATE_SWAPPING: {
        const kelTileGameObject* a = tileIn(first_);
        const kelTileGameObject* b = tileIn(second_);
        // A missing tile counts as arrived.
        if ((!a || !a->moving()) && (!b || !b->moving()))
            finishSwap();
        break;
    }
    case STATE_HINT:
        updateHint(dt);
        break;
    default:
        break;
    }
}

kelTileGameObject* kelTileGame::tileIn(int32_t cell)
{
    if (cell < 0 || cell >= static_cast<int32_t>(cells().size()))
        return nullptr;
    // Bounds-checked; a tile that is not a swap tile also gives null.
    return kelTileGameObject::cast(cells()[static_cast<std::size_t>(cell)]);
}

} // namespace kel
