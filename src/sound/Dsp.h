// Small signal-processing building blocks for the game's synthesiser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelumo::synth {

// Frames per second of every synthesised clip.
inline constexpr int kRate = 44100;
// Two pi, for phase arithmetic.
inline constexpr double kTwoPi = 6.283185307179586;

// Small deterministic random generator (xorshift32), so every run sounds the same.
class Rng {
  public:
    // Starts the sequence from the seed (zero is replaced by a fixed constant).
    explicit Rng(uint32_t seed);
    // Next raw 32-bit value.
    uint32_t Next();
    // Uniform value in [0, 1).
    float Unit();
    // Uniform value in [-1, 1).
    float Signed();

  private:
    uint32_t state_;
};

// Stereo float buffer; when looping, anything mixed past the end wraps to the start.
struct Stereo {
    // Left channel samples.
    std::vector<float> left;
    // Right channel samples.
    std::vector<float> right;
    // Whether writes past the end wrap around (music loops).
    bool loop = false;
    // Makes a silent buffer of the given length in seconds.
    static Stereo Silent(double seconds, bool looping);
    // Number of frames.
    size_t Frames() const { return left.size(); }
};

// Converts seconds to a frame count.
size_t FramesOf(double seconds);

// Mixes a mono voice into the buffer at a time, with gain and pan (-1 left .. 1 right).
void Mix(Stereo& out, const std::vector<float>& voice, double atSeconds, float gain, float pan);

// Frequency in Hz of a MIDI note number.
double NoteHz(double midi);

// Plucked string (Karplus-Strong with fine tuning); brightness 0..1.
std::vector<float> Pluck(double hz, double seconds, float brightness, Rng& rng);

// Struck bar with a few decaying partials (marimba-like); decay is the fundamental's time constant.
std::vector<float> Marimba(double hz, double seconds, double decay);

// Bell or chime with inharmonic partials and a long ring.
std::vector<float> Chime(double hz, double seconds, double decay);

// Warm sustained pad note with slow attack and release.
std::vector<float> Pad(double hz, double seconds, double attack, double release, Rng& rng);

// Soft round bass note.
std::vector<float> Bass(double hz, double seconds);

// Sine whose pitch glides exponentially from startHz to endHz, with exponential decay.
std::vector<float> Thud(double startHz, double endHz, double seconds, double decay);

// Noise shaped by attack/decay, through a band-pass that sweeps from fromHz to toHz.
std::vector<float> NoiseSweep(double seconds, double attack, double decay, double fromHz,
                              double toHz, double q, Rng& rng);

// Short wooden knock: a few fast-decaying inharmonic modes and a click.
std::vector<float> Knock(double hz, double seconds, Rng& rng);

// Two-pole resonant band-pass (biquad, constant peak gain).
class BandPass {
  public:
    // Sets the centre frequency and quality.
    void Set(double hz, double q);
    // Filters one sample.
    float Run(float x);

  private:
    float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Gentle stereo reverb made of comb and all-pass delays; circular for loops.
void Reverb(Stereo& buf, float wet, float feedback, float damping);

// Lowers or raises the buffer so its peak sits at the given level in dBFS.
void Normalize(Stereo& buf, double peakDb);

// Fades in and out linearly over the given times, so the clip starts and ends in silence.
void FadeEdges(Stereo& buf, double fadeIn, double fadeOut);

// Removes any constant offset from each channel.
void RemoveDc(Stereo& buf);

}  // namespace pelumo::synth
