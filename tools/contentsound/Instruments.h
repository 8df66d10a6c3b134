// The band that plays the demo's music: each instrument a voice built from the synthesis toolkit,
// with its place in the mix.
#pragma once

#include "Synth.h"

#include <cstdint>

namespace kel {

enum class Instrument {
    Flute,
    Bell,
    Glock,
    Celesta,
    Harp,
    Pluck,
    PluckBass,
    Pizzicato,
    Marimba,
    Pad,
    Kick,
    Snare,
    Shaker,
    Woodblock,
};

struct InstrumentMix {
    float gain;
    float pan;    // -1 left .. 1 right
    float reverb; // share sent to the room
    float echo;   // share sent to the echo
};

const InstrumentMix& instrumentMix(Instrument instrument);

// One note. pitch is a MIDI number (the drums take it as a tuning hint), seconds the written
// length (plucked and struck instruments ring on past it), velocity 0..1.
Samples playInstrument(Instrument instrument, int pitch, double seconds, float velocity, uint32_t seed);

} // namespace kel
