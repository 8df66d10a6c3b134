// The eye-spy area: the node, the click rule, feedback, hints and the update. The scene's
// loading, starting and found records are in kelEyeSpyAreaScene.cpp.
//
// Sections:
//   Node and reading    kinds, attributes, the host and the score keeper
//   Click               the click rule, finds, the collectibles, misses
//   Multi-step items    booking a use
//   Feedback            the copies of the templates and their sounds
//   Hint
//   Update              filling, the idle tip, finished animations, progress
//   Queries             what the application asks at the end of a scene
#include "kelEyeSpyArea.h"

#include "kelEyeSpyAnimation.h"
#include "kelEyeSpyImage.h"
#include "kelEyeSpyPlaylist.h"
#include "kelEyeSpySet.h"
#include "kelInteractiveSet.h"
#include "kelInteractiveStartItem.h"
#include "kelNodeFlags.h"
#include "kelSpecialItem1.h"

#include "game/kelClock.h"
#include "game/kelDefaultHost.h"
#include "game/kelGameHost.h"
#include "game/kelHint.h"
#include "game/kelScore.h"
#include "platform/crtRand.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiButton.h"
#include "xui/xuiEvent.h"
#include "xui/xuiFont.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>

namespace kel {

namespace {

constexpr const char* kSoundAttributes[kelEyeSpyArea::kSoundCount] = {
    "foundsfx", "notfoundsfx", "interactivepickupsfx", "cluerevealsfx", "itemfillsfx"};

// The collectibles a click on nothing is offered to, in this order.
constexpr int32_t kCollectibleKinds[] = {KEL_TYPE_SPECIALITEM1, KEL_TYPE_SPECIALITEM2, KEL_TYPE_HIDDENITEM};

} // namespace

// ---- Node and reading -----------------------------------------------------------------------

kelEyeSpyArea::kelEyeSpyArea() : xuiContainer(KEL_TYPE_EYESPYAREA)
{
}

kelEyeSpyArea::~kelEyeSpyArea()
{
    if (playList_)
        playList_->setArea(nullptr);
}

kelEyeSpyArea* kelEyeSpyArea::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_EYESPYAREA) ? static_cast<kelEyeSpyArea*>(node) : nullptr;
}

kelEyeSpyArea* kelEyeSpyArea::above(xuiNode* node)
{
    for (; node != nullptr; node = node->parent()) {
        if (kelEyeSpyArea* area = cast(node))
            return area;
    }
    return nullptr;
}

bool kelEyeSpyArea::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelEyeSpyArea::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    for (int i = 0; i < kSoundCount; ++i)
        sounds_[i] = cache.lookupAs<xuiSFX>(attributes.getAttribute(kSoundAttributes[i]), XUI_TYPE_SFX);
    clock_ = cache.lookupAs<kelClock>(attributes.getAttribute("clockeyespy"), KEL_TYPE_CLOCK);
    scoreKeeper_ = cache.lookupAs<kelScore>(attributes.getAttribute("scorekeeper"), KEL_TYPE_SCORE);
    font1_ = cache.lookupAs<xuiFont>(attributes.getAttribute("font1"), XUI_TYPE_FONT);
    font2_ = cache.lookupAs<xuiFont>(attributes.getAttribute("font2"), XUI_TYPE_FONT);
    playRect_ = {integerAttribute(attributes, "px"), integerAttribute(attributes, "py"),
                 integerAttribute(attributes, "pw"), integerAttribute(attributes, "ph")};
}

kelGameHost& kelEyeSpyArea::host() const
{
    return hostOrDefault(host_);
}

kelScore* kelEyeSpyArea::scoreKeeper() const
{
    return scoreKeeper_ ? scoreKeeper_ : host().scoreKeeper();
}

// ---- Click ----------------------------------------------------------------------------------

bool kelEyeSpyArea::handleEvent(const xuiEvent& event)
{
    if (event.type != XUI_EVENT_MOUSEBUTTONDOWN || event.button != 1 || state_ != STATE_PLAYING)
        return false;
    if (!playRect_.containsPoint(event.x, event.y))
        return false;
    clicked_ = true;
    const Click click = clickRows(event.x, event.y);
    // A find and an ignored click go on to the nodes below: a carried item takes its drop there.
    if (click == CLICK_FOUND || click == CLICK_IGNORED)
        return false;
    if (offerToCollectibles(event))
        return true;
    if (click == CLICK_HOLDING)
        return false;
    miss(event.x, event.y);
    return true;
}

// Rows in order, the items of each set in order. Every item of the first set hit is tested,
// except that one click picks up at most one multi-step item; no later row is tested. While an
// item is carried no click is a miss, and no row after the carried item's is tested.
kelEyeSpyArea::Click kelEyeSpyArea::clickRows(int32_t x, int32_t y)
{
    if (!playList_)
        return CLICK_NOTHING;
    bool holding = false;
    const std::vector<kelEyeSpySet*> rows = playList_->rows();
    for (kelEyeSpySet* set : rows) {
        if (!set)
            continue;
        bool found = false;
        for (int i = 0; i < set->itemCount(); ++i) {
            kelEyeSpyImage* item = set->itemAt(i);
            if (item->found())
                continue;
            kelInteractiveStartItem* start = kelInteractiveStartItem::cast(item);
            if (start && start->taken()) {
                holding = true;
                continue;
            }
            if (!item->hitTest(x, y))
                continue;
            if (start && !mayPickUp(*set, i))
                return CLICK_IGNORED;
            find(*set, *item, x, y);
            if (start)
                return CLICK_FOUND;
            found = true;
        }
        if (found)
            return CLICK_FOUND;
        if (holding)
            return CLICK_HOLDING;
    }
    return CLICK_NOTHING;
}

// In an ordered set an item waits for the one before it.
bool kelEyeSpyArea::mayPickUp(kelEyeSpySet& set, int index) const
{
    const kelInteractiveSet* multiStep = kelInteractiveSet::cast(&set);
    return !multiStep || !multiStep->ordered() || multiStep->isItemFound(index - 1);
}

void kelEyeSpyArea::find(kelEyeSpySet& set, kelEyeSpyImage& item, int32_t x, int32_t y)
{
    const xuiRect onScreen = item.getRect(true);
    item.onFound(*this);
    if (set.typeId() == KEL_TYPE_EYESPYSET) {
        if (kelScore* score = scoreKeeper())
            score->objectFound(x, y);
        set.isAllFound();
        storePickedList();
        host().onObjectFound(&set);
    }
    countFind();
    if (kelInteractiveStartItem::cast(&item)) {
        playCentred(ANIMATION_MINI_SUCCESS, onScreen);
        playControlSound(sounds_[SOUND_PICKUP]);
        return;
    }
    appendRecord(set, item);
    playCentred(ANIMATION_SUCCESS, onScreen);
    playControlSound(sounds_[SOUND_FOUND]);
    playPdaAnimation(set);
}

// Every second find gives the hint button its first recharge time back.
void kelEyeSpyArea::countFind()
{
    if (++findCount_ <= 1)
        return;
    findCount_ = 0;
    if (hint_)
        hint_->resetRecharge();
}

bool kelEyeSpyArea::offerToCollectibles(const xuiEvent& event)
{
    xuiNode* scene = childAt(0);
    for (int32_t kind : kCollectibleKinds) {
        for (xuiNode* node : findAllNodes(scene, kind)) {
            // A collectible that is hidden (already collected, or unlimited) takes nothing.
            if (node->hasFlags(XUI_FLAG_RENDER | XUI_FLAG_EVENTS) && kelSpecialItem1::cast(node)->handleEvent(event))
                return true;
        }
    }
    return false;
}

void kelEyeSpyArea::miss(int32_t x, int32_t y)
{
    if (kelScore* score = scoreKeeper())
        score->miss(x, y);
    if (kelEyeSpyAnimation* wrong = templates_[ANIMATION_WRONG]) {
        const xuiPoint origin = parentOrigin();
        const xuiPoint templateOrigin = wrong->parentOrigin();
        const float cx = static_cast<float>(x + origin.x - templateOrigin.x);
        const float cy = static_cast<float>(y + origin.y - templateOrigin.y);
        const xuiRect& r = wrong->storedRect();
        playAt(ANIMATION_WRONG, static_cast<int32_t>(cx - 0.5f * r.w - 3), static_cast<int32_t>(cy - 0.5f * r.h + 5));
    }
    playNotFoundSound();
}

// ---- Multi-step items -----------------------------------------------------------------------

void kelEyeSpyArea::useItem(kelInteractiveStartItem* item)
{
    if (!item || !item->target())
        return;
    playSuccess(item->target()->getRect(true));
    kelEyeSpySet* set = item->owner();
    if (!set)
        return;
    if (kelScore* score = scoreKeeper()) {
        const xuiRect& target = item->target()->storedRect();
        score->objectFound(target.x, target.y);
    }
    set->isAllFound();
    storePickedList();
    host().onObjectFound(set);
    playPdaAnimation(*set);
    appendRecord(*set, *item);
    kelInteractiveSet* multiStep = kelInteractiveSet::cast(set);
    if (multiStep && multiStep->ordered() && multiStep->isItemFound(0))
        setDrawn(kelInteractiveStartItem::cast(multiStep->itemAt(1)), true);
}

kelInteractiveStartItem* kelEyeSpyArea::carriedItem() const
{
    for (int i = 0; i < childCount(); ++i) {
        if (kelInteractiveStartItem* item = kelInteractiveStartItem::cast(childAt(i)); item && item->carried())
            return item;
    }
    return nullptr;
}

// ---- Feedback -------------------------------------------------------------------------------

void kelEyeSpyArea::playSuccess(const xuiRect& onScreen)
{
    playCentred(ANIMATION_SUCCESS, onScreen);
    playControlSound(sounds_[SOUND_FOUND]);
}

void kelEyeSpyArea::playNotFoundSound()
{
    playControlSound(sounds_[SOUND_NOT_FOUND]);
}

void kelEyeSpyArea::playCentred(Animation animation, const xuiRect& onScreen)
{
    feedback_.playCentred(templates_[animation], onScreen);
}

// Around the centre of the set's row.
void kelEyeSpyArea::playPdaAnimation(kelEyeSpySet& set)
{
    kelEyeSpyAnimation* pda = templates_[ANIMATION_PDA];
    if (!pda)
        return;
    const xuiRect row = set.getRect(true);
    const xuiPoint origin = pda->parentOrigin();
    const float cx = static_cast<float>(row.x - origin.x) + 0.5f * static_cast<float>(row.w);
    const float cy = static_cast<float>(row.y - origin.y) + 0.5f * static_cast<float>(row.h);
    const xuiRect& r = pda->storedRect();
    playAt(ANIMATION_PDA, static_cast<int32_t>(cx - 0.5f * r.w + 2), static_cast<int32_t>(cy - 0.5f * r.h));
}

void kelEyeSpyArea::playAt(Animation animation, int32_t left, int32_t top)
{
    feedback_.playAt(templates_[animation], left, top);
}

bool kelEyeSpyArea::animationRunning(Animation animation) const
{
    const std::string id = kTemplateIds[animation];
    const auto& copies = feedback_.copies();
    return std::any_of(copies.begin(), copies.end(), [&id](const kelEyeSpyAnimation* copy) {
        return copy->id() == id && !copy->finished();
    });
}

void kelEyeSpyArea::findTemplates()
{
    if (std::all_of(templates_.begin(), templates_.end(), [](const kelEyeSpyAnimation* t) { return t != nullptr; }))
        return;
    xuiNode* scene = childAt(0);
    for (int i = 0; i < kAnimationCount; ++i) {
        templates_[i] = kelEyeSpyAnimation::cast(findNodeById(scene, kTemplateIds[i], KEL_TYPE_EYESPYANIMATION));
        if (!templates_[i])
            continue;
        templates_[i]->setFrameDuration(i == ANIMATION_HINT ? kHintFrameSeconds : kFeedbackFrameSeconds);
        templates_[i]->setPlayCount(1);
    }
}

// ---- Hint -----------------------------------------------------------------------------------

bool kelEyeSpyArea::showHint()
{
    findCount_ = 0;
    clicked_ = true;
    hintShowing_ = !host().unlimitedRunning();
    // Only rows whose set still has something to find: a hint never lands on an empty row.
    std::vector<kelEyeSpySet*> open;
    for (kelEyeSpySet* set : listedRows()) {
        if (set && !set->isAllFound())
            open.push_back(set);
    }
    if (open.empty())
        return false;
    crtSrand(host().ticks());
    kelEyeSpySet* set = open[static_cast<std::size_t>(crtRand()) % open.size()];
    kelEyeSpyImage* item = hintedItem(*set);
    kelInteractiveStartItem* start = kelInteractiveStartItem::cast(item);
    if (!start || (!start->taken() && !start->found()))
        playCentred(ANIMATION_HINT, item->getRect(true));
    if (start && start->target())
        playCentred(ANIMATION_HINT, start->target()->getRect(true));
    return true;
}

// An ordered set points at the first item not yet found; any other set at a random one.
kelEyeSpyImage* kelEyeSpyArea::hintedItem(kelEyeSpySet& set) const
{
    std::vector<kelEyeSpyImage*> unfound;
    for (kelEyeSpyImage* item : set.items()) {
        if (!item->found())
            unfound.push_back(item);
    }
    const kelInteractiveSet* multiStep = kelInteractiveSet::cast(&set);
    if (multiStep && multiStep->ordered())
        return unfound.front();
    return unfound[static_cast<std::size_t>(crtRand()) % unfound.size()];
}

// ---- Update ---------------------------------------------------------------------------------

void kelEyeSpyArea::update(float dt)
{
    xuiContainer::update(dt);
    if (state_ == STATE_WAITING && pda_) {
        state_ = STATE_FILLING;
        const auto& rows = listedRows();
        if (std::any_of(rows.begin(), rows.end(), [](const kelEyeSpySet* set) { return set != nullptr; }))
            playControlSound(sounds_[SOUND_ITEM_FILL]);
        return;
    }
    countIdle(dt);
    feedback_.retireFinished();
    reportProgress();
}

// Thirty seconds without a click after a start: the host may show its tip, once.
void kelEyeSpyArea::countIdle(float dt)
{
    if (idleTimer_ > 0.0f)
        idleTimer_ -= dt;
    if (idleTimer_ > 0.0f || clicked_ || hintShowing_ || !feedback_.empty())
        return;
    host().onIdleTip();
    clicked_ = true;
}

void kelEyeSpyArea::reportProgress()
{
    if (!progressPending_ || !feedback_.empty() || state_ != STATE_PLAYING || host().dialogShowing())
        return;
    progressPending_ = false;
    // No animation runs any more, the hint's included.
    hintShowing_ = false;
    host().onSceneProgress();
}

// ---- Queries --------------------------------------------------------------------------------

const std::vector<kelEyeSpySet*>& kelEyeSpyArea::listedRows() const
{
    static const std::vector<kelEyeSpySet*> none;
    return playList_ ? playList_->rows() : none;
}

bool kelEyeSpyArea::allListedSetsFound() const
{
    const auto& rows = listedRows();
    return std::all_of(rows.begin(), rows.end(), [](kelEyeSpySet* set) { return !set || set->isAllFound(); });
}

bool kelEyeSpyArea::anyListedSetFound() const
{
    const auto& rows = listedRows();
    return std::any_of(rows.begin(), rows.end(), [](kelEyeSpySet* set) { return set && set->isAllFound(); });
}

int kelEyeSpyArea::countListedSetsFoundNotDone() const
{
    const auto& rows = listedRows();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](kelEyeSpySet* set) {
        return set && set->isAllFound() && !set->done();
    }));
}

int kelEyeSpyArea::countListedSetsOpen() const
{
    const auto& rows = listedRows();
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const kelEyeSpySet* set) { return set && !set->isAllDone(); }));
}

kelEyeSpyImage* kelEyeSpyArea::findItemById(const std::string& id) const
{
    const auto found = items_.find(id);
    return found != items_.end() ? found->second : nullptr;
}

kelEyeSpySet* kelEyeSpyArea::findSetByItemId(const std::string& id) const
{
    const kelEyeSpyImage* item = findItemById(id);
    return item ? item->owner() : nullptr;
}

} // namespace kel
