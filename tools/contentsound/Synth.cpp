/*
 * Provides the synthesis toolkit used by the generated sounds and music. It covers frame and pitch
 * conversion, a fixed-point phase oscillator, an attack-decay-sustain-release envelope, seeded
 * noise and filters, voices that return fresh mono buffers, reverb and echo, and helpers that mix,
 * fold, scale, fade and trim buffers. mixInto grows its target to fit, so a sound can be built up
 * from an empty buffer. Reverb and Echo keep their delay lines between calls, so prime can feed
 * earlier material to start a tail before addTo.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kel {

// ---------------------------------------------------------------- Buffers and units

std::size_t framesFor(double seconds)
{
    // Zero or negative durations give no frames; other durations round to the nearest frame.
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double noteFrequency(double midiNote)
{
    // MIDI note 69 is 440 Hz and every 12 notes double it: note 81 gives 880 Hz and note 57 gives
    // 220 Hz.
    return 440.0 * std::exp2((midiNote - 69.0) / 12.0);
}

// ---------------------------------------------------------------- Oscillator

namespace {

// The 32-bit phase splits into a 12-bit table index and 20 fraction bits. kCycle is 2^32, so
// unsigned overflow wraps the phase exactly once per cycle.
constexpr int kTableBits = 12;
constexpr int kFractionBits = 32 - kTableBits;
constexpr double kCycle = 4294967296.0; // one cycle of phase

// A table read with linear interpolation is exact to about -100 dB, far below what the 16-bit
// output can show, and costs no library call per sample.
const std::array<float, (1 << kTableBits) + 1>& sineTable()
{
    // Built on the first call. One extra entry repeats sin(2π), so index + 1 stays in range at the
    // last slot.
    static const auto table = [] {
        std::array<float, (1 << kTableBits) + 1> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * double(i) / (1 << kTableBits)));
        return values;
    }();
    return table;
}

float tableSine(uint32_t phase)
{
    const auto& table = sineTable();
    const uint32_t index = phase >> kFractionBits;
    // The low 20 bits, scaled into [0, 1), interpolate between neighbouring entries.
    const float fraction = float(phase & ((1u << kFractionBits) - 1)) * (1.0f / float(1u << kFractionBits));
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// The polynomial correction that rounds off a saw's jump over one sample on either side of it,
// which keeps the jump's harmonics from folding back below the Nyquist frequency as noise.
float polyBlep(float t, float dt)
{
    // Within one step after the wrap, the correction runs from −1 at t = 0 up to 0 at t = dt.
    if (t < dt) {
        const float x = t / dt;
        return x + x - x * x - 1.0f;
    }
    // Within one step before the wrap, x runs from −1 to 0 and the correction runs from 0 to 1.
    if (t > 1.0f - dt) {
        const float x = (t - 1.0f) / dt;
        return x * x + x + x + 1.0f;
    }
    return 0.0f;
}

} // namespace

void Oscillator::setFrequency(double hz)
{
    // Clamped to the range 0 to half the sample rate; half the rate is 2^31 per step, and a
    // negative hz gives a step of 0.
    const double cycles = std::clamp(hz / kSampleRate, 0.0, 0.5);
    step_ = static_cast<uint32_t>(cycles * kCycle);
}

float Oscillator::sine(uint32_t harmonic) const
{
    // Multiplying the phase wraps modulo 2^32, which gives the harmonic's phase without a second
    // accumulator.
    return tableSine(phase_ * harmonic);
}

float Oscillator::triangle() const
{
    const float t = float(phase_ / kCycle);
    // Rises from −1 at phase 0 to 1 at half a cycle, then falls back.
    return t < 0.5f ? 4.0f * t - 1.0f : 3.0f - 4.0f * t;
}

float Oscillator::saw() const
{
    const float t = float(phase_ / kCycle);
    const float dt = float(step_ / kCycle);
    // A ramp from −1 to 1, with the correction subtracted around its jump.
    return 2.0f * t - 1.0f - polyBlep(t, dt);
}

float Oscillator::square() const
{
    const float t = float(phase_ / kCycle);
    const float dt = float(step_ / kCycle);
    // The falling edge sits half a cycle in, so a second correction is applied at the phase
    // shifted by half.
    const float half = t + 0.5f >= 1.0f ? t - 0.5f : t + 0.5f;
    return (t < 0.5f ? 1.0f : -1.0f) + polyBlep(t, dt) - polyBlep(half, dt);
}

// ---------------------------------------------------------------- Envelope

Envelope::Envelope(const EnvelopeShape& shape, double heldSeconds)
    : attackFrames_(std::max<std::size_t>(1, framesFor(shape.attack))),
      heldFrames_(std::max(attackFrames_, framesFor(heldSeconds))),
      releaseFrames_(std::max<std::size_t>(1, framesFor(shape.release))),
      sustain_(shape.sustain),
      decayFactor_(shape.decay > 0.0 ? float(std::exp(-1.0 / (shape.decay * kSampleRate))) : 0.0f)
{
}

// Attack ramps linearly up to 1. Until heldFrames_, the level then glides exponentially toward
// sustain, and a decay of 0 jumps straight there. After that it falls in equal steps to 0 and
// stays there.
float Envelope::next()
{
    if (frame_ < attackFrames_) {
        level_ = float(frame_ + 1) / float(attackFrames_);
    } else if (frame_ < heldFrames_) {
        level_ = sustain_ + (level_ - sustain_) * decayFactor_;
    } else {
        // The step comes from the level reached when the hold ends, so the release always takes
        // releaseFrames_.
        if (frame_ == heldFrames_)
            releaseStep_ = level_ / float(releaseFrames_);
        level_ = std::max(0.0f, level_ - releaseStep_);
    }
    ++frame_;
    return level_;
}

// ---------------------------------------------------------------- Noise and filters

// Spreading the seed keeps neighbouring seeds from starting alike; the low bit keeps the state
// away from zero, where xorshift would stay.
Noise::Noise(uint32_t seed) : state_(((seed * 2654435761u) ^ 0x9E3779B9u) | 1u)
{
}

// Xorshift with shifts 13, 17 and 5. The state, read as a signed integer, maps onto [−1, 1).
float Noise::white()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
}

void OnePole::setCutoff(double hz)
{
    // The cutoff is kept between 1 Hz and 45% of the sample rate. The coefficient is the share of
    // the gap to the input that the filter closes each sample.
    const double clamped = std::clamp(hz, 1.0, 0.45 * kSampleRate);
    coefficient_ = float(1.0 - std::exp(-2.0 * std::numbers::pi * clamped / kSampleRate));
}

// A state-variable filter using trapezoidal integration. g is the prewarped tangent, and k = 1/q
// with q floored at 0.1, so k never exceeds 10.
void StateVariableFilter::setCutoff(double hz, double q)
{
    const double clamped = std::clamp(hz, 10.0, 0.45 * kSampleRate);
    const double g = std::tan(std::numbers::pi * clamped / kSampleRate);
    const double k = 1.0 / std::max(q, 0.1);
    damping_ = float(k);
    a1_ = float(1.0 / (1.0 + g * (g + k)));
    a2_ = float(g) * a1_;
    a3_ = float(g) * a2_;
}

StateVariableFilter::Output StateVariableFilter::process(float x)
{
    const float v3 = x - state2_;
    const float v1 = a1_ * state1_ + a2_ * v3;
    const float v2 = state2_ + a2_ * state1_ + a3_ * v3;
    state1_ = 2.0f * v1 - state1_;
    state2_ = 2.0f * v2 - state2_;
    // v2 is the low-pass output and v1 the band-pass; the third value, the high-pass, is what
    // remains of the input. noiseBurst reads the band.
    return {v2, v1, x - damping_ * v1 - v2};
}

// ---------------------------------------------------------------- Voices

namespace {

// The string's first shape: low-passed noise without its average, so no offset lingers.
std::vector<float> pluckExcitation(std::size_t length, float brightness, uint32_t seed)
{
    Noise noise(seed);
    OnePole tone(600.0 + 9000.0 * brightness);
    std::vector<float> line(length);
    for (float& value : line)
        value = tone.lowpass(noise.white());
    float mean = 0.0f;
    for (float value : line)
        mean += value;
    mean /= float(length);
    float peak = 0.0f;
    for (float& value : line) {
        value -= mean;
        peak = std::max(peak, std::fabs(value));
    }
    // An all-zero line is left at zero rather than divided by zero.
    if (peak > 0.0f) {
        for (float& value : line)
            value /= peak;
    }
    return line;
}

} // namespace

Samples pluck(double hz, double heldSeconds, const PluckShape& shape, uint32_t seed)
{
    // The loop delays by the line, by the averaging filter (smoothing samples) and by an all-pass
    // that supplies the fraction, so the string sounds in tune at any pitch.
    const double period = kSampleRate / std::clamp(hz, 20.0, 4000.0);
    const float smoothing = 0.5f - 0.4f * std::clamp(shape.brightness, 0.0f, 1.0f);
    const auto lineLength = static_cast<std::size_t>(period - smoothing - 0.1);
    const double fraction = period - smoothing - double(lineLength);
    const float allPass = float((1.0 - fraction) / (1.0 + fraction));
    // Per-pass gain chosen so that after ringSeconds the string has fallen to 0.001, which is −60
    // dB.
    const float loopGain = float(std::pow(0.001, period / (std::max(shape.ringSeconds, 0.01) * kSampleRate)));

    std::vector<float> line = pluckExcitation(lineLength, shape.brightness, seed);
    // The ring time caps the held part; the release then fades it linearly to zero.
    const std::size_t held = framesFor(std::min(heldSeconds, shape.ringSeconds));
    const std::size_t release = std::max<std::size_t>(1, framesFor(shape.releaseSeconds));
    Samples out(held + release);
    float previous = 0.0f;
    float allPassIn = 0.0f;
    float allPassOut = 0.0f;
    std::size_t index = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        // The output is read before the line is overwritten, so the first period is the raw
        // excitation.
        const float x = line[index];
        // Averaging each sample with the one before, weighted by smoothing, dulls the high
        // partials on every trip round the loop.
        const float smoothed = (1.0f - smoothing) * x + smoothing * previous;
        previous = x;
        // The first-order all-pass supplies the fractional part of the delay.
        allPassOut = allPass * smoothed + allPassIn - allPass * allPassOut;
        allPassIn = smoothed;
        line[index] = allPassOut * loopGain;
        if (++index == lineLength)
            index = 0;
        // The fade runs from 1 at the release's start down to 1/release at the last sample.
        const float fade = n < held ? 1.0f : float(out.size() - n) / float(release);
        out[n] = x * fade;
    }
    return out;
}

Samples bell(double hz, double heldSeconds, std::span<const Partial> partials, double releaseSeconds)
{
    const std::size_t held = framesFor(heldSeconds);
    const std::size_t release = std::max<std::size_t>(1, framesFor(releaseSeconds));
    Samples out(held + release);
    // Each partial is a rotating, shrinking phasor: one complex multiplication per sample.
    for (const Partial& partial : partials) {
        const double frequency = hz * partial.ratio;
        // Partials at or above 45% of the sample rate are skipped, since they would fold back as
        // aliases.
        if (frequency >= 0.45 * kSampleRate)
            continue;
        const double angle = 2.0 * std::numbers::pi * frequency / kSampleRate;
        // Amplitude factor per sample, so the partial falls by a factor of e every decaySeconds;
        // the decay is floored at 1 ms.
        const double shrink = std::exp(-1.0 / (std::max(partial.decaySeconds, 0.001) * kSampleRate));
        const double stepReal = shrink * std::cos(angle);
        const double stepImaginary = shrink * std::sin(angle);
        double real = partial.gain;
        double imaginary = 0.0;
        // The imaginary part starts at 0, so each partial is a sine that starts from zero at its
        // own gain.
        for (float& sample : out) {
            sample += float(imaginary);
            const double nextReal = real * stepReal - imaginary * stepImaginary;
            imaginary = real * stepImaginary + imaginary * stepReal;
            real = nextReal;
        }
    }
    // A strike still takes a moment; without it the upper partials start with a click.
    fadeIn(out, 0.0015);
    // Linear release across the tail, shaped as in pluck.
    for (std::size_t n = held; n < out.size(); ++n)
        out[n] *= float(out.size() - n) / float(release);
    return out;
}

Samples drop(double startHz, double endHz, double glideSeconds, double decaySeconds, double seconds)
{
    Samples out(framesFor(seconds));
    Oscillator tone;
    // sweep decays from 1 toward 0, which moves the frequency from startHz toward endHz with
    // glideSeconds as its time constant.
    const double glide = std::exp(-1.0 / (std::max(glideSeconds, 0.0001) * kSampleRate));
    const double fall = std::exp(-1.0 / (std::max(decaySeconds, 0.0001) * kSampleRate));
    double sweep = 1.0;
    double level = 1.0;
    for (float& sample : out) {
        // The oscillator keeps its phase while its step changes, so the glide has no jumps.
        tone.setFrequency(endHz + (startHz - endHz) * sweep);
        sample = tone.sine() * float(level);
        tone.advance();
        sweep *= glide;
        level *= fall;
    }
    // A fade-out of at most 10 ms, or a quarter of the length for short sounds, so the wave
    // doesn't stop mid-cycle.
    fadeOut(out, std::min(0.01, seconds / 4.0));
    return out;
}

Samples noiseBurst(double centreHz, double q, double decaySeconds, double seconds, uint32_t seed)
{
    Samples out(framesFor(seconds));
    Noise noise(seed);
    StateVariableFilter filter(centreHz, q);
    const double fall = std::exp(-1.0 / (std::max(decaySeconds, 0.0001) * kSampleRate));
    double level = 1.0;
    for (float& sample : out) {
        // Band-passed noise under an exponential decay; the seed fixes the noise.
        sample = filter.process(noise.white()).band * float(level);
        level *= fall;
    }
    fadeOut(out, std::min(0.01, seconds / 4.0));
    return out;
}

Samples noiseSweep(double fromHz, double toHz, double q, double seconds, double peakAt, uint32_t seed)
{
    Samples out(framesFor(seconds));
    Noise noise(seed);
    StateVariableFilter filter(fromHz, q);
    // The peak is kept away from both ends, so neither half of the shape has zero length.
    const double peak = std::clamp(peakAt, 0.05, 0.95);
    for (std::size_t n = 0; n < out.size(); ++n) {
        // The centre moves geometrically; from 400 Hz to 2600 Hz it passes about 1020 Hz halfway
        // through.
        const double x = double(n) / double(out.size());
        // Moving the filter every 32 samples is smooth to the ear and spares a tangent per sample.
        if (n % 32 == 0)
            filter.setCutoff(fromHz * std::pow(toHz / fromHz, x), q);
        // A quarter sine rising to the peak and a quarter cosine falling after it. The shape is
        // squared, so the level starts and ends at zero.
        const double shape = x < peak ? std::sin(std::numbers::pi / 2.0 * x / peak)
                                      : std::cos(std::numbers::pi / 2.0 * (x - peak) / (1.0 - peak));
        out[n] = filter.process(noise.white()).band * float(shape * shape);
    }
    return out;
}

// ---------------------------------------------------------------- Space

namespace {

// Delay lengths in samples at 44.1 kHz: mutually prime-ish so the echoes never line up.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths = {556, 441, 341, 225};
// The right side's delays are this many samples longer than the left's, which makes the two
// channels differ.
constexpr std::size_t kStereoSpread = 23;
// The share of the input each comb takes: with eight combs ringing at once this brings the
// room's sound out at about the level of what goes in.
constexpr float kReverbInput = 0.045f;

} // namespace

// Feedback runs from 0.7 to 0.98 with size, and damping from 0 to 0.4.
Reverb::Reverb(float size, float damping)
    : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)), damping_(0.4f * std::clamp(damping, 0.0f, 1.0f))
{
    for (int side = 0; side < 2; ++side) {
        const std::size_t spread = side * kStereoSpread;
        for (std::size_t length : kCombLengths)
            combs_[side].push_back(Comb{std::vector<float>(length + spread)});
        for (std::size_t length : kAllPassLengths)
            allPasses_[side].push_back(AllPass{std::vector<float>(length + spread)});
    }
}

void Reverb::runComb(Comb& comb, const Samples& in, Samples& out) const
{
    float* line = comb.line.data();
    const std::size_t size = comb.line.size();
    std::size_t index = comb.index;
    float store = comb.store;
    const float keep = 1.0f - damping_;
    const float damping = damping_;
    const float feedback = feedback_;
    const float* source = in.data();
    float* target = out.data();
    const std::size_t frames = in.size();
    for (std::size_t n = 0; n < frames; ++n) {
        const float delayed = line[index];
        // A one-pole low-pass inside the loop, so each return loses more high end as damping
        // grows.
        store = delayed * keep + store * damping;
        line[index] = source[n] + store * feedback;
        if (++index == size)
            index = 0;
        // Every comb adds its delayed value into out, so the combs' outputs sum.
        target[n] += delayed;
    }
    comb.index = index;
    comb.store = store;
}

void Reverb::runAllPass(AllPass& allPass, Samples& signal)
{
    float* line = allPass.line.data();
    const std::size_t size = allPass.line.size();
    std::size_t index = allPass.index;
    float* data = signal.data();
    const std::size_t frames = signal.size();
    for (std::size_t n = 0; n < frames; ++n) {
        const float delayed = line[index];
        // The all-pass gain is fixed at 0.5; the output is the delayed value minus the input.
        line[index] = data[n] + delayed * 0.5f;
        if (++index == size)
            index = 0;
        data[n] = delayed - data[n];
    }
    allPass.index = index;
}

StereoSamples Reverb::process(const Samples& send)
{
    // Scaling a copy leaves the caller's send untouched.
    Samples in = send;
    amplify(in, kReverbInput);
    StereoSamples wet(send.size());
    Samples* sides[2] = {&wet.left, &wet.right};
    for (int side = 0; side < 2; ++side) {
        // The combs run in parallel into the side's buffer, then the all-passes run in series on
        // that sum.
        for (Comb& comb : combs_[side])
            runComb(comb, in, *sides[side]);
        for (AllPass& allPass : allPasses_[side])
            runAllPass(allPass, *sides[side]);
    }
    return wet;
}

// Runs material through to fill the delay lines and discards the output, so a later addTo starts
// with a tail already sounding.
void Reverb::prime(const Samples& send)
{
    process(send);
}

void Reverb::addTo(const Samples& send, StereoSamples& out, float gain)
{
    const StereoSamples wet = process(send);
    mixInto(out.left, wet.left, 0, gain);
    mixInto(out.right, wet.right, 0, gain);
}

void Reverb::addTo(const Samples& send, Samples& mono, float gain)
{
    const StereoSamples wet = process(send);
    // Each side at half gain, summed down to mono.
    mixInto(mono, wet.left, 0, 0.5f * gain);
    mixInto(mono, wet.right, 0, 0.5f * gain);
}

Echo::Echo(double delaySeconds, float feedback, double toneHz)
    : left_(std::max<std::size_t>(1, framesFor(delaySeconds))), right_(left_.size()),
      feedback_(std::clamp(feedback, 0.0f, 0.9f)), tone_(toneHz)
{
}

StereoSamples Echo::process(const Samples& send)
{
    StereoSamples wet(send.size());
    const std::size_t size = left_.size();
    std::size_t index = index_;
    for (std::size_t n = 0; n < send.size(); ++n) {
        const float left = left_[index];
        const float right = right_[index];
        // The left line takes the input plus the filtered right output, and the right line takes
        // what left just gave out. The echoes therefore alternate sides and darken with each
        // return.
        left_[index] = send[n] + tone_.lowpass(right) * feedback_;
        right_[index] = left;
        if (++index == size)
            index = 0;
        wet.left[n] = left;
        wet.right[n] = right;
    }
    index_ = index;
    return wet;
}

void Echo::prime(const Samples& send)
{
    process(send);
}

void Echo::addTo(const Samples& send, StereoSamples& out, float gain)
{
    const StereoSamples wet = process(send);
    mixInto(out.left, wet.left, 0, gain);
    mixInto(out.right, wet.right, 0, gain);
}

// ---------------------------------------------------------------- Mixing

void mixInto(Samples& out, const Samples& voice, std::size_t at, float gain)
{
    // Grows out with zeros to fit the voice and never shrinks it.
    if (out.size() < at + voice.size())
        out.resize(at + voice.size());
    float* target = out.data() + at;
    const float* source = voice.data();
    const std::size_t frames = voice.size();
    for (std::size_t n = 0; n < frames; ++n)
        target[n] += source[n] * gain;
}

void mixInto(StereoSamples& out, const Samples& voice, std::size_t at, float gain, float pan)
{
    // Constant-power pan: −1 gives angle 0, all to the left; 0 gives π/4, where each side gets
    // about 0.707 of the gain.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    mixInto(out.left, voice, at, gain * float(std::cos(angle)));
    mixInto(out.right, voice, at, gain * float(std::sin(angle)));
}

void foldIntoLoop(Samples& buffer, std::size_t loopFrames)
{
    if (loopFrames == 0) {
        buffer.clear();
        return;
    }
    float* data = buffer.data();
    // Everything past the loop's end wraps onto its start, so a tail that rings over the end plays
    // at the beginning. With a loop of 100, sample 130 adds into 30.
    for (std::size_t n = loopFrames; n < buffer.size(); ++n)
        data[n % loopFrames] += data[n];
    buffer.resize(loopFrames);
}

void foldIntoLoop(StereoSamples& buffer, std::size_t loopFrames)
{
    foldIntoLoop(buffer.left, loopFrames);
    foldIntoLoop(buffer.right, loopFrames);
}

void amplify(Samples& samples, float gain)
{
    float* data = samples.data();
    const std::size_t frames = samples.size();
    for (std::size_t n = 0; n < frames; ++n)
        data[n] *= gain;
}

float peakLevel(const Samples& samples)
{
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

void scaleToPeak(Samples& samples, float peak)
{
    const float loudest = peakLevel(samples);
    // A silent buffer is left as it is.
    if (loudest > 0.0f)
        amplify(samples, peak / loudest);
}

void scaleToLoudness(StereoSamples& samples, float rms)
{
    double energy = 0.0;
    for (const Samples* side : {&samples.left, &samples.right}) {
        for (float sample : *side)
            energy += double(sample) * sample;
    }
    if (energy > 0.0) {
        // RMS over both channels together: the square root of the energy over 2 × frames.
        const float factor = rms / float(std::sqrt(energy / (2.0 * double(samples.frames()))));
        amplify(samples.left, factor);
        amplify(samples.right, factor);
    }
}

void softLimit(Samples& samples, float threshold, float ceiling)
{
    // Above the threshold, tanh squashes the excess so the output approaches the ceiling but never
    // exceeds it; below, samples pass unchanged.
    const float room = ceiling - threshold;
    for (float& sample : samples) {
        const float magnitude = std::fabs(sample);
        if (magnitude > threshold)
            sample = std::copysign(threshold + room * std::tanh((magnitude - threshold) / room), sample);
    }
}

void fadeIn(Samples& samples, double seconds)
{
    const std::size_t frames = std::min(samples.size(), framesFor(seconds));
    for (std::size_t n = 0; n < frames; ++n)
        samples[n] *= float(n) / float(frames);
}

void fadeOut(Samples& samples, double seconds)
{
    const std::size_t frames = std::min(samples.size(), framesFor(seconds));
    // The fade covers the last frames samples and ends at 1/frames.
    const std::size_t start = samples.size() - frames;
    for (std::size_t n = 0; n < frames; ++n)
        samples[start + n] *= float(frames - n) / float(frames);
}

void trimSilence(Samples& samples, float threshold)
{
    // The threshold is relative to the peak, so an all-silent buffer trims to empty.
    const float limit = peakLevel(samples) * threshold;
    std::size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) <= limit)
        --end;
    samples.resize(end);
}

int16_t toPcm16(float sample)
{
    // Clamped to ±1 and scaled by 32767, so −32768 never appears.
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

} // namespace kel
