/*
 * Manages the tray column of pieces. insert and takeOut move pieces between the tray and their
 * home containers. fitScale sets one shared scale from every piece's size plus margins. layout
 * turns the view window into the visible_ list and places those pieces in slots. view_ holds the
 * first shown index and the shown count, kept valid by the rules' settleView and viewShowing. The
 * scroll buttons are greyed from that view after each layout or empty.
 */
#include "kelJigSawGameScrollBox.h"

#include "kelJigSawGamePiece.h"
#include "kelJigSawImageInfo.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiButton.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>

namespace kel {

namespace {

void setEnabled(xuiButton* button, bool enabled)
{
    // A tray without one of its arrows skips it.
    if (!button)
        return;
    const int32_t state = enabled ? xuiButton::STATE_NORMAL : xuiButton::STATE_DISABLED;
    // A button under the pointer keeps its hover look while it stays usable.
    if (enabled && button->state() != xuiButton::STATE_DISABLED)
        return;
    button->setState(state);
}

} // namespace

kelJigSawGameScrollBox::kelJigSawGameScrollBox() : xuiContainer(KEL_TYPE_JIGSAWGAMESCROLLBOX)
{
}

kelJigSawGameScrollBox::~kelJigSawGameScrollBox() = default;

kelJigSawGameScrollBox* kelJigSawGameScrollBox::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_JIGSAWGAMESCROLLBOX)
               ? static_cast<kelJigSawGameScrollBox*>(node)
               : nullptr;
}

bool kelJigSawGameScrollBox::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelJigSawGameScrollBox::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    up_ = xuiButton::cast(cache.lookup(attributes.getAttribute("arrowup"), XUI_TYPE_BUTTON));
    down_ = xuiButton::cast(cache.lookup(attributes.getAttribute("arrowdown"), XUI_TYPE_BUTTON));
}

// ---- What it holds --------------------------------------------------------------------------

std::vector<kelJigSawGamePiece*> kelJigSawGameScrollBox::pieces() const
{
    std::vector<kelJigSawGamePiece*> found;
    // Non-piece children are skipped, so tray indexes count pieces only and can differ from child
    // indexes.
    for (int i = 0; i < childCount(); ++i) {
        if (kelJigSawGamePiece* piece = kelJigSawGamePiece::cast(childAt(i)))
            found.push_back(piece);
    }
    return found;
}

int32_t kelJigSawGameScrollBox::pieceCount() const
{
    return static_cast<int32_t>(pieces().size());
}

int32_t kelJigSawGameScrollBox::indexOf(const kelJigSawGamePiece& piece) const
{
    const std::vector<kelJigSawGamePiece*> all = pieces();
    const auto at = std::find(all.begin(), all.end(), &piece);
    // A piece not in the tray gives -1.
    return at == all.end() ? -1 : static_cast<int32_t>(at - all.begin());
}

// ---- Filling and emptying -------------------------------------------------------------------

void kelJigSawGameScrollBox::insert(kelJigSawGamePiece& piece, int32_t index, bool show)
{
    const std::vector<kelJigSawGamePiece*> all = pieces();
    // The index is clamped against the pieces present before this insert, so a tray that shrank
    // meanwhile puts the piece at the end.
    const int32_t at = jigsaw::trayReturnIndex(index, static_cast<int32_t>(all.size()));
    piece.hide();
    piece.setInTray(true);
    piece.setState(kelJigSawGamePiece::STATE_LOOSE);
    // Inserting at the child index of the piece now at that tray position keeps the tray order,
    // even when other children lie between pieces.
    if (at < static_cast<int32_t>(all.size()))
        insertChild(&piece, indexOfChild(all[static_cast<std::size_t>(at)]));
    else
        addChild(&piece);
    // Only the view is moved here; the piece stays hidden until layout runs.
    if (show)
        view_ = jigsaw::viewShowing(view_.first, at, pieceCount(), capacity_);
}

void kelJigSawGameScrollBox::takeOut(kelJigSawGamePiece& piece)
{
    // A piece lying elsewhere is left as it is.
    if (piece.parent() != this)
        return;
    std::erase(visible_, &piece);
    xuiContainer* home = piece.homeContainer();
    piece.setInTray(false);
    if (home) {
        // The home index is clamped to the home's current child count, in case that container lost
        // children since rememberHome.
        home->insertChild(&piece, std::clamp(piece.homeIndex(), 0, home->childCount()));
    } else {
        removeChild(&piece);
    }
    piece.show();
}

void kelJigSawGameScrollBox::empty()
{
    // pieces() returns a copy, so taking pieces out during the loop does not disturb it.
    for (kelJigSawGamePiece* piece : pieces()) {
        takeOut(*piece);
        piece->setPieceScale(1.0f);
    }
    visible_.clear();
    view_ = {};
    scale_ = 1.0f;
    updateButtons();
}

// ---- The view -------------------------------------------------------------------------------

void kelJigSawGameScrollBox::fitScale()
{
    const xuiRect area = storedRect();
    // Slot size uses capacity, not the number of pieces, so the scale does not change as the tray
    // empties.
    const int32_t slot = jigsaw::slotHeight(area.h, capacity_);
    for (const kelJigSawGamePiece* piece : pieces()) {
        const kelJigSawImageInfo* info = piece->imageInfo();
        const kelJigSawImageInfo::Margins margins = info ? info->margins() : kelJigSawImageInfo::Margins{};
        const int32_t w = piece->fullWidth() + margins[0] + margins[2];
        const int32_t h = piece->fullHeight() + margins[1] + margins[3];
        // Example: a 100x60 piece with no margins in an 80-wide, 40-high slot gives min(40/60,
        // 80/100), about 0.67, and later pieces can only lower it.
        scale_ = jigsaw::fittingScale(scale_, w, h, area.w, slot);
    }
}

void kelJigSawGameScrollBox::layout()
{
    // Pieces shown last time are hidden first, so pieces that scrolled out of view are not left on
    // screen.
    for (kelJigSawGamePiece* piece : visible_)
        piece->hide();
    visible_.clear();
    const std::vector<kelJigSawGamePiece*> all = pieces();
    // Re-settling clamps first, so a tray that lost pieces never shows a window past its end.
    view_ = jigsaw::settleView(view_.first, static_cast<int32_t>(all.size()), capacity_);
    for (int32_t i = 0; i < view_.shown; ++i)
        visible_.push_back(all[static_cast<std::size_t>(view_.first + i)]);
    placeVisible();
    updateButtons();
}

// With nothing shown there is nothing to place: an emptied tray divides by no count.
void kelJigSawGameScrollBox::placeVisible()
{
    const int32_t shown = static_cast<int32_t>(visible_.size());
    if (shown == 0 || capacity_ <= 0)
        return;
    const xuiRect area = storedRect();
    // Example: a 402-high tray with capacity 4 gives slots of 100 even with 3 shown; top is (402 -
    // 300) / 2 = 51, and the centres land at 101, 201 and 301.
    const int32_t slot = std::min((area.h - 2) / capacity_, (area.h - 2) / shown);
    if (slot <= 0)
        return;
    const int32_t top = (area.h - shown * slot) / 2;
    for (int32_t i = 0; i < shown; ++i) {
        kelJigSawGamePiece& piece = *visible_[static_cast<std::size_t>(i)];
        piece.setPieceScale(scale_);
        piece.centreOn(area.w / 2, top + i * slot + slot / 2);
        piece.show();
    }
}

void kelJigSawGameScrollBox::updateButtons()
{
    setEnabled(up_, jigsaw::canScrollUp(view_));
    setEnabled(down_, jigsaw::canScrollDown(view_, pieceCount()));
}

void kelJigSawGameScrollBox::scrollUp()
{
    if (!jigsaw::canScrollUp(view_))
        return;
    --view_.first;
    layout();
}

void kelJigSawGameScrollBox::scrollDown()
{
    // One step per call; layout then re-settles the view and refreshes both buttons.
    if (!jigsaw::canScrollDown(view_, pieceCount()))
        return;
    ++view_.first;
    layout();
}

} // namespace kel
