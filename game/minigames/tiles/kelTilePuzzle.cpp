// The tile puzzles' shared part.
//
// Sections:
//   Node and reading
//   Start               the picture and thumbnail, cutting the tiles
//   Play                beginning, giving up, releasing the level
//   For the games       cells under the pointer, marks, locking, sounds
//   End
#include "kelTilePuzzle.h"

#include "kelTileBoard.h"
#include "kelTileCutting.h"
#include "kelTilePiece.h"

#include "game/kelClock.h"
#include "game/kelGameHost.h"
#include "game/kelScore.h"
#include "xui/xuiButton.h"
#include "xui/xuiEvent.h"
#include "xui/xuiImage.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cstdio>

namespace kel {

std::string tileLevelName(const std::string& levelFile)
{
    // The part after the last slash is cut off first, so a dot in a directory name is never taken
    // for the extension: "levels/v1.2/garden.xml" and "a.b/garden" both give "garden".
    const std::size_t slash = levelFile.find_last_of('/');
    std::string name = slash == std::string::npos ? levelFile : levelFile.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// ---- Node and reading -----------------------------------------------------------------------

kelTilePuzzle::kelTilePuzzle(int32_t typeId) : kelPuzzleGame(typeId)
{
}

kelTilePuzzle::~kelTilePuzzle() = default;

void kelTilePuzzle::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    foundSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("foundsfx"), XUI_TYPE_SFX);
    clickedSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("clickedsfx"), XUI_TYPE_SFX);
    clock_ = cache.lookupAs<kelClock>(attributes.getAttribute("clock"), KEL_TYPE_CLOCK);
    scoreKeeper_ = cache.lookupAs<kelScore>(attributes.getAttribute("scorekeeper"), KEL_TYPE_SCORE);
}

kelScore* kelTilePuzzle::scoreKeeper() const
{
    // A scorekeeper named in the document wins; otherwise the host's, or null with no host.
    if (scoreKeeper_)
        return scoreKeeper_;
    return host() ? host()->scoreKeeper() : nullptr;
}

// ---- Start ----------------------------------------------------------------------------------

void kelTilePuzzle::start(const kelPuzzleSettings& settings)
{
    // The previous level's tiles are retired and the state is reset before anything can fail, so a
    // level that cannot be cut stays idle with no tiles, and update never moves it on.
    discardTiles();
    state_ = STATE_IDLE;
    hovering_ = false;
    board_ = kelTileBoard::cast(content());
    const std::string name = tileLevelName(settings.name);
    findPictures(name);
    if (!cutTiles()) {
        std::fprintf(stderr, "tile puzzle \"%s\": the level cannot be cut into tiles; it can only be skipped\n",
                     name.c_str());
        return;
    }
    deal();
    state_ = STATE_WAITING;
}

// The old thumbnail and picture make way for this level's; the picture keeps the alpha it was
// loaded with, which the end fades back to.
void kelTilePuzzle::findPictures(const std::string& levelName)
{
    // The outgoing picture gets back the alpha it was loaded with before it hides, since the end
    // had faded it to full.
    kel::setShown(thumbnail_, false);
    if (picture_) {
        picture_->setAlpha(pictureAlpha_);
        picture_->hide();
    }
    // Both images are looked up only below the game's first child; either may be missing, and a
    // missing picture makes cutTiles fail.
    xuiNode* screen = childAt(0);
    thumbnail_ = screen ? xuiImage::cast(findNodeById(screen, "minigame_thumb_" + levelName, XUI_TYPE_IMAGE)) : nullptr;
    picture_ = screen ? xuiImage::cast(findNodeById(screen, "minigame_" + levelName, XUI_TYPE_IMAGE)) : nullptr;
    kel::setShown(thumbnail_, true);
    if (picture_) {
        pictureAlpha_ = picture_->alpha();
        picture_->fadeTo(pictureAlpha_, 0.0f, 0.0f);
        picture_->show();
    }
}

// The tiles lie in their homes, numbered row by row, in the board's "objects".
bool kelTilePuzzle::cutTiles()
{
    xuiContainer* objects = board_ ? board_->part("objects") : nullptr;
    if (!picture_ || !picture_->texture() || !objects)
        return false;
    // Example: a 800×600 picture at (40,60) with 4 rows and 5 columns gives 160×150 tiles; cell 7
    // (row 1, column 2) sits at screen (360,210) and reads texture region (320,150,160,150).
    const xuiRect at = picture_->getRect(true);
    const std::optional<kelTileGrid> grid =
        tileGridFor({at.x, at.y}, picture_->texture()->width(), picture_->texture()->height(), board_->rows(),
                    board_->columns());
    if (!grid)
        return false;
    grid_ = *grid;
    xuiPoint maskAt;
    const xuiTexture* mask = cuttingMask(maskAt);
    for (int32_t cell = 0; cell < grid_.cellCount(); ++cell) {
        const xuiRect onScreen = grid_.cellRect(cell);
        const xuiRect region{onScreen.x - at.x, onScreen.y - at.y, onScreen.w, onScreen.h};
        std::unique_ptr<kelTilePiece> tile = makeTile();
        tile->takePicture(cutTile(*picture_->texture(), region, mask, maskAt));
        // Each tile's home is the cell it is cut from, so tiles_ ends in home order, tiles_[h]
        // holding the tile whose home is h.
        tile->setHome(cell);
        tile->setId("tile" + std::to_string(cell + 1));
        tile->show();
        kelTilePiece* placed = tile.get();
        // The container takes ownership through release; the tile is added before it is placed
        // because placing subtracts its parent's screen origin.
        objects->addChild(tile.release());
        placed->placeOnScreen({onScreen.x, onScreen.y});
        tiles_.push_back(placed);
    }
    return true;
}

void kelTilePuzzle::discardTiles()
{
    // Each dealt tile goes to retireNode; the reset grid has no cells and zero tile size, so
    // cellAt then returns -1.
    for (kelTilePiece* tile : tiles_)
        retireNode(tile);
    tiles_.clear();
    grid_ = {};
}

const xuiTexture* kelTilePuzzle::cuttingMask(xuiPoint&) const
{
    return nullptr;
}

// ---- Play -----------------------------------------------------------------------------------

void kelTilePuzzle::beginPlay()
{
    if (state_ == STATE_WAITING)
        state_ = STATE_READY;
}

void kelTilePuzzle::giveUp()
{
    // Marks are hidden only when something was started; giving up from idle only resets the state.
    if (state_ != STATE_IDLE)
        hideMarks();
    state_ = STATE_IDLE;
}

void kelTilePuzzle::releaseLevel()
{
    giveUp();
    // The pointers are dropped without retireNode, unlike discardTiles, so a later start finds
    // nothing to retire.
    tiles_.clear();
    grid_ = {};
    board_ = nullptr;
    kelPuzzleGame::releaseLevel();
}

void kelTilePuzzle::solve()
{
    // Ignored when idle or already solved, so the end's timer is not restarted.
    if (state_ != STATE_IDLE && state_ != STATE_SOLVED)
        finish();
}

int32_t kelTilePuzzle::tilesLeft() const
{
    return static_cast<int32_t>(
        std::count_if(tiles_.begin(), tiles_.end(), [](const kelTilePiece* tile) { return !tile->locked(); }));
}

// ---- For the games --------------------------------------------------------------------------

bool kelTilePuzzle::inPlay() const
{
    return picture_ && state_ != STATE_IDLE && state_ != STATE_WAITING && state_ != STATE_SOLVED;
}

int32_t kelTilePuzzle::cellUnder(const xuiEvent& event)
{
    if (!picture_ || !event.hasPosition())
        return -1;
    // The parent's origin is added so the event's position matches the screen coordinates the grid
    // is built in.
    const xuiPoint origin = parentOrigin();
    return grid_.cellAt(event.x + origin.x, event.y + origin.y);
}

void kelTilePuzzle::showMark(xuiImage* mark, int32_t cell)
{
    if (!mark || cell < 0 || cell >= grid_.cellCount())
        return;
    const xuiRect r = grid_.cellRect(cell);
    const xuiPoint offset = board_ ? board_->offset() : xuiPoint{};
    placeOnScreen(mark, {r.x + offset.x, r.y + offset.y});
    mark->fadeTo(1.0f, 0.0f, 0.0f);
    mark->setAlpha(1.0f);
    mark->show();
}

void kelTilePuzzle::pulse(xuiImage* mark)
{
    // Only a rendered mark with no fade running is driven, and each call at most starts the next
    // half: at 1.0 it fades to 0.3 over 0.7 s, at 0.3 or below it fades back, in between it waits.
    if (!mark || !mark->hasFlags(XUI_FLAG_RENDER) || mark->fadeDuration() > 0.0f)
        return;
    if (mark->alpha() >= 1.0f)
        mark->fadeTo(kPulseLow, kPulseSeconds, 0.0f);
    else if (mark->alpha() <= kPulseLow)
        mark->fadeTo(1.0f, kPulseSeconds, 0.0f);
}

void kelTilePuzzle::hideMark(xuiImage* mark)
{
    if (!mark)
        return;
    mark->fadeTo(mark->alpha(), 0.0f, 0.0f);
    mark->hide();
}

bool kelTilePuzzle::allLocked() const
{
    return std::all_of(tiles_.begin(), tiles_.end(), [](const kelTilePiece* tile) { return tile->locked(); });
}

void kelTilePuzzle::lockCell(int32_t cell)
{
    // tiles_ is indexed by cell, so this locks whatever tile the cell holds now, which after a
    // deal need not be the tile whose home it is.
    if (cell >= 0 && cell < static_cast<int32_t>(tiles_.size()))
        tiles_[static_cast<std::size_t>(cell)]->lock();
}

void kelTilePuzzle::playClicked() const
{
    playControlSound(clickedSound_);
}

void kelTilePuzzle::playFound() const
{
    playControlSound(foundSound_);
}

// ---- End ------------------------------------------------------------------------------------

void kelTilePuzzle::finish()
{
    // Locking each remaining tile hides it with its overlay and shadow, so the picture, fading to
    // full alpha, shows whole.
    if (host())
        host()->setHudButtonsEnabled(false, false, false);
    state_ = STATE_SOLVED;
    endTimer_ = kEndSeconds;
    if (picture_)
        picture_->fadeTo(1.0f, kPictureFadeSeconds, 0.0f);
    for (kelTilePiece* tile : tiles_) {
        if (!tile->locked())
            tile->lock();
    }
    hideMarks();
}

void kelTilePuzzle::update(float dt)
{
    kelPuzzleGame::update(dt);
    // The wait ends on the first update after waitingForDoors turns false.
    if (state_ == STATE_WAITING && !waitingForDoors())
        state_ = STATE_READY;
    if (state_ == STATE_SOLVED)
        updateEnd(dt);
}

void kelTilePuzzle::updateEnd(float dt)
{
    // Example: with kEndSeconds 2 and frames of 0.5 s the fourth frame brings the timer to 0 and
    // the host is told; leaving the solved state makes that happen once.
    endTimer_ -= dt;
    if (endTimer_ > 0.0f)
        return;
    state_ = STATE_IDLE;
    if (host())
        host()->onGameFinished();
}

} // namespace kel
