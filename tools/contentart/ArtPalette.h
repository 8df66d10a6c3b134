// The demo's palette: the harbour in sea blues, weathered wood and lantern amber, the old town in
// brick, brass and ivy, and the parchment of the dialogs. Every picture takes its colours from here
// so that the screens read as one town.
#pragma once

#include "ArtTypes.h"

namespace kel::art::palette {

inline constexpr Rgba seaDeep = Rgba::hex(0x0e2a47);
inline constexpr Rgba sea = Rgba::hex(0x1f4e79);
inline constexpr Rgba seaLight = Rgba::hex(0x3b7ca8);
inline constexpr Rgba woodDark = Rgba::hex(0x6b4f3a);
inline constexpr Rgba wood = Rgba::hex(0x8a6a4f);
inline constexpr Rgba amber = Rgba::hex(0xf2b35b);
inline constexpr Rgba amberLight = Rgba::hex(0xffd98a);
inline constexpr Rgba brick = Rgba::hex(0x8e3b2e);
inline constexpr Rgba brass = Rgba::hex(0xb08d57);
inline constexpr Rgba brassLight = Rgba::hex(0xd9b86c);
inline constexpr Rgba ivy = Rgba::hex(0x3f6b3a);
inline constexpr Rgba parchment = Rgba::hex(0xefe2c4);
inline constexpr Rgba parchmentDark = Rgba::hex(0xe3cfa4);
inline constexpr Rgba ink = Rgba::hex(0x3a2a1a);

// Shades between the named colours, used where a picture needs depth or a highlight.
inline constexpr Rgba brassDark = Rgba::hex(0x6e5430);
inline constexpr Rgba gold = Rgba::hex(0xffe7a3);
inline constexpr Rgba goldDeep = Rgba::hex(0xc8912e);
inline constexpr Rgba cream = Rgba::hex(0xfff3d6);
inline constexpr Rgba shadow = Rgba::hex(0x140c06);
inline constexpr Rgba nightSky = Rgba::hex(0x070f1f);
inline constexpr Rgba stone = Rgba::hex(0x5d5a55);
inline constexpr Rgba fogGrey = Rgba::hex(0xb9b2a6);
inline constexpr Rgba waxRed = Rgba::hex(0xa3221c);

} // namespace kel::art::palette
