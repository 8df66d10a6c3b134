/*
 * Keeps the player list's items, selection and pixel scroll offset, and turns clicks, arrow keys
 * and calls into a new selection. Each of these paths ends in applyMove, which steps the selection
 * by the pending move, scrolls it into view, makes its row the only highlighted one and tells the
 * owner. Click testing, scrolling and drawing share one band layout: the first visible band is
 * shortened by the scroll shift, and every band stops four pixels above the bottom edge. Drawing
 * builds a label for each visible row on the fly.
 */
#include "kelListBox.h"

#include "kelOwner.h"
#include "kelKinds.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiEvent.h"
#include "xui/xuiFont.h"
#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <utility>

namespace kel {

namespace {

// Row bands as clicks see them: two pixels in from the box's sides and top.
constexpr int32_t kBandInset = 2;
// The first band spans 2 to 30 below the top, one row height; later bands follow every 28 pixels.
constexpr int32_t kFirstBandBottom = 30;
// Row contents as drawing sees them.
constexpr int32_t kRowTextTop = 6;
constexpr int32_t kRowIndent = 4;
constexpr int32_t kTextIndent = 30; // past the icon
constexpr int32_t kIconGap = 2;

bool validIcon(int icon)
{
    return icon >= 0 && icon < kelListBox::kIconCount;
}

void drawWhole(xuiRenderContext& context, const xuiTexture& texture, int64_t x, int64_t y)
{
    // Draws the whole texture; positions are saturated because the 64-bit band arithmetic may
    // leave the rectangle's integer range.
    context.drawTexture({0, 0, texture.width(), texture.height()}, texture, xuiRect::saturate(x), xuiRect::saturate(y));
}

} // namespace

kelListBox::kelListBox() : xuiControl(KEL_TYPE_LISTBOX)
{
}

bool kelListBox::isKindOf(int32_t typeId) const
{
    return countsAs(*this, typeId, {XUI_TYPE_CONTROL});
}

// ---- Items ----------------------------------------------------------------------------------

void kelListBox::addItem(const std::string& text, int32_t value, int32_t icon)
{
    // New items are appended unhighlighted.
    items_.push_back({text, value, false, icon});
}

void kelListBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return;
    items_.erase(items_.begin() + index);
    invalidate();
}

int kelListBox::indexOf(const std::string& text) const
{
    const auto found = std::find_if(items_.begin(), items_.end(), [&](const kelListItem& item) { return item.text == text; });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

std::string kelListBox::selectedText() const
{
    return selected_ >= 0 && selected_ < count() ? items_[selected_].text : std::string();
}

void kelListBox::setItemHighlighted(int index, bool on)
{
    if (index < 0 || index >= count())
        return;
    items_[index].highlighted = on;
    invalidate();
}

void kelListBox::highlightOnly(int index)
{
    // An index outside the items clears every highlight.
    for (int i = 0; i < count(); ++i)
        items_[i].highlighted = i == index;
}

void kelListBox::setScrollOffset(int32_t pixels)
{
    // A negative offset would name rows before the first.
    scrollOffset_ = std::max(pixels, 0);
    invalidate();
}

void kelListBox::setFont(xuiFont* font)
{
    font_ = font;
    invalidate();
}

void kelListBox::setIconTexture(int icon, xuiTexture* texture)
{
    if (validIcon(icon))
        icons_[icon] = texture;
}

xuiTexture* kelListBox::iconTexture(int icon) const
{
    return validIcon(icon) ? icons_[icon] : nullptr;
}

// ---- Selection and scrolling ----------------------------------------------------------------

void kelListBox::clampScroll()
{
    // With 3 items, an offset of 84 points at row 3, past the last one, so scrolling returns to
    // the top.
    scrollOffset_ = std::max(scrollOffset_, 0);
    if (firstVisibleRow() >= count())
        scrollOffset_ = 0;
}

void kelListBox::applyMove()
{
    // An empty list ends with no selection; otherwise the index is clamped, so moving up from -1
    // or 0 lands on row 0.
    if (move_ == MOVE_UP)
        --selected_;
    else if (move_ == MOVE_DOWN)
        ++selected_;
    selected_ = items_.empty() ? -1 : std::clamp(selected_, 0, count() - 1);

    const int firstBefore = firstVisibleRow();
    // The selection just stepped above the first visible row: the list scrolls back by the partial
    // shift if there is one, else by a whole row, so offset 56 becomes 28 when row 1 is selected.
    if (firstBefore == selected_ + 1)
        scrollOffset_ -= rowShift() != 0 ? rowShift() : kRowHeight;
    clampScroll();

    // A selected row whose band reaches the bottom of the rows scrolls in by one row (or by what
    // sticks out when it is cut).
    const xuiRect r = getRect(false);
    const int64_t limit = rowLimit(r);
    // Bottom of the first visible band, using the shift left after the scroll-up above.
    int64_t bandBottom = int64_t{r.y} - rowShift() + kFirstBandBottom;
    for (int i = 0; i < count(); ++i) {
        items_[i].highlighted = i == selected_;
        if (i < firstBefore)
            continue;
        // Example: top 0 and height 120 give limit 116; band bottoms run 30, 58, 86, 114 and then
        // clamp at 116, so selecting row 4 at offset 0 scrolls by 28.
        if (bandBottom >= limit && i == selected_)
            scrollOffset_ += bandBottom == limit ? kRowHeight : static_cast<int32_t>(bandBottom - limit);
        // Clamping at the limit means every row past it meets the equal case and scrolls by one
        // row.
        bandBottom = std::min(bandBottom + kRowHeight, limit);
    }
    clampScroll();
    // Every call reports to the owner, even when the selection did not change.
    notifySelection();
}

void kelListBox::notifySelection()
{
    if (owner_ != nullptr)
        owner_->onPlayerSelected();
}

void kelListBox::moveSelection(int32_t direction)
{
    move_ = direction;
    // Calling this gives the box keyboard focus.
    focus_ = 1;
    applyMove();
    invalidate();
    // The move is cleared so a later applyMove from a click or another key does not repeat it.
    move_ = MOVE_NONE;
}

void kelListBox::selectIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    // The walk steps down from the top one row at a time; started from a scrolled list it would
    // never bring a row above the scrolled part back into view.
    scrollOffset_ = 0;
    // Each step of the walk calls applyMove, so the owner hears once per row passed; index 0 takes
    // no step and reports nothing.
    move_ = MOVE_DOWN;
    selected_ = 0;
    highlightOnly(0);
    while (selected_ != index)
        applyMove();
    move_ = MOVE_NONE;
    highlightOnly(index);
    invalidate();
}

void kelListBox::clickAt(int32_t x, int32_t y)
{
    const xuiRect r = getRect(false);
    const int64_t limit = rowLimit(r);
    // Columns are inclusive, two pixels in from both sides.
    const bool acrossRows = x >= int64_t{r.x} + kBandInset && x <= r.right() - kBandInset;
    int64_t top = int64_t{r.y} + kBandInset;
    // The first band ends early by the scroll shift, since that row is partly scrolled out.
    int64_t bottom = int64_t{r.y} + kFirstBandBottom - rowShift();
    // Bands below the last item are empty: they select nothing.
    for (int row = firstVisibleRow(); row < count() && top < limit; ++row) {
        const int64_t bandBottom = std::min(bottom, limit);
        // Bands are inclusive at both ends, so a boundary line belongs to two bands.
        if (acrossRows && y >= top && y <= bandBottom) {
            // The first band that holds the point takes it, so a click on the line between two
            // rows selects one row and reports once.
            items_[row].highlighted = true;
            selected_ = row;
            // An arrow key still held must not move the selection off the row just clicked.
            const int32_t held = std::exchange(move_, MOVE_NONE);
            // With no move pending, applyMove keeps this row but still scrolls it into view,
            // resets highlights and reports a selection; the owner therefore hears
            // onPlayerSelected twice for a later row, and before onNewPlayer for row 0.
            applyMove();
            move_ = held;
            if (owner_ != nullptr) {
                if (row == 0)
                    owner_->onNewPlayer();
                else
                    owner_->onPlayerSelected();
            }
            return;
        }
        // Rows passed over lose their highlight; a click below all items clears those highlights
        // without changing the selection.
        items_[row].highlighted = false;
        top = bandBottom;
        bottom = top + kRowHeight;
    }
}

// ---- Input ----------------------------------------------------------------------------------

bool kelListBox::handleEvent(const xuiEvent& event)
{
    // Events without a position are treated as key events.
    if (!event.hasPosition())
        return handleKey(event);
    if (event.type != XUI_EVENT_MOUSEBUTTONDOWN || event.button != kGfButtonLeft)
        return false;
    const xuiRect& r = storedRect();
    // Only a left press inside the stored rectangle, half-open on the right and bottom, is taken,
    // and it is consumed.
    if (event.x < r.x || event.x >= r.right() || event.y < r.y || event.y >= r.bottom())
        return false;
    focus_ = 1;
    clickAt(event.x, event.y);
    invalidate();
    return true;
}

bool kelListBox::handleKey(const xuiEvent& event)
{
    if (focus_ != 1)
        return false;
    const bool arrow = event.key == kGfKeyArrowUp || event.key == kGfKeyArrowDown;
    // A key-down with state 1 sets the move for an arrow; for any other key, applyMove runs with
    // whatever move is still held, so a held arrow steps again.
    if (event.type == XUI_EVENT_KEYDOWN && event.state == 1) {
        if (event.key == kGfKeyArrowUp)
            move_ = MOVE_UP;
        else if (event.key == kGfKeyArrowDown)
            move_ = MOVE_DOWN;
        applyMove();
        invalidate();
        focus_ = 1;
        return true;
    }
    if (event.type == XUI_EVENT_KEYUP) {
        // Releasing an arrow ends the held move; every key-up is consumed.
        if (arrow)
            move_ = MOVE_NONE;
        invalidate();
        return true;
    }
    // Other key events go unconsumed.
    return false;
}

// ---- Drawing --------------------------------------------------------------------------------

void kelListBox::render(xuiRenderContext& context)
{
    // Without a highlight texture nothing is drawn at all, not even the text.
    if (highlight_ == nullptr)
        return;
    const xuiRect r = getRect(false);
    const int64_t limit = rowLimit(r);
    context.pushClip();
    context.intersectClip(r);
    // Text top of the first visible row; with shift 10 its band is 18 pixels high and its text
    // starts 4 pixels above the box, cut by the clip.
    int64_t top = int64_t{r.y} - rowShift() + kRowTextTop;
    int64_t bandStart = r.y;
    int64_t bandEnd = int64_t{r.y} - rowShift() + kRowHeight;
    for (int row = firstVisibleRow(); row < count() && bandStart < limit; ++row) {
        drawRow(context, r, row, top, bandEnd - bandStart);
        bandStart = bandEnd;
        // Later bands are a full row until the limit shortens the last one.
        bandEnd = std::min(bandStart + kRowHeight, limit);
        top += kRowHeight;
    }
    context.popClip();
}

void kelListBox::drawRow(xuiRenderContext& context, const xuiRect& r, int row, int64_t top, int64_t bandHeight)
{
    const kelListItem& item = items_[row];
    xuiLabel label;
    // Row 0's text starts at the left indent and the others past the icon; the label is as wide as
    // the box and is held in by the clip.
    label.setRect(xuiRect::saturate(int64_t{r.x} + (row == 0 ? kRowIndent : kTextIndent)), xuiRect::saturate(top), r.w,
                  xuiRect::saturate(bandHeight), false);
    label.setFont(font_);
    label.setCaption(item.text);
    label.setHAlign(XUI_HALIGN_LEFT);
    label.setVAlign(XUI_VALIGN_MIDDLE);
    int64_t highlightX = int64_t{r.x} + kRowIndent;
    if (row != 0) {
        // An icon index out of range, or one with no texture, simply draws no icon.
        if (const xuiTexture* icon = iconTexture(item.icon)) {
            drawWhole(context, *icon, int64_t{r.x} + kRowIndent, top);
            // With an icon, the highlight starts two pixels past it.
            highlightX += icon->width() + kIconGap;
        }
    }
    if (item.highlighted)
        drawWhole(context, *highlight_, highlightX, top);
    // The caption is drawn last, over the icon and the highlight.
    label.render(context);
}

// ---- Reading --------------------------------------------------------------------------------

void kelListBox::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    const auto texture = [&](const char* name) {
        return cache.lookupAs<xuiTexture>(attributes.getAttribute(name), XUI_TYPE_TEXTURE);
    };
    setFont(cache.lookupAs<xuiFont>(attributes.getAttribute("font"), XUI_TYPE_FONT));
    setHighlightTexture(texture("highlight"));
    setIconTexture(0, texture("generic"));
    setIconTexture(1, texture("male"));
    setIconTexture(2, texture("female"));
    // Goes through setScrollOffset, so a negative offset becomes 0.
    setScrollOffset(integerAttribute(attributes, "offset"));
    // The arrow buttons are only stored and handed out; nothing here draws or presses them.
    downArrow_ = cache.lookup(attributes.getAttribute("downarrow"), KEL_TYPE_ALLBUTTON);
    upArrow_ = cache.lookup(attributes.getAttribute("uparrow"), KEL_TYPE_ALLBUTTON);
}

} // namespace kel
