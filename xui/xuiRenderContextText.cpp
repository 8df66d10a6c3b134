// The render context's text operations: measuring and drawing captions with the context's font,
// alignment, vertical placement and text alpha.
#include "xuiRenderContext.h"

#include "xuiCaption.h"
#include "xuiFont.h"
#include "xuiTexture.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// The pen after kerning against the previous character and the character's own x adjustment.
int32_t kernedPen(const xuiFont& font, char32_t previous, char32_t character, int32_t pen)
{
    return static_cast<int32_t>(std::floor(font.kerning(previous, character) + font.xAdjust(character) + pen));
}

// One line measured with kerning and adjustments; previous carries on from the line before.
xuiSize measureLine(const xuiFont& font, std::u32string_view line, char32_t& previous)
{
    xuiSize size;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char32_t character = line[i];
        size.w = kernedPen(font, previous, character, size.w);
        size.w += font.glyphAdvance(character, i + 1 < line.size());
        size.h = std::max(size.h, font.glyphHeight(character));
        previous = character;
    }
    return size;
}

// Draws one line from pen x; the font's spacing scales every advance, the last one too.
void drawLineGlyphs(xuiRenderContext& context, const xuiFont& font, std::u32string_view line, int32_t x, int32_t y,
                    char32_t& previous)
{
    for (const char32_t character : line) {
        x = kernedPen(font, previous, character, x);
        font.drawGlyph(context, character, x, y, context.textPlacement());
        x += font.glyphAdvance(character, true);
        previous = character;
    }
}

// Where a line of width w starts for an alignment around x.
int32_t alignedStart(int32_t align, int32_t x, int32_t w)
{
    if (align == XUI_ALIGN_CENTER)
        return x + w / -2;
    if (align == XUI_ALIGN_RIGHT)
        return x - w;
    return x;
}

// The text alpha belongs to the font's texture, so it is written before every text draw.
void applyTextAlpha(const xuiFont& font, int32_t alpha)
{
    const xuiTexture* texture = font.texture();
    if (texture && texture->handle())
        texture->handle()->alpha = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
}

} // namespace

int32_t xuiRenderContext::textWidth(const std::u32string& text)
{
    if (!font_)
        return 0;
    int32_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        width += font_->glyphAdvance(text[i], i + 1 < text.size());
    return width;
}

xuiSize xuiRenderContext::measureText(const std::u32string& text)
{
    if (!font_)
        return {};
    char32_t previous = 0;
    return measureLine(*font_, text, previous);
}

int32_t xuiRenderContext::measureLeadingOverhang(const std::u32string& text) const
{
    if (!font_ || text.empty())
        return 0;
    return std::min(0, kernedPen(*font_, 0, text.front(), 0));
}

void xuiRenderContext::layoutLines(const std::u32string& text)
{
    lineWidths_.clear();
    char32_t previous = 0;
    for (const xuiCaptionLine& line : splitCaption(text))
        lineWidths_.push_back(font_ ? measureLine(*font_, line.text, previous).w : 0);
}

void xuiRenderContext::drawTextLine(const std::u32string& text, int32_t x, int32_t y)
{
    if (!font_ || clipEmpty_)
        return;
    applyTextAlpha(*font_, textAlpha_);
    char32_t previous = 0;
    drawLineGlyphs(*this, *font_, text, alignedStart(textAlign_, x, textWidth(text)), y, previous);
}

void xuiRenderContext::drawText(const std::u32string& text, int32_t x, int32_t y)
{
    if (!font_ || clipEmpty_)
        return;
    applyTextAlpha(*font_, textAlpha_);
    layoutLines(text);
    const std::vector<xuiCaptionLine> lines = splitCaption(text);
    char32_t previous = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].lineBreak == xuiCaptionLine::NEW_LINE)
            y += font_->lineHeight() * 3 / 4;
        else if (lines[i].lineBreak == xuiCaptionLine::MOVED_DOWN)
            y += lines[i].down;
        drawLineGlyphs(*this, *font_, lines[i].text, alignedStart(textAlign_, x, lineWidths_[i]), y, previous);
    }
}

} // namespace kel
