// The demo's sound effects, one short synthesis recipe each.
#pragma once

#include "Synth.h"

#include <span>

namespace kel {

struct SoundEffect {
    const char* name; // the file's name without its extension
    Samples (*make)();
    float peak;       // how loud it plays against the others
};

std::span<const SoundEffect> soundEffects();

// The effect ready to write: trailing silence cut, edges softened, scaled to its peak.
Samples renderSoundEffect(const SoundEffect& effect);

} // namespace kel
