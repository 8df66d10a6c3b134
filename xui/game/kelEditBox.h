// The one-line text entry box of the new-player dialog. Typing and backspace change the text at
// once; the caret moves, the selection changes and forward deletes wait as one pending action
// until the next drawing, which has the font that placing the caret by the mouse needs. When two
// such keys arrive between drawings, only the later one takes effect.
//
// Focus: 2 focused, 0 not focused, 3 selecting with the mouse. A new box is focused.
#pragma once

#include "xui/xuiControl.h"

#include <cstdint>
#include <string>

namespace kel {

class kelOwner;
class xuiCursor;
class xuiFont;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelEditBox : public xuiControl {
public:
    enum Focus : int32_t { FOCUS_NONE = 0, FOCUS_FOCUSED = 2, FOCUS_SELECTING = 3 };
    enum Action : int32_t {
        ACTION_NONE = 0,
        ACTION_PLACE_CARET,
        ACTION_SELECT_TO_MOUSE,
        ACTION_EXTEND_LEFT,
        ACTION_EXTEND_RIGHT,
        ACTION_EXTEND_TO_START,
        ACTION_EXTEND_TO_END,
        ACTION_MOVE_LEFT,
        ACTION_MOVE_RIGHT,
        ACTION_DELETE_FORWARD,
        ACTION_CARET_TO_START,
        ACTION_CARET_TO_END,
        ACTION_TYPED,
    };
    static constexpr int32_t kMaxLength = 12;
    static constexpr float kBlinkInterval = 0.55f;
    static constexpr char32_t kFirstAccepted = 32;
    static constexpr char32_t kLastAccepted = 122;

    kelEditBox();

    bool isKindOf(int32_t typeId) const override;
    void update(float dt) override;
    void render(xuiRenderContext& context) override;
    bool handleEvent(const xuiEvent& event) override;
    // The I-beam while the pointer is over the box.
    virtual bool applyCursor(xuiCursor* cursor);

    // "font", "caption", "caretcursor"; read once every id of the document is known.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // UTF-8.
    std::string text() const;
    void setCaption(const std::string& text);
    void setFont(xuiFont* font) { font_ = font; }
    void setCaretTexture(xuiTexture* texture) { caretTexture_ = texture; }
    void setOwner(kelOwner* owner) { owner_ = owner; }

    const std::u32string& characters() const { return text_; }
    const std::u32string& displayText() const { return displayText_; }
    int32_t focus() const { return focus_; }
    int32_t pendingAction() const { return pending_; }
    int32_t caret() const { return caret_; }
    // -1 when nothing is selected; otherwise the end of the selection that is not the caret.
    int32_t anchor() const { return anchor_; }
    bool caretVisible() const { return caretVisible_; }
    xuiFont* font() const { return font_; }
    xuiTexture* caretTexture() const { return caretTexture_; }
    kelOwner* owner() const { return owner_; }

private:
    bool inside(int32_t x, int32_t y) const;
    bool handleKey(const xuiEvent& event);
    bool handleMouse(const xuiEvent& event);
    void typeCharacter(char32_t character);
    void backspace();
    void deleteSelection();
    void dropSelection() { anchor_ = -1; }
    void setAnchorIfNone();
    void carryOutPendingAction(xuiRenderContext& context, const xuiRect& r);
    int32_t caretAtMouse(xuiRenderContext& context, const xuiRect& r);
    void drawText(xuiRenderContext& context, const xuiRect& r);
    void drawCaret(xuiRenderContext& context, const xuiRect& r);

    int32_t focus_ = FOCUS_FOCUSED;
    xuiFont* font_ = nullptr;
    std::u32string text_;
    std::u32string displayText_;
    int32_t pending_ = ACTION_NONE;
    float blinkTimer_ = 0.0f;
    bool caretVisible_ = false;
    int32_t caret_ = 0;
    xuiPoint mouse_;
    int32_t anchor_ = -1;
    xuiTexture* caretTexture_ = nullptr;
    kelOwner* owner_ = nullptr;
};

} // namespace kel
