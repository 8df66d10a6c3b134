// The demo's music: five short scores, and how a score becomes a stereo loop whose end runs
// seamlessly into its start.
#pragma once

#include "Score.h"
#include "Synth.h"

#include <span>

namespace kel {

struct MusicTrack {
    const char* name; // the file's name without its extension
    Piece (*score)();
};

std::span<const MusicTrack> musicTracks();

// Exactly piece.seconds() long; whatever rings on past the end (notes, room, echo) sounds at the start.
StereoSamples renderPiece(const Piece& piece);

} // namespace kel
