// Sections:
//   Writing helpers    melody lines, chord patterns and drum rhythms into a piece's note list
//   Rendering          notes into a loop, room and echo primed with the loop, the sea
//   Scores             mainmenu, eyespy1, eyespy2, minigame, bonus
#include "Music.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace kel {

namespace {

using namespace pitch;

// ---------------------------------------------------------------- Writing helpers

struct Tone {
    // Bar counts from 1 and beat from 0 within the bar, with length in beats, matching Note's
    // fields.
    int bar;
    double beat;
    int pitch;
    double length;
};

using Line = std::vector<Tone>;

// Every tone becomes a Note with one shared velocity and the transposition added in semitones. For
// example, transpose 12 lifts A4 to A5.
void addLine(Piece& piece, Instrument instrument, const Line& line, float velocity, int transpose = 0)
{
    for (const Tone& tone : line)
        piece.notes.push_back({tone.bar, tone.beat, tone.pitch + transpose, tone.length, instrument, velocity});
}

// Tones keep their bar numbers, so the selection still plays in its original place in the piece
// and not from bar 1.
Line fromBar(const Line& line, int bar)
{
    Line rest;
    for (const Tone& tone : line) {
        if (tone.bar >= bar)
            rest.push_back(tone);
    }
    return rest;
}

// Pitches from the lowest up; a pattern's tone n is the chord's n-th note, counting on into the
// octaves above.
using Chord = std::vector<int>;
using Progression = std::vector<Chord>;

// tone is an index into the bar's chord as counted by chordTone, not a pitch.
struct Step {
    double beat;
    int tone;
    double length;
    float velocity;
};

// The index wraps around the chord and climbs an octave on each wrap. With {D3, F3, A3}, tone 3
// gives D3 + 12 = D4 and tone 4 gives F4. The chord must not be empty.
int chordTone(const Chord& chord, int tone)
{
    const int size = static_cast<int>(chord.size());
    return chord[tone % size] + 12 * (tone / size);
}

// Plays the steps in every bar from firstBar to lastBar (0: to the end) over that bar's chord.
void addPattern(Piece& piece, Instrument instrument, const Progression& chords, const std::vector<Step>& steps,
                int transpose, int firstBar = 1, int lastBar = 0)
{
    // A lastBar of 0 or less means through the piece's final bar.
    const int last = lastBar > 0 ? lastBar : piece.bars;
    for (int bar = firstBar; bar <= last; ++bar) {
        // Chords cycle by bar, so bar 1 takes chords[0]. With 8 chords, bar 9 would take chords[0]
        // again.
        const Chord& chord = chords[static_cast<std::size_t>(bar - 1) % chords.size()];
        for (const Step& step : steps) {
            piece.notes.push_back(
                {bar, step.beat, chordTone(chord, step.tone) + transpose, step.length, instrument, step.velocity});
        }
    }
}

// Each chord tone held through the bar.
void addChords(Piece& piece, Instrument instrument, const Progression& chords, float velocity, int transpose)
{
    // Only tones 0 to 2 are used, so a chord with a fourth pitch, such as {C3, E3, Bb3}, loses it
    // here.
    std::vector<Step> steps;
    for (int tone = 0; tone < 3; ++tone)
        steps.push_back({0.0, tone, double(piece.beatsPerBar), velocity});
    addPattern(piece, instrument, chords, steps, transpose);
}

struct Hit {
    double beat;
    float velocity;
};

// The same hits repeat in every bar at the fixed tuning pitch. Each is written a quarter of a beat
// long.
void addRhythm(Piece& piece, Instrument instrument, int tuning, const std::vector<Hit>& hits)
{
    for (int bar = 1; bar <= piece.bars; ++bar) {
        for (const Hit& hit : hits)
            piece.notes.push_back({bar, hit.beat, tuning, 0.25, instrument, hit.velocity});
    }
}

// ---------------------------------------------------------------- Rendering

// Every piece at the same loudness (-17 dBFS), the rare strikes above -6 dBFS rounded off
// below -2 dBFS, which leaves room for the codec's small overshoots.
constexpr float kMusicLoudness = 0.141f;
constexpr float kLimitThreshold = 0.5f;
constexpr float kMusicCeiling = 0.8f;

// Drums get a smaller random lateness than pitched notes in placeNotes.
bool isDrum(Instrument instrument)
{
    return instrument == Instrument::Kick || instrument == Instrument::Snare || instrument == Instrument::Shaker ||
           instrument == Instrument::Woodblock;
}

// dry is the stereo signal, while room and echo are mono sends for the reverb and the echo. All
// three start at loopFrames long.
struct Buses {
    StereoSamples dry;
    Samples room;
    Samples echo;
};

void placeNotes(const Piece& piece, Buses& buses, std::size_t loopFrames)
{
    // A player is never exactly on the grid: a few milliseconds late and a little uneven in force.
    Noise feel(0x5eed);
    // Each note gets the next seed in order, so identical notes still sound slightly different
    // while renders stay repeatable.
    uint32_t seed = 1;
    for (const Note& note : piece.notes) {
        // The position is in beats from the piece's start. In mainMenu's six-eight, bar 3 beat 5
        // gives 2 × 6 + 5 = 17 beats, which at 168 bpm (about 0.357 s a beat) is about 6.07 s.
        const double beats = (note.bar - 1) * piece.beatsPerBar + note.beat;
        const double late = isDrum(note.instrument) ? 0.001 : 0.005;
        // fabs makes the offset only ever late, never early, by up to 5 ms for pitched notes or 1
        // ms for drums, times the noise value's magnitude.
        const double start = beats * piece.secondsPerBeat() + late * std::fabs(feel.white());
        // Force varies by 6% of the noise value around the written velocity.
        const float velocity = note.velocity * (1.0f + 0.06f * feel.white());
        const Samples voice =
            playInstrument(note.instrument, note.pitch, note.length * piece.secondsPerBeat(), velocity, seed++);
        const InstrumentMix& mix = instrumentMix(note.instrument);
        // The start wraps into the loop. Whatever rings past the loop's end is folded back to the
        // start by foldIntoLoop in renderPiece.
        const std::size_t at = framesFor(start) % loopFrames;
        mixInto(buses.dry, voice, at, mix.gain, mix.pan);
        // The room send multiplies three factors. For Bell in a piece with roomLevel 1 this is
        // 0.42 × 0.45 × 1 ≈ 0.19.
        mixInto(buses.room, voice, at, mix.gain * mix.reverb * piece.roomLevel);
        // With echoLevel 0 the echo bus stays silent and renderPiece skips the echo entirely.
        if (piece.echoLevel > 0.0f)
            mixInto(buses.echo, voice, at, mix.gain * mix.echo * piece.echoLevel);
    }
}

// Low rolling noise, louder and brighter as each wave comes in. The swells are silent exactly at
// the loop's edges, so the noise needs no joining there.
void addSea(StereoSamples& music, int swells, float level)
{
    // Swell k takes size kWaveSizes[k % 6], so loops with more than six swells repeat the pattern.
    static constexpr float kWaveSizes[] = {1.0f, 0.75f, 0.9f, 0.65f, 0.85f, 0.7f};
    const std::size_t frames = music.frames();
    Samples* sides[2] = {&music.left, &music.right};
    for (int side = 0; side < 2; ++side) {
        // Each side has its own seed, so left and right carry different noise and the sea sounds
        // wide.
        Noise noise(0xc0a57 + side);
        OnePole roll1(450.0);
        OnePole roll2(450.0);
        OnePole foam(2500.0);
        for (std::size_t n = 0; n < frames; ++n) {
            // position runs from 0 at the first frame up to swells at the end, so with 4 swells
            // the first peak falls at position 0.5, one eighth of the way in.
            const double position = double(n) * swells / double(frames);
            const float wave = kWaveSizes[static_cast<std::size_t>(position) % std::size(kWaveSizes)];
            // sin(π·position) is zero at every whole position, which includes frame 0 and the loop
            // end. Squaring it on the next line keeps every swell positive, between 0 and 1.
            const float rise = float(std::sin(std::numbers::pi * position));
            const float swell = rise * rise * wave;
            const float white = noise.white();
            // The rumble is lowpassed twice and lifted by 4. The highpassed foam is scaled by the
            // swell again, so after the outer swell factor the foam grows with its square and
            // stays quieter between waves.
            const float sound = 4.0f * roll2.lowpass(roll1.lowpass(white)) + 0.25f * swell * foam.highpass(white);
            (*sides[side])[n] += level * swell * sound;
        }
    }
}

} // namespace

StereoSamples renderPiece(const Piece& piece)
{
    // For example, mainMenu is 8 bars × 6 beats × 60/168 s, about 17.1 s.
    const std::size_t loopFrames = framesFor(piece.seconds());
    Buses buses{StereoSamples(loopFrames), Samples(loopFrames), Samples(loopFrames)};
    placeNotes(piece, buses, loopFrames);
    // Each bus is folded before its effect runs, so the reverb and echo process the wrapped tails
    // together with the rest of the loop.
    foldIntoLoop(buses.dry, loopFrames);
    foldIntoLoop(buses.room, loopFrames);
    foldIntoLoop(buses.echo, loopFrames);

    // Priming runs the loop through once unheard, so the real pass starts with the end's tail.
    Reverb reverb(piece.roomSize, 0.5f);
    // Priming must come before addTo. Without it, the start would lack the reverb tail carried
    // over from the loop's end, and the seam would be audible.
    reverb.prime(buses.room);
    reverb.addTo(buses.room, buses.dry, 1.0f);
    if (piece.echoLevel > 0.0f) {
        // The echo delay is converted from beats to seconds. In eyeSpy1 that is 0.75 × 60/96 ≈
        // 0.47 s.
        Echo echo(piece.echoBeats * piece.secondsPerBeat(), piece.echoFeedback, 3000.0);
        echo.prime(buses.echo);
        echo.addTo(buses.echo, buses.dry, 1.0f);
    }
    // Loudness is set before the sea is added, so seaLevel is relative to the normalised music and
    // does not change its measured loudness.
    scaleToLoudness(buses.dry, kMusicLoudness);
    if (piece.seaSwells > 0)
        addSea(buses.dry, piece.seaSwells, piece.seaLevel);
    // Limiting runs last, on each channel separately, so it also catches peaks from the sea.
    softLimit(buses.dry.left, kLimitThreshold, kMusicCeiling);
    softLimit(buses.dry.right, kLimitThreshold, kMusicCeiling);
    return std::move(buses.dry);
}

namespace {

// ---------------------------------------------------------------- Scores

// A calm shanty in D minor, in six-eight: the beat is an eighth note.
Piece mainMenu()
{
    Piece piece;
    // Six eighth-note beats per bar at 168 beats a minute.
    piece.beatsPerMinute = 168.0;
    piece.beatsPerBar = 6;
    piece.bars = 8;
    piece.roomSize = 0.7f;
    piece.seaSwells = 4;
    piece.seaLevel = 0.1f;

    const Progression chords = {
        {D3, F3, A3}, {D3, F3, A3}, {C3, E3, G3}, {F3, A3, C4},
        {Bb2, D3, F3}, {C3, E3, G3}, {D3, F3, A3}, {A2, Cs3, E3},
    };
    // Dropped an octave: the root on beat 0, the chord's third pitch (tone 2) on beat 3, and the
    // root again on beat 5.
    addPattern(piece, Instrument::PluckBass, chords, {{0, 0, 2.5, 0.9f}, {3, 2, 1.5, 0.7f}, {5, 0, 1, 0.55f}}, -12);
    // An arpeggio up and back over tones 0 to 3, where tone 3 is the root an octave up, such as D4
    // over the D minor chord.
    addPattern(piece, Instrument::Harp, chords,
               {{0, 0, 1.5, 0.5f}, {1, 1, 1.5, 0.4f}, {2, 2, 1.5, 0.45f}, {3, 3, 1.5, 0.5f}, {4, 2, 1.5, 0.4f},
                {5, 1, 1.5, 0.4f}},
               0);
    addChords(piece, Instrument::Pad, chords, 0.5f, 0);

    const Line tune = {
        {1, 0, A4, 3}, {1, 3, D5, 2}, {1, 5, E5, 1},
        {2, 0, F5, 2}, {2, 2, E5, 1}, {2, 3, D5, 3},
        {3, 0, E5, 3}, {3, 3, G5, 2}, {3, 5, E5, 1},
        {4, 0, F5, 2}, {4, 2, E5, 1}, {4, 3, C5, 3},
        {5, 0, D5, 3}, {5, 3, F5, 2}, {5, 5, D5, 1},
        {6, 0, C5, 2}, {6, 2, E5, 1}, {6, 3, G5, 3},
        {7, 0, F5, 2}, {7, 2, E5, 1}, {7, 3, D5, 2}, {7, 5, C5, 1},
        {8, 0, E5, 3}, {8, 3, Cs5, 3},
    };
    addLine(piece, Instrument::Flute, tune, 0.65f);
    // The bell joins the flute an octave up for the second half.
    addLine(piece, Instrument::Bell, fromBar(tune, 5), 0.45f, 12);
    return piece;
}

// A lament bass falling by semitones under a minor chord; both seek-and-find pieces grow from it.
const Progression& lament()
{
    // The progression is built once and returned by reference, so both seek-and-find pieces share
    // the same chords.
    static const Progression chords = {
        {E3, G3, B3}, {Ds3, Fs3, B3}, {D3, G3, B3}, {Cs3, E3, A3},
        {C3, E3, G3}, {B2, E3, G3},   {A2, C3, E3},  {B2, Ds3, A3},
    };
    return chords;
}

// Mysterious, on tiptoe: pizzicato under a celesta, in E minor.
Piece eyeSpy1()
{
    Piece piece;
    piece.beatsPerMinute = 96.0;
    piece.beatsPerBar = 4;
    piece.bars = 8;
    piece.roomSize = 0.8f;
    // A non-zero echoLevel switches the echo on, and every instrument's echo share is used at full
    // scale.
    piece.echoLevel = 1.0f;
    piece.echoBeats = 0.75;
    piece.echoFeedback = 0.35f;

    // The bass line sits an octave below the lament and the answering figure on the next call an
    // octave above, both from the same chords.
    addPattern(piece, Instrument::Pizzicato, lament(), {{0, 0, 1, 0.9f}, {2, 0, 1, 0.75f}, {3.5, 2, 0.5, 0.5f}}, -12);
    addPattern(piece, Instrument::Pizzicato, lament(),
               {{0.5, 1, 0.5, 0.55f}, {1, 2, 0.5, 0.6f}, {1.5, 1, 0.5, 0.45f}, {2.5, 0, 0.5, 0.5f}, {3, 2, 0.5, 0.55f},
                {3.5, 1, 0.5, 0.45f}},
               12);
    addChords(piece, Instrument::Pad, lament(), 0.45f, 0);

    const Line tune = {
        {1, 0, B5, 1.5}, {1, 1.5, C6, 0.5}, {1, 2, B5, 1}, {1, 3, G5, 1},
        {2, 0, Fs5, 2}, {2, 2, Ds5, 2},
        {3, 0, G5, 1.5}, {3, 1.5, A5, 0.5}, {3, 2, B5, 1}, {3, 3, D6, 1},
        {4, 0, Cs6, 2}, {4, 2, A5, 1}, {4, 3, G5, 1},
        {5, 0, B5, 2}, {5, 2, G5, 1}, {5, 3, E5, 1},
        {6, 0, G5, 1.5}, {6, 1.5, Fs5, 0.5}, {6, 2, E5, 2},
        {7, 0, C6, 1}, {7, 1, B5, 1}, {7, 2, A5, 1}, {7, 3, E5, 1},
        {8, 0, Fs5, 2}, {8, 2, Ds5, 2},
    };
    addLine(piece, Instrument::Celesta, tune, 0.8f);
    const Line shadow = {
        {5, 0, G4, 4}, {6, 0, G4, 2}, {6, 2, Fs4, 2}, {7, 0, E4, 4}, {8, 0, Ds4, 2}, {8, 2, Fs4, 2},
    };
    addLine(piece, Instrument::Flute, shadow, 0.5f);
    return piece;
}

// The same lament a tone lower, as a slow waltz: the flute takes the tune, the celesta answers.
Piece eyeSpy2()
{
    Piece piece;
    piece.beatsPerMinute = 80.0;
    piece.beatsPerBar = 3;
    piece.bars = 8;
    piece.roomSize = 0.8f;
    piece.echoLevel = 1.0f;
    piece.echoBeats = 0.5;
    piece.echoFeedback = 0.3f;

    // Each transposition is eyeSpy1's minus two semitones (-12 becomes -14, +12 becomes +10, and
    // the pad goes to -2), which puts the lament a whole tone lower.
    addPattern(piece, Instrument::Pizzicato, lament(), {{0, 0, 1, 0.9f}}, -14);
    addPattern(piece, Instrument::Pizzicato, lament(),
               {{1, 1, 0.5, 0.5f}, {1, 2, 0.5, 0.5f}, {2, 1, 0.5, 0.42f}, {2, 2, 0.5, 0.42f}}, 10);
    addChords(piece, Instrument::Pad, lament(), 0.4f, -2);

    const Line tune = {
        {1, 0, A4, 1}, {1, 1, Bb4, 1}, {1, 2, A4, 0.5}, {1, 2.5, F4, 0.5},
        {2, 0, E4, 2}, {2, 2, Cs4, 1},
        {3, 0, F4, 1}, {3, 1, G4, 1}, {3, 2, A4, 0.5}, {3, 2.5, C5, 0.5},
        {4, 0, B4, 2}, {4, 2, G4, 0.5}, {4, 2.5, F4, 0.5},
        {5, 0, A4, 1.5}, {5, 1.5, F4, 0.5}, {5, 2, D4, 1},
        {6, 0, F4, 1}, {6, 1, E4, 1}, {6, 2, D4, 1},
        {7, 0, Bb4, 1}, {7, 1, A4, 1}, {7, 2, G4, 0.5}, {7, 2.5, D4, 0.5},
        {8, 0, E4, 2}, {8, 2, Cs4, 1},
    };
    addLine(piece, Instrument::Flute, tune, 0.65f);
    const Line answer = {
        {2, 1, Cs6, 1}, {2, 2, E6, 1}, {4, 1, D6, 1}, {4, 2, B5, 1},
        {6, 1, A5, 1}, {6, 2, D6, 1}, {8, 1, G5, 1}, {8, 2, Cs6, 1},
    };
    addLine(piece, Instrument::Celesta, answer, 0.55f);
    return piece;
}

// Light and rhythmic, in F major: a marimba figure, a bouncing bass, a glockenspiel tune.
Piece miniGame()
{
    Piece piece;
    piece.beatsPerMinute = 104.0;
    piece.beatsPerBar = 4;
    piece.bars = 8;
    piece.roomSize = 0.5f;
    // roomLevel scales every instrument's reverb send down to 80% for a drier sound.
    piece.roomLevel = 0.8f;

    const Progression chords = {
        {F3, A3, C4}, {D3, F3, A3}, {Bb2, D3, F3}, {C3, E3, G3},
        {F3, A3, C4}, {A2, C3, E3}, {Bb2, D3, F3}, {C3, E3, Bb3},
    };
    // An eighth-note figure an octave up, where tone 3 reaches the root of the next octave.
    addPattern(piece, Instrument::Marimba, chords,
               {{0, 0, 0.5, 0.8f}, {0.5, 2, 0.5, 0.45f}, {1, 1, 0.5, 0.6f}, {1.5, 2, 0.5, 0.45f}, {2, 3, 0.5, 0.7f},
                {2.5, 2, 0.5, 0.45f}, {3, 1, 0.5, 0.6f}, {3.5, 2, 0.5, 0.45f}},
               12);
    addPattern(piece, Instrument::PluckBass, chords,
               {{0, 0, 1, 0.95f}, {1.5, 0, 0.5, 0.6f}, {2, 2, 1, 0.8f}, {3, 0, 0.5, 0.7f}, {3.5, 3, 0.5, 0.55f}}, -12);
    // Kick, Snare and Shaker voices ignore pitch, so only the Woodblock's C6 sets a sound.
    addRhythm(piece, Instrument::Kick, C2, {{0, 0.9f}, {2, 0.8f}});
    addRhythm(piece, Instrument::Snare, C3, {{1, 0.5f}, {3, 0.55f}});
    addRhythm(piece, Instrument::Woodblock, C6, {{0.75, 0.4f}, {2.75, 0.4f}});
    addRhythm(piece, Instrument::Shaker, C6,
              {{0, 0.35f}, {0.5, 0.6f}, {1, 0.35f}, {1.5, 0.6f}, {2, 0.35f}, {2.5, 0.6f}, {3, 0.35f}, {3.5, 0.6f}});

    const Line tune = {
        {1, 0, A5, 1}, {1, 1, C6, 0.5}, {1, 1.5, A5, 0.5}, {1, 2, G5, 1}, {1, 3, F5, 1},
        {2, 0, F5, 0.5}, {2, 0.5, G5, 0.5}, {2, 1, A5, 1}, {2, 2, D5, 2},
        {3, 0, F5, 1}, {3, 1, Bb5, 0.5}, {3, 1.5, A5, 0.5}, {3, 2, G5, 1}, {3, 3, F5, 1},
        {4, 0, E5, 1.5}, {4, 1.5, G5, 0.5}, {4, 2, C6, 2},
        {5, 0, A5, 1}, {5, 1, C6, 0.5}, {5, 1.5, A5, 0.5}, {5, 2, G5, 1}, {5, 3, F5, 1},
        {6, 0, E5, 0.5}, {6, 0.5, A5, 0.5}, {6, 1, C6, 1}, {6, 2, A5, 1}, {6, 3, E5, 1},
        {7, 0, Bb5, 1}, {7, 1, A5, 0.5}, {7, 1.5, G5, 0.5}, {7, 2, F5, 1}, {7, 3, D5, 1},
        {8, 0, G5, 1}, {8, 1, E5, 1}, {8, 2, C5, 0.5}, {8, 2.5, D5, 0.5}, {8, 3, E5, 1},
    };
    addLine(piece, Instrument::Glock, tune, 0.85f);
    addLine(piece, Instrument::Flute, fromBar(tune, 5), 0.55f, -12);
    return piece;
}

// Bright and upbeat, in G major: off-beat guitar chords, a busy bass, drums, glockenspiel and flute.
Piece bonus()
{
    Piece piece;
    piece.beatsPerMinute = 140.0;
    piece.beatsPerBar = 4;
    // Twelve bars to match the twelve chords, so the progression plays exactly once per loop.
    piece.bars = 12;
    piece.roomSize = 0.5f;
    piece.roomLevel = 0.7f;

    const Chord g = {G3, B3, D4};
    const Chord d = {D3, Fs3, A3};
    const Chord em = {E3, G3, B3};
    const Chord c = {C3, E3, G3};
    const Progression chords = {g, d, em, c, g, d, c, d, em, c, g, d};
    addPattern(piece, Instrument::PluckBass, chords,
               {{0, 0, 0.75, 0.95f}, {1, 3, 0.5, 0.7f}, {1.5, 0, 0.5, 0.75f}, {2, 0, 0.75, 0.9f}, {3, 2, 0.5, 0.7f},
                {3.5, 3, 0.5, 0.65f}},
               -12);
    std::vector<Step> offBeats;
    // Three chord tones on each of four off-beats make twelve short notes per bar, each 0.4 beat
    // long.
    for (double beat : {0.5, 1.5, 2.5, 3.5}) {
        for (int tone = 0; tone < 3; ++tone)
            offBeats.push_back({beat, tone, 0.4, 0.5f});
    }
    addPattern(piece, Instrument::Pluck, chords, offBeats, 12);
    addRhythm(piece, Instrument::Kick, C2, {{0, 0.95f}, {2, 0.85f}, {2.5, 0.5f}});
    addRhythm(piece, Instrument::Snare, C3, {{1, 0.7f}, {3, 0.75f}});
    addRhythm(piece, Instrument::Shaker, C6,
              {{0, 0.3f}, {0.5, 0.55f}, {1, 0.3f}, {1.5, 0.55f}, {2, 0.3f}, {2.5, 0.55f}, {3, 0.3f}, {3.5, 0.55f}});

    const Line tune = {
        {1, 0, D5, 0.5}, {1, 0.5, G5, 0.5}, {1, 1, B5, 1}, {1, 2, A5, 0.5}, {1, 2.5, G5, 0.5}, {1, 3, B5, 1},
        {2, 0, A5, 1.5}, {2, 1.5, Fs5, 0.5}, {2, 2, D5, 2},
        {3, 0, E5, 0.5}, {3, 0.5, G5, 0.5}, {3, 1, B5, 1}, {3, 2, A5, 0.5}, {3, 2.5, G5, 0.5}, {3, 3, E5, 1},
        {4, 0, G5, 1.5}, {4, 1.5, E5, 0.5}, {4, 2, C5, 1}, {4, 3, D5, 1},
        {5, 0, D5, 0.5}, {5, 0.5, G5, 0.5}, {5, 1, B5, 1}, {5, 2, D6, 1}, {5, 3, B5, 1},
        {6, 0, A5, 1}, {6, 1, Fs5, 0.5}, {6, 1.5, A5, 0.5}, {6, 2, D6, 2},
        {7, 0, E6, 1}, {7, 1, D6, 0.5}, {7, 1.5, C6, 0.5}, {7, 2, G5, 1}, {7, 3, E5, 1},
        {8, 0, Fs5, 1}, {8, 1, A5, 1}, {8, 2, D6, 2},
        {9, 0, B5, 0.5}, {9, 0.5, A5, 0.5}, {9, 1, G5, 1}, {9, 2, E5, 1}, {9, 3, G5, 1},
        {10, 0, C6, 1}, {10, 1, B5, 0.5}, {10, 1.5, A5, 0.5}, {10, 2, G5, 1}, {10, 3, E5, 1},
        {11, 0, D5, 1}, {11, 1, G5, 1}, {11, 2, B5, 1}, {11, 3, D6, 1},
        {12, 0, C6, 0.5}, {12, 0.5, B5, 0.5}, {12, 1, A5, 1}, {12, 2, Fs5, 1}, {12, 3, A5, 1},
    };
    addLine(piece, Instrument::Glock, tune, 0.9f);
    // The flute doubles the whole tune an octave below the glockenspiel.
    addLine(piece, Instrument::Flute, tune, 0.5f, -12);
    return piece;
}

// The name is the output file's name without its extension, and the score function builds the
// piece on demand.
constexpr MusicTrack kTracks[] = {
    {"mainmenu", mainMenu}, {"eyespy1", eyeSpy1}, {"eyespy2", eyeSpy2}, {"minigame", miniGame}, {"bonus", bonus},
};

} // namespace

std::span<const MusicTrack> musicTracks()
{
    // The span views the static table, so it stays valid for the program's whole run.
    return kTracks;
}

} // namespace kel
