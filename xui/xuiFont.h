// A bitmap font: one texture whose glyphs sit side by side in a single row (its height is the
// line height), the metrics of each character and the kerning pairs. The space has no glyph; it
// only advances by the space width. A font may take its metrics from another document ("uri").
#pragma once

#include "xuiCharInfo.h"
#include "xuiKern.h"
#include "xuiResource.h"

#include <map>
#include <string>
#include <utility>

namespace kel {

class xuiRenderContext;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiFont : public xuiResource {
public:
    using KernMap = std::map<std::pair<char32_t, char32_t>, xuiKernPair>;
    using MetricsMap = std::map<char32_t, xuiGlyphMetrics>;

    xuiFont();

    // The node as a font when it counts as one, else null.
    static xuiFont* cast(xuiNode* node);

    // The "font" element: "tex", "baseline", "spacing", "spacewidth", then "uri".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // The first definition of a character or a pair wins.
    void addCharInfo(char32_t character, const xuiGlyphMetrics& metrics);
    void addKern(const xuiKernPair& pair);

    // The extra distance of current set after previous; 0 for a pair without an entry.
    float kerning(char32_t previous, char32_t current) const;
    // Null for a character without metrics.
    const xuiGlyphMetrics* metrics(char32_t character) const;
    // The x adjustment of a character, 0 without metrics.
    int32_t xAdjust(char32_t character) const;
    // How far the pen moves after character; the font's spacing scales it only when notLast.
    int32_t glyphAdvance(char32_t character, bool notLast) const;
    // Draws the glyph with its left edge at x; placement says which part of it lands on y
    // (bottom, baseline, middle, top).
    void drawGlyph(xuiRenderContext& context, char32_t character, int32_t x, int32_t y, int32_t placement) const;
    // The height a character takes in a line: the line height, 0 for a space or without a texture.
    int32_t glyphHeight(char32_t character) const;

    // Takes spacing, space width, baseline and both maps from the first font of the document at
    // uri (its texture stays this font's own). A document without a font changes nothing; a
    // document that is already being loaded for a font (it names itself, directly or through
    // others) is not read again.
    void loadFrom(const std::string& uri);

    void setTexture(xuiTexture* texture) { texture_ = texture; }
    xuiTexture* texture() const { return texture_; }
    int32_t lineHeight() const;
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    int32_t spaceWidth() const { return spaceWidth_; }
    void setSpaceWidth(int32_t width) { spaceWidth_ = width; }
    int32_t baseline() const { return baseline_; }
    void setBaseline(int32_t baseline) { baseline_ = baseline; }
    const KernMap& kerningPairs() const { return kerning_; }
    const MetricsMap& characterMetrics() const { return metrics_; }

private:
    void copyMetricsFrom(const xuiFont& other);

    xuiTexture* texture_ = nullptr;
    KernMap kerning_;
    MetricsMap metrics_;
    int32_t spaceWidth_ = 0;
    int32_t baseline_ = 0;
    float spacing_ = 1.0f;
};

} // namespace kel
