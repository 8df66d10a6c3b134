// Spot the difference: the node, the deal, clicks, the hint and the update.
//
// Sections:
//   Node and reading    kinds, attributes, the score keeper
//   Start               finding the screen's parts, pairing, shuffling, choosing the differences
//   Play                playing, giving up, releasing the level
//   Click               the click area, the hit test on the left picture, finds and misses
//   Hint
//   Update              the crosshair, finished feedback, completion
#include "kelSpotDiffGame.h"

#include "kelSpotDiffObject.h"
#include "kelSpotDiffObjects.h"

#include "game/hiddenobject/kelEyeSpyAnimation.h"
#include "game/kelClock.h"
#include "game/kelGameHost.h"
#include "game/kelScore.h"
#include "game/minigames/kelPuzzleRandom.h"
#include "platform/crtRand.h"
#include "platform/gfLibrary.h"
#include "xui/xuiButton.h"
#include "xui/xuiEvent.h"
#include "xui/xuiImage.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace kel {

namespace {

// The spot-the-difference objects among container's own children, in order.
std::vector<kelSpotDiffObject*> objectsIn(xuiNode* node)
{
    // A null node or a node that is not a container gives an empty list, which deal treats as a
    // side with no objects.
    std::vector<kelSpotDiffObject*> objects;
    const xuiContainer* container = xuiContainer::cast(node);
    for (int i = 0; container && i < container->childCount(); ++i) {
        if (kelSpotDiffObject* object = kelSpotDiffObject::cast(container->childAt(i)))
            objects.push_back(object);
    }
    return objects;
}

void hideFrom(const std::vector<kelSpotDiffObject*>& objects, std::size_t first)
{
    for (std::size_t i = first; i < objects.size(); ++i)
        objects[i]->hide();
}

// setShown is called only on a change, so the per-frame crosshair update does not set the same
// state again; a null node is ignored.
void setShownIfChanged(xuiNode* node, bool shown)
{
    if (node && node->hasFlags(XUI_FLAGS_SHOWN) != shown)
        node->setShown(shown);
}

// The pointer is read from the mouse state rather than from events, so update can place the
// crosshair every frame even when no event arrives.
xuiPoint pointerOnScreen()
{
    int x = 0;
    int y = 0;
    gfSDLGetMouseState(&x, &y);
    return {x, y};
}

} // namespace

// ---- Node and reading -----------------------------------------------------------------------

kelSpotDiffGame::kelSpotDiffGame() : kelPuzzleGame(KEL_TYPE_SPOTDIFFGAME)
{
}

kelSpotDiffGame::~kelSpotDiffGame() = default;

kelSpotDiffGame* kelSpotDiffGame::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_SPOTDIFFGAME) ? static_cast<kelSpotDiffGame*>(node) : nullptr;
}

void kelSpotDiffGame::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    foundSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("foundsfx"), XUI_TYPE_SFX);
    notFoundSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("notfoundsfx"), XUI_TYPE_SFX);
    doorSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("doorsfx"), XUI_TYPE_SFX);
    clock_ = cache.lookupAs<kelClock>(attributes.getAttribute("clock"), KEL_TYPE_CLOCK);
    scoreKeeper_ = cache.lookupAs<kelScore>(attributes.getAttribute("scorekeeper"), KEL_TYPE_SCORE);
}

kelScore* kelSpotDiffGame::scoreKeeper() const
{
    if (scoreKeeper_)
        return scoreKeeper_;
    return host() ? host()->scoreKeeper() : nullptr;
}

// ---- Start ----------------------------------------------------------------------------------

void kelSpotDiffGame::start(const kelPuzzleSettings& settings)
{
    // Settings asking for 0 or fewer objects still ask for one difference, though
    // chooseDifferences may cap it lower when fewer pairs exist.
    start(content(), std::max(settings.objects, 1));
}

void kelSpotDiffGame::start(xuiNode* contentRoot, int32_t count)
{
    // stopPlay runs first so the differences of a previous level go home and its feedback ends
    // before new content is taken; it also leaves playable_ false until the deal is done.
    stopPlay();
    takeContent(contentRoot);
    findScreenParts();
    deal(contentRoot, count);
    showFrames();
    hintShown_ = false;
    allFound_ = false;
    playable_ = true;
    // The crosshair is placed at the current pointer before it fades in from 0 over
    // kCrosshairFadeSeconds, so it does not appear at its last position.
    if (crosshair_) {
        const xuiPoint pointer = pointerOnScreen();
        followPointer(pointer.x, pointer.y);
        crosshair_->setAlpha(0.0f);
        crosshair_->fadeTo(1.0f, kCrosshairFadeSeconds, 0.0f);
    }
}

void kelSpotDiffGame::findScreenParts()
{
    // Every screen part is searched under the first child only; a part that is not found is stored
    // as null.
    xuiNode* screen = childAt(0);
    crosshair_ = xuiImage::cast(findNodeById(screen, kCrosshairId, XUI_TYPE_IMAGE));
    for (int i = 0; i < kFrameCount; ++i)
        frames_[i] = xuiImage::cast(findNodeById(screen, kFrameIds[i], XUI_TYPE_IMAGE));
    for (int i = 0; i < kAnimationCount; ++i) {
        templates_[i] = kelEyeSpyAnimation::cast(findNodeById(screen, kTemplateIds[i], KEL_TYPE_EYESPYANIMATION));
        // A template that stood still would never finish, and the game would wait for it for ever.
        if (templates_[i] && templates_[i]->frameDuration() <= 0.0f)
            templates_[i]->setFrameDuration(i == ANIMATION_HINT ? kelEyeSpyAnimation::kHintFrameSeconds
                                                                : kelEyeSpyAnimation::kFeedbackFrameSeconds);
    }
}

// The i-th object of "leftside" and the i-th of "rightside" form pair i. Objects without a
// partner are left out of the game and hidden, so that no picture shows a difference that
// cannot be found.
void kelSpotDiffGame::deal(xuiNode* contentRoot, int32_t count)
{
    const std::vector<kelSpotDiffObject*> left = objectsIn(findNodeById(contentRoot, "leftside", XUI_TYPE_CONTAINER));
    const std::vector<kelSpotDiffObject*> right =
        objectsIn(findNodeById(contentRoot, "rightside", XUI_TYPE_CONTAINER));
    // Every object on both sides is dealt to this game, the unpaired ones included.
    for (kelSpotDiffObject* object : left)
        object->deal(*this);
    for (kelSpotDiffObject* object : right)
        object->deal(*this);
    // With 7 objects on the left and 5 on the right, pairCount_ is 5 and left objects 5 and 6 are
    // hidden.
    const std::size_t pairs = std::min(left.size(), right.size());
    pairCount_ = static_cast<int32_t>(pairs);
    if (left.size() != right.size()) {
        std::fprintf(stderr, "spot the difference \"%s\": \"leftside\" has %zu objects, \"rightside\" %zu: %zu pairs\n",
                     contentRoot ? contentRoot->id().c_str() : "", left.size(), right.size(), pairs);
        hideFrom(left, pairs);
        hideFrom(right, pairs);
    }
    chooseDifferences(left, right, count);
}

void kelSpotDiffGame::chooseDifferences(const std::vector<kelSpotDiffObject*>& left,
                                        const std::vector<kelSpotDiffObject*>& right, int32_t count)
{
    // The pair indices 0 to pairCount_-1 are shuffled and the first toFind_ are taken, so no pair
    // is chosen twice. Count 3 with 5 pairs takes three of the five at random; count 9 takes all
    // five.
    std::vector<int32_t> pairs(static_cast<std::size_t>(pairCount_));
    std::iota(pairs.begin(), pairs.end(), 0);
    puzzleShuffle(pairs);
    toFind_ = std::clamp(count, 0, pairCount_);
    active_.clear();
    for (int32_t k = 0; k < toFind_; ++k) {
        const std::size_t i = static_cast<std::size_t>(pairs[static_cast<std::size_t>(k)]);
        kelSpotDiffObject& leftObject = *left[i];
        kelSpotDiffObject& rightObject = *right[i];
        // Both objects are hidden and the coin toss shows one again, so the difference appears on
        // exactly one picture; only the shown object goes into active_.
        leftObject.hide();
        rightObject.hide();
        kelSpotDiffObject::pair(leftObject, rightObject);
        kelSpotDiffObject& difference = puzzleRandomReal() < 0.5f ? leftObject : rightObject;
        difference.show();
        active_.push_back(&difference);
    }
}

void kelSpotDiffGame::showFrames()
{
    for (xuiImage* frame : frames_)
        kel::setShown(frame, true);
}

// ---- Play -----------------------------------------------------------------------------------

void kelSpotDiffGame::setPlaying()
{
    // stopPlay and settleCompletion clear playable_, so a beginPlay after giving up or finishing
    // cannot restart the level.
    if (playable_)
        state_ = STATE_PLAYING;
}

void kelSpotDiffGame::beginPlay()
{
    setPlaying();
}

void kelSpotDiffGame::giveUp()
{
    stopPlay();
}

void kelSpotDiffGame::releaseLevel()
{
    // stopPlay sends found differences home while active_ still lists them; clearing active_ first
    // would leave those objects away from their own parent.
    stopPlay();
    active_.clear();
    pairCount_ = 0;
    toFind_ = 0;
    allFound_ = false;
    kelPuzzleGame::releaseLevel();
}

// Found differences still on top of the game go home first: the content owns them and is
// destroyed without the game.
void kelSpotDiffGame::stopPlay()
{
    state_ = STATE_IDLE;
    playable_ = false;
    for (kelSpotDiffObject* difference : active_)
        difference->comeHome();
    feedback_.retireAll();
    if (kelEyeSpyAnimation* hint = templates_[ANIMATION_HINT]) {
        hint->setFinished(true);
        hint->hide();
    }
    hintShown_ = false;
    kel::setShown(crosshair_, false);
}

// ---- Click ----------------------------------------------------------------------------------

bool kelSpotDiffGame::handleEvent(const xuiEvent& event)
{
    // Only left presses (button 1) while playing are looked at; anything else returns false and is
    // left to other handlers.
    if (event.type != XUI_EVENT_MOUSEBUTTONDOWN || event.button != 1 || state_ != STATE_PLAYING)
        return false;
    // The event's coordinates are shifted by the parent's origin so they can be compared with the
    // screen rectangles used below.
    const xuiPoint origin = parentOrigin();
    const int32_t x = event.x + origin.x;
    const int32_t y = event.y + origin.y;
    if (!insideClickArea(x, y))
        return false;
    if (kelSpotDiffObject* difference = differenceAt(x, y))
        find(*difference);
    else
        miss(x, y);
    return true;
}

// The game's own rectangle keeps clicks on whatever covers the pictures' edges (the HUD) from
// counting as misses.
bool kelSpotDiffGame::insideClickArea(int32_t x, int32_t y)
{
    // A click counts only where kClickArea and the game's own screen rectangle overlap.
    return getRect(true).intersect(kClickArea).containsPoint(x, y);
}

// Every click is compared on the left picture, and every difference there too: a difference
// counts on the picture that lacks it as well.
kelSpotDiffObject* kelSpotDiffGame::differenceAt(int32_t x, int32_t y) const
{
    // A click on the right picture is moved back onto the left one: x 700 becomes 298, while x 400
    // stays.
    const int32_t leftX = x > kSplitX ? x - kPictureOffset : x;
    for (kelSpotDiffObject* difference : active_) {
        if (difference->found())
            continue;
        const xuiPoint origin = difference->parentOrigin();
        // The left-picture x is moved out again by side() times kPictureOffset and made local to
        // the difference's parent: for side() 1 and leftX 298 the test is at 700. The first
        // unfound difference hit is returned.
        const int32_t sideX = leftX + difference->side() * kPictureOffset;
        if (difference->hitTest(sideX - origin.x, y - origin.y))
            return difference;
    }
    return nullptr;
}

void kelSpotDiffGame::find(kelSpotDiffObject& difference)
{
    const xuiRect onScreen = difference.getRect(true);
    // onLeft is the difference's place on the left picture. The success animation and the found
    // sound play there and at the same place on the right picture.
    const xuiRect onLeft = onScreen.translated(-int64_t{difference.side()} * kPictureOffset, 0);
    for (const xuiRect& place : {onLeft, onLeft.translated(kPictureOffset, 0)}) {
        feedback_.playCentred(templates_[ANIMATION_SUCCESS], place);
        playControlSound(foundSound_);
    }
    difference.onFound();
    // The score is given the difference's own top-left corner, not the click point.
    if (kelScore* score = scoreKeeper())
        score->stdObjectFound(onScreen.x, onScreen.y);
}

void kelSpotDiffGame::miss(int32_t x, int32_t y)
{
    if (kelScore* score = scoreKeeper())
        score->miss(x, y);
    // A zero-size rectangle centres the wrong-click animation on the click point itself.
    feedback_.playCentred(templates_[ANIMATION_WRONG], {x, y, 0, 0});
    playControlSound(notFoundSound_);
}

// ---- Hint -----------------------------------------------------------------------------------

bool kelSpotDiffGame::showHint()
{
    // Only differences not yet found can be hinted; a found one that is still flying away is left
    // out.
    std::vector<kelSpotDiffObject*> unfound;
    std::copy_if(active_.begin(), active_.end(), std::back_inserter(unfound),
                 [](const kelSpotDiffObject* difference) { return !difference->found(); });
    kelEyeSpyAnimation* hint = templates_[ANIMATION_HINT];
    if (unfound.empty() || !hint)
        return false;
    // The list was checked for emptiness above, so the modulo never divides by zero.
    kelSpotDiffObject* difference = unfound[static_cast<std::size_t>(crtRand()) % unfound.size()];
    const xuiPoint at = centredOn(*hint, difference->getRect(true));
    hint->setPosition(at.x, at.y);
    // Restarting at frame 0 with kHintPlays plays and finished cleared replays the hint in full,
    // even if it was already showing.
    hint->setFrame(0);
    hint->setPlayCount(kHintPlays);
    hint->setFinished(false);
    hint->show();
    hintShown_ = true;
    return true;
}

// ---- Update ---------------------------------------------------------------------------------

void kelSpotDiffGame::update(float dt)
{
    // Finished feedback copies are retired before the state check, so animations that were started
    // during play still get retired after play stops.
    kelPuzzleGame::update(dt);
    feedback_.retireFinished();
    if (state_ != STATE_PLAYING)
        return;
    const xuiPoint pointer = pointerOnScreen();
    followPointer(pointer.x, pointer.y);
    settleCompletion();
}

// The crosshair stands on the other picture from the pointer.
void kelSpotDiffGame::followPointer(int32_t x, int32_t y)
{
    if (!crosshair_)
        return;
    // Left of kCrosshairLeftEdge the crosshair is hidden and keeps its last position.
    if (x < kCrosshairLeftEdge) {
        setShownIfChanged(crosshair_, false);
        return;
    }
    // The point is mirrored onto the other picture: x 300 goes to 702, and x 700 goes to 298.
    const int32_t mirroredX = x > kSplitX ? x - kPictureOffset : x + kPictureOffset;
    const xuiPoint origin = crosshair_->parentOrigin();
    // Subtracting kCrosshairCentre puts the crosshair's centre, not its corner, on the mirrored
    // point; subtracting the parent's origin makes the position local.
    crosshair_->setPosition(mirroredX - kCrosshairCentre.x - origin.x, y - kCrosshairCentre.y - origin.y);
    setShownIfChanged(crosshair_, true);
}

int32_t kelSpotDiffGame::remaining() const
{
    // A difference counts as gone only once it is found and still again, so one that is still
    // flying keeps remaining above zero. With toFind_ 3, one gone and one in flight, the result is
    // 2.
    const auto gone = std::count_if(active_.begin(), active_.end(), [](const kelSpotDiffObject* difference) {
        return difference->found() && difference->still();
    });
    return toFind_ - static_cast<int32_t>(gone);
}

void kelSpotDiffGame::settleCompletion()
{
    // Completion takes two steps. As soon as the last difference is gone, the HUD buttons are
    // disabled, only once because allFound_ guards it. The game then waits while any feedback
    // animation is still playing.
    if (!allFound_ && remaining() == 0) {
        allFound_ = true;
        if (host())
            host()->setHudButtonsEnabled(false, false, false);
    }
    if (!allFound_ || !feedback_.empty())
        return;
    // allFound_ is cleared and playable_ falls along with the state, so onGameFinished is called
    // once and setPlaying cannot resume the level.
    allFound_ = false;
    const kelEyeSpyAnimation* hint = templates_[ANIMATION_HINT];
    // hintShown_ stays true while the hint animation is still playing.
    if (!hint || hint->finished())
        hintShown_ = false;
    state_ = STATE_IDLE;
    playable_ = false;
    if (host())
        host()->onGameFinished();
}

// Each difference that has flown away lowers the host's count of objects left by one; without a
// host nothing happens.
void kelSpotDiffGame::onDifferenceGone()
{
    if (host())
        host()->decrementObjectsLeft();
}

} // namespace kel
