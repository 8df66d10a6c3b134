// Match three: the node, the level start, input, swaps, hints, shuffles, pausing and the end.
//
// Sections:
//   Node and reading
//   Start              the completion picture, the board, the selection marks
//   Input              selecting, the second press, dragging
//   Swap
//   Hint and shuffle
//   Pause, skip, release
//   Update             playing, resolving, the end sequence
#include "kelMatchThreeGame.h"

#include "kelMatchThreeGameBoard.h"
#include "kelMatchThreeGameItem.h"

#include "game/kelClock.h"
#include "game/kelGameHost.h"
#include "game/kelScore.h"
#include "xui/xuiButton.h"
#include "xui/xuiContainer.h"
#include "xui/xuiEvent.h"
#include "xui/xuiImage.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <filesystem>

namespace kel {

using matchthree::Cell;

// ---- Node and reading -----------------------------------------------------------------------

kelMatchThreeGame::kelMatchThreeGame() : kelPuzzleGame(KEL_TYPE_MATCHTHREEGAME)
{
}

kelMatchThreeGame::~kelMatchThreeGame() = default;

// Null, or a node of another kind, gives null. A match-three node is cast down without a further
// check.
kelMatchThreeGame* kelMatchThreeGame::cast(xuiNode* node)
{
    return node && node->isKindOf(KEL_TYPE_MATCHTHREEGAME) ? static_cast<kelMatchThreeGame*>(node) : nullptr;
}

bool kelMatchThreeGame::isKindOf(int32_t kind) const
{
    // Answers its own id first, then leaves the puzzle kind and the container kinds to
    // kelPuzzleGame.
    return kind == KEL_TYPE_MATCHTHREEGAME || kelPuzzleGame::isKindOf(kind);
}

// Every field is overwritten on each call, so reading a second document replaces all earlier
// sounds, the clock, the score keeper and the cell size. The sounds, clock and score keeper are
// looked up in the cache by the name each attribute holds, and each lookup is limited to its own
// type.
void kelMatchThreeGame::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    const auto sound = [&](const char* name) { return cache.lookupAs<xuiSFX>(attributes.getAttribute(name), XUI_TYPE_SFX); };
    clickedSound_ = sound("clickedsfx");
    startSound_ = sound("match3startsfx");
    dropInSound_ = sound("itemdropinsfx");
    matchSound_ = sound("matchsfx");
    powerUpSound_ = sound("matchpowerupsfx");
    bombSound_ = sound("matchbombsfx");
    dialogSound_ = sound("dialogsfx");
    clock_ = cache.lookupAs<kelClock>(attributes.getAttribute("clock"), KEL_TYPE_CLOCK);
    scoreKeeper_ = cache.lookupAs<kelScore>(attributes.getAttribute("scorekeeper"), KEL_TYPE_SCORE);
    bonusLevels_ = integerAttribute(attributes, "numbonuslevels");
    tileWidth_ = integerAttribute(attributes, "tilew");
    tileHeight_ = integerAttribute(attributes, "tileh");
}

// With neither a document score keeper nor a host, this gives null, and that null is what start
// hands the board.
kelScore* kelMatchThreeGame::scoreKeeper() const
{
    if (scoreKeeper_)
        return scoreKeeper_;
    return host() ? host()->scoreKeeper() : nullptr;
}

// ---- Start ----------------------------------------------------------------------------------

void kelMatchThreeGame::start(const kelPuzzleSettings& settings)
{
    // The level name is the file's stem. For example "levels/fruit.xml" gives "fruit", which
    // becomes the board's source, and the picture's id becomes "minigame_fruit".
    start(std::filesystem::path(settings.name).stem().string());
}

void kelMatchThreeGame::start(const std::string& levelName)
{
    // Old highlights are cleared while board_ still points at the previous board, before it is
    // replaced.
    clearHint();
    // If the content is not a board, board_ stays null. The selection, marks and state are still
    // reset, but update and handleEvent then do nothing.
    board_ = kelMatchThreeGameBoard::cast(content());
    findCompletionPicture(levelName);
    first_.reset();
    second_.reset();
    dragging_ = false;
    paused_ = false;
    // Mark 1 is placed on pieces of uncleared cells and mark 2 on pieces of cleared ones (see
    // select). Both start hidden.
    selectMarks_[0] = xuiImage::cast(findNodeById(this, "tile_select1", XUI_TYPE_IMAGE));
    selectMarks_[1] = xuiImage::cast(findNodeById(this, "tile_select2", XUI_TYPE_IMAGE));
    selectMark_ = selectMarks_[0];
    for (xuiImage* mark : selectMarks_)
        kel::setShown(mark, false);
    hintTimer_ = kHintSeconds;
    // Waiting lets update hold the level back until the doors' wait is over.
    state_ = STATE_WAITING;
    if (!board_)
        return;
    board_->setShown(true);
    board_->setSource(levelName);
    board_->init(tuning_, tileWidth_, tileHeight_, scoreKeeper(), {matchSound_, powerUpSound_, bombSound_});
    // A board that cannot hold the tutorial starts as an ordinary level.
    tutorial_ = board_->startLevel(firstTime_) && firstTime_;
    // Only an ordinary start plays the drop-in sound. The tutorial opens with the dialog sound in
    // update instead.
    if (!tutorial_)
        playControlSound(dropInSound_);
    // Any start that has a board uses up firstTime_, so setFirstTime(true) gives at most one
    // tutorial.
    firstTime_ = false;
}

// The picture of an earlier level goes back to how it was loaded; this level's shows faintly
// under the board until the end sequence fades it in.
void kelMatchThreeGame::findCompletionPicture(const std::string& levelName)
{
    // Before picture_ is overwritten, the previous level's picture gets its loaded alpha back and
    // is hidden.
    restorePicture();
    const std::string id = kPicturePrefix + levelName;
    picture_ = xuiImage::cast(board_ ? findNodeById(board_, id, XUI_TYPE_IMAGE) : nullptr);
    if (!picture_ && childCount() > 0)
        picture_ = xuiImage::cast(findNodeById(childAt(0), id, XUI_TYPE_IMAGE));
    if (!picture_)
        return;
    // The loaded alpha is kept both for restorePicture and as the faint level the end sequence
    // fades up from. A zero-second fade to that same alpha, followed by setting it directly,
    // leaves the picture at its loaded alpha.
    pictureAlpha_ = picture_->alpha();
    picture_->fadeTo(pictureAlpha_, 0.0f, 0.0f);
    picture_->setAlpha(pictureAlpha_);
    picture_->show();
}

void kelMatchThreeGame::restorePicture()
{
    if (!picture_)
        return;
    picture_->setAlpha(pictureAlpha_);
    picture_->hide();
    picture_ = nullptr;
}

xuiRect kelMatchThreeGame::boardArea() const
{
    if (picture_)
        return picture_->getRect(true);
    return board_ ? board_->area() : xuiRect{};
}

// ---- Input ----------------------------------------------------------------------------------

bool kelMatchThreeGame::handleEvent(const xuiEvent& event)
{
    // Any event restarts the hint countdown, even one that is then ignored.
    hintTimer_ = kHintSeconds;
    // During help 1, a press of any button anywhere dismisses it, and the press is consumed.
    if (state_ == STATE_HELP1 && event.type == XUI_EVENT_MOUSEBUTTONDOWN) {
        dismissHelp1();
        return true;
    }
    if (paused_ || !board_ || (state_ != STATE_PLAYING && state_ != STATE_SELECTED))
        return false;
    // Event coordinates are relative to the parent. Adding the parent's origin puts them in the
    // same space as boardArea and cellRect.
    const xuiPoint origin = parentOrigin();
    const int32_t x = event.x + origin.x;
    const int32_t y = event.y + origin.y;
    const bool inside = boardArea().containsPoint(x, y);
    // Releasing the left button only ends a drag. The event is passed on.
    if (event.type == XUI_EVENT_MOUSEBUTTONUP && event.button == 1) {
        dragging_ = false;
        return false;
    }
    // Motion matters only while dragging from a selected piece. Over a neighbour it starts the
    // swap.
    if (event.type == XUI_EVENT_MOUSEMOTION) {
        if (state_ == STATE_SELECTED && dragging_ && inside)
            dragWhileSelected(x, y);
        return false;
    }
    if (event.type != XUI_EVENT_MOUSEBUTTONDOWN || event.button != 1)
        return false;
    if (state_ == STATE_PLAYING) {
        if (!inside)
            return false;
        select(x, y);
        return true;
    }
    // With a selection, a press outside the board cancels it with a click sound and is not
    // consumed.
    if (!inside) {
        dropSelection();
        state_ = STATE_PLAYING;
        playControlSound(clickedSound_);
        return false;
    }
    pressWhileSelected(x, y);
    return true;
}

// A press on a hole selects nothing.
void kelMatchThreeGame::select(int32_t x, int32_t y)
{
    // The mark is centred on the cell. For example, a 64x64 cell at (200,100) with a 70x70 mark
    // puts the mark at (197,97), and the mark's parent origin is then subtracted.
    const std::optional<Cell> cell = board_->cellAt(x, y);
    kelMatchThreeGameTile* tile = cell ? board_->tileAt(*cell) : nullptr;
    if (!tile || !tile->piece())
        return;
    selectMark_ = selectMarks_[tile->cleared() ? 1 : 0];
    if (selectMark_) {
        const xuiRect r = board_->cellRect(*cell);
        const xuiPoint origin = selectMark_->parentOrigin();
        const xuiRect& own = selectMark_->storedRect();
        selectMark_->setPosition(r.x + (r.w - own.w) / 2 - origin.x, r.y + (r.h - own.h) / 2 - origin.y);
        selectMark_->show();
        selectMark_->setFlags(selectMark_->flags() & ~XUI_FLAG_EVENTS);
    }
    first_ = cell;
    // Dragging starts here, so moving onto a neighbour before release swaps without a second
    // press.
    dragging_ = true;
    playControlSound(clickedSound_);
    state_ = STATE_SELECTED;
}

// A press on a neighbour swaps. Anywhere else the selection is dropped and the press selects
// afresh. The selected cell is not its own neighbour, so pressing it again re-selects it, and
// pressing a hole leaves nothing selected.
void kelMatchThreeGame::pressWhileSelected(int32_t x, int32_t y)
{
    kel::setShown(selectMark_, false);
    if (const std::optional<Cell> neighbour = neighbourAt(x, y)) {
        playControlSound(clickedSound_);
        beginSwap(*neighbour);
        return;
    }
    dropSelection();
    state_ = STATE_PLAYING;
    select(x, y);
}

// Motion over anything but a neighbour keeps the selection as it is.
void kelMatchThreeGame::dragWhileSelected(int32_t x, int32_t y)
{
    if (const std::optional<Cell> neighbour = neighbourAt(x, y)) {
        kel::setShown(selectMark_, false);
        beginSwap(*neighbour);
    }
}

// The neighbours up, down, left, right of the selected cell, the first under the point.
std::optional<Cell> kelMatchThreeGame::neighbourAt(int32_t x, int32_t y) const
{
    // The order tried is up, down, left, right, and the first hit is returned. A neighbour needs a
    // tile, so cells without one are never swap targets.
    if (!first_)
        return std::nullopt;
    for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
        const Cell neighbour{first_->row + step.row, first_->col + step.col};
        if (board_->tileAt(neighbour) && board_->cellRect(neighbour).containsPoint(x, y))
            return neighbour;
    }
    return std::nullopt;
}

void kelMatchThreeGame::dropSelection()
{
    kel::setShown(selectMark_, false);
    first_.reset();
    second_.reset();
}

// ---- Swap -----------------------------------------------------------------------------------

void kelMatchThreeGame::beginSwap(Cell second)
{
    // If the board refuses the swap, the selection is dropped and play resumes. An accepted swap
    // records the second cell so onSwapSettled can test both.
    dragging_ = false;
    if (!first_ || !board_->swapPieces(*first_, second)) {
        dropSelection();
        state_ = STATE_PLAYING;
        return;
    }
    clearHint();
    second_ = second;
    state_ = STATE_SWAPPING;
}

// This runs when the moved pieces are at rest. Each swapped cell is tested for a run of the kind
// now in it. With no run, the pieces are swapped back, and this runs again once they settle. In
// that second pass the run test is ignored and play simply resumes.
void kelMatchThreeGame::onSwapSettled()
{
    const matchthree::Grid kinds = board_->snapshot();
    const bool run = matchthree::formsRun(kinds, *first_, kinds.at(*first_))
                     || matchthree::formsRun(kinds, *second_, kinds.at(*second_));
    if (state_ == STATE_SWAPPING_BACK || !run) {
        if (state_ == STATE_SWAPPING) {
            board_->swapPieces(*first_, *second_);
            state_ = STATE_SWAPPING_BACK;
            return;
        }
        dropSelection();
        state_ = STATE_PLAYING;
        return;
    }
    // For a kept move, the host is told, and power-ups are placed at the two swapped cells before
    // the board resolves runs. The host's match-three buttons then stay off until enterPlaying.
    if (host())
        host()->onMatchThreeMoveKept();
    board_->placePowerUps(*first_, *second_);
    board_->resolve();
    dropSelection();
    if (host())
        host()->setMatchThreeButtonsEnabled(false);
    state_ = STATE_RESOLVING;
}

// ---- Hint and shuffle -----------------------------------------------------------------------

bool kelMatchThreeGame::showHint()
{
    // A hint is refused while the board is busy, fully cleared, or the game is not taking input.
    // If the board finds no move, the host is told there are none.
    hintTimer_ = kHintSeconds;
    if (!board_ || !board_->idle() || board_->allCellsCleared() || !ready())
        return false;
    const std::optional<std::pair<Cell, Cell>> move = board_->hintMove();
    if (!move) {
        if (host())
            host()->onMatchThreeNoMoreMoves();
        return false;
    }
    // Earlier highlights go off before the new pair lights, so only one pair is ever lit by a
    // hint.
    clearHint();
    for (const Cell cell : {move->first, move->second}) {
        if (kelMatchThreeGameTile* tile = board_->tileAt(cell); tile && tile->piece())
            tile->piece()->highlight(true);
    }
    return true;
}

void kelMatchThreeGame::clearHint()
{
    if (!board_)
        return;
    for (kelMatchThreeGameItem* piece : board_->pieces())
        piece->highlight(false);
}

bool kelMatchThreeGame::shuffle()
{
    // Shuffling is refused outside playing and selected. A shuffle drops the selection and
    // switches the buttons off, and enterPlaying re-checks for moves once the board idles.
    if (!board_ || !canShuffle())
        return false;
    dropSelection();
    clearHint();
    board_->shuffle();
    if (host())
        host()->setMatchThreeButtonsEnabled(false);
    state_ = STATE_RESOLVING;
    playControlSound(startSound_);
    return true;
}

// ---- Tutorial -------------------------------------------------------------------------------

void kelMatchThreeGame::highlightTutorial(bool on)
{
    for (const Cell cell : {kelMatchThreeGameBoard::kTutorialFirst, kelMatchThreeGameBoard::kTutorialSecond}) {
        if (kelMatchThreeGameTile* tile = board_->tileAt(cell); tile && tile->piece())
            tile->piece()->highlight(on);
    }
}

// The help stands beside the tutorial's pieces, its arrow pointing at them: below them when they
// lie high on the screen, above them otherwise.
void kelMatchThreeGame::showHelp(int which, bool show)
{
    // Example: a target cell at x=300, 64 wide, with a help 400 wide gives x = 300+64-200 = 164,
    // clamped between 0 and 1024-400. A target at y=300 is past 260, so the help sits above the
    // cell at 300 minus its height, with the down arrow shown.
    xuiContainer* help = xuiContainer::cast(findNodeById(this, kHelpIds[which], XUI_TYPE_CONTAINER));
    if (!help)
        return;
    help->setShown(show);
    if (!show)
        return;
    const xuiRect target = board_->cellRect(kelMatchThreeGameBoard::kTutorialSecond);
    const xuiRect& own = help->storedRect();
    const bool above = target.y > 260;
    xuiImage* up = xuiImage::cast(findNodeById(help, "match3_help_arrowup", XUI_TYPE_IMAGE));
    xuiImage* down = xuiImage::cast(findNodeById(help, "match3_help_arrowdown", XUI_TYPE_IMAGE));
    kel::setShown(up, !above);
    kel::setShown(down, above);
    const int32_t x = std::clamp(target.x + target.w - own.w / 2, 0, std::max(0, 1024 - own.w));
    const int32_t y = above ? target.y - own.h : target.y + target.h;
    const xuiPoint origin = help->parentOrigin();
    help->setPosition(x - origin.x, y - origin.y);
}

// holdNextCascade arms help 2. When the next cascade reaches the board's held state, update shows
// help 2.
void kelMatchThreeGame::dismissHelp1()
{
    playControlSound(dialogSound_);
    if (host())
        host()->setHudButtonsEnabled(true, true, true);
    showHelp(0, false);
    highlightTutorial(false);
    tutorial_ = false;
    board_->holdNextCascade();
    enterPlaying();
}

// This is ignored unless help 2 is up. The board resumes, and resolving enters play once it idles.
void kelMatchThreeGame::continueAfterDialog()
{
    if (state_ != STATE_HELP2)
        return;
    playControlSound(dialogSound_);
    showHelp(1, false);
    if (host())
        host()->setHudButtonsEnabled(true, true, true);
    board_->resumeCascade();
    state_ = STATE_RESOLVING;
}

// ---- Pause, skip, release -------------------------------------------------------------------

void kelMatchThreeGame::setPaused(bool paused)
{
    // Pausing during either help first dismisses it, moving the tutorial on as its own press or
    // button would.
    if (paused && state_ == STATE_HELP1)
        dismissHelp1();
    else if (paused && state_ == STATE_HELP2)
        continueAfterDialog();
    paused_ = paused;
    // The board is neither paused nor resumed in the final delay or without a board. paused_ still
    // stops update there.
    if (state_ == STATE_FINAL_DELAY || !board_)
        return;
    board_->setPaused(paused);
    // Unpausing shows the mark again only when a cell is selected.
    if (paused)
        kel::setShown(selectMark_, false);
    else if (state_ == STATE_SELECTED)
        kel::setShown(selectMark_, true);
}

void kelMatchThreeGame::skipToEnd()
{
    // A game not yet started, given up, or already ending is left alone, so the end sequence never
    // starts twice.
    if (state_ == STATE_INACTIVE || state_ == STATE_FINISHING || state_ == STATE_FINAL_DELAY)
        return;
    startFinishing();
}

// Inactive is a state update does nothing in, so input and the end sequence both stop here.
void kelMatchThreeGame::giveUp()
{
    dropSelection();
    clearHint();
    showHelp(0, false);
    showHelp(1, false);
    state_ = STATE_INACTIVE;
}

// giveUp runs while board_ is still set, because clearHint reads it. The picture is restored
// before the base forgets the content.
void kelMatchThreeGame::releaseLevel()
{
    giveUp();
    restorePicture();
    board_ = nullptr;
    kelPuzzleGame::releaseLevel();
}

// ---- Update ---------------------------------------------------------------------------------

void kelMatchThreeGame::update(float dt)
{
    // The base runs first, so the doors' hand-off to the host happens even without a board or
    // while paused.
    kelPuzzleGame::update(dt);
    if (!board_ || paused_)
        return;
    switch (state_) {
    // When waitForDoors was never called, this moves on at the first update.
    case STATE_WAITING:
        if (!waitingForDoors())
            state_ = STATE_STARTING;
        break;
    case STATE_STARTING:
        // Starting waits for the first fill to settle before the tutorial or play.
        if (!board_->idle())
            break;
        if (tutorial_) {
            highlightTutorial(true);
            playControlSound(dialogSound_);
            if (host())
                host()->setHudButtonsEnabled(false, true, true);
            showHelp(0, true);
            state_ = STATE_HELP1;
            break;
        }
        enterPlaying();
        break;
    case STATE_RESOLVING:
        // The held state is the tutorial's cascade stopped by holdNextCascade. It brings up help
        // 2.
        if (board_->state() == kelMatchThreeGameBoard::STATE_HELD) {
            playControlSound(dialogSound_);
            if (host())
                host()->setHudButtonsEnabled(false, true, true);
            showHelp(1, true);
            state_ = STATE_HELP2;
        } else if (board_->idle()) {
            enterPlaying();
        }
        break;
    case STATE_HELP1:
    case STATE_HELP2:
        break;
    case STATE_PLAYING:
    case STATE_SELECTED:
        updatePlaying(dt);
        break;
    case STATE_SWAPPING:
    case STATE_SWAPPING_BACK:
        if (board_->piecesAtRest())
            onSwapSettled();
        break;
    case STATE_FINISHING:
    case STATE_FINAL_DELAY:
        updateFinishing(dt);
        break;
    case STATE_INACTIVE:
        break;
    }
}

// A cleared board enables nothing and leaves updatePlaying to start the end. A board with no valid
// move has the host offer a reshuffle and keeps its buttons as they were. Otherwise the host's
// match-three buttons come on.
void kelMatchThreeGame::enterPlaying()
{
    state_ = STATE_PLAYING;
    hintTimer_ = kHintSeconds;
    if (board_->allCellsCleared())
        return;
    if (!matchthree::hasValidMove(board_->snapshot())) {
        if (host())
            host()->onMatchThreeNoMoreMoves();
        return;
    }
    if (host())
        host()->setMatchThreeButtonsEnabled(true);
}

void kelMatchThreeGame::updatePlaying(float dt)
{
    // The end starts only from plain playing, not with a piece selected, and only after blasts
    // have finished.
    if (state_ == STATE_PLAYING && board_->blastsFinished() && board_->allCellsCleared()) {
        startFinishing();
        return;
    }
    if (state_ != STATE_PLAYING)
        return;
    hintTimer_ -= dt;
    // After 30 seconds without any event, the hint shows and the countdown restarts.
    if (hintTimer_ <= 0.0f) {
        hintTimer_ = kHintSeconds;
        showHint();
    }
}

void kelMatchThreeGame::startFinishing()
{
    dropSelection();
    clearHint();
    showHelp(0, false);
    showHelp(1, false);
    if (host())
        host()->setMatchThreeButtonsEnabled(false);
    // From here the board runs its end sequence while the picture fades from its loaded alpha up
    // to full in one second.
    board_->startEnd();
    if (picture_) {
        picture_->show();
        picture_->fadeTo(1.0f, kPictureFadeSeconds, 0.0f);
    }
    state_ = STATE_FINISHING;
}

// A missing completion picture counts as shown.
void kelMatchThreeGame::updateFinishing(float dt)
{
    // Both the board's end and the picture's fade must finish before the one-second delay begins.
    // The state then turns inactive, so the host hears onGameFinished only once.
    if (state_ == STATE_FINISHING) {
        const bool pictureShown = !picture_ || picture_->alpha() >= 1.0f;
        if (board_->state() == kelMatchThreeGameBoard::STATE_DONE && pictureShown) {
            state_ = STATE_FINAL_DELAY;
            endDelay_ = kEndDelaySeconds;
        }
        return;
    }
    endDelay_ -= dt;
    if (endDelay_ > 0.0f)
        return;
    state_ = STATE_INACTIVE;
    if (host())
        host()->onGameFinished();
}

} // namespace kel
