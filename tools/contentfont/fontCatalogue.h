// The demo's fonts and the characters every one of them carries.
#pragma once

#include "FontStyle.h"

#include <string>
#include <vector>

namespace kel {

inline const std::string kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

inline std::vector<char32_t> fontCharacters()
{
    std::vector<char32_t> characters;
    for (char32_t c = 0x20; c <= 0x7e; ++c)
        characters.push_back(c);
    for (char32_t c = 0xa0; c <= 0xff; ++c)
        characters.push_back(c);
    for (const char32_t c : {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201c', U'\u201d', U'\u2022', U'\u2026'})
        characters.push_back(c);
    return characters;
}

inline std::vector<FontStyle> fontCatalogue()
{
    constexpr FontColour ink = FontColour::hex(0x3a2a1a);
    constexpr FontColour cream = FontColour::hex(0xfff3d6);
    constexpr OutlineStyle noOutline{};
    constexpr ShadowStyle noShadow{};
    constexpr ShadowStyle captionShadow{2, 2, 1.2f, 0.8f, FontColour::hex(0x1a1008)};
    constexpr ShadowStyle smallCaptionShadow{1, 2, 1.0f, 0.8f, FontColour::hex(0x1a1008)};
    constexpr ShadowStyle pictureShadow{2, 2, 1.5f, 0.85f, FontColour::hex(0x100a05)};
    const std::string serifBold = kDejaVuFolder + "DejaVuSerif-Bold.ttf";
    const std::string sans = kDejaVuFolder + "DejaVuSans.ttf";
    const std::string sansBold = kDejaVuFolder + "DejaVuSans-Bold.ttf";
    const std::string mono = kDejaVuFolder + "DejaVuSansMono.ttf";
    const std::string monoBold = kDejaVuFolder + "DejaVuSansMono-Bold.ttf";
    return {
        {"title40", serifBold, 40, FontColour::hex(0xffe7a3), FontColour::hex(0xc8912e),
         {2, FontColour::hex(0x2e1a0b)}, {2, 3, 1.5f, 0.7f, FontColour::hex(0x120a04)}},
        {"heading28", serifBold, 28, ink, ink, noOutline, noShadow},
        {"button22", sansBold, 22, cream, cream, noOutline, captionShadow},
        {"button18", sansBold, 18, cream, cream, noOutline, smallCaptionShadow},
        {"body20", sans, 20, ink, ink, noOutline, noShadow},
        {"body16", sans, 16, ink, ink, noOutline, noShadow},
        {"light20", sans, 20, cream, cream, noOutline, pictureShadow},
        // The HUD: the clock in lamp amber and the score in cream on the dark plate, small
        // counters, and the points that rise from a find.
        {"clock24", monoBold, 24, FontColour::hex(0xffd98a), FontColour::hex(0xf2a23b),
         {1, FontColour::hex(0x2a1606)}, noShadow},
        {"hud18", sansBold, 18, cream, FontColour::hex(0xe9d3a6), noOutline, smallCaptionShadow},
        {"hud14", sansBold, 14, cream, FontColour::hex(0xe9d3a6), noOutline, smallCaptionShadow},
        {"points22", serifBold, 22, FontColour::hex(0xfff0b8), FontColour::hex(0xe0a43a),
         {2, FontColour::hex(0x3a1e08)}, {1, 2, 1.2f, 0.7f, FontColour::hex(0x120a04)}},
        // The map: names on the icons' plaques, the white count on their red badges, the case
        // card's lines.
        {"plaque13", sansBold, 13, ink, ink, noOutline, noShadow},
        {"badge14", sansBold, 14, FontColour::hex(0xffffff), FontColour::hex(0xffffff), noOutline, noShadow},
        {"card15", sans, 15, ink, ink, noOutline, noShadow},
        // The scene's list of objects, in ink on the notebook; the narrow one takes long captions.
        {"list16", sans, 16, ink, ink, noOutline, noShadow},
        {"list13", sans, 13, ink, ink, noOutline, noShadow},
        {"debug12", mono, 12, FontColour::hex(0xffffff), FontColour::hex(0xffffff),
         {1, FontColour::hex(0x000000)}, noShadow},
    };
}

} // namespace kel
