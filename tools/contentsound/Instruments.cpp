/*
 * Builds the mono sample buffer for one note of a given instrument and supplies each instrument's
 * fixed place in the mix. playInstrument turns the MIDI pitch into a frequency with noteFrequency,
 * then voice picks that instrument's builder, then the result is scaled by velocity. Struck sounds
 * come from bell with a partial table, plucked ones from pluck with different settings, and drums
 * from drop and noiseBurst. Flute and pad are synthesised frame by frame. instrumentMix looks its
 * row up by the enumerator's value, so the table rows must stay in enumeration order.
 */
#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kel {

namespace {

// ---------------------------------------------------------------- Struck partials

// A warm bell: harmonic at the bottom, slightly stretched above, the highs dying first.
constexpr Partial kSoftBell[] = {
    {0.5, 0.08f, 1.6}, {1.0, 1.0f, 1.3}, {2.0, 0.32f, 0.7},
    {3.01, 0.12f, 0.45}, {4.18, 0.07f, 0.3}, {5.43, 0.035f, 0.18},
};
// The bar ratios of a glockenspiel: bright, short.
constexpr Partial kGlock[] = {
    {1.0, 1.0f, 0.7}, {2.76, 0.28f, 0.22}, {5.40, 0.12f, 0.1}, {8.93, 0.05f, 0.05},
};
constexpr Partial kCelesta[] = {
    {1.0, 1.0f, 0.9}, {2.0, 0.16f, 0.35}, {3.0, 0.07f, 0.18}, {4.0, 0.03f, 0.1},
};
// A marimba bar is tuned so its first overtones sit near four and ten times the fundamental.
constexpr Partial kMarimba[] = {
    {1.0, 1.0f, 0.42}, {3.93, 0.22f, 0.06}, {9.2, 0.05f, 0.025},
};
constexpr Partial kWoodblock[] = {
    {1.0, 1.0f, 0.035}, {2.71, 0.45f, 0.02}, {4.62, 0.2f, 0.012},
};

// ---------------------------------------------------------------- Voices

Samples flute(double hz, double seconds, uint32_t seed)
{
    // The buffer takes its length from the envelope's frame count, so the note ends exactly when
    // the envelope does.
    Envelope envelope({0.07, 0.4, 0.8f, 0.18}, seconds);
    Oscillator tone(hz);
    Oscillator vibrato(5.1);
    Noise noise(seed);
    // The breath band sits at three times the pitch, capped at 6000 Hz. For example, 440 Hz gives
    // 1320 Hz, and every pitch above 2000 Hz gets 6000 Hz.
    StateVariableFilter breath(std::min(hz * 3.0, 6000.0), 0.8);
    Samples out(envelope.frames());
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = float(n) / kSampleRate;
        // Vibrato grows in after the note has settled, as a player's does.
        const float depth = 0.005f * std::min(1.0f, t / 0.5f);
        // The frequency is reset on every frame, before any harmonic is read, so all four
        // harmonics follow the same vibrato.
        tone.setFrequency(hz * (1.0 + depth * vibrato.sine()));
        const float body = tone.sine() + 0.18f * tone.sine(2) + 0.07f * tone.sine(3) + 0.02f * tone.sine(4);
        // The breath noise starts at three times its level and falls linearly to one times by 80
        // ms. The max keeps it from going below one after that.
        const float chiff = 1.0f + 2.0f * std::max(0.0f, 1.0f - t / 0.08f);
        const float air = 0.2f * chiff * breath.process(noise.white()).band;
        out[n] = (body + air) * envelope.next();
        tone.advance();
        vibrato.advance();
    }
    return out;
}

Samples pad(double hz, double seconds)
{
    Envelope envelope({0.6, 1.0, 0.85f, 0.9}, seconds);
    // The two saws sit 0.3% apart. At 220 Hz they run at about 220.66 and 219.34 Hz, which beat
    // about 1.3 times a second.
    Oscillator sharp(hz * 1.003);
    Oscillator flat(hz * 0.997);
    // Two identical one-pole lowpasses run in series for a steeper roll-off. The cutoff is 2.5
    // times the pitch, capped at 1800 Hz, so 220 Hz gives 550 Hz.
    OnePole first(std::min(hz * 2.5, 1800.0));
    OnePole second(std::min(hz * 2.5, 1800.0));
    Samples out(envelope.frames());
    for (float& sample : out) {
        const float raw = 0.5f * (sharp.saw() + flat.saw());
        sample = second.lowpass(first.lowpass(raw)) * envelope.next();
        sharp.advance();
        flat.advance();
    }
    return out;
}

Samples pizzicato(double hz, uint32_t seed)
{
    // Pizzicato ignores the written length: every note is a 0.6 s pluck, softened afterwards by a
    // 2600 Hz lowpass.
    Samples out = pluck(hz, 0.6, {0.4f, 0.5, 0.05}, seed);
    OnePole body(2600.0);
    for (float& sample : out)
        sample = body.lowpass(sample);
    return out;
}

Samples kick(uint32_t seed)
{
    Samples out = drop(120.0, 45.0, 0.035, 0.11, 0.35);
    // The noise burst is mixed in from frame 0 at 0.3 gain, on top of the drop.
    mixInto(out, noiseBurst(2500.0, 0.5, 0.002, 0.02, seed), 0, 0.3f);
    return out;
}

Samples snare(uint32_t seed)
{
    Samples out = noiseBurst(1900.0, 0.7, 0.055, 0.25, seed);
    mixInto(out, drop(190.0, 190.0, 1.0, 0.04, 0.25), 0, 0.5f);
    // The fade-in runs after the mix, so it shapes the combined start of the noise and the drop.
    fadeIn(out, 0.001);
    return out;
}

Samples shaker(uint32_t seed)
{
    Samples out = noiseBurst(7500.0, 0.8, 0.025, 0.1, seed);
    fadeIn(out, 0.006);
    return out;
}

Samples voice(Instrument instrument, double hz, double seconds, uint32_t seed)
{
    // Bell rings 0.6 s past the written length. Glock, Marimba and Woodblock have fixed lengths.
    // Celesta lasts at least 0.3 s plus 0.4 s. Kick, Snare and Shaker ignore both hz and seconds.
    switch (instrument) {
    case Instrument::Flute:
        return flute(hz, seconds, seed);
    case Instrument::Bell:
        return bell(hz, seconds + 0.6, kSoftBell, 0.8);
    case Instrument::Glock:
        return bell(hz, 0.6, kGlock, 0.3);
    case Instrument::Celesta:
        return bell(hz, std::max(seconds, 0.3) + 0.4, kCelesta, 0.6);
    case Instrument::Harp:
        return pluck(hz, seconds + 1.2, {0.55f, 2.2, 0.25}, seed);
    case Instrument::Pluck:
        return pluck(hz, seconds + 0.05, {0.7f, 1.0, 0.06}, seed);
    case Instrument::PluckBass:
        return pluck(hz, seconds + 0.1, {0.2f, 3.0, 0.1}, seed);
    case Instrument::Pizzicato:
        return pizzicato(hz, seed);
    case Instrument::Marimba:
        return bell(hz, 0.5, kMarimba, 0.2);
    case Instrument::Pad:
        return pad(hz, seconds);
    case Instrument::Kick:
        return kick(seed);
    case Instrument::Snare:
        return snare(seed);
    case Instrument::Shaker:
        return shaker(seed);
    case Instrument::Woodblock:
        return bell(hz, 0.08, kWoodblock, 0.02);
    }
    // This is reached only for a value outside the enumeration, and it yields an empty buffer.
    return {};
}

} // namespace

const InstrumentMix& instrumentMix(Instrument instrument)
{
    // gain, pan, reverb, echo; in the order of the enumeration.
    static constexpr std::array<InstrumentMix, 14> kMix = {{
        {0.55f, 0.15f, 0.30f, 0.25f},  // Flute
        {0.42f, -0.25f, 0.45f, 0.35f}, // Bell
        {0.30f, 0.30f, 0.35f, 0.30f},  // Glock
        {0.42f, -0.20f, 0.40f, 0.45f}, // Celesta
        {0.90f, -0.35f, 0.30f, 0.15f}, // Harp
        {0.72f, 0.40f, 0.18f, 0.0f},   // Pluck
        {0.80f, 0.0f, 0.08f, 0.0f},    // PluckBass
        {2.00f, 0.30f, 0.30f, 0.30f},  // Pizzicato
        {0.45f, -0.15f, 0.22f, 0.10f}, // Marimba
        {0.23f, 0.0f, 0.50f, 0.0f},    // Pad
        {0.67f, 0.0f, 0.04f, 0.0f},    // Kick
        {1.60f, 0.10f, 0.15f, 0.0f},   // Snare
        {1.00f, 0.35f, 0.10f, 0.0f},   // Shaker
        {1.00f, -0.30f, 0.15f, 0.20f}, // Woodblock
    }};
    // The assert ties the table's size to the last enumerator, so an instrument added without a
    // row fails to compile.
    static_assert(kMix.size() == static_cast<std::size_t>(Instrument::Woodblock) + 1);
    return kMix[static_cast<std::size_t>(instrument)];
}

Samples playInstrument(Instrument instrument, int pitch, double seconds, float velocity, uint32_t seed)
{
    Samples out = voice(instrument, noteFrequency(pitch), seconds, seed);
    // Velocity scales the finished voice, so it changes loudness only and not timbre.
    amplify(out, velocity);
    return out;
}

} // namespace kel
