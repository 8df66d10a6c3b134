/*
 * Builds each short interface sound by mixing synthesized voices into one mono buffer that grows
 * as voices are added, each voice at its own time offset. The voices are bells, filtered noise
 * bursts and sweeps, pitch drops, plucked strings and the local brass and beep tones, and many
 * recipes end with a reverb tail. Each recipe is a function with no arguments, listed in kEffects
 * with a name and a target peak. soundEffects exposes that table, and renderSoundEffect runs a
 * recipe, trims its quiet tail, softens both edges and scales it to the listed peak. Fixed noise
 * and pluck seeds make every run give the same samples.
 */
#include "SoundEffects.h"

#include "Score.h"

namespace kel {

namespace {

using namespace pitch;

// ---------------------------------------------------------------- Building blocks

constexpr Partial kChime[] = {
    {1.0, 1.0f, 0.6}, {2.0, 0.3f, 0.3}, {3.0, 0.1f, 0.15}, {4.2, 0.05f, 0.1},
};
// Ratios of 2.76 and 5.4 are not whole numbers, and the decays are short, so this rings brighter
// and briefer than kChime.
constexpr Partial kSparkle[] = {
    {1.0, 1.0f, 0.35}, {2.76, 0.25f, 0.12}, {5.4, 0.1f, 0.06},
};
// Decays of a few milliseconds make these a knock rather than a ring.
constexpr Partial kWood[] = {
    {1.0, 1.0f, 0.012}, {2.3, 0.4f, 0.006},
};
constexpr Partial kTick[] = {
    {1.0, 1.0f, 0.007}, {1.8, 0.6f, 0.005}, {3.1, 0.3f, 0.003},
};
constexpr Partial kNotch[] = {
    {1.0, 1.0f, 0.004}, {2.4, 0.4f, 0.003},
};
// Heavy iron: inharmonic and quickly damped.
constexpr Partial kIron[] = {
    {1.0, 1.0f, 0.05}, {2.32, 0.5f, 0.03}, {4.1, 0.3f, 0.018}, {6.3, 0.15f, 0.01},
};

// Converts the offset from seconds to frames. mixInto grows out to fit, so a recipe can start from
// an empty buffer and add voices in any order.
void add(Samples& out, double atSeconds, const Samples& part, float gain)
{
    mixInto(out, part, framesFor(atSeconds), gain);
}

void addRoom(Samples& out, float size, float amount)
{
    // Room to ring out in before the room's sound is added.
    out.resize(out.size() + framesFor(0.3 + size));
    // The padded mix, silent tail included, is what the reverb hears.
    const Samples dry = out;
    // Each call builds a new Reverb, so no tail from an earlier effect carries over. Its feedback
    // is 0.7 + 0.28 × size, so size 0.5 gives 0.84.
    Reverb room(size, 0.5f);
    room.addTo(dry, out, amount);
}

// Two slightly detuned saws through a low-pass that opens with the note, as a brass player's tone does.
Samples brass(double hz, double seconds)
{
    // Attack of 25 ms, decay of 150 ms toward a sustain of 0.75, release of 80 ms.
    Envelope envelope({0.025, 0.15, 0.75f, 0.08}, seconds);
    // Detuning by ±0.3% makes the two saws beat slowly against each other; at 440 Hz they sit
    // about 2.6 Hz apart.
    Oscillator sharp(hz * 1.003);
    Oscillator flat(hz * 0.997);
    OnePole tone;
    Samples out(envelope.frames());
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float level = envelope.next();
        // The cutoff is recomputed only every 16 samples. It follows the envelope from 1.5 × hz
        // when silent up to 6.5 × hz at full level.
        if (n % 16 == 0)
            tone.setCutoff(hz * (1.5 + 5.0 * level));
        // Halving the sum keeps the pair within a single saw's range.
        out[n] = tone.lowpass(0.5f * (sharp.saw() + flat.saw())) * level;
        sharp.advance();
        flat.advance();
    }
    return out;
}

// A soft square-ish tone: odd harmonics, gently rounded.
Samples beep(double hz, double seconds)
{
    Envelope envelope({0.006, 0.2, 0.8f, 0.03}, seconds);
    Oscillator tone(hz);
    Samples out(envelope.frames());
    for (float& sample : out) {
        // The third and fifth harmonics, at 0.2 and 0.08 of the fundamental, round a sine toward a
        // square.
        sample = (tone.sine() + 0.2f * tone.sine(3) + 0.08f * tone.sine(5)) * envelope.next();
        tone.advance();
    }
    return out;
}

// ---------------------------------------------------------------- Effects

Samples click()
{
    Samples out;
    // Three layers start together: a short band of noise, a woody knock at 1800 Hz and a brief
    // drop from 260 to 180 Hz.
    add(out, 0.0, noiseBurst(3500.0, 1.2, 0.004, 0.03, 11), 0.8f);
    add(out, 0.0, bell(1800.0, 0.03, kWood, 0.01), 0.7f);
    add(out, 0.0, drop(260.0, 180.0, 0.01, 0.015, 0.06), 0.6f);
    return out;
}

Samples hover()
{
    Samples out;
    add(out, 0.0, bell(2600.0, 0.025, kNotch, 0.01), 0.8f);
    add(out, 0.0, noiseBurst(5000.0, 1.0, 0.003, 0.02, 12), 0.3f);
    return out;
}

Samples dialogOpen()
{
    Samples out;
    add(out, 0.0, noiseSweep(700.0, 4200.0, 1.4, 0.3, 0.45, 13), 0.8f);
    // The bells enter at 0.12 and 0.19 s while the sweep is still rising, a fifth apart from E6 to
    // B6.
    add(out, 0.12, bell(noteFrequency(E6), 0.5, kChime, 0.5), 0.5f);
    add(out, 0.19, bell(noteFrequency(B6), 0.45, kChime, 0.5), 0.35f);
    addRoom(out, 0.5f, 0.25f);
    return out;
}

Samples dialogClose()
{
    Samples out;
    add(out, 0.0, noiseSweep(3800.0, 800.0, 1.4, 0.22, 0.5, 14), 0.8f);
    add(out, 0.16, drop(170.0, 110.0, 0.02, 0.04, 0.15), 0.5f);
    add(out, 0.16, bell(noteFrequency(A5), 0.2, kChime, 0.3), 0.25f);
    addRoom(out, 0.4f, 0.2f);
    return out;
}

Samples find()
{
    Samples out;
    // An E major arpeggio climbs over 0.27 s, the chimes first and then quieter sparkles.
    add(out, 0.0, bell(noteFrequency(E6), 0.3, kChime, 0.9), 0.8f);
    add(out, 0.085, bell(noteFrequency(B6), 0.3, kChime, 0.9), 0.7f);
    add(out, 0.17, bell(noteFrequency(E7), 0.2, kSparkle, 0.5), 0.35f);
    add(out, 0.22, bell(noteFrequency(Gs7), 0.1, kSparkle, 0.3), 0.2f);
    add(out, 0.27, bell(noteFrequency(B7), 0.1, kSparkle, 0.3), 0.15f);
    addRoom(out, 0.55f, 0.35f);
    return out;
}

Samples miss()
{
    Samples out;
    // The main thud glides from 140 to 55 Hz and lasts 0.4 s; the noise and a second drop thicken
    // its start.
    add(out, 0.0, drop(140.0, 55.0, 0.05, 0.09, 0.4), 1.0f);
    add(out, 0.0, noiseBurst(300.0, 0.7, 0.03, 0.12, 15), 0.5f);
    add(out, 0.01, drop(95.0, 80.0, 0.1, 0.06, 0.2), 0.3f);
    // A muted low string gives the thud a voice on small speakers, which drop the bass.
    add(out, 0.0, pluck(noteFrequency(A2), 0.15, {0.15f, 0.3, 0.06}, 33), 0.45f);
    return out;
}

Samples whoosh()
{
    Samples out;
    add(out, 0.0, noiseSweep(400.0, 2600.0, 2.0, 0.55, 0.6, 16), 1.0f);
    add(out, 0.02, noiseSweep(550.0, 3600.0, 3.0, 0.5, 0.6, 17), 0.5f);
    addRoom(out, 0.3f, 0.1f);
    return out;
}

Samples success()
{
    static constexpr int kRising[] = {C5, E5, G5, C6};
    Samples out;
    // Each note starts 75 ms after the one before, at 0, 0.075, 0.15 and 0.225 s. Seeds 20 to 23
    // keep the four strings from starting alike.
    for (std::size_t i = 0; i < std::size(kRising); ++i) {
        const double at = 0.075 * double(i);
        add(out, at, pluck(noteFrequency(kRising[i]), 0.8, {0.6f, 1.2, 0.2}, uint32_t(20 + i)), 0.6f);
        // A sparkle one octave (12 semitones) above each plucked note.
        add(out, at, bell(noteFrequency(kRising[i] + 12), 0.2, kSparkle, 0.4), 0.3f);
    }
    // The closing chord lands at 0.3 s, one step after the last pluck.
    add(out, 0.3, bell(noteFrequency(C6), 0.5, kChime, 0.6), 0.3f);
    add(out, 0.3, bell(noteFrequency(E6), 0.5, kChime, 0.6), 0.2f);
    addRoom(out, 0.55f, 0.35f);
    return out;
}

Samples warning()
{
    Samples out;
    // Alternates A5 and E5, starting at 0, 0.16, 0.32 and 0.48 s.
    for (int i = 0; i < 4; ++i)
        add(out, 0.16 * i, beep(noteFrequency(i % 2 == 0 ? A5 : E5), 0.12), 0.5f);
    addRoom(out, 0.3f, 0.1f);
    return out;
}

Samples tick()
{
    Samples out;
    add(out, 0.0, bell(2400.0, 0.02, kTick, 0.005), 0.8f);
    add(out, 0.0, noiseBurst(6000.0, 0.8, 0.0015, 0.01, 18), 0.4f);
    return out;
}

Samples knob()
{
    Samples out;
    add(out, 0.0, bell(1500.0, 0.015, kNotch, 0.005), 0.8f);
    add(out, 0.0, noiseBurst(4000.0, 1.0, 0.001, 0.008, 19), 0.3f);
    return out;
}

Samples key()
{
    Samples out;
    add(out, 0.0, noiseBurst(2200.0, 1.0, 0.006, 0.04, 30), 0.8f);
    add(out, 0.0, drop(320.0, 260.0, 0.01, 0.012, 0.05), 0.5f);
    // The key bottoming out, a moment after the press.
    add(out, 0.032, noiseBurst(1500.0, 1.2, 0.004, 0.03, 31), 0.35f);
    return out;
}

Samples rankUp()
{
    static constexpr int kCall[] = {G4, C5, E5};
    Samples out;
    // Three short notes at 0, 0.12 and 0.24 s, then a held C major chord at 0.36 s, the next step
    // in that rhythm.
    for (std::size_t i = 0; i < std::size(kCall); ++i)
        add(out, 0.12 * double(i), brass(noteFrequency(kCall[i]), 0.1), 0.45f);
    add(out, 0.36, brass(noteFrequency(G5), 0.6), 0.5f);
    add(out, 0.36, brass(noteFrequency(E5), 0.6), 0.3f);
    add(out, 0.36, brass(noteFrequency(C5), 0.6), 0.3f);
    add(out, 0.36, bell(noteFrequency(G6), 0.3, kSparkle, 0.5), 0.25f);
    add(out, 0.42, bell(noteFrequency(C7), 0.3, kSparkle, 0.5), 0.2f);
    addRoom(out, 0.55f, 0.35f);
    return out;
}

Samples lock()
{
    Samples out;
    // A low drop, an iron ring and dull noise make the main strike.
    add(out, 0.0, drop(130.0, 90.0, 0.02, 0.05, 0.25), 0.9f);
    add(out, 0.0, bell(420.0, 0.05, kIron, 0.02), 0.45f);
    add(out, 0.0, noiseBurst(600.0, 0.7, 0.02, 0.08, 32), 0.5f);
    // The latch rattles back.
    add(out, 0.075, drop(150.0, 110.0, 0.02, 0.03, 0.12), 0.4f);
    add(out, 0.075, bell(520.0, 0.04, kIron, 0.02), 0.2f);
    return out;
}

// A soft shimmer as the location icons come up on the map: a rising run of small bells.
Samples mapIcons()
{
    static constexpr int kRun[] = {G5, B5, D6, G6, B6};
    Samples out;
    // Gains fall from 0.45 to 0.25 in steps of 0.05 as the run climbs.
    for (std::size_t i = 0; i < std::size(kRun); ++i)
        add(out, 0.06 * double(i), bell(noteFrequency(kRun[i]), 0.35, kSparkle, 0.4), 0.45f - 0.05f * float(i));
    add(out, 0.0, noiseSweep(1200.0, 6000.0, 2.0, 0.35, 0.3, 40), 0.15f);
    addRoom(out, 0.6f, 0.35f);
    return out;
}

// The hint meter is full again: two clear chimes a fifth apart.
Samples hintReady()
{
    Samples out;
    add(out, 0.0, bell(noteFrequency(D6), 0.5, kChime, 0.7), 0.6f);
    add(out, 0.11, bell(noteFrequency(A6), 0.6, kChime, 0.8), 0.55f);
    addRoom(out, 0.5f, 0.3f);
    return out;
}

// A speed bonus: a quick upward sparkle over the find chime's key.
Samples bonus()
{
    static constexpr int kRun[] = {E6, Gs6, B6, E7};
    Samples out;
    // Notes 45 ms apart at equal gain.
    for (std::size_t i = 0; i < std::size(kRun); ++i)
        add(out, 0.045 * double(i), bell(noteFrequency(kRun[i]), 0.25, kSparkle, 0.35), 0.5f);
    addRoom(out, 0.45f, 0.3f);
    return out;
}

// Points taken away: a low, buzzing fall.
Samples penalty()
{
    Samples out;
    add(out, 0.0, brass(noteFrequency(E3), 0.16), 0.5f);
    add(out, 0.14, brass(noteFrequency(C3), 0.3), 0.5f);
    add(out, 0.0, drop(180.0, 90.0, 0.03, 0.06, 0.3), 0.4f);
    return out;
}

// The clock's warnings: one beep at two minutes left, two at one minute, three quick ones at ten
// seconds.
Samples clockBeeps(int count, double gap)
{
    Samples out;
    // With a count of 1 the gap is never used; with 3 and 0.12 the beeps start at 0, 0.12 and 0.24
    // s.
    for (int i = 0; i < count; ++i)
        add(out, gap * i, beep(noteFrequency(A5), 0.09), 0.5f);
    addRoom(out, 0.25f, 0.08f);
    return out;
}

Samples twoMinutes() { return clockBeeps(1, 0.0); }
Samples oneMinute() { return clockBeeps(2, 0.18); }
Samples tenSeconds() { return clockBeeps(3, 0.12); }

// Time is up: a slow falling phrase.
Samples timeUp()
{
    static constexpr int kFall[] = {E5, C5, A4};
    Samples out;
    for (std::size_t i = 0; i < std::size(kFall); ++i)
        add(out, 0.22 * double(i), brass(noteFrequency(kFall[i]), i + 1 < std::size(kFall) ? 0.18 : 0.6), 0.45f);
    addRoom(out, 0.55f, 0.3f);
    return out;
}

// An item lifted from its place to be carried: a quick soft swish and a light click.
Samples pickup()
{
    Samples out;
    add(out, 0.0, noiseSweep(900.0, 3800.0, 1.6, 0.16, 0.5, 41), 0.6f);
    add(out, 0.1, bell(noteFrequency(A6), 0.12, kChime, 0.3), 0.35f);
    addRoom(out, 0.3f, 0.12f);
    return out;
}

// The list filling at a scene's start: a pen scratching down a page.
Samples listFill()
{
    Samples out;
    for (int i = 0; i < 6; ++i)
        add(out, 0.07 * i, noiseBurst(4200.0 + 300.0 * (i % 3), 1.5, 0.005, 0.05, uint32_t(50 + i)), 0.35f);
    add(out, 0.45, bell(noteFrequency(E6), 0.3, kChime, 0.5), 0.25f);
    addRoom(out, 0.35f, 0.15f);
    return out;
}

// Each peak is the level renderSoundEffect scales to, so hover at 0.3 plays softest and find,
// miss, success and rankup at 0.7 play loudest.
constexpr SoundEffect kEffects[] = {
    {"click", click, 0.55f},
    {"hover", hover, 0.3f},
    {"open", dialogOpen, 0.6f},
    {"close", dialogClose, 0.55f},
    {"find", find, 0.7f},
    {"miss", miss, 0.7f},
    {"whoosh", whoosh, 0.55f},
    {"success", success, 0.7f},
    {"warning", warning, 0.4f},
    {"tick", tick, 0.45f},
    {"knob", knob, 0.35f},
    {"key", key, 0.45f},
    {"rankup", rankUp, 0.7f},
    {"lock", lock, 0.6f},
    {"mapicons", mapIcons, 0.45f},
    {"hintready", hintReady, 0.55f},
    {"bonus", bonus, 0.5f},
    {"penalty", penalty, 0.55f},
    {"clock2min", twoMinutes, 0.45f},
    {"clock1min", oneMinute, 0.45f},
    {"clock10s", tenSeconds, 0.5f},
    {"timeup", timeUp, 0.6f},
    {"pickup", pickup, 0.5f},
    {"fill", listFill, 0.4f},
};

} // namespace

std::span<const SoundEffect> soundEffects()
{
    // A span over the static table, which lives as long as the program.
    return kEffects;
}

Samples renderSoundEffect(const SoundEffect& effect)
{
    Samples out = effect.make();
    // Cuts the end back to the last sample above 0.3% of the peak. This removes the silence
    // addRoom padded that nothing filled, before fadeOut shapes the new end.
    trimSilence(out, 0.003f);
    // A 0.5 ms ramp removes any step at the first sample.
    fadeIn(out, 0.0005);
    fadeOut(out, 0.004);
    // Scaling comes last, so after trimming and fading the loudest sample equals effect.peak. A
    // silent result is left as it is.
    scaleToPeak(out, effect.peak);
    return out;
}

} // namespace kel
