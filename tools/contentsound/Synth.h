// The synthesis toolkit behind the demo's sounds. Sections:
//   Buffers and units    mono and stereo sample buffers, pitch and time conversions
//   Oscillator           sine (from a table), triangle, band-limited saw and square
//   Envelope             attack, decay, sustain, release
//   Noise and filters    seeded white noise, one-pole and state-variable filters
//   Voices               plucked string (Karplus-Strong), additive bell, drops and noises
//   Space                reverb and ping-pong echo, primed for seamless loops
//   Mixing               placing voices, folding a loop's tail, headroom, edges
// Everything is deterministic (seeded noise, a fixed sine table, no clock), so the same program
// writes the same bytes on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kel {

// ---------------------------------------------------------------- Buffers and units

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

struct StereoSamples {
    Samples left;
    Samples right;

    StereoSamples() = default;
    explicit StereoSamples(std::size_t frames) : left(frames), right(frames) {}

    std::size_t frames() const { return left.size(); }
    void resize(std::size_t frames)
    {
        left.resize(frames);
        right.resize(frames);
    }
};

std::size_t framesFor(double seconds);
// MIDI numbering: 69 is A4 at 440 Hz.
double noteFrequency(double midiNote);

// ---------------------------------------------------------------- Oscillator

// A phase accumulator read as several waveforms; read, then advance() once per sample. The phase
// is a 32-bit fraction of a cycle, so it wraps exactly and harmonics are plain multiples of it.
class Oscillator {
public:
    explicit Oscillator(double hz = 0.0) { setFrequency(hz); }

    void setFrequency(double hz);
    void advance() { phase_ += step_; }

    float sine(uint32_t harmonic = 1) const;
    float triangle() const;
    float saw() const;
    float square() const;

private:
    uint32_t phase_ = 0;
    uint32_t step_ = 0;
};

// ---------------------------------------------------------------- Envelope

struct EnvelopeShape {
    double attack = 0.005; // seconds from silence to full level
    double decay = 0.1;    // time constant of the fall towards the sustain level
    float sustain = 1.0f;
    double release = 0.05; // seconds from the note's end to silence
};

class Envelope {
public:
    Envelope(const EnvelopeShape& shape, double heldSeconds);

    float next();
    // The whole sounding length: the held part (never shorter than the attack) and the release.
    std::size_t frames() const { return heldFrames_ + releaseFrames_; }

private:
    std::size_t attackFrames_;
    std::size_t heldFrames_;
    std::size_t releaseFrames_;
    std::size_t frame_ = 0;
    float sustain_;
    float decayFactor_;
    float level_ = 0.0f;
    float releaseStep_ = 0.0f;
};

// ---------------------------------------------------------------- Noise and filters

class Noise {
public:
    explicit Noise(uint32_t seed);
    // Uniform in [-1, 1).
    float white();

private:
    uint32_t state_;
};

class OnePole {
public:
    explicit OnePole(double cutoffHz = 1000.0) { setCutoff(cutoffHz); }

    void setCutoff(double hz);
    float lowpass(float x)
    {
        state_ += coefficient_ * (x - state_);
        return state_;
    }
    float highpass(float x) { return x - lowpass(x); }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

// Two-pole filter with all three responses at once; resonance is the quality factor q.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    StateVariableFilter(double cutoffHz, double q) { setCutoff(cutoffHz, q); }

    void setCutoff(double hz, double q);
    Output process(float x);

private:
    float damping_ = 1.0f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float state1_ = 0.0f;
    float state2_ = 0.0f;
};

// ---------------------------------------------------------------- Voices

struct PluckShape {
    float brightness = 0.5f;   // 0 dark and soft .. 1 bright and long-ringing in the highs
    double ringSeconds = 2.0;  // time to fall by 60 dB
    double releaseSeconds = 0.08;
};

// A plucked string held for heldSeconds (or until it has rung out), then damped.
Samples pluck(double hz, double heldSeconds, const PluckShape& shape, uint32_t seed);

struct Partial {
    double ratio;        // to the fundamental
    float gain;
    double decaySeconds; // time constant of its exponential fall
};

// A sum of decaying sine partials, sounding for heldSeconds and then faded out over releaseSeconds.
// Partials above the audible band are left out rather than folded back.
Samples bell(double hz, double heldSeconds, std::span<const Partial> partials, double releaseSeconds);

// A sine gliding from startHz towards endHz (time constant glideSeconds) and dying away: thuds,
// drums, knocks.
Samples drop(double startHz, double endHz, double glideSeconds, double decaySeconds, double seconds);

// Noise through a band-pass, dying away: taps, clicks, rattles.
Samples noiseBurst(double centreHz, double q, double decaySeconds, double seconds, uint32_t seed);

// Noise through a band-pass sweeping from fromHz to toHz, swelling to its loudest at peakAt (a
// share of its length) and fading out by its end: swishes, whooshes.
Samples noiseSweep(double fromHz, double toHz, double q, double seconds, double peakAt, uint32_t seed);

// ---------------------------------------------------------------- Space

// A Schroeder-Moorer room: parallel damped combs into series all-passes, per side, the right
// side's delays a little longer for width. For a loop, prime() with the loop's send first: the
// room then starts the real pass already ringing with the end of the loop.
class Reverb {
public:
    // size 0..1 sets the decay, damping 0..1 how fast the highs die.
    Reverb(float size, float damping);

    void prime(const Samples& send);
    void addTo(const Samples& send, StereoSamples& out, float gain);
    void addTo(const Samples& send, Samples& mono, float gain);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t index = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t index = 0;
    };

    // Each filter runs over the whole block in turn: a plain loop per filter stays fast even
    // in an unoptimised build, where a call per filter per sample would not.
    StereoSamples process(const Samples& send);
    void runComb(Comb& comb, const Samples& in, Samples& out) const;
    static void runAllPass(AllPass& allPass, Samples& signal);

    std::vector<Comb> combs_[2];
    std::vector<AllPass> allPasses_[2];
    float feedback_;
    float damping_;
};

// Ping-pong echo: the left side repeats the input, the right side the left, each repeat darker.
class Echo {
public:
    Echo(double delaySeconds, float feedback, double toneHz);

    void prime(const Samples& send);
    void addTo(const Samples& send, StereoSamples& out, float gain);

private:
    StereoSamples process(const Samples& send);

    std::vector<float> left_;
    std::vector<float> right_;
    std::size_t index_ = 0;
    float feedback_;
    OnePole tone_;
};

// ---------------------------------------------------------------- Mixing

// Adds voice * gain from frame at on, extending out when the voice runs past its end.
void mixInto(Samples& out, const Samples& voice, std::size_t at, float gain);
// The same into stereo; pan -1 is left, 1 right, at equal power.
void mixInto(StereoSamples& out, const Samples& voice, std::size_t at, float gain, float pan);

// Adds everything past loopFrames onto the start (again and again for very long tails) and cuts
// the buffer to loopFrames, so what rings on past the end of a loop sounds at its start.
void foldIntoLoop(Samples& buffer, std::size_t loopFrames);
void foldIntoLoop(StereoSamples& buffer, std::size_t loopFrames);

void amplify(Samples& samples, float gain);
float peakLevel(const Samples& samples);
// Scales so that the loudest sample has magnitude peak; silence stays silence.
void scaleToPeak(Samples& samples, float peak);
// Scales so that the root-mean-square level of both sides together is rms.
void scaleToLoudness(StereoSamples& samples, float rms);
// Bends whatever rises above threshold smoothly towards ceiling, which nothing then passes:
// headroom for the few loudest strikes without turning everything else down.
void softLimit(Samples& samples, float threshold, float ceiling);

void fadeIn(Samples& samples, double seconds);
void fadeOut(Samples& samples, double seconds);
// Cuts the trailing part quieter than threshold (relative to the peak).
void trimSilence(Samples& samples, float threshold);

int16_t toPcm16(float sample);

} // namespace kel
