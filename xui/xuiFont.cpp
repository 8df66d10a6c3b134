/*
 * Holds a bitmap font: glyph metrics and kerning pairs keyed by character, drawn as column slices
 * of one texture whose height is the line height. readAttributes takes the texture, baseline,
 * spacing and space width from the element. With a "uri" attribute it also loads that font
 * document and copies the metrics of the font findNode finds there. A static set of the documents
 * being loaded stops a document that leads back to itself.
 */
#include "xuiFont.h"

#include "xuiDocument.h"
#include "xuiNodeSearch.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

namespace kel {

namespace {

constexpr char32_t kSpace = U' ';

// The documents whose fonts are being read right now, outermost first. A font document that names
// itself, directly or through others, would otherwise be read until the stack runs out.
std::set<std::string>& documentsBeingLoaded()
{
    static std::set<std::string> documents;
    return documents;
}

} // namespace

xuiFont::xuiFont() : xuiResource(XUI_TYPE_FONT)
{
}

xuiFont* xuiFont::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_FONT) ? static_cast<xuiFont*>(node) : nullptr;
}

void xuiFont::addCharInfo(char32_t character, const xuiGlyphMetrics& metrics)
{
    // try_emplace keeps the first metrics given for a character, and later duplicates are ignored.
    metrics_.try_emplace(character, metrics);
}

void xuiFont::addKern(const xuiKernPair& pair)
{
    // As with glyphs, the first entry for a pair wins.
    kerning_.try_emplace({pair.first, pair.second}, pair);
}

float xuiFont::kerning(char32_t previous, char32_t current) const
{
    const auto found = kerning_.find({previous, current});
    return found == kerning_.end() ? 0.0f : found->second.spacing;
}

const xuiGlyphMetrics* xuiFont::metrics(char32_t character) const
{
    const auto found = metrics_.find(character);
    return found == metrics_.end() ? nullptr : &found->second;
}

int32_t xuiFont::xAdjust(char32_t character) const
{
    const xuiGlyphMetrics* glyph = metrics(character);
    return glyph ? glyph->xAdjust : 0;
}

int32_t xuiFont::lineHeight() const
{
    return texture_ ? texture_->height() : 0;
}

int32_t xuiFont::glyphAdvance(char32_t character, bool notLast) const
{
    if (!texture_)
        return 0;
    // Spacing scales every advance but the last glyph's, and the result is floored. With width 10
    // and spacing 1.5 the advance is 15, or 10 for the last glyph.
    const float scale = notLast ? spacing_ : 1.0f;
    // Spaces take their width from spaceWidth_, not from the metrics. With spacewidth 6 and
    // spacing 1.5 a space advances 9.
    if (character == kSpace)
        return static_cast<int32_t>(std::floor(spaceWidth_ * scale));
    const xuiGlyphMetrics* glyph = metrics(character);
    return glyph ? static_cast<int32_t>(std::floor(glyph->width * scale)) : 0;
}

int32_t xuiFont::glyphHeight(char32_t character) const
{
    return character == kSpace ? 0 : lineHeight();
}

void xuiFont::drawGlyph(xuiRenderContext& context, char32_t character, int32_t x, int32_t y, int32_t placement) const
{
    // Spaces and characters without metrics draw nothing.
    const xuiGlyphMetrics* glyph = character == kSpace ? nullptr : metrics(character);
    if (!texture_ || !glyph)
        return;
    const int32_t height = texture_->height();
    // y arrives as the point named by placement and is turned into the glyph's top. With height
    // 16, baseline 12 and y 100, baseline placement draws from 96 and middle placement from 92.
    switch (placement) {
    case XUI_PLACE_BOTTOM:
        y -= height;
        break;
    case XUI_PLACE_BASELINE:
        y += baseline_ - height;
        break;
    case XUI_PLACE_MIDDLE:
        y = static_cast<int32_t>(std::floor(y - height * 0.5f));
        break;
    default:
        break;
    }
    // The glyph's slice runs from its offset across its width, at the texture's full height.
    context.drawTexture(xuiRect{glyph->offset, 0, glyph->width, height}, *texture_, x, y);
}

// The texture is not copied, so this font keeps the one named in its own attributes.
void xuiFont::copyMetricsFrom(const xuiFont& other)
{
    spacing_ = other.spacing_;
    spaceWidth_ = other.spaceWidth_;
    baseline_ = other.baseline_;
    kerning_ = other.kerning_;
    metrics_ = other.metrics_;
}

void xuiFont::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    texture_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("tex"), XUI_TYPE_TEXTURE);
    baseline_ = integerAttribute(attributes, "baseline", 0);
    spacing_ = decimalAttribute(attributes, "spacing", 1.0f);
    spaceWidth_ = integerAttribute(attributes, "spacewidth", 0);
    // The loaded font's spacing, space width and baseline replace the values just read, but only
    // when a font is found in that document.
    if (attributes.hasAttribute("uri"))
        loadFrom(attributes.getAttribute("uri"));
}

void xuiFont::loadFrom(const std::string& uri)
{
    std::set<std::string>& loading = documentsBeingLoaded();
    // A failed insert means this uri is already being read further up the call stack.
    if (!loading.insert(uri).second) {
        std::fprintf(stderr, "font document \"%s\" refers to itself; its font is not read again\n", uri.c_str());
        return;
    }
    struct Leave {
        std::set<std::string>& loading;
        std::string uri;
        // The destructor erases the uri on every way out, including an early return or an
        // exception.
        ~Leave() { loading.erase(uri); }
    } leave{loading, uri};

    // A reader of its own with the engine's elements only: font documents hold no game elements.
    xuiXMLParser reader;
    reader.registerExtension(std::make_unique<xuicmnXMLExtension>());
    // The document is destroyed when this function returns, which is why the metrics are copied by
    // value.
    const std::unique_ptr<xuiDocument> document = reader.loadDocument(uri);
    // When the document cannot be loaded, the font keeps the values from its own attributes.
    if (!document)
        return;
    if (const xuiFont* found = xuiFont::cast(findNode(document.get(), XUI_TYPE_FONT)))
        copyMetricsFrom(*found);
}

} // namespace kel
