// The jigsaw: the node, the start (finding the board, cutting, dealing), input, the hint and the
// update.
//
// Sections:
//   Node and reading    kinds, attributes, the score keeper
//   Start               the board's parts, the shapes, cutting, dealing
//   Play                giving up, releasing the level, scrolling
//   Input               picking up, following, turning, dropping
//   Hint
//   Update              pieces landing home, solved, fading, reporting
//   Looking             grab and home points for a player
#include "kelJigSawGame.h"

#include "kelJigSawCut.h"
#include "kelJigSawGamePiece.h"
#include "kelJigSawGamePuzzle.h"
#include "kelJigSawGameScrollBox.h"
#include "kelJigSawImageInfo.h"
#include "kelJigSawRules.h"

#include "game/hiddenobject/kelEyeSpyAnimation.h"
#include "game/kelClock.h"
#include "game/kelGameHost.h"
#include "game/kelScore.h"
#include "game/minigames/kelPuzzleRandom.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiButton.h"
#include "xui/xuiEvent.h"
#include "xui/xuiImage.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <utility>

namespace kel {

namespace {

// Half the pieces are dealt turned by a random quarter (a draw of exactly 1 counts as upright).
int32_t dealtTurn()
{
    if (puzzleRandomReal() < 0.5f)
        return 0;
    // A draw of 0.6 gives floor(2.4) = 2, which is two quarter turns.
    const int32_t quarter = static_cast<int32_t>(std::floor(puzzleRandomReal() * 4.0f));
    return (quarter % 4) * jigsaw::kQuarterTurn;
}

// "puzzles/p1_04.jsw" -> "p1_04"
std::string levelNameOf(const std::string& file)
{
    // Both separator kinds are accepted, and only the last dot is dropped: "a\\b.c.jsw" gives
    // "b.c".
    const std::size_t slash = file.find_last_of("/\\");
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

// Only direct children that cast to pieces are collected, in child order; a null container gives
// an empty list. The result is a copy, so callers may reparent pieces while looping over it.
std::vector<kelJigSawGamePiece*> piecesIn(const xuiContainer* container)
{
    std::vector<kelJigSawGamePiece*> found;
    for (int i = 0; container && i < container->childCount(); ++i) {
        if (kelJigSawGamePiece* piece = kelJigSawGamePiece::cast(container->childAt(i)))
            found.push_back(piece);
    }
    return found;
}

// The origin of the piece's parent on the screen. Reading it changes nothing; the engine only
// offers it on a mutable node.
xuiPoint originOf(const kelJigSawGamePiece& piece)
{
    return const_cast<kelJigSawGamePiece&>(piece).parentOrigin();
}

} // namespace

// ---- Node and reading -----------------------------------------------------------------------

kelJigSawGame::kelJigSawGame() : kelJigSawGame(KEL_TYPE_JIGSAWGAME)
{
}

kelJigSawGame::kelJigSawGame(int32_t typeId) : kelPuzzleGame(typeId)
{
}

kelJigSawGame::~kelJigSawGame() = default;

kelJigSawGame* kelJigSawGame::cast(xuiNode* node)
{
    // The check goes through isKindOf, so a subclass built with another type id still casts here.
    return node != nullptr && node->isKindOf(KEL_TYPE_JIGSAWGAME) ? static_cast<kelJigSawGame*>(node) : nullptr;
}

bool kelJigSawGame::isKindOf(int32_t kind) const
{
    return kind == KEL_TYPE_JIGSAWGAME || kelPuzzleGame::isKindOf(kind);
}

void kelJigSawGame::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    placedSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("placedsfx"), XUI_TYPE_SFX);
    clickedSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("clickedsfx"), XUI_TYPE_SFX);
    clock_ = cache.lookupAs<kelClock>(attributes.getAttribute("clock"), KEL_TYPE_CLOCK);
    scoreKeeper_ = cache.lookupAs<kelScore>(attributes.getAttribute("scorekeeper"), KEL_TYPE_SCORE);
}

kelScore* kelJigSawGame::scoreKeeper() const
{
    // A score keeper named in the attributes wins over the host's; with neither, scoring is
    // skipped.
    if (scoreKeeper_)
        return scoreKeeper_;
    return host() ? host()->scoreKeeper() : nullptr;
}

// ---- Start ----------------------------------------------------------------------------------

void kelJigSawGame::start(const kelPuzzleSettings& settings)
{
    // Uses the content taken earlier and the level file's bare name, for example "p1_04".
    start(content(), levelNameOf(settings.name));
}

bool kelJigSawGame::start(xuiNode* contentRoot, const std::string& levelName)
{
    // These must run before findParts replaces the part pointers. giveUp returns the held piece to
    // the tray, and restorePieces then empties the tray and moves the previous level's pieces out
    // of "completed" using the old containers.
    giveUp();
    hints_.retireAll();
    // A level dealt again without being released first: its pieces leave the tray before the deal.
    restorePieces();
    takeContent(contentRoot);
    // On failure the state stays idle, as giveUp left it, so update never starts play.
    if (!findParts(contentRoot, levelName))
        return false;
    readImageInfos(contentRoot);
    cutPieces();
    // The capacity is set before dealing so the tray lays the pieces out against it.
    if (tray_)
        tray_->setCapacity(kTrayCapacity);
    dealPieces(getRect(true));
    // update moves to playing once the base class no longer waits for the doors.
    state_ = STATE_WAITING_FOR_SCREEN;
    return true;
}

bool kelJigSawGame::findParts(xuiNode* contentRoot, const std::string& levelName)
{
    const std::string where = levelName.empty() ? std::string("jigsaw") : "jigsaw \"" + levelName + "\"";
    // The content root may itself be the puzzle; otherwise the first puzzle below it is used.
    puzzle_ = kelJigSawGamePuzzle::cast(contentRoot);
    if (!puzzle_)
        puzzle_ = kelJigSawGamePuzzle::cast(contentRoot ? findNode(contentRoot, KEL_TYPE_JIGSAWGAMEPUZZLE) : nullptr);
    tray_ = kelJigSawGameScrollBox::cast(findNode(this, KEL_TYPE_JIGSAWGAMESCROLLBOX));
    hintTemplate_ = kelEyeSpyAnimation::cast(findNodeById(this, kHintTemplateId, KEL_TYPE_EYESPYANIMATION));
    // The previous level's picture gets back the alpha it was found with, and is hidden before
    // another picture is chosen.
    if (picture_) {
        picture_->setAlpha(pictureAlpha_);
        picture_->hide();
    }
    picture_ = xuiImage::cast(findNodeById(this, kPictureIdPrefix + levelName, XUI_TYPE_IMAGE));
    // The picture must have pixels, because cutPieces reads them directly.
    if (!picture_ || !picture_->texture() || !picture_->texture()->hasPixels()) {
        std::fprintf(stderr, "%s: no picture \"%s%s\" to cut the pieces from\n", where.c_str(), kPictureIdPrefix,
                     levelName.c_str());
        picture_ = nullptr;
        return false;
    }
    // The authored alpha is remembered so releaseLevel and a later start can put it back after
    // solving changes it.
    pictureAlpha_ = picture_->alpha();
    picture_->fadeTo(pictureAlpha_, 0.0f, 0.0f);
    picture_->show();
    loose_ = puzzle_ ? xuiContainer::cast(findNodeById(puzzle_, kPiecesId, XUI_TYPE_CONTAINER)) : nullptr;
    completed_ = puzzle_ ? xuiContainer::cast(findNodeById(puzzle_, kCompletedId, XUI_TYPE_CONTAINER)) : nullptr;
    if (!loose_ || !completed_) {
        std::fprintf(stderr, "%s: the board has no \"%s\" or \"%s\" container\n", where.c_str(), kPiecesId,
                     kCompletedId);
        return false;
    }
    return true;
}

void kelJigSawGame::readImageInfos(xuiNode* contentRoot)
{
    infos_.clear();
    xuiNode* holder = findNodeById(contentRoot, kImageInfosId, XUI_TYPE_CONTAINER);
    for (xuiNode* node : findAllNodes(holder, KEL_TYPE_JIGSAWIMAGEINFO)) {
        // Shapes are keyed by id; nodes without an id are skipped, and a later duplicate id
        // replaces an earlier one.
        if (!node->id().empty())
            infos_[node->id()] = static_cast<kelJigSawImageInfo*>(node);
    }
}

// A piece without a shape or a picture could never be placed: it is left out of the game (hidden
// and not counted), so the puzzle stays solvable.
void kelJigSawGame::cutPieces()
{
    pieces_.clear();
    // findParts only succeeds with a picture whose texture has pixels, so this dereference follows
    // from a successful start.
    const GfTexture& picture = *picture_->texture()->handle();
    for (kelJigSawGamePiece* piece : piecesIn(loose_)) {
        const auto found = infos_.find(piece->imageInfoId());
        const kelJigSawImageInfo* info = found == infos_.end() ? nullptr : found->second;
        const xuiTexture* mask = info ? info->mask() : nullptr;
        GfTexture* cut = nullptr;
        if (mask && mask->hasPixels()) {
            // The piece's rectangle in picture pixels is the shape's position less the puzzle's
            // origin offset, sized like the mask. A shape at x = 300 with origin offset 100 cuts
            // from x = 200.
            const xuiRect rect{info->x() - puzzle_->originOffset().x, info->y() - puzzle_->originOffset().y,
                               mask->width(), mask->height()};
            const xuiTexture* relief = info->relief();
            cut = jigsaw::cutPiece(picture, *mask->handle(), relief && relief->hasPixels() ? relief->handle() : nullptr,
                                   {rect, puzzle_->maskOffset()});
        }
        const xuiPoint place = piece->boardPlace();
        // The piece receives its shape and board target even when cutting failed; its target is
        // its board place shifted by the board offset.
        piece->takePicture(cut, info, {place.x + puzzle_->boardOffset().x, place.y + puzzle_->boardOffset().y});
        if (!cut) {
            std::fprintf(stderr, "jigsaw: piece \"%s\" has no shape \"%s\" to be cut with; it is left out\n",
                         piece->id().c_str(), piece->imageInfoId().c_str());
            piece->hide();
            continue;
        }
        piece->show();
        pieces_.push_back(piece);
    }
}

void kelJigSawGame::dealPieces(const xuiRect&)
{
    // Shuffled indices randomise the tray order while pieces_ keeps the board's order.
    std::vector<int32_t> order(pieces_.size());
    std::iota(order.begin(), order.end(), 0);
    puzzleShuffle(order);
    for (int32_t index : order) {
        kelJigSawGamePiece& piece = *pieces_[static_cast<std::size_t>(index)];
        // The home is recorded before the piece is reparented or turned.
        piece.rememberHome();
        // Fixed pieces go straight into "completed" and never reach the tray or get a turn.
        if (piece.imageInfo() && piece.imageInfo()->fixed()) {
            completed_->addChild(&piece);
            piece.settleHome();
            continue;
        }
        piece.setTurn(dealtTurn());
        // Each piece is appended at the end of the tray.
        if (tray_)
            tray_->insert(piece, tray_->pieceCount(), false);
    }
    if (!tray_)
        return;
    // The tray is scaled and laid out once, after all pieces are in it.
    tray_->fitScale();
    tray_->layout();
    tray_->show();
}

// ---- Play -----------------------------------------------------------------------------------

void kelJigSawGame::giveUp()
{
    if (held_)
        sendBack(*held_);
    held_ = nullptr;
    dragging_ = false;
    // The HUD is re-enabled only when a game was actually running.
    if (state_ != STATE_IDLE && host())
        host()->setHudButtonsEnabled(true, false, false);
    state_ = STATE_IDLE;
}

void kelJigSawGame::releaseLevel()
{
    // The order matters here: pieces are restored while loose_ and completed_ are still set, and
    // the picture's alpha is reset before its pointer is dropped.
    giveUp();
    hints_.retireAll();
    restorePieces();
    if (picture_)
        picture_->setAlpha(pictureAlpha_);
    pieces_.clear();
    infos_.clear();
    picture_ = nullptr;
    puzzle_ = nullptr;
    loose_ = nullptr;
    completed_ = nullptr;
    kelPuzzleGame::releaseLevel();
}

void kelJigSawGame::releasePieces()
{
    if (held_)
        sendBack(*held_);
    held_ = nullptr;
    // Unlike restorePieces, this moves every completed piece back, fixed ones included, and leaves
    // their turns alone.
    for (kelJigSawGamePiece* piece : piecesIn(completed_)) {
        loose_->addChild(piece);
        piece->setState(kelJigSawGamePiece::STATE_LOOSE);
    }
}

void kelJigSawGame::restorePieces()
{
    if (tray_)
        tray_->empty();
    if (!loose_ || !completed_)
        return;
    for (kelJigSawGamePiece* piece : piecesIn(completed_)) {
        // Fixed pieces stay home; the turn reset below still covers every piece in play.
        if (piece->imageInfo() && piece->imageInfo()->fixed())
            continue;
        loose_->addChild(piece);
        piece->setState(kelJigSawGamePiece::STATE_LOOSE);
    }
    for (kelJigSawGamePiece* piece : pieces_)
        piece->setTurn(0);
}

void kelJigSawGame::scrollUp()
{
    // Scrolling is ignored unless a game is being played.
    if (tray_ && state_ == STATE_PLAYING)
        tray_->scrollUp();
}

void kelJigSawGame::scrollDown()
{
    if (tray_ && state_ == STATE_PLAYING)
        tray_->scrollDown();
}

// ---- Input ----------------------------------------------------------------------------------

bool kelJigSawGame::handleEvent(const xuiEvent& event)
{
    if (state_ != STATE_PLAYING || !event.hasPosition())
        return false;
    // Event positions are relative to the parent; adding its origin gives screen coordinates, the
    // space that getRect(true) and the hit tests use.
    const xuiPoint origin = parentOrigin();
    const int32_t x = event.x + origin.x;
    const int32_t y = event.y + origin.y;
    switch (event.type) {
    case XUI_EVENT_MOUSEMOTION:
        follow(x, y);
        // Motion is reported as unhandled so other nodes still see it.
        return false;
    case XUI_EVENT_MOUSEBUTTONDOWN:
        if (event.button == 1)
            return press(x, y);
        // The wheel first moves the piece to the pointer so the play-area test uses the current
        // spot. While a piece is held, any wheel event is consumed, even outside the area.
        if ((event.button == 4 || event.button == 5) && held_) {
            follow(x, y);
            if (isInPlayArea(x, y))
                turnHeld();
            return true;
        }
        return false;
    case XUI_EVENT_MOUSEBUTTONUP:
        return event.button == 1 && release(x, y);
    default:
        return false;
    }
}

bool kelJigSawGame::press(int32_t x, int32_t y)
{
    if (held_) {
        // A press while carrying ends the carry here, whatever the release does after.
        dragging_ = false;
        // A piece still growing out of the tray swallows the press without being dropped.
        if (held_->state() != kelJigSawGamePiece::STATE_HELD)
            return true;
        if (isInPlayArea(x, y))
            drop();
        else if (x < jigsaw::kPlayAreaLeft)
            sendBack(*std::exchange(held_, nullptr));
        return true;
    }
    // The press point is kept so release can tell a click from a drag.
    pressPoint_ = {x, y};
    dragging_ = true;
    // Tray pieces are tested before board pieces.
    if (kelJigSawGamePiece* piece = trayPieceAt(x, y)) {
        takeFromTray(*piece, x, y);
        return true;
    }
    if (kelJigSawGamePiece* piece = loosePieceAt(x, y)) {
        lift(*piece, x, y);
        return true;
    }
    dragging_ = false;
    return false;
}

// A release far from its press ends a drag: the piece is dropped there, or goes back to the
// tray when it was let go over it. A release where it was pressed keeps the piece in hand.
bool kelJigSawGame::release(int32_t x, int32_t y)
{
    if (!held_ || !dragging_)
        return false;
    dragging_ = false;
    const int64_t dx = int64_t{x} - pressPoint_.x;
    const int64_t dy = int64_t{y} - pressPoint_.y;
    // Squares are compared in int64. With kDragDistance 8, a release 5 and 6 pixels away (61 < 64)
    // counts as a click, while 6 and 6 (72) ends the drag.
    if (dx * dx + dy * dy < int64_t{kDragDistance} * kDragDistance)
        return true;
    // A quick drag can end before the grow animation finishes; standing the piece up lets it be
    // dropped at once.
    if (held_->state() == kelJigSawGamePiece::STATE_GROWING_TO_HELD)
        held_->standHeld();
    follow(x, y);
    if (held_->state() != kelJigSawGamePiece::STATE_HELD)
        return true;
    if (isInPlayArea(x, y)) {
        drop();
    } else {
        // Re-enabled here because sendBack leaves the HUD as it is, whereas drop re-enables it
        // itself.
        if (host())
            host()->setHudButtonsEnabled(true, false, false);
        sendBack(*std::exchange(held_, nullptr));
    }
    return true;
}

void kelJigSawGame::follow(int32_t x, int32_t y)
{
    if (!held_)
        return;
    // A rejected position leaves the piece where it last was.
    if (!jigsaw::heldMayMoveTo(x, y, held_->pictureWidth(), held_->pictureHeight(), getRect(true)))
        return;
    // Pieces are children of loose_, so the screen point is converted into that container's
    // coordinates.
    const xuiPoint at = screenToPieces(x, y);
    held_->centreOn(at.x, at.y);
}

void kelJigSawGame::turnHeld()
{
    // held_ must be non-null, as handleEvent ensures; only a fully held piece starts a turn.
    if (held_->state() == kelJigSawGamePiece::STATE_HELD)
        held_->startTurn();
}

kelJigSawGamePiece* kelJigSawGame::trayPieceAt(int32_t x, int32_t y) const
{
    // A hidden tray grabs nothing.
    if (!tray_ || !tray_->hasFlags(XUI_FLAGS_SHOWN))
        return nullptr;
    for (kelJigSawGamePiece* piece : tray_->visible()) {
        const xuiPoint origin = originOf(*piece);
        if (piece->hasFlags(XUI_FLAGS_SHOWN) && piece->hitTest(x - origin.x, y - origin.y))
            return piece;
    }
    return nullptr;
}

kelJigSawGamePiece* kelJigSawGame::loosePieceAt(int32_t x, int32_t y) const
{
    const std::vector<kelJigSawGamePiece*> loose = piecesIn(loose_);
    // The search runs from the last child backwards, so where pieces overlap a later child wins.
    for (auto it = loose.rbegin(); it != loose.rend(); ++it) {
        kelJigSawGamePiece* piece = *it;
        // Pieces that are returning, turning or already placed are skipped, along with hidden,
        // tray-bound and pictureless ones.
        if (!piece->hasFlags(XUI_FLAGS_SHOWN) || piece->inTray() || !piece->hasPicture()
            || piece->state() != kelJigSawGamePiece::STATE_LOOSE)
            continue;
        const xuiPoint origin = originOf(*piece);
        if (piece->hitTest(x - origin.x, y - origin.y))
            return piece;
    }
    return nullptr;
}

void kelJigSawGame::takeFromTray(kelJigSawGamePiece& piece, int32_t x, int32_t y)
{
    // The index and scale are read before takeOut so sendBack can reinsert the piece where it was
    // and the piece can grow from the tray's size.
    heldTrayIndex_ = tray_->indexOf(piece);
    const float scale = tray_->scale();
    tray_->takeOut(piece);
    tray_->layout();
    loose_->bringToFront(&piece);
    piece.setPieceScale(scale);
    const xuiPoint at = screenToPieces(x, y);
    piece.centreOn(at.x, at.y);
    piece.startGrowingToHeld(scale);
    held_ = &piece;
    // Recorded after centring, so for a tray piece this is the point under the cursor.
    liftedFrom_ = piece.centre();
    playControlSound(clickedSound_);
    if (host())
        host()->setHudButtonsEnabled(false, false, true);
}

void kelJigSawGame::lift(kelJigSawGamePiece& piece, int32_t x, int32_t y)
{
    // A piece lifted from the board goes to the end of the tray if it is sent back.
    heldTrayIndex_ = tray_ ? tray_->pieceCount() : 0;
    liftedFrom_ = piece.centre();
    loose_->bringToFront(&piece);
    const xuiPoint at = screenToPieces(x, y);
    piece.centreOn(at.x, at.y);
    piece.setState(kelJigSawGamePiece::STATE_HELD);
    held_ = &piece;
    playControlSound(clickedSound_);
    if (host())
        host()->setHudButtonsEnabled(false, true, true);
}

void kelJigSawGame::drop()
{
    // held_ is cleared first, so place and checkSolved never see the dropped piece as still held.
    kelJigSawGamePiece& piece = *std::exchange(held_, nullptr);
    dragging_ = false;
    if (host())
        host()->setHudButtonsEnabled(true, false, false);
    if (jigsaw::landsHome(piece.storedRect(), piece.target(), piece.turn()))
        place(piece);
    else
        sendBack(piece);
}

void kelJigSawGame::place(kelJigSawGamePiece& piece)
{
    // The piece is reparented before it settles, so its on-screen rectangle below is read from its
    // home.
    completed_->addChild(&piece);
    piece.settleHome();
    const xuiRect onScreen = piece.getRect(true);
    // Points are awarded at the centre of the placed piece; the host hears of them only when a
    // score keeper exists.
    if (kelScore* score = scoreKeeper()) {
        score->jigsawPiecePlaced(onScreen.x + onScreen.w / 2, onScreen.y + onScreen.h / 2);
        if (host())
            host()->onPointsScored();
    }
    playControlSound(placedSound_);
    // The solved check comes last, after the piece is counted as placed.
    checkSolved();
}

// Into the tray where it was taken from; without a tray it flies back to where it was lifted.
void kelJigSawGame::sendBack(kelJigSawGamePiece& piece)
{
    if (!tray_) {
        // Without a tray, the piece flies from where it is now to liftedFrom_, unless a subclass
        // turns that animation off.
        if (animatesReturn())
            piece.startReturning(piece.centre(), liftedFrom_);
        else
            piece.setState(kelJigSawGamePiece::STATE_LOOSE);
        return;
    }
    piece.setPieceScale(1.0f);
    tray_->insert(piece, heldTrayIndex_, true);
    tray_->layout();
}

bool kelJigSawGame::isInPlayArea(int32_t x, int32_t y) const
{
    if (!held_)
        return false;
    // getRect is not const, hence the cast.
    const xuiRect area = const_cast<kelJigSawGame*>(this)->getRect(true);
    return jigsaw::droppableAt(x, y, held_->pictureWidth(), held_->pictureHeight(), area);
}

// ---- Hint -----------------------------------------------------------------------------------

bool kelJigSawGame::showHint()
{
    if (state_ != STATE_PLAYING || !hintTemplate_)
        return false;
    kelJigSawGamePiece* piece = held_;
    // The held piece is preferred; otherwise the first piece in view in the tray is used.
    if (!piece && tray_ && !tray_->visible().empty())
        piece = tray_->visible().front();
    if (!piece)
        return false;
    const xuiPoint home = homePoint(*piece);
    // A zero-sized rectangle centres the animation on the home point itself.
    hints_.playCentred(hintTemplate_, {home.x, home.y, 0, 0});
    if (!held_)
        hints_.playCentred(hintTemplate_, const_cast<kelJigSawGamePiece*>(piece)->getRect(true));
    return true;
}

// ---- Update ---------------------------------------------------------------------------------

void kelJigSawGame::update(float dt)
{
    kelPuzzleGame::update(dt);
    hints_.retireFinished();
    // waitingForDoors comes from the base class; play begins on the first update after it turns
    // false.
    if (state_ == STATE_WAITING_FOR_SCREEN && !waitingForDoors())
        state_ = STATE_PLAYING;
    settleSnapped();
    advance(dt);
}

// Pieces that flew home (the puzzle solved for the player) join "completed".
void kelJigSawGame::settleSnapped()
{
    if (!loose_ || !completed_)
        return;
    for (kelJigSawGamePiece* piece : piecesIn(loose_)) {
        // Reparenting inside the loop is fine because piecesIn returned a copy.
        if (piece->state() == kelJigSawGamePiece::STATE_PLACED)
            completed_->addChild(piece);
    }
}

int32_t kelJigSawGame::piecesLeft() const
{
    // Only pieces in play are counted, so a left-out piece never blocks the solve; fixed pieces
    // count through their state like any other.
    return static_cast<int32_t>(std::count_if(pieces_.begin(), pieces_.end(), [](const kelJigSawGamePiece* piece) {
        return piece->state() != kelJigSawGamePiece::STATE_PLACED;
    }));
}

void kelJigSawGame::checkSolved()
{
    // A non-empty tray also blocks the solve. Requiring STATE_PLAYING keeps a repeated call from
    // restarting the sequence.
    if (state_ != STATE_PLAYING || piecesLeft() != 0 || (tray_ && tray_->pieceCount() != 0))
        return;
    if (host())
        host()->setHudButtonsEnabled(false, false, false);
    state_ = STATE_SOLVED;
    timer_ = 0.0f;
}

void kelJigSawGame::advance(float dt)
{
    timer_ += dt;
    switch (state_) {
    // The solved state lasts one update and restarts the timer, so the 0.5 s wait starts on the
    // frame after the solve. With dt 0.1, onSolved runs five updates after this one.
    case STATE_SOLVED:
        state_ = STATE_WAITING;
        timer_ = 0.0f;
        break;
    case STATE_WAITING:
        if (timer_ < kSolvedWaitSeconds)
            return;
        onSolved();
        state_ = STATE_CLOSING;
        timer_ = 0.0f;
        break;
    case STATE_CLOSING:
        if (timer_ < kClosingSeconds)
            return;
        // The state is idle before the host is told, so anything the host calls back sees no game
        // running.
        state_ = STATE_IDLE;
        reportSolved();
        break;
    default:
        break;
    }
}

void kelJigSawGame::onSolved()
{
    // Every piece in play fades together while the picture jumps to a fixed alpha.
    for (kelJigSawGamePiece* piece : pieces_)
        piece->fadeTo(0.0f, kFadeSeconds, 0.0f);
    if (picture_)
        picture_->setAlpha(kSolvedPictureAlpha);
}

void kelJigSawGame::reportSolved()
{
    if (host())
        host()->onGameFinished();
}

// ---- Looking --------------------------------------------------------------------------------

xuiPoint kelJigSawGame::screenToPieces(int32_t x, int32_t y) const
{
    // Without a loose container, screen coordinates are returned unchanged.
    if (!loose_)
        return {x, y};
    const xuiRect box = const_cast<xuiContainer*>(loose_)->getRect(true);
    return {x - box.x, y - box.y};
}

// The centre first (a piece's body is solid there), then a grid over the piece; each candidate
// must pick this piece and no other.
xuiPoint kelJigSawGame::grabPoint(const kelJigSawGamePiece& piece) const
{
    const xuiRect& r = piece.storedRect();
    const xuiPoint origin = originOf(piece);
    const auto grabs = [&](int32_t x, int32_t y) {
        return (piece.inTray() ? trayPieceAt(x, y) : loosePieceAt(x, y)) == &piece;
    };
    const xuiPoint centre{origin.x + r.x + r.w / 2, origin.y + r.y + r.h / 2};
    if (grabs(centre.x, centre.y))
        return centre;
    // The grid tries eighths of the rectangle: for a width of 80 that means x offsets 10, 20, …
    // 70, giving 49 candidates in all.
    constexpr int32_t kSteps = 8;
    for (int32_t i = 1; i < kSteps; ++i) {
        for (int32_t j = 1; j < kSteps; ++j) {
            const int32_t x = origin.x + r.x + r.w * i / kSteps;
            const int32_t y = origin.y + r.y + r.h * j / kSteps;
            if (grabs(x, y))
                return {x, y};
        }
    }
    return {-1, -1};
}

xuiPoint kelJigSawGame::homePoint(const kelJigSawGamePiece& piece) const
{
    // screenToPieces(0, 0) is the negated origin of the loose container, so subtracting it adds
    // that origin. With the box at (100, 50), target (30, 40) and a 60 by 20 piece, the result is
    // (160, 100).
    const xuiPoint origin = loose_ ? screenToPieces(0, 0) : xuiPoint{};
    return {piece.target().x + piece.fullWidth() / 2 - origin.x, piece.target().y + piece.fullHeight() / 2 - origin.y};
}

} // namespace kel
