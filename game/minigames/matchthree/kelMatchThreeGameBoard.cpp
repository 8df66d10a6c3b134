// The match-three board.
//
// Sections:
//   Node and reading
//   Level start        parts, cells, the first fill
//   Pieces             creating, placing, destroying
//   Play               swaps, power-ups, shuffles, the end, pausing
//   Resolve            runs, bombs and their beams, payment
//   Update             blasts, removing, falling, the end sequence
//   Looking            what the game and a probe read
#include "kelMatchThreeGameBoard.h"

#include "kelMatchThreeGameItem.h"
#include "kelMatchThreeGameItemType.h"

#include "game/kelScore.h"
#include "platform/crtRand.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiButton.h"
#include "xui/xuiImage.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kel {

using matchthree::Cell;
using matchthree::PowerUp;

namespace {

// Default random source for fills and hints. It answers 0 to count-1, and 0 when count is zero or
// negative, so it never takes a remainder by zero.
int32_t projectRandom(int32_t count)
{
    return count > 0 ? static_cast<int32_t>(crtRand() % count) : 0;
}

// Copies the direct children into a vector in child order. A null container gives an empty list,
// so callers such as findParts can pass a lookup that found nothing.
std::vector<xuiNode*> childrenOf(xuiContainer* container)
{
    std::vector<xuiNode*> children;
    for (int i = 0; container && i < container->childCount(); ++i)
        children.push_back(container->childAt(i));
    return children;
}

// Answers the first direct child, in child order, that reports the kind. It answers nullptr when
// there is none.
xuiNode* firstChildOfKind(xuiContainer* container, int32_t kind)
{
    for (xuiNode* child : childrenOf(container)) {
        if (child->isKindOf(kind))
            return child;
    }
    return nullptr;
}

} // namespace

// ---- Node and reading -----------------------------------------------------------------------

kelMatchThreeGameBoard::kelMatchThreeGameBoard() : xuiContainer(KEL_TYPE_MATCHTHREEGAMEBOARD), random_(projectRandom)
{
}

kelMatchThreeGameBoard::~kelMatchThreeGameBoard() = default;

// Checked downcast through isKindOf. A null node, or a node of another kind, gives nullptr.
kelMatchThreeGameBoard* kelMatchThreeGameBoard::cast(xuiNode* node)
{
    return node && node->isKindOf(KEL_TYPE_MATCHTHREEGAMEBOARD) ? static_cast<kelMatchThreeGameBoard*>(node) : nullptr;
}

bool kelMatchThreeGameBoard::isKindOf(int32_t kind) const
{
    // Answers for the board's own kind, and otherwise leaves it to countsAs with the control and
    // container kinds.
    return kind == KEL_TYPE_MATCHTHREEGAMEBOARD || countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

// Must run before init. init refuses a board whose rows or cols read here are not positive, and
// placeCells measures cells from tilex and tiley.
void kelMatchThreeGameBoard::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    // Each texture is looked up in the node cache by the attribute's value, restricted to texture
    // nodes.
    const auto texture = [&](const char* name) {
        return cache.lookupAs<xuiTexture>(attributes.getAttribute(name), XUI_TYPE_TEXTURE);
    };
    look_.normal = texture("normal");
    look_.cleared = texture("cleared");
    look_.clearedOver = texture("clearedover");
    look_.powerUps[static_cast<int32_t>(PowerUp::Vertical)] = texture("powerupv");
    look_.powerUps[static_cast<int32_t>(PowerUp::Horizontal)] = texture("poweruph");
    look_.powerUps[static_cast<int32_t>(PowerUp::Cross)] = texture("powerupvh");
    look_.powerUpWidth = integerAttribute(attributes, "powerupsizew");
    look_.powerUpHeight = integerAttribute(attributes, "powerupsizeh");
    rows_ = integerAttribute(attributes, "rows");
    cols_ = integerAttribute(attributes, "cols");
    firstX_ = integerAttribute(attributes, "tilex");
    firstY_ = integerAttribute(attributes, "tiley");
}

// ---- Level start ----------------------------------------------------------------------------

bool kelMatchThreeGameBoard::init(const kelMatchThreeTuning& tuning, int32_t tileWidth, int32_t tileHeight,
                                  kelScore* score, const kelMatchThreeBoardSounds& sounds)
{
    // The tuning is stored before findParts, because findParts gives each beam image its frame
    // duration from tuning_.blastFrameSeconds.
    tuning_ = tuning;
    tileWidth_ = tileWidth;
    tileHeight_ = tileHeight;
    score_ = score;
    sounds_ = sounds;
    // Old blasts and cells are dropped, so a repeated init starts from nothing even when it then
    // fails.
    pendingBlasts_.clear();
    grid_.clear();
    findParts();
    // Rows, cols and both tile sizes must be positive. placeCells divides by the tile sizes, and
    // the grid is sized rows by cols.
    ready_ = rows_ > 0 && cols_ > 0 && tileWidth_ > 0 && tileHeight_ > 0;
    if (!ready_) {
        std::fprintf(stderr, "match three level \"%s\": no usable size (rows %d, cols %d, cell %dx%d); no cells\n",
                     source().c_str(), rows_, cols_, tileWidth_, tileHeight_);
        return false;
    }
    // Row-major, one slot per cell and nullptr where no cell stands. Cell (2,3) on an 8-column
    // board is slot 2*8+3 = 19.
    grid_.assign(static_cast<std::size_t>(rows_ * cols_), nullptr);
    placeCells();
    return true;
}

// Each part is found by id among the board's descendants, restricted to containers. A missing part
// stays null, and the code that uses it skips it. The order of "itemtypes" children fixes the
// kinds: kind k (counted from 1) is types_[k-1].
void kelMatchThreeGameBoard::findParts()
{
    const auto container = [this](const char* name) {
        return xuiContainer::cast(findNodeById(this, name, XUI_TYPE_CONTAINER));
    };
    tiles_ = container("tiles");
    shadows_ = container("shadows");
    backgrounds_ = container("backgroundtiles");
    powerUps_ = container("powerups");
    items_ = container("items");
    types_.clear();
    for (xuiNode* node : childrenOf(container("itemtypes"))) {
        if (kelMatchThreeGameItemType* type = kelMatchThreeGameItemType::cast(node))
            types_.push_back(type);
    }
    // Every beam starts hidden with a zero timer, so updateBlasts ignores it until playBeam starts
    // it.
    for (int beam = 0; beam < kBeamCount; ++beam) {
        beams_[beam] = xuiImage::cast(findNodeById(this, kBeamIds[beam], XUI_TYPE_IMAGE));
        beamTime_[beam] = 0.0f;
        if (beams_[beam]) {
            beams_[beam]->setFrameDuration(tuning_.blastFrameSeconds);
            beams_[beam]->hide();
        }
    }
}

// A cell takes its row and column from its place; one outside the grid, or on a taken place, is
// left out with a message.
void kelMatchThreeGameBoard::placeCells()
{
    // A cell's place is its stored position less the first cell's offset, divided by the tile
    // size. With tilex 10, width 64 and x 138, dx is 128, which is column 2.
    for (xuiNode* node : childrenOf(tiles_)) {
        kelMatchThreeGameTile* tile = kelMatchThreeGameTile::cast(node);
        if (!tile)
            continue;
        const xuiRect& r = tile->storedRect();
        const int32_t dx = r.x - firstX_;
        const int32_t dy = r.y - firstY_;
        // A negative offset becomes -1, so it falls off the grid. Plain division truncates toward
        // zero: dx -30 with width 64 would give column 0.
        const Cell cell{dy >= 0 ? dy / tileHeight_ : -1, dx >= 0 ? dx / tileWidth_ : -1};
        // A taken slot means a second cell landed on the same place. The first in child order
        // keeps it, and the later one is hidden.
        if (cell.row < 0 || cell.col < 0 || cell.row >= rows_ || cell.col >= cols_ || tileAt(cell)) {
            std::fprintf(stderr, "match three level \"%s\": the cell at %d,%d lies off the %dx%d grid or on another\n",
                         source().c_str(), r.x, r.y, rows_, cols_);
            tile->hide();
            continue;
        }
        // The cell gets the shadow image standing at exactly its own stored x and y, or nullptr
        // when there is none.
        tile->place(cell, look_, powerUps_, shadowAt(r));
        grid_[static_cast<std::size_t>(cell.row * cols_ + cell.col)] = tile;
    }
}

// Compares stored positions only, so a shadow must share the cell's exact x and y. The first match
// in child order wins.
xuiImage* kelMatchThreeGameBoard::shadowAt(const xuiRect& rect) const
{
    for (xuiNode* node : childrenOf(shadows_)) {
        xuiImage* shadow = xuiImage::cast(node);
        if (shadow && shadow->storedRect().x == rect.x && shadow->storedRect().y == rect.y)
            return shadow;
    }
    return nullptr;
}

bool kelMatchThreeGameBoard::startLevel(bool tutorial)
{
    // The shadows of all cells are shown again after the old pieces go.
    destroyAllPieces();
    for (kelMatchThreeGameTile* tile : grid_) {
        if (tile && tile->shadow())
            tile->shadow()->show();
    }
    // Tutorial pieces go in first, so the fill works around them. When they are placed the rest of
    // the board appears in place; otherwise everything drops in.
    const bool placed = tutorial && placeTutorial();
    fillEmptyCells(!placed);
    cascade_ = 0;
    acceleration_ = tuning_.dropAcceleration;
    holdNextCascade_ = false;
    // A placed tutorial needs no settling, since nothing moves. A dropping fill waits in Settling
    // until update finds every piece at rest.
    state_ = placed ? STATE_IDLE : STATE_SETTLING;
    // False only when a tutorial was asked for and placeTutorial refused. The board is still
    // filled in that case.
    return placed || !tutorial;
}

// Four pieces of the fourth kind down column 4 and to the right of row 3, with a piece of the
// third kind where the column needs the fourth: swapping (3,5) and (3,4) makes four in a column.
bool kelMatchThreeGameBoard::placeTutorial()
{
    // Type index 3 is kind 4, and type index 2 is kind 3. All five cells are checked before any
    // piece is made, so a refusal leaves the board empty for the ordinary fill.
    constexpr Cell kFourth[] = {{2, 4}, {3, 5}, {4, 4}, {5, 4}};
    constexpr Cell kThird = kTutorialSecond;
    if (kindCount() < 4 || !tileAt(kThird))
        return false;
    for (const Cell cell : kFourth) {
        if (!tileAt(cell))
            return false;
    }
    for (const Cell cell : kFourth)
        createPiece(*tileAt(cell), 3, false);
    createPiece(*tileAt(kThird), 2, false);
    return true;
}

// Does the step updateFalling skipped when it held. It raises the drop acceleration, counts one
// more cascade and resolves. Only a return to Idle resets both, so with drop a and step c the
// second cascade falls with a+2c.
void kelMatchThreeGameBoard::resumeCascade()
{
    if (state_ != STATE_HELD)
        return;
    acceleration_ += tuning_.cascadeAcceleration;
    ++cascade_;
    resolve();
    if (state_ == STATE_IDLE) {
        cascade_ = 0;
        acceleration_ = tuning_.dropAcceleration;
    }
}

// Kinds count from 1, so kind k becomes type index k-1. createPiece refuses any value that maps to
// no type, and that cell stays empty.
void kelMatchThreeGameBoard::layOut(const matchthree::Grid& kinds)
{
    destroyAllPieces();
    for (kelMatchThreeGameTile* tile : grid_) {
        if (tile)
            createPiece(*tile, kinds.at(tile->cell()) - 1, false);
    }
    // Sorting here sets the drawing order, because these pieces never fall.
    sortPieces();
    cascade_ = 0;
    acceleration_ = tuning_.dropAcceleration;
    state_ = STATE_IDLE;
}

// Works from the bottom row up, left to right. Each new piece is written into the working grid, so
// drawKind sees earlier pieces of the same fill as well as the pieces already standing.
void kelMatchThreeGameBoard::fillEmptyCells(bool dropIn)
{
    matchthree::Grid kinds = snapshot();
    for (int32_t row = rows_ - 1; row >= 0; --row) {
        for (int32_t col = 0; col < cols_; ++col) {
            kelMatchThreeGameTile* tile = tileAt({row, col});
            // Cells that already hold a piece are kept, which is how the tutorial pieces and
            // pieces that have fallen survive a fill.
            if (!tile || tile->piece() || types_.empty())
                continue;
            // drawKind answers a kind counted from 1. It is turned into a type index below.
            const int32_t kind = matchthree::drawKind(kinds, {row, col}, kindCount(), random_);
            if (kelMatchThreeGameItem* piece = createPiece(*tile, kind - 1, dropIn))
                kinds.set({row, col}, piece->kind());
        }
    }
    sortPieces();
}

// ---- Pieces ---------------------------------------------------------------------------------

kelMatchThreeGameItem* kelMatchThreeGameBoard::createPiece(kelMatchThreeGameTile& tile, int32_t typeIndex, bool dropIn)
{
    // Refuses a type index out of range, a board without "items", or an incomplete type, and then
    // no piece exists. When addChild fails the new node is deleted here, since no container took
    // it.
    if (typeIndex < 0 || typeIndex >= kindCount() || !items_)
        return nullptr;
    const kelMatchThreeGameItemType& type = *types_[static_cast<std::size_t>(typeIndex)];
    if (!type.complete())
        return nullptr;
    auto* piece = new kelMatchThreeGameItem();
    if (!items_->addChild(piece)) {
        delete piece;
        return nullptr;
    }
    piece->makeOf(type);
    // A new piece never inherits a mark left on its cell.
    tile.removePowerUp();
    tile.setPiece(piece);
    piece->setCell(&tile);
    const xuiPoint spot = pieceSpot(tile, *piece);
    if (dropIn) {
        // A dropping piece starts kDropInPixels (533) above its spot and falls to it. It is given
        // the address of acceleration_, the board's drop acceleration that cascades raise.
        piece->placeAt(static_cast<float>(spot.x), static_cast<float>(spot.y) - kDropInPixels);
        piece->fallTo(static_cast<float>(spot.x), static_cast<float>(spot.y), tuning_.dropInSpeed, &acceleration_);
    } else {
        piece->placeAt(static_cast<float>(spot.x), static_cast<float>(spot.y));
    }
    piece->show();
    piece->setFlags(piece->flags() & ~XUI_FLAG_EVENTS);
    // pieces_ lists every piece the board made and has not destroyed. destroyPiece is the only
    // place that takes one out.
    pieces_.push_back(piece);
    return piece;
}

// Where a piece stands on a cell, in its parent's coordinates: centred, moved by its offset.
xuiPoint kelMatchThreeGameBoard::pieceSpot(const kelMatchThreeGameTile& tile, const kelMatchThreeGameItem& piece) const
{
    // cellRect is in screen coordinates, and subtracting the parent's origin turns it into the
    // piece's parent coordinates. With cell x 100 and w 64, piece w 80, offset 0 and origin 20:
    // 100 + 0 - 8 - 20 = 72.
    const xuiRect cell = cellRect(tile.cell());
    const xuiPoint origin = const_cast<kelMatchThreeGameItem&>(piece).parentOrigin();
    const xuiRect& own = piece.storedRect();
    return {cell.x + piece.offsetX() - (own.w - cell.w) / 2 - origin.x,
            cell.y + piece.offsetY() - (own.h - cell.h) / 2 - origin.y};
}

void kelMatchThreeGameBoard::destroyPiece(kelMatchThreeGameItem* piece)
{
    if (!piece)
        return;
    // The tile is unlinked only if it still points at this piece. After a swap or a fall the tile
    // may hold another piece, which must keep its link.
    if (kelMatchThreeGameTile* tile = piece->cell(); tile && tile->piece() == piece)
        tile->setPiece(nullptr);
    std::erase(pieces_, piece);
    retireNode(piece);
}

void kelMatchThreeGameBoard::destroyAllPieces()
{
    // Iterates a copy, because destroyPiece erases from pieces_. The loop below then unlinks and
    // unmarks every cell, including cells whose link pointed elsewhere.
    for (kelMatchThreeGameItem* piece : std::vector<kelMatchThreeGameItem*>(pieces_))
        destroyPiece(piece);
    for (kelMatchThreeGameTile* tile : grid_) {
        if (tile) {
            tile->setPiece(nullptr);
            tile->removePowerUp();
        }
    }
}

// Lower pieces are drawn over higher ones.
void kelMatchThreeGameBoard::sortPieces()
{
    if (!items_)
        return;
    // A stable sort by targetY keeps creation order among pieces bound for the same row. Bringing
    // them to the front in that order leaves the lowest rows frontmost.
    std::vector<kelMatchThreeGameItem*> sorted = pieces_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const kelMatchThreeGameItem* a, const kelMatchThreeGameItem* b) {
        return a->targetY() < b->targetY();
    });
    for (kelMatchThreeGameItem* piece : sorted)
        items_->bringToFront(piece);
}

// ---- Play -----------------------------------------------------------------------------------

bool kelMatchThreeGameBoard::swapPieces(Cell a, Cell b)
{
    kelMatchThreeGameTile* first = tileAt(a);
    kelMatchThreeGameTile* second = tileAt(b);
    // Refuses, with nothing changed, unless both cells exist and hold pieces. Whether the swap
    // makes a run is left to the caller.
    if (!first || !second || !first->piece() || !second->piece())
        return false;
    kelMatchThreeGameItem* firstPiece = first->piece();
    kelMatchThreeGameItem* secondPiece = second->piece();
    const PowerUp firstPowerUp = first->powerUp();
    // Marks change cells along with the pieces, so a mark stays on its piece. The links on both
    // sides are rewritten before the pieces start moving with swapTo.
    first->setPowerUp(second->powerUp());
    second->setPowerUp(firstPowerUp);
    first->setPiece(secondPiece);
    second->setPiece(firstPiece);
    firstPiece->setCell(second);
    secondPiece->setCell(first);
    const xuiPoint toSecond = pieceSpot(*second, *firstPiece);
    const xuiPoint toFirst = pieceSpot(*first, *secondPiece);
    firstPiece->swapTo(static_cast<float>(toSecond.x), static_cast<float>(toSecond.y));
    secondPiece->swapTo(static_cast<float>(toFirst.x), static_cast<float>(toFirst.y));
    return true;
}

void kelMatchThreeGameBoard::placePowerUps(Cell a, Cell b)
{
    // One snapshot serves both cells. Runs are measured across and down through each cell with its
    // own kind, and powerUpFor decides from the two lengths whether and which mark to give.
    const matchthree::Grid kinds = snapshot();
    for (const Cell cell : {a, b}) {
        kelMatchThreeGameTile* tile = tileAt(cell);
        // A cell that is already marked keeps its mark, and an empty cell gets none.
        if (!tile || tile->hasPowerUp() || !tile->piece())
            continue;
        const int32_t kind = kinds.at(cell);
        const PowerUp powerUp = matchthree::powerUpFor(matchthree::runLength(kinds, cell, kind, matchthree::Axis::Horizontal),
                                                       matchthree::runLength(kinds, cell, kind, matchthree::Axis::Vertical));
        if (powerUp == PowerUp::None)
            continue;
        tile->setPowerUp(powerUp);
        // Each mark placed plays the power-up sound, so a swap that marks both cells plays it
        // twice.
        playControlSound(sounds_.powerUp);
    }
}

void kelMatchThreeGameBoard::shuffle()
{
    // destroyAllPieces also removes every mark. The new pieces all drop in, and the board stays in
    // Settling until they rest.
    destroyAllPieces();
    fillEmptyCells(true);
    state_ = STATE_SETTLING;
}

void kelMatchThreeGameBoard::startEnd()
{
    // Scheduled beam clears are cancelled and the beams hidden, so nothing clears cells during the
    // end sequence.
    pendingBlasts_.clear();
    for (xuiImage* beam : beams_)
        kel::setShown(beam, false);
    // Only the images among the direct children of the board's first container child are hidden.
    if (xuiContainer* decoration = xuiContainer::cast(firstChildOfKind(this, XUI_TYPE_CONTAINER))) {
        for (xuiNode* node : childrenOf(decoration)) {
            if (xuiImage::cast(node))
                node->hide();
        }
    }
    for (kelMatchThreeGameTile* tile : grid_) {
        if (tile)
            tile->removePowerUp();
    }
    // The board's first image child fades to transparent over kBoardFadeSeconds.
    if (xuiImage* back = xuiImage::cast(firstChildOfKind(this, XUI_TYPE_IMAGE)))
        back->fadeTo(0.0f, kBoardFadeSeconds, 0.0f);
    for (kelMatchThreeGameTile* tile : grid_) {
        if (!tile)
            continue;
        // Each cell takes its cleared look over kEndClearSeconds. Its piece stops being a bomb and
        // shrinks with kEndShrinkStep and no growth.
        tile->clear(kEndClearSeconds);
        if (kelMatchThreeGameItem* piece = tile->piece()) {
            piece->setBomb(false);
            piece->vanish(kEndShrinkStep, 0.0f);
        }
    }
    for (kelMatchThreeGameItem* piece : pieces_)
        piece->vanish(kEndShrinkStep, 0.0f);
    // updateEnd waits here until every piece reports gone.
    state_ = STATE_WAIT_PIECES;
}

void kelMatchThreeGameBoard::setPaused(bool paused)
{
    // Only the board's visibility changes. The state, the blast timers and the pieces are left as
    // they are.
    setShown(!paused);
}

// ---- Resolve --------------------------------------------------------------------------------

// A four or five made by a fall marks its leftmost or topmost piece; pieces with power-ups and
// moving pieces take no part.
void kelMatchThreeGameBoard::placeCascadePowerUps()
{
    // Pieces that are already marked, or still moving, are blanked in the working grid. They
    // neither receive a mark nor count toward another piece's run.
    matchthree::Grid kinds = snapshot();
    for (int32_t row = 0; row < rows_; ++row) {
        for (int32_t col = 0; col < cols_; ++col) {
            kelMatchThreeGameTile* tile = tileAt({row, col});
            if (tile && tile->piece() && (tile->hasPowerUp() || !tile->piece()->atRest()))
                kinds.set({row, col}, matchthree::kEmpty);
        }
    }
    for (int32_t row = 0; row < rows_; ++row) {
        for (int32_t col = 0; col < cols_; ++col) {
            const Cell cell{row, col};
            kelMatchThreeGameTile* tile = tileAt(cell);
            const int32_t kind = kinds.at(cell);
            if (!tile || kind <= matchthree::kEmpty)
                continue;
            // Only the run's first piece is looked at: the ones after it are in the same run.
            const bool firstAcross = kinds.at({row, col - 1}) != kind;
            const bool firstDown = kinds.at({row - 1, col}) != kind;
            // A length is measured only from the cell that starts a run on that axis. Otherwise it
            // is 0, so powerUpFor sees no run there.
            const int32_t across = firstAcross ? matchthree::runLength(kinds, cell, kind, matchthree::Axis::Horizontal) : 0;
            const int32_t down = firstDown ? matchthree::runLength(kinds, cell, kind, matchthree::Axis::Vertical) : 0;
            const PowerUp powerUp = matchthree::powerUpFor(across, down);
            if (powerUp == PowerUp::None)
                continue;
            tile->setPowerUp(powerUp);
            kinds.set(cell, matchthree::kEmpty);
            playControlSound(sounds_.powerUp);
        }
    }
}

void kelMatchThreeGameBoard::resolve()
{
    // Cascade marks are placed before matching. A newly marked piece in a run is then kept by
    // clearCell and turned into a bomb below, instead of vanishing.
    placeCascadePowerUps();
    const matchthree::Grid kinds = snapshot();
    // One flag per cell, row-major. The same index serves grid_ and the blasted list, both of
    // which use row*cols+col.
    const std::vector<uint8_t> matched = matchthree::matchedCells(kinds);
    const std::size_t cells = matched.size();
    std::vector<uint8_t> blasted(cells, 0);
    std::vector<uint8_t> newly(cells, 0);
    bool any = false;
    for (int32_t row = 0; row < rows_; ++row) {
        for (int32_t col = 0; col < cols_; ++col) {
            const Cell cell{row, col};
            kelMatchThreeGameTile* tile = tileAt(cell);
            if (!tile || !matched[static_cast<std::size_t>(kinds.index(cell))])
                continue;
            any = true;
            kelMatchThreeGameItem* piece = tile->piece();
            // A bomb is a piece marked in an earlier resolve. Its direction comes from the cell's
            // mark.
            if (piece && piece->bomb()) {
                const PowerUp direction = tile->powerUp();
                // The mark is removed before clearCell runs below, so the bomb's own piece
                // vanishes like any matched piece.
                tile->removePowerUp();
                piece->setBomb(false);
                playControlSound(sounds_.bomb);
                blast(cell, direction, blasted);
            } else {
                playControlSound(sounds_.match);
            }
        }
    }
    for (std::size_t i = 0; i < cells; ++i) {
        kelMatchThreeGameTile* tile = grid_[i];
        if (!tile || !(matched[i] || blasted[i]))
            continue;
        // Computed before clearCell marks the cell cleared, so only cells clearing for the first
        // time count as newly cleared. Blasted cells are not cleared here; updateBlasts clears
        // them when the beam arrives.
        newly[i] = tile->cleared() ? 0 : 1;
        if (matched[i])
            clearCell(*tile, tuning_.shrinkStep);
    }
    // Matched runs and blasted runs are paid separately, with the same newly list.
    pay(matched, newly);
    pay(blasted, newly);
    for (std::size_t i = 0; i < cells; ++i) {
        kelMatchThreeGameTile* tile = grid_[i];
        // A matched cell that still has a mark was marked in this resolve, because bombs lost
        // theirs above. Its piece stays and becomes a bomb for a later run.
        if (tile && matched[i] && tile->hasPowerUp() && tile->piece())
            tile->piece()->setBomb(true);
    }
    // Removing waits for the vanishing pieces and the blasts. A resolve that finds no run leaves
    // the board Idle.
    state_ = any ? STATE_REMOVING : STATE_IDLE;
}

// A cell with a power-up keeps its piece, which becomes a bomb; any other piece vanishes.
void kelMatchThreeGameBoard::clearCell(kelMatchThreeGameTile& tile, float shrinkStep)
{
    // The cell is marked cleared whether or not its piece stays.
    tile.clear();
    if (!tile.hasPowerUp() && tile.piece())
        tile.piece()->vanish(shrinkStep, tuning_.shrinkStepGrowth);
}

// The bomb's row, column or both: each cell clears when the beam has swept to it, one blast
// frame per cell of distance.
void kelMatchThreeGameBoard::blast(Cell bomb, PowerUp direction, std::vector<uint8_t>& blasted)
{
    // A Cross mark fires both ways. A mark of any other kind fires neither.
    const bool vertical = direction == PowerUp::Vertical || direction == PowerUp::Cross;
    const bool horizontal = direction == PowerUp::Horizontal || direction == PowerUp::Cross;
    const auto schedule = [&](Cell cell, int32_t distance) {
        kelMatchThreeGameTile* tile = tileAt(cell);
        // A cell with no piece, or whose piece is already vanishing from a match, is neither
        // flagged as blasted nor scheduled.
        if (!tile || !tile->piece() || tile->piece()->vanishing())
            return;
        blasted[static_cast<std::size_t>(cell.row * cols_ + cell.col)] = 1;
        // A marked piece hit by a beam stops being a bomb, so it cannot go off later.
        tile->piece()->setBomb(false);
        // The delay grows with distance from the bomb. With a blastFrameSeconds of 0.05, a cell
        // four rows away clears after 0.2 seconds.
        pendingBlasts_.push_back({cell, static_cast<float>(distance) * tuning_.blastFrameSeconds});
    };
    if (vertical) {
        playBeam(BEAM_UP, bomb);
        // The bomb's own cell is skipped, because resolve clears it as part of the match.
        for (int32_t row = 0; row < rows_; ++row)
            if (row != bomb.row)
                schedule({row, bomb.col}, std::abs(row - bomb.row));
    }
    if (horizontal) {
        playBeam(BEAM_LEFT, bomb);
        for (int32_t col = 0; col < cols_; ++col)
            if (col != bomb.col)
                schedule({bomb.row, col}, std::abs(col - bomb.col));
    }
}

// A beam covers the bomb's whole column (up) or row (left); a second beam of the same way while
// the first still shows takes the other image of its pair.
void kelMatchThreeGameBoard::playBeam(Beam beam, Cell bomb)
{
    // A vertical blast always asks for the up image and a horizontal one for the left image. While
    // that image is still rendering, the paired image is used instead.
    const Beam other = beam == BEAM_UP ? BEAM_DOWN : BEAM_RIGHT;
    if (beams_[beam] && beams_[beam]->hasFlags(XUI_FLAG_RENDER))
        beam = other;
    xuiImage* image = beams_[beam];
    if (!image)
        return;
    const bool column = beam == BEAM_UP || beam == BEAM_DOWN;
    // A column beam starts at the top cell of the bomb's column, and a row beam at the first cell
    // of its row.
    const xuiRect start = cellRect(column ? Cell{0, bomb.col} : Cell{bomb.row, 0});
    const xuiPoint origin = image->parentOrigin();
    image->setPosition(start.x - origin.x, start.y - origin.y);
    image->setFrame(0);
    image->setPlayType(xuiImage::PLAY_REPEAT);
    image->show();
    image->setFlags(image->flags() & ~XUI_FLAG_EVENTS);
    const int32_t frames = std::max(image->frameCount(), 1);
    // The beam shows for one pass of its frames: 8 frames at 0.05 seconds give 0.4 seconds. The
    // floors keep the timer positive; updateBlasts skips a zero timer, which would leave the beam
    // showing.
    beamTime_[beam] = static_cast<float>(frames) * std::max(tuning_.blastFrameSeconds, 0.01f);
}

// Each run of the set is paid where it lies, at the middle of the run.
void kelMatchThreeGameBoard::pay(const std::vector<uint8_t>& flagged, std::vector<uint8_t>& newly)
{
    // Without a score keeper nothing is paid.
    if (!score_)
        return;
    for (const matchthree::Award& award : matchthree::matchAwards(snapshot(), flagged, newly)) {
        const bool across = award.axis == matchthree::Axis::Horizontal;
        const xuiRect closing = cellRect(award.closing);
        // The score shows half the run's length back from award.closing along its axis. For a row
        // of five with tiles 64 wide, that is 2 cells, or 128 pixels.
        const int32_t back = award.length / 2;
        const int32_t x = closing.x - (across ? back * tileWidth_ : 0);
        const int32_t y = closing.y - (across ? 0 : back * tileHeight_);
        score_->matchThreeScored(x, y, award.length, award.newlyCleared, cascade_);
    }
}

// ---- Update ---------------------------------------------------------------------------------

void kelMatchThreeGameBoard::update(float dt)
{
    // The container's own update runs first, so pieces have moved this frame before the board
    // checks whether they rest or are gone.
    xuiContainer::update(dt);
    // Blasts advance in every state.
    updateBlasts(dt);
    switch (state_) {
    case STATE_SETTLING:
        // Settling follows a drop-in fill and makes no matches. It only waits for the pieces to
        // rest.
        if (piecesAtRest())
            state_ = STATE_IDLE;
        break;
    case STATE_REMOVING:
        updateRemoving();
        break;
    case STATE_FALLING:
        updateFalling();
        break;
    case STATE_CLEAR_ALL:
    case STATE_WAIT_PIECES:
    case STATE_WAIT_BACKGROUNDS:
        updateEnd();
        break;
    case STATE_IDLE:
    case STATE_DONE:
    case STATE_HELD:
        break;
    }
}

void kelMatchThreeGameBoard::updateBlasts(float dt)
{
    // A beam's timer counts down only while positive. The beam is hidden on the frame the timer
    // reaches zero or below.
    for (int beam = 0; beam < kBeamCount; ++beam) {
        if (beamTime_[beam] <= 0.0f)
            continue;
        beamTime_[beam] -= dt;
        if (beamTime_[beam] <= 0.0f)
            kel::setShown(beams_[beam], false);
    }
    for (PendingBlast& pending : pendingBlasts_)
        pending.delay -= dt;
    std::vector<PendingBlast> due;
    // Due blasts are taken out of the list before they are applied, so pendingBlasts_ never holds
    // a blast that has already fired.
    std::erase_if(pendingBlasts_, [&due](const PendingBlast& pending) {
        if (pending.delay > 0.0f)
            return false;
        due.push_back(pending);
        return true;
    });
    for (const PendingBlast& pending : due) {
        kelMatchThreeGameTile* tile = tileAt(pending.cell);
        if (!tile)
            continue;
        tile->clear();
        // A blasted cell loses its mark as well, so its piece vanishes instead of becoming a bomb.
        tile->removePowerUp();
        if (tile->piece())
            tile->piece()->vanish(tuning_.shrinkStep, tuning_.shrinkStepGrowth);
    }
}

void kelMatchThreeGameBoard::updateRemoving()
{
    // Gravity waits for every scheduled blast and then for every vanishing piece to be gone.
    // Pieces still moving from a beam would otherwise fall or be refilled around.
    if (!blastsFinished())
        return;
    for (const kelMatchThreeGameItem* piece : pieces_) {
        if (piece->vanishing() && !piece->gone())
            return;
    }
    // Iterates a copy, because destroyPiece erases from pieces_.
    for (kelMatchThreeGameItem* piece : std::vector<kelMatchThreeGameItem*>(pieces_)) {
        if (piece->gone())
            destroyPiece(piece);
    }
    fall();
}

// Pieces fall past holes into the emptied cells, carrying their power-ups; the cells left empty
// at the top get new pieces that drop in.
void kelMatchThreeGameBoard::fall()
{
    matchthree::Grid kinds = snapshot();
    // Each step moves one piece from step.from to step.to. A step whose source cell holds no
    // piece, or whose target has no cell, is skipped.
    for (const matchthree::Fall& step : matchthree::applyGravity(kinds)) {
        kelMatchThreeGameTile* from = tileAt(step.from);
        kelMatchThreeGameTile* to = tileAt(step.to);
        kelMatchThreeGameItem* piece = from ? from->piece() : nullptr;
        if (!piece || !to)
            continue;
        // The mark travels with its piece, and whatever the target held goes back to the source.
        const PowerUp carried = from->powerUp();
        from->setPowerUp(to->powerUp());
        to->setPowerUp(carried);
        from->setPiece(nullptr);
        to->setPiece(piece);
        piece->setCell(to);
        const xuiPoint spot = pieceSpot(*to, *piece);
        piece->fallTo(static_cast<float>(spot.x), static_cast<float>(spot.y), tuning_.dropDownSpeed, &acceleration_);
    }
    // Refilling after the moves means only cells left empty, at the top, get new pieces that drop
    // in.
    fillEmptyCells(true);
    state_ = STATE_FALLING;
}

void kelMatchThreeGameBoard::updateFalling()
{
    if (!piecesAtRest())
        return;
    // A hold skips this resolve once and leaves acceleration and cascade as they are, for
    // resumeCascade to continue.
    if (holdNextCascade_) {
        holdNextCascade_ = false;
        state_ = STATE_HELD;
        return;
    }
    acceleration_ += tuning_.cascadeAcceleration;
    // cascade_ counts the falls in one chain, and pay passes it to the score. It returns to 0 only
    // when a resolve finds nothing.
    ++cascade_;
    resolve();
    if (state_ == STATE_IDLE) {
        cascade_ = 0;
        acceleration_ = tuning_.dropAcceleration;
    }
}

void kelMatchThreeGameBoard::updateEnd()
{
    if (state_ == STATE_WAIT_PIECES) {
        // Nothing more happens until every piece reports gone.
        if (std::any_of(pieces_.begin(), pieces_.end(), [](const kelMatchThreeGameItem* p) { return !p->gone(); }))
            return;
        destroyAllPieces();
        for (xuiNode* node : childrenOf(backgrounds_)) {
            if (xuiImage* image = xuiImage::cast(node)) {
                // Each background image is made fully opaque before its fade starts, so every one
                // fades from 1 to 0 over kBackgroundFadeSeconds.
                image->setAlpha(1.0f);
                image->fadeTo(0.0f, kBackgroundFadeSeconds, 0.0f);
            }
        }
        state_ = STATE_WAIT_BACKGROUNDS;
        return;
    }
    if (state_ == STATE_WAIT_BACKGROUNDS) {
        for (xuiNode* node : childrenOf(backgrounds_)) {
            const xuiImage* image = xuiImage::cast(node);
            // Done only when every background image has reached zero alpha. A board without
            // "backgroundtiles" is Done at the next update.
            if (image && image->alpha() > 0.0f)
                return;
        }
        state_ = STATE_DONE;
    }
}

// ---- Looking --------------------------------------------------------------------------------

kelMatchThreeGameTile* kelMatchThreeGameBoard::tileAt(Cell cell) const
{
    // Off the grid, or on a board whose init failed and so has an empty grid, the answer is
    // nullptr, the same as for a hole.
    if (cell.row < 0 || cell.col < 0 || cell.row >= rows_ || cell.col >= cols_ || grid_.empty())
        return nullptr;
    return grid_[static_cast<std::size_t>(cell.row * cols_ + cell.col)];
}

xuiRect kelMatchThreeGameBoard::cellRect(Cell cell) const
{
    // Screen position is the board's rect, plus the "tiles" container's stored offset, plus the
    // first cell's offset, plus whole cells. With board x 100, tiles x 20, tilex 10, column 3 and
    // width 64: 100 + 20 + 10 + 192 = 322.
    const xuiRect board = const_cast<kelMatchThreeGameBoard*>(this)->getRect(true);
    const xuiPoint tiles = tiles_ ? xuiPoint{tiles_->storedRect().x, tiles_->storedRect().y} : xuiPoint{0, 0};
    return {board.x + tiles.x + firstX_ + cell.col * tileWidth_, board.y + tiles.y + firstY_ + cell.row * tileHeight_,
            tileWidth_, tileHeight_};
}

std::optional<Cell> kelMatchThreeGameBoard::cellAt(int32_t x, int32_t y) const
{
    // Scans the cells from the last slot back. Holes never answer, and a point on no cell gives
    // nullopt.
    for (int32_t i = static_cast<int32_t>(grid_.size()) - 1; i >= 0; --i) {
        const kelMatchThreeGameTile* tile = grid_[static_cast<std::size_t>(i)];
        if (tile && cellRect(tile->cell()).containsPoint(x, y))
            return tile->cell();
    }
    return std::nullopt;
}

xuiRect kelMatchThreeGameBoard::area() const
{
    bool first = true;
    xuiRect united;
    for (const kelMatchThreeGameTile* tile : grid_) {
        if (!tile)
            continue;
        const xuiRect r = cellRect(tile->cell());
        // The first cell seeds the union, and each later cell widens it to the outer edges of
        // both. Without cells the answer is a default rect.
        united = first ? r : xuiRect::fromEdges(std::min(united.x, r.x), std::min(united.y, r.y),
                                                std::max(united.x + united.w, r.x + r.w),
                                                std::max(united.y + united.h, r.y + r.h));
        first = false;
    }
    return united;
}

matchthree::Grid kelMatchThreeGameBoard::snapshot() const
{
    matchthree::Grid kinds(rows_, cols_, matchthree::kHole);
    for (const kelMatchThreeGameTile* tile : grid_) {
        if (!tile)
            continue;
        const kelMatchThreeGameItem* piece = tile->piece();
        // A vanishing piece reads as empty, so a run already being cleared is not matched again.
        kinds.set(tile->cell(), piece && !piece->vanishing() ? piece->kind() : matchthree::kEmpty);
    }
    return kinds;
}

bool kelMatchThreeGameBoard::allCellsCleared() const
{
    // Holes count as cleared, so a board with no cells answers true.
    return std::all_of(grid_.begin(), grid_.end(),
                       [](const kelMatchThreeGameTile* tile) { return !tile || tile->cleared(); });
}

int32_t kelMatchThreeGameBoard::cellCount() const
{
    return static_cast<int32_t>(
        std::count_if(grid_.begin(), grid_.end(), [](const kelMatchThreeGameTile* t) { return t != nullptr; }));
}

int32_t kelMatchThreeGameBoard::clearedCount() const
{
    return static_cast<int32_t>(
        std::count_if(grid_.begin(), grid_.end(), [](const kelMatchThreeGameTile* t) { return t && t->cleared(); }));
}

bool kelMatchThreeGameBoard::piecesAtRest() const
{
    // True when there are no pieces.
    return std::all_of(pieces_.begin(), pieces_.end(), [](const kelMatchThreeGameItem* p) { return p->atRest(); });
}

std::optional<std::pair<Cell, Cell>> kelMatchThreeGameBoard::hintMove() const
{
    const matchthree::Grid kinds = snapshot();
    // Tries rows*cols random cells. random_ can be replaced through setRandom, which makes the
    // hint repeatable.
    const int32_t tries = rows_ * cols_;
    for (int32_t i = 0; i < tries; ++i) {
        const Cell cell{random_(rows_), random_(cols_)};
        if (const std::optional<Cell> partner = matchthree::findMovePartner(kinds, cell))
            return std::pair{cell, *partner};
    }
    // The first move in row-major order, or nullopt when the board has no move at all.
    return matchthree::firstMove(kinds);
}

} // namespace kel
