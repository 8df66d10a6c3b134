// Where the walks draw: one render target (a texture, usually the screen) with an origin stack,
// a clip stack and the drawing state of fills and text. Positions given to the drawing operations
// are relative to the current origin; the clip is kept relative to it as well, so that a move into
// a container leaves the clip covering the same pixels of the target.
//
// The graphics library keeps one clip rectangle per target. Every change of the clip is sent to it
// at once, so whatever is drawn next (by a walk or after it) is clipped to the clip this context
// shows, never to one left over from an earlier draw.
#pragma once

#include "xuiRect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

class xuiFont;
class xuiTexture;

// The extent of a measured text.
struct xuiSize {
    int32_t w = 0, h = 0;

    friend constexpr bool operator==(const xuiSize&, const xuiSize&) = default;
};

enum xuiTextAlign : int32_t {
    XUI_ALIGN_LEFT = 0,
    XUI_ALIGN_CENTER = 1,
    XUI_ALIGN_RIGHT = 2,
};

// Which part of a glyph lands on the y given to a text draw.
enum xuiTextPlacement : int32_t {
    XUI_PLACE_BOTTOM = 0,
    XUI_PLACE_BASELINE = 1,
    XUI_PLACE_MIDDLE = 2,
    XUI_PLACE_TOP = 3,
};

class xuiRenderContext {
public:
    // The clip starts as the whole target and is applied at once.
    explicit xuiRenderContext(xuiTexture& target);

    xuiRenderContext(const xuiRenderContext&) = delete;
    xuiRenderContext& operator=(const xuiRenderContext&) = delete;

    xuiTexture& target() const { return target_; }

    // ---- Origin ----
    xuiPoint offset() const { return offset_; }
    void pushOffset();
    // No change when nothing was pushed.
    void popOffset();
    // Pushes the origin and moves it by (dx, dy); the clip keeps covering the same pixels and is
    // applied. Used when a walk enters a container.
    void enterOrigin(int32_t dx, int32_t dy);
    // Returns to the origin pushed by enterOrigin; the clip keeps covering the same pixels.
    void leaveOrigin();

    // ---- Clip ----
    const xuiRect& clip() const { return clip_; }
    bool clipEmpty() const { return clipEmpty_; }
    // Sends the clip, moved by the origin, to the library as the target's clip rectangle.
    void applyClip();
    void setClip(const xuiRect& rect);
    // Narrows the clip to rect; a rect without area leaves the clip as it is.
    void intersectClip(const xuiRect& rect);
    void pushClip();
    // Restores and applies the clip pushed last; no change when nothing was pushed.
    void popClip();

    // ---- Drawing ----
    void setFillColor(int32_t red, int32_t green, int32_t blue, int32_t alpha = 255);
    // The fill colour packed as 0xRRGGBBAA.
    uint32_t fillColor() const;
    void fillRect(const xuiRect& rect);
    // Draws sourceRect of texture, unscaled, with its top-left corner at (x, y) and the texture's
    // own draw alpha.
    void drawTexture(const xuiRect& sourceRect, const xuiTexture& texture, int32_t x, int32_t y);

    // ---- Text state ----
    xuiFont* font() const { return font_; }
    void setFont(xuiFont* font) { font_ = font; }
    int32_t textAlign() const { return textAlign_; }
    void setTextAlign(int32_t align) { textAlign_ = align; }
    int32_t textPlacement() const { return textPlacement_; }
    void setTextPlacement(int32_t placement) { textPlacement_ = placement; }
    int32_t textAlpha() const { return textAlpha_; }
    void setTextAlpha(int32_t alpha) { textAlpha_ = alpha; }
    // The widths of the lines of the text laid out last (layoutLines).
    const std::vector<int32_t>& lineWidths() const { return lineWidths_; }

    // ---- Text (with the context's font; without one they measure 0 and draw nothing) ----
    // Defined with the fonts, in xuiRenderContextText.cpp.
    // The advances of the characters, the last one unscaled by the font's spacing.
    int32_t textWidth(const std::u32string& text);
    // Width with kerning and x adjustments; height the tallest glyph.
    xuiSize measureText(const std::u32string& text);
    // How far left of its pen a line's first glyph is drawn: 0, or the font's negative x
    // adjustment of a glyph whose picture is padded for its outline. measureText's width starts
    // at the pen, so the drawn text reaches this much further left.
    int32_t measureLeadingOverhang(const std::u32string& text) const;
    // The width of each line of a caption (line-break escapes honoured) into lineWidths.
    void layoutLines(const std::u32string& text);
    // One line, no escapes, aligned by the context's alignment around x.
    void drawTextLine(const std::u32string& text, int32_t x, int32_t y);
    // Several lines separated by the caption's line-break escapes.
    void drawText(const std::u32string& text, int32_t x, int32_t y);

private:
    xuiTexture& target_;

    xuiPoint offset_;
    std::vector<xuiPoint> offsetStack_;

    xuiRect clip_;
    std::vector<xuiRect> clipStack_;
    bool clipEmpty_ = true;

    int32_t fillRed_ = 0;
    int32_t fillGreen_ = 0;
    int32_t fillBlue_ = 0;
    int32_t fillAlpha_ = 255;

    xuiFont* font_ = nullptr;
    int32_t textAlign_ = XUI_ALIGN_LEFT;
    int32_t textPlacement_ = XUI_PLACE_BASELINE;
    int32_t textAlpha_ = 255;
    std::vector<int32_t> lineWidths_;
};

} // namespace kel
