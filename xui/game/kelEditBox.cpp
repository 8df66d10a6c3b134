/*
 * Implements a one-line text box. handleEvent sends events with a position to handleMouse and all
 * others to handleKey. Typed characters and backspace edit text_ at once; other keys and clicks
 * only record one pending action. render trims over-wide text, carries out that action while the
 * font is set, clamps the caret, clears the action and draws the text and caret. Caret and anchor
 * count UTF-32 characters, and an anchor of -1 means there is no selection.
 */
#include "kelEditBox.h"

#include "kelOwner.h"
#include "kelKinds.h"
#include "platform/utf8.h"
#include "xui/game/kelButtonNames.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiCursor.h"
#include "xui/xuiEvent.h"
#include "xui/xuiFont.h"
#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>

namespace kel {

namespace {

// Either shift key counts.
constexpr uint32_t kShift = kGfModLeftShift | kGfModRightShift;
// In motion events the button field is read as a mask, and this bit means the left button is held.
constexpr uint8_t kLeftButtonHeld = 1;
// Where the caret is drawn when it stands before the first character.
constexpr int32_t kCaretAtStart = 4;
constexpr int32_t kCaretTop = 4;

// Relies on the ten keypad digit codes being consecutive from kGfKeyPad0.
bool isKeypadDigit(uint32_t key)
{
    return key >= kGfKeyPad0 && key <= kGfKeyPad0 + 9;
}

int32_t length(const std::u32string& text)
{
    return static_cast<int32_t>(text.size());
}

} // namespace

kelEditBox::kelEditBox() : xuiControl(KEL_TYPE_EDITBOX)
{
}

bool kelEditBox::isKindOf(int32_t typeId) const
{
    return countsAs(*this, typeId, {XUI_TYPE_CONTROL});
}

std::string kelEditBox::text() const
{
    return encodeUtf8(text_);
}

void kelEditBox::setCaption(const std::string& text)
{
    text_ = decodeUtf8(text);
    invalidate();
}

bool kelEditBox::applyCursor(xuiCursor* cursor)
{
    // Reports the cursor as handled even when there is none to set.
    if (cursor != nullptr)
        cursor->setHardwareCursor("ibeam");
    return true;
}

void kelEditBox::update(float dt)
{
    blinkTimer_ += dt;
    if (blinkTimer_ < kBlinkInterval)
        return;
    // Resetting to zero instead of subtracting drops the overshoot, so each phase lasts the
    // interval plus part of a frame.
    blinkTimer_ = 0.0f;
    caretVisible_ = !caretVisible_;
    invalidate();
}

// ---- Input ----------------------------------------------------------------------------------

bool kelEditBox::inside(int32_t x, int32_t y) const
{
    const xuiRect& r = storedRect();
    // Half-open: the right and bottom edges are outside.
    return x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
}

bool kelEditBox::handleEvent(const xuiEvent& event)
{
    const bool consumed = event.hasPosition() ? handleMouse(event) : handleKey(event);
    if (consumed)
        invalidate();
    return consumed;
}

bool kelEditBox::handleKey(const xuiEvent& event)
{
    // Keys count only while plainly focused, not while the mouse is selecting, and only on
    // key-down with state 1.
    if (focus_ != FOCUS_FOCUSED || event.type != XUI_EVENT_KEYDOWN || event.state != 1)
        return false;
    // Shift with a character falls through and types it; only shift with a non-character key
    // extends the selection.
    if ((event.modifiers & kShift) != 0 && event.character == 0) {
        switch (event.key) {
        case kGfKeyArrowLeft:
            pending_ = ACTION_EXTEND_LEFT;
            return true;
        case kGfKeyArrowRight:
            pending_ = ACTION_EXTEND_RIGHT;
            return true;
        case kGfKeyHome:
            pending_ = ACTION_EXTEND_TO_START;
            return true;
        case kGfKeyEnd:
            pending_ = ACTION_EXTEND_TO_END;
            return true;
        default:
            break;
        }
    }
    switch (event.key) {
    case kGfKeyReturn:
    case kGfKeyPadEnter:
        // Left unconsumed so that the dialog's other controls see the key as well.
        if (owner_ != nullptr)
            owner_->onButton(kNewPlayerOkBtn);
        return false;
    case kGfKeyArrowLeft:
        pending_ = ACTION_MOVE_LEFT;
        return true;
    case kGfKeyArrowRight:
        pending_ = ACTION_MOVE_RIGHT;
        return true;
    case kGfKeyArrowUp:
    case kGfKeyArrowDown:
        // One line: up and down (with or without shift) have nowhere to go.
        return true;
    case kGfKeyBackspace:
        backspace();
        return true;
    case kGfKeyDelete:
        pending_ = ACTION_DELETE_FORWARD;
        return true;
    case kGfKeyHome:
        pending_ = ACTION_CARET_TO_START;
        return true;
    case kGfKeyEnd:
        pending_ = ACTION_CARET_TO_END;
        return true;
    default:
        break;
    }
    if (isKeypadDigit(event.key)) {
        // For example, kGfKeyPad0 + 3 types '3'.
        typeCharacter(U'0' + (event.key - kGfKeyPad0));
        return true;
    }
    // 32 to 122 accepts space through 'z' and leaves out '{', '|', '}' and '~'.
    if (event.character >= kFirstAccepted && event.character <= kLastAccepted) {
        typeCharacter(event.character);
        return true;
    }
    return false;
}

bool kelEditBox::handleMouse(const xuiEvent& event)
{
    const bool in = inside(event.x, event.y);
    switch (event.type) {
    case XUI_EVENT_MOUSEBUTTONDOWN:
        if (event.button != kGfButtonLeft)
            return false;
        // A click inside takes the focus. The position is kept so that the caret can be placed at
        // the next drawing, when the font is set.
        if (in) {
            focus_ = FOCUS_FOCUSED;
            dropSelection();
            mouse_ = {event.x, event.y};
            pending_ = ACTION_PLACE_CARET;
            return true;
        }
        if (focus_ != FOCUS_NONE) {
            focus_ = FOCUS_NONE;
            dropSelection();
            invalidate();
        }
        // The press still reaches what lies under it (the dialog's buttons): losing the focus
        // must not cost the click.
        return false;
    case XUI_EVENT_MOUSEMOTION:
        // Dragging needs the left button held, the pointer inside and some focus. It turns a
        // focused box into a selecting one.
        if ((event.button & kLeftButtonHeld) == 0 || !in || focus_ == FOCUS_NONE)
            return false;
        focus_ = FOCUS_SELECTING;
        mouse_ = {event.x, event.y};
        pending_ = ACTION_SELECT_TO_MOUSE;
        return true;
    case XUI_EVENT_MOUSEBUTTONUP:
        // A release ends a mouse selection only; it never takes the focus of a focused box.
        if (event.button != kGfButtonLeft || focus_ != FOCUS_SELECTING)
            return false;
        // Releasing outside the box after a drag also gives up the focus.
        focus_ = in ? FOCUS_FOCUSED : FOCUS_NONE;
        return true;
    default:
        return false;
    }
}

// ---- Editing --------------------------------------------------------------------------------

void kelEditBox::typeCharacter(char32_t character)
{
    // At 12 characters the character is dropped even when a selection would have made room, but
    // the pending action is still set, so the selection is dropped at the next drawing.
    if (length(text_) < kMaxLength) {
        if (anchor_ >= 0)
            deleteSelection();
        // The caret may be stale after setCaption or after render has trimmed the text.
        caret_ = std::clamp(caret_, 0, length(text_));
        text_.insert(text_.begin() + caret_, character);
        ++caret_;
    }
    // This overwrites any pending caret move, so a key followed by typing loses the key's move.
    pending_ = ACTION_TYPED;
}

void kelEditBox::backspace()
{
    // Backspace does nothing while a selection exists.
    if (anchor_ >= 0)
        return;
    caret_ = std::min(caret_, length(text_));
    if (caret_ <= 0)
        return;
    text_.erase(static_cast<std::size_t>(caret_ - 1), 1);
    --caret_;
}

void kelEditBox::deleteSelection()
{
    // For example, anchor 5 and caret 2 erase the three characters from 2 and leave the caret at
    // 2.
    const int32_t from = std::clamp(std::min(anchor_, caret_), 0, length(text_));
    const int32_t to = std::clamp(std::max(anchor_, caret_), 0, length(text_));
    text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    caret_ = from;
    dropSelection();
}

void kelEditBox::setAnchorIfNone()
{
    if (anchor_ < 0)
        anchor_ = caret_;
}

// ---- Drawing --------------------------------------------------------------------------------

void kelEditBox::render(xuiRenderContext& context)
{
    const xuiRect r = getRect(false);
    context.setFont(font_);
    // A text too wide for the box loses one character a drawing until it fits.
    if (!text_.empty() && context.textWidth(text_) > int64_t{r.w} - 2)
        text_.pop_back();
    else
        displayText_ = text_;
    // Runs after the trimming, so moves to the end use the trimmed length.
    carryOutPendingAction(context, r);
    // Clamped again because caretAtMouse and forward delete can leave the caret past a shortened
    // text.
    caret_ = std::clamp(caret_, 0, length(text_));
    pending_ = ACTION_NONE;
    drawText(context, r);
    drawCaret(context, r);
}

void kelEditBox::carryOutPendingAction(xuiRenderContext& context, const xuiRect& r)
{
    switch (pending_) {
    case ACTION_PLACE_CARET:
        caret_ = caretAtMouse(context, r);
        dropSelection();
        break;
    case ACTION_SELECT_TO_MOUSE:
        setAnchorIfNone();
        caret_ = caretAtMouse(context, r);
        break;
    case ACTION_EXTEND_LEFT:
        setAnchorIfNone();
        caret_ = std::max(caret_ - 1, 0);
        break;
    case ACTION_EXTEND_RIGHT:
        setAnchorIfNone();
        caret_ = std::min(caret_ + 1, length(text_));
        break;
    case ACTION_EXTEND_TO_START:
        setAnchorIfNone();
        caret_ = 0;
        break;
    case ACTION_EXTEND_TO_END:
        setAnchorIfNone();
        caret_ = length(text_);
        break;
    case ACTION_MOVE_LEFT:
        caret_ = std::max(caret_ - 1, 0);
        dropSelection();
        break;
    case ACTION_MOVE_RIGHT:
        caret_ = std::min(caret_ + 1, length(text_));
        dropSelection();
        break;
    case ACTION_DELETE_FORWARD:
        if (anchor_ >= 0)
            deleteSelection();
        else if (caret_ >= 0 && caret_ < length(text_))
            text_.erase(static_cast<std::size_t>(caret_), 1);
        dropSelection();
        break;
    case ACTION_CARET_TO_START:
        caret_ = 0;
        dropSelection();
        break;
    case ACTION_CARET_TO_END:
        caret_ = length(text_);
        dropSelection();
        break;
    case ACTION_TYPED:
        dropSelection();
        break;
    default:
        break;
    }
}

// The caret goes before the first character whose right edge reaches the pointer.
int32_t kelEditBox::caretAtMouse(xuiRenderContext& context, const xuiRect& r)
{
    // For example, with text "abc" whose prefixes are 7, 14 and 21 wide, r.x 10 and the pointer at
    // 22: 17 < 22 but 24 ≥ 22, so the caret goes to 1, before 'b'.
    const int64_t mouseX = mouse_.x;
    if (text_.empty() || mouseX <= r.x)
        return 0;
    // Past the end of the whole text, the caret goes after the last character.
    if (mouseX > r.x + int64_t{context.textWidth(text_)})
        return length(text_);
    for (int32_t n = 1; n <= length(text_); ++n) {
        if (r.x + int64_t{context.textWidth(text_.substr(0, static_cast<std::size_t>(n)))} >= mouseX)
            return n - 1;
    }
    return length(text_);
}

void kelEditBox::drawText(xuiRenderContext& context, const xuiRect& r)
{
    xuiLabel label;
    // The text is inset 2 right and 1 down, saturated so that the offset cannot overflow int32.
    label.setRect(xuiRect::saturate(int64_t{r.x} + 2), xuiRect::saturate(int64_t{r.y} + 1), r.w, r.h, false);
    label.setFont(font_);
    label.setCaption(encodeUtf8(displayText_));
    // Clipping to the label's rect keeps text from drawing outside the box.
    context.pushClip();
    context.intersectClip(label.storedRect());
    label.render(context);
    context.popClip();
}

void kelEditBox::drawCaret(xuiRenderContext& context, const xuiRect& r)
{
    // The caret shows only while plainly focused and in the visible half of the blink.
    if (caretTexture_ == nullptr || focus_ != FOCUS_FOCUSED || !caretVisible_)
        return;
    context.setFont(font_);
    // The caret offset is the measured width of the text before it. It is measured on text_, not
    // on displayText_.
    const int32_t c = caret_ == 0 ? kCaretAtStart : context.measureText(text_.substr(0, static_cast<std::size_t>(caret_))).w;
    context.drawTexture({0, 0, caretTexture_->width(), caretTexture_->height()}, *caretTexture_,
                        xuiRect::saturate(int64_t{r.x} + c), xuiRect::saturate(int64_t{r.y} + kCaretTop));
}

// ---- Reading --------------------------------------------------------------------------------

void kelEditBox::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    // Font and caret texture are looked up in the cache by the ids that the attributes name.
    setFont(cache.lookupAs<xuiFont>(attributes.getAttribute("font"), XUI_TYPE_FONT));
    setCaption(attributes.getAttribute("caption"));
    setCaretTexture(cache.lookupAs<xuiTexture>(attributes.getAttribute("caretcursor"), XUI_TYPE_TEXTURE));
}

} // namespace kel
