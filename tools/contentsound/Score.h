// How a piece of the demo's music is written down: notes placed by bar and beat, played by the
// instruments of Instruments.h, and the room the piece is played in.
#pragma once

#include "Instruments.h"

#include <vector>

namespace kel {

// MIDI note numbers by name, sharps written "s"; the flats the scores use are aliases.
namespace pitch {
// clang-format off
enum : int {
    C1 = 24, Cs1, D1, Ds1, E1, F1, Fs1, G1, Gs1, A1, As1, B1,
    C2, Cs2, D2, Ds2, E2, F2, Fs2, G2, Gs2, A2, As2, B2,
    C3, Cs3, D3, Ds3, E3, F3, Fs3, G3, Gs3, A3, As3, B3,
    C4, Cs4, D4, Ds4, E4, F4, Fs4, G4, Gs4, A4, As4, B4,
    C5, Cs5, D5, Ds5, E5, F5, Fs5, G5, Gs5, A5, As5, B5,
    C6, Cs6, D6, Ds6, E6, F6, Fs6, G6, Gs6, A6, As6, B6,
    C7, Cs7, D7, Ds7, E7, F7, Fs7, G7, Gs7, A7, As7, B7,
    Bb1 = As1, Bb2 = As2, Bb3 = As3, Bb4 = As4, Bb5 = As5, Bb6 = As6,
    Eb2 = Ds2, Eb3 = Ds3, Eb4 = Ds4, Eb5 = Ds5, Eb6 = Ds6,
};
// clang-format on
} // namespace pitch

struct Note {
    int bar;       // from 1, as on a score
    double beat;   // beats after the bar line, from 0
    int pitch;     // MIDI number
    double length; // in beats
    Instrument instrument;
    float velocity = 1.0f;
};

struct Piece {
    double beatsPerMinute = 120.0;
    int beatsPerBar = 4;
    int bars = 8;
    std::vector<Note> notes;
    float roomSize = 0.6f;     // 0..1
    float roomLevel = 1.0f;    // scales every instrument's reverb send
    double echoBeats = 0.75;   // delay of the echo
    float echoFeedback = 0.3f;
    float echoLevel = 0.0f;    // scales every instrument's echo send; 0 leaves the echo out
    int seaSwells = 0;         // waves washing in and out per loop; 0 for none
    float seaLevel = 0.0f;

    double secondsPerBeat() const { return 60.0 / beatsPerMinute; }
    double seconds() const { return bars * beatsPerBar * secondsPerBeat(); }
};

} // namespace kel
