// contentfont: renders the demo adventure's bitmap fonts. For every font of the catalogue it
// writes OUTDIR/fonts/NAME.png (the glyph strip, colours baked in) and OUTDIR/fonts/NAME.xui
// (its metrics in the engine's font format). The same font files give byte-identical output.
#include "FontDocument.h"
#include "FontFace.h"
#include "GlyphPainter.h"
#include "GlyphStrip.h"
#include "OutputFile.h"
#include "PngFile.h"
#include "fontCatalogue.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kel;

// The widest picture the engine loads.
constexpr int kMaxStripWidth = 16384;

// Renders and paints each character in the given order. A character the face lacks makes render
// throw, so only characters the face has should be passed.
std::vector<StripGlyph> paintGlyphs(const FontFace& face, const GlyphPainter& painter,
                                    const std::vector<char32_t>& characters)
{
    std::vector<StripGlyph> glyphs;
    for (const char32_t character : characters) {
        const GlyphBitmap bitmap = face.render(character);
        // The advance comes from the rendered bitmap, not the painted image, so the pen moves by
        // the face's own advance whatever the effects add.
        glyphs.push_back({character, bitmap.advance, painter.paint(bitmap)});
    }
    return glyphs;
}

std::vector<KerningPair> kerningPairs(const FontFace& face, const std::vector<char32_t>& characters)
{
    std::vector<KerningPair> pairs;
    // Each ordered pair is queried, so 95 characters would mean 9025 calls. Only pairs with
    // nonzero kerning are kept, in the order of the characters.
    if (!face.hasKerning())
        return pairs;
    for (const char32_t first : characters)
        for (const char32_t second : characters)
            if (const int spacing = face.kerning(first, second))
                pairs.push_back({first, second, spacing});
    return pairs;
}

// The characters of the font's set that the face has; the space only advances, so it has no glyph.
std::vector<char32_t> glyphCharacters(const FontFace& face)
{
    std::vector<char32_t> characters;
    for (const char32_t character : fontCharacters())
        if (character != U' ' && face.hasCharacter(character))
            characters.push_back(character);
    return characters;
}

FontDocument describe(const FontStyle& style, const FontFace& face, const GlyphStrip& strip,
                      const std::vector<char32_t>& characters)
{
    FontDocument document;
    document.name = style.name;
    // The engine counts the baseline from the bottom of the strip.
    document.baseline = strip.baselineFromBottom();
    // Without a space in the face, a third of the pixel size is used: 16 px gives 5.
    document.spaceWidth = face.hasCharacter(U' ') ? face.advance(U' ') : style.pixelSize / 3;
    document.cells = strip.cells();
    document.kerning = kerningPairs(face, characters);
    return document;
}

void makeFont(const FontStyle& style, const std::filesystem::path& folder)
{
    const FontFace face(style.fontFile, style.pixelSize);
    const LineMetrics line = face.lineMetrics();
    const std::vector<char32_t> characters = glyphCharacters(face);
    // The line metrics come first because the painter's gradient needs the capital height, and the
    // strip needs the ascender, descender and line spacing.
    const GlyphStrip strip(paintGlyphs(face, GlyphPainter(style, line.capitalHeight), characters), line);
    // Checked before anything is encoded or written, so an oversized font leaves no new files.
    if (strip.image().width > kMaxStripWidth)
        throw std::runtime_error(style.name + ": the glyph strip is " + std::to_string(strip.image().width) +
                                 " pixels wide, more than the engine's " + std::to_string(kMaxStripWidth));
    const FontDocument document = describe(style, face, strip, characters);

    const std::string picturePath = (folder / (style.name + ".png")).string();
    // The picture is written before the metrics; if the .xui write then fails, the new picture
    // stays, though each file is still replaced whole.
    const std::vector<uint8_t> picture = encodePng(strip.image(), picturePath);
    writeWholeFile(picturePath, picture.data(), picture.size());
    const std::string text = document.text();
    writeWholeFile((folder / (style.name + ".xui")).string(), text.data(), text.size());
    std::printf("%s: %zu glyphs, %zu kerning pairs, strip %dx%d, baseline %d, pen shift %d\n", style.name.c_str(),
                document.cells.size(), document.kerning.size(), strip.image().width, strip.image().height,
                document.baseline, strip.penShift());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: contentfont OUTDIR   writes OUTDIR/fonts/NAME.png and NAME.xui\n");
        return 1;
    }
    try {
        // The outputs go into a fonts folder under the given directory. create_directories leaves
        // an existing folder alone and reports failure through error.
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "fonts";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            throw std::runtime_error(folder.string() + ": " + error.message());
        // The first font that fails stops the run, and the fonts before it have already been
        // written.
        for (const FontStyle& style : fontCatalogue())
            makeFont(style, folder);
    } catch (const std::exception& failure) {
        // The messages thrown above name their file or font, so only the tool's name is added in
        // front.
        std::fprintf(stderr, "contentfont: %s\n", failure.what());
        return 1;
    }
    return 0;
}
