// The play list.
//
// Sections:
//   Sets           the children as sets, dropping and removing sets
//   Choosing       a fresh list: the arrangement, the shuffles, the rows
//   Picked lists   writing and restoring the rows of a saved scene
//   Layout         placing the rows, filling
//   Completion     successors, hand-overs and sets leaving the list
#include "kelEyeSpyPlaylist.h"

#include "kelEyeSpyArea.h"
#include "kelEyeSpyImage.h"
#include "kelEyeSpySet.h"
#include "kelInteractiveSet.h"
#include "kelNodeFlags.h"

#include "game/kelDefaultHost.h"
#include "game/kelGameHost.h"
#include "game/kelPlayerProfile.h"
#include "platform/crtRand.h"
#include "platform/numberReaders.h"
#include "platform/safeFormat.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

#include <algorithm>

namespace kel {

namespace {

// An entry "item:row" split at its last ':'; the row reads as 0 when it is no number, and as -1
// (no row) without a ':'.
struct PickedEntry {
    std::string itemId;
    int32_t row = -1;
};

// Splitting at the last ':' lets item ids contain ':'; for example "a:b:3" gives item "a:b" and
// row 3.
PickedEntry splitEntry(const std::string& entry)
{
    const std::size_t colon = entry.rfind(':');
    if (colon == std::string::npos)
        return {entry, -1};
    return {entry.substr(0, colon), readInteger(std::string_view(entry).substr(colon + 1))};
}

} // namespace

kelEyeSpyPlaylist::kelEyeSpyPlaylist() : xuiContainer(KEL_TYPE_EYESPYPLAYLIST)
{
}

// The area drops its pointer to this list, so it does not use the list after it is destroyed.
kelEyeSpyPlaylist::~kelEyeSpyPlaylist()
{
    if (area_)
        area_->forgetPlayList(this);
}

kelEyeSpyPlaylist* kelEyeSpyPlaylist::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_EYESPYPLAYLIST) ? static_cast<kelEyeSpyPlaylist*>(node) : nullptr;
}

bool kelEyeSpyPlaylist::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelEyeSpyPlaylist::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    rowsArea_ = {integerAttribute(attributes, "px"), integerAttribute(attributes, "py"),
                 integerAttribute(attributes, "pw"), integerAttribute(attributes, "ph")};
}

// Setting an area is not passed on to the sets here (layoutRows and replaceRow do that); clearing
// it detaches every set.
void kelEyeSpyPlaylist::setArea(kelEyeSpyArea* area)
{
    area_ = area;
    if (area)
        return;
    for (int i = 0; i < childCount(); ++i) {
        if (kelEyeSpySet* set = setAt(i))
            set->setArea(nullptr);
    }
}

kelGameHost& kelEyeSpyPlaylist::host() const
{
    return area_ ? area_->host() : hostOrDefault(nullptr);
}

// ---- Sets -----------------------------------------------------------------------------------

kelEyeSpySet* kelEyeSpyPlaylist::setAt(int index) const
{
    return kelEyeSpySet::cast(childAt(index));
}

// Children that are not sets are left out of the count.
int kelEyeSpyPlaylist::setCount() const
{
    int count = 0;
    for (int i = 0; i < childCount(); ++i)
        count += setAt(i) != nullptr ? 1 : 0;
    return count;
}

void kelEyeSpyPlaylist::dropEmptySets()
{
    // Walks from the end, so if retiring takes a child out, the indexes still to visit stay put.
    for (int i = childCount() - 1; i >= 0; --i) {
        kelEyeSpySet* set = setAt(i);
        if (set && set->itemCount() == 0) {
            removeSet(set);
            retireNode(set);
        }
    }
}

void kelEyeSpyPlaylist::removeSet(kelEyeSpySet* set)
{
    // The set's row becomes empty rather than closing up, and any set that had it as its successor
    // loses it, so no row or successor points at it.
    std::replace(rows_.begin(), rows_.end(), set, static_cast<kelEyeSpySet*>(nullptr));
    for (int i = 0; i < childCount(); ++i) {
        if (kelEyeSpySet* other = setAt(i); other && other->successor() == set)
            other->setSuccessor(nullptr);
    }
    set->releaseItems();
}

bool kelEyeSpyPlaylist::listed(const kelEyeSpySet* set) const
{
    return set != nullptr && std::find(rows_.begin(), rows_.end(), set) != rows_.end();
}

// ---- Choosing -------------------------------------------------------------------------------

void kelEyeSpyPlaylist::chooseRows(bool unlimited, bool keepClue)
{
    // Only plain sets (exact type KEL_TYPE_EYESPYSET) are hidden and frozen when they leave the
    // rows; multi-step sets are left as they are.
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        if (kelEyeSpySet* set = *row; set && set->typeId() == KEL_TYPE_EYESPYSET) {
            set->hide();
            set->freezeItems();
        }
    }
    rows_.clear();

    // interactiveCount_ is only set again by arrangeStandard, so only a round's first call counts
    // multi-step sets; later calls fill row 0 from nextIndex_.
    interactiveCount_ = 0;
    // A nextIndex_ of 0 starts a round: the generator is reseeded from the host's ticks and the
    // children are rearranged. In unlimited mode all children are shuffled together and
    // interactiveCount_ stays 0.
    if (nextIndex_ == 0) {
        crtSrand(host().ticks());
        if (unlimited) {
            std::vector<int> places(static_cast<std::size_t>(childCount()));
            for (int i = 0; i < childCount(); ++i)
                places[static_cast<std::size_t>(i)] = i;
            shuffle(places);
        } else {
            arrangeStandard(keepClue);
        }
    }
    nextIndex_ += interactiveCount_;

    // Row 0 holds the first multi-step set, or the first set from where the list goes on; the
    // other rows the sets from there, each set at most once.
    const int count = childCount();
    rows_.assign(kRowCount, nullptr);
    // Example: count 10, interactiveCount_ 2 and nextIndex_ 4 give row 0 set 0, remaining 6 and
    // base 3, so rows 1, 2 and 3 take sets 4, 5 and 6. k % remaining wraps when there are more
    // rows than sets left. A set already listed leaves its row empty, and with no sets left only
    // row 0 is filled.
    rows_[0] = setAt(interactiveCount_ > 0 ? 0 : nextIndex_);
    const int remaining = count - nextIndex_;
    const int base = std::max(nextIndex_ - 1, 0);
    for (int k = 1; k < kRowCount && remaining > 0; ++k) {
        kelEyeSpySet* set = setAt(base + k % remaining);
        if (!listed(set))
            rows_[static_cast<std::size_t>(k)] = set;
    }
    if (interactiveCount_ > 0) {
        // The multi-step set is moved to a random row, so it is not always at the top.
        const int row = crtRand() % kRowCount;
        if (row != 0)
            std::swap(rows_[0], rows_[static_cast<std::size_t>(row)]);
    }
    layoutRows(true);

    // Advances by the number of plain rows taken. Past the end it wraps to interactiveCount_: when
    // that is 0, the next call starts a new round and reshuffles.
    nextIndex_ += kRowCount - interactiveCount_;
    if (nextIndex_ > count)
        nextIndex_ = interactiveCount_;
}

// A Fisher–Yates pass over the given child positions. The positions stay fixed while swapChildren
// moves the children between them.
void kelEyeSpyPlaylist::shuffle(const std::vector<int>& places)
{
    const int n = static_cast<int>(places.size());
    for (int i = 0; i + 1 < n; ++i) {
        const int j = i + crtRand() % (n - i);
        swapChildren(places[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(j)]);
    }
}

void kelEyeSpyPlaylist::arrangeStandard(bool keepClue)
{
    std::vector<int> multiStep;
    std::vector<int> plain;
    for (int i = 0; i < childCount(); ++i)
        (kelInteractiveSet::cast(childAt(i)) ? multiStep : plain).push_back(i);
    interactiveCount_ = static_cast<int32_t>(multiStep.size());
    shuffle(multiStep);
    shuffle(plain);
    placeClue(plain, keepClue);
}

// The clue's set is swapped with the d-th plain set: one that is listed at the start, or (for a
// scene that is not the level's own) one that is not. Too few sets leave the range empty, and
// then the clue stays where the shuffle put it.
void kelEyeSpyPlaylist::placeClue(const std::vector<int>& plainPlaces, bool keepClue)
{
    int clue = -1;
    for (int i = interactiveCount_; i < childCount() && clue < 0; ++i) {
        if (kelEyeSpySet* set = setAt(i); set && set->hasClue())
            clue = i;
    }
    if (clue < 0)
        return;
    const int plainCount = static_cast<int>(plainPlaces.size());
    int d = -1;
    // With keepClue, d falls among the first kRowCount - interactiveCount_ plain positions.
    // Otherwise d is chosen only when the clue sits within the first kRowCount children, and it
    // then falls among the plain positions from kRowCount up.
    if (keepClue) {
        const int range = kRowCount - interactiveCount_;
        if (range > 0)
            d = crtRand() % range;
    } else if (clue < kRowCount) {
        const int range = plainCount - kRowCount;
        if (range > 0)
            d = kRowCount + crtRand() % range;
    }
    // The range check also covers a keepClue pick past the end of a short plain list.
    if (d < 0 || d >= plainCount)
        return;
    const int place = plainPlaces[static_cast<std::size_t>(d)];
    if (place != clue)
        swapChildren(clue, place);
}

// ---- Picked lists ---------------------------------------------------------------------------

void kelEyeSpyPlaylist::resetRows()
{
    rows_.assign(kRowCount, nullptr);
}

void kelEyeSpyPlaylist::setRow(int row, kelEyeSpySet* set)
{
    // Out-of-range rows are ignored. A set already in another row is first taken out of it, and
    // its all-found and done flags are set again from isAllDone.
    if (row < 0 || row >= kRowCount)
        return;
    if (rows_.size() < kRowCount)
        rows_.resize(kRowCount, nullptr);
    if (set) {
        std::replace(rows_.begin(), rows_.end(), set, static_cast<kelEyeSpySet*>(nullptr));
        const bool done = set->isAllDone();
        set->setAllFound(done);
        set->setDone(done);
    }
    rows_[static_cast<std::size_t>(row)] = set;
}

// Each row with an unfinished set gives "id:row", where id belongs to the item at
// refreshCaptionIndex. Empty rows and all-found sets are left out, so a row number can be skipped,
// as in {"a:0", "b:2"}.
std::vector<std::string> kelEyeSpyPlaylist::buildPickedList()
{
    std::vector<std::string> picked;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        kelEyeSpySet* set = rows_[k];
        if (!set || set->isAllFound())
            continue;
        const kelEyeSpyImage* item = set->itemAt(set->refreshCaptionIndex());
        picked.push_back(safeFormat("%s:%d", {item ? item->id() : std::string(), static_cast<int32_t>(k)}));
    }
    return picked;
}

void kelEyeSpyPlaylist::restoreRows(const std::vector<std::string>& pickedList, bool unlimited)
{
    // Unlimited saves are restored by their row numbers; standard saves by entry order.
    if (unlimited)
        restoreByRowNumbers(pickedList);
    else
        restoreByPosition(pickedList);
    layoutRows(true);
}

void kelEyeSpyPlaylist::restoreByRowNumbers(const std::vector<std::string>& pickedList)
{
    if (rows_.size() != kRowCount)
        resetRows();
    for (const std::string& entry : pickedList) {
        const PickedEntry picked = splitEntry(entry);
        kelEyeSpySet* set = area_ ? area_->findSetByItemId(picked.itemId) : nullptr;
        if (!set || picked.row < 0 || picked.row >= kRowCount)
            continue;
        setRow(picked.row, set);
        set->showItems(true);
    }
    // A list shorter than the row count means some rows held finished sets, which now get
    // successors or leave.
    if (pickedList.size() < kRowCount)
        handOverDoneRows();
}

// Rows whose sets were completed before the save get their successors now, or leave the list.
void kelEyeSpyPlaylist::handOverDoneRows()
{
    // Walks backward because a row may be erased.
    for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
        kelEyeSpySet* set = rows_[static_cast<std::size_t>(i)];
        if (!set || !set->done())
            continue;
        // The successor is reserved, so no other row can take it as well.
        kelEyeSpySet* successor = countAvailable() > 0 ? nextAvailable() : nullptr;
        if (successor) {
            set->setSuccessor(successor);
            successor->setReservedAsSuccessor(true);
        } else {
            set->hide();
            rows_.erase(rows_.begin() + i);
        }
    }
}

void kelEyeSpyPlaylist::restoreByPosition(const std::vector<std::string>& pickedList)
{
    // A saved list never holds more rows than the list shows.
    rows_.assign(std::min<std::size_t>(pickedList.size(), kRowCount), nullptr);
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        kelEyeSpySet* set = area_ ? area_->findSetByItemId(splitEntry(pickedList[k]).itemId) : nullptr;
        // An unknown set, or one already in an earlier row, leaves this row empty.
        if (!set || listed(set))
            continue;
        rows_[k] = set;
        set->showItems(true);
    }
}

// ---- Layout ---------------------------------------------------------------------------------

xuiRect kelEyeSpyPlaylist::rowRect(int row) const
{
    // The row offset is computed in 64 bits and saturated, so a large row height or index cannot
    // overflow the y value.
    return {rowsArea_.x, xuiRect::saturate(int64_t{rowsArea_.y} + int64_t{row} * rowsArea_.h), rowsArea_.w,
            rowsArea_.h};
}

void kelEyeSpyPlaylist::layoutRows(bool appear)
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        kelEyeSpySet* set = rows_[i];
        if (!set)
            continue;
        const int row = static_cast<int>(i);
        set->setPlayList(this);
        set->setArea(area_);
        set->setRowIndex(row);
        const xuiRect r = rowRect(row);
        set->setRect(r.x, r.y, r.w, r.h, true);
        setDrawn(set, true);
        // Done sets are laid out fully transparent.
        set->setAlpha(set->done() ? 0.0f : 1.0f);
        if (appear) {
            set->showItems(true);
            // Each row fades in after a delay that grows with its index, so rows appear one after
            // another.
            set->fadeInAfter(kAppearSeconds, kFirstAppearDelay + kAppearDelayStep * static_cast<float>(row));
        }
    }
}

void kelEyeSpyPlaylist::update(float dt)
{
    xuiContainer::update(dt);
    // Only while filling. Once every listed set reaches full alpha, the state moves to playing, so
    // the host hears onListFilled once.
    if (!area_ || area_->state() != kelEyeSpyArea::STATE_FILLING)
        return;
    const bool filled = std::all_of(rows_.begin(), rows_.end(),
                                    [](const kelEyeSpySet* set) { return !set || set->alpha() >= 1.0f; });
    if (!filled)
        return;
    area_->setState(kelEyeSpyArea::STATE_PLAYING);
    host().onListFilled();
}

// ---- Completion -----------------------------------------------------------------------------

bool kelEyeSpyPlaylist::available(kelEyeSpySet* set) const
{
    return set && !set->reservedAsSuccessor() && !set->isAllDone() && !listed(set);
}

int kelEyeSpyPlaylist::countAvailable() const
{
    int count = 0;
    for (int i = 0; i < childCount(); ++i)
        count += available(setAt(i)) ? 1 : 0;
    return count;
}

kelEyeSpySet* kelEyeSpyPlaylist::nextAvailable()
{
    // One round at most: a set may be available by its finished items yet all found, and then
    // no set qualifies.
    const int count = childCount();
    for (int looked = 0; looked < count; ++looked) {
        // The index wraps to 0, so the search can start anywhere and still covers every child
        // once.
        if (nextIndex_ >= count || nextIndex_ < 0)
            nextIndex_ = 0;
        kelEyeSpySet* set = setAt(nextIndex_++);
        if (set && !set->reservedAsSuccessor() && !set->isAllFound() && !listed(set))
            return set;
    }
    return nullptr;
}

void kelEyeSpyPlaylist::assignSuccessor(kelEyeSpySet* set)
{
    // countAvailable is checked first; nextAvailable may still return null (see its comment).
    if (!set || countAvailable() < 1)
        return;
    kelEyeSpySet* successor = nextAvailable();
    if (!successor)
        return;
    set->setSuccessor(successor);
    successor->setReservedAsSuccessor(true);
}

void kelEyeSpyPlaylist::replaceRow(kelEyeSpySet* set)
{
    const auto row = std::find(rows_.begin(), rows_.end(), set);
    kelEyeSpySet* successor = set ? set->successor() : nullptr;
    if (row == rows_.end() || !successor)
        return;
    *row = successor;
    successor->showItems(false);
    successor->show();
    successor->setRowIndex(static_cast<int32_t>(row - rows_.begin()));
    const xuiRect old = set->storedRect();
    // The successor takes the old set's position and the standard row size.
    successor->setRect(old.x, old.y, rowsArea_.w, rowsArea_.h, true);
    successor->setPlayList(this);
    successor->setArea(area_);
    layoutRows(false);
    // After the layout, which shows every open row at full alpha.
    successor->fadeIn(kTakeOverSeconds);
    if (area_)
        area_->storePickedList();
}

void kelEyeSpyPlaylist::onSetDone(kelEyeSpySet* set)
{
    host().onSetCompleted(set);
    // Without a successor the row closes up (unlike removeSet) and the remaining rows are laid out
    // again at their new indexes.
    if (!set->successor()) {
        set->hide();
        rows_.erase(std::remove(rows_.begin(), rows_.end(), set), rows_.end());
        layoutRows(false);
    }
    if (!area_)
        return;
    area_->storePickedList();
    const bool allDone =
        std::all_of(rows_.begin(), rows_.end(), [](const kelEyeSpySet* row) { return !row || row->done(); });
    const kelPlayerProfile* profile = host().profile();
    // Progress is raised when every remaining row is done, or whenever the profile has an objects
    // count of 0.
    if (allDone || (profile && profile->objects == 0))
        area_->raiseProgress();
}

} // namespace kel
