// Oscillators, noise, filters and mixing helpers used to build the game's sounds.
#include "sound/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelumo::synth {

// Synthesises mono voices as float vectors at kRate, places them in a stereo buffer, and finishes
// that buffer with reverb, offset removal, level and fades. Tonal voices mostly sum sine
// oscillators with decaying envelopes, while the plucked string and the noise sweep start from
// random samples. Voices that take a generator advance its state, so the order in which they are
// made changes how later ones sound. The finishing steps work in place and treat both channels as
// equally long.
Rng::Rng(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {
    // Shifts and exclusive-ors can't leave zero, which is why a zero seed is replaced; the four
    // discarded steps spread the bits of small seeds.
    for (int i = 0; i < 4; ++i) {
        Next();
    }
}

uint32_t Rng::Next() {
    // Each of the three steps can be undone, so a non-zero state never turns into zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Rng::Unit() {
    // A float holds 24 significant bits, so the top 24 convert exactly and the largest result is
    // 16777215/16777216. Converting all 32 bits could round up to 1.
    return static_cast<float>(Next() >> 8) / 16777216.0f;
}

float Rng::Signed() {
    return Unit() * 2.0f - 1.0f;
}

size_t FramesOf(double seconds) {
    // Negative times count as zero, and the rest round to the nearest frame: 0.001 s is 44.1, so
    // 44 frames.
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kRate));
}

Stereo Stereo::Silent(double seconds, bool looping) {
    Stereo s;
    s.left.assign(FramesOf(seconds), 0.0f);
    s.right.assign(FramesOf(seconds), 0.0f);
    s.loop = looping;
    return s;
}

void Mix(Stereo& out, const std::vector<float>& voice, double atSeconds, float gain, float pan) {
    const size_t frames = out.Frames();
    // An empty looping buffer would otherwise make the modulo below divide by zero.
    if (frames == 0) {
        return;
    }
    // Equal-power pan keeps the loudness steady across the stereo field.
    const double angle =
        (std::clamp(static_cast<double>(pan), -1.0, 1.0) + 1.0) * 0.25 * kTwoPi / 2.0;
    // The angle runs from 0 at full left to a quarter turn at full right. In the centre both
    // factors are about 0.707, whose squares add up to 1.
    const float gl = gain * static_cast<float>(std::cos(angle));
    const float gr = gain * static_cast<float>(std::sin(angle));
    const long long start = std::llround(atSeconds * kRate);
    for (size_t i = 0; i < voice.size(); ++i) {
        long long idx = start + static_cast<long long>(i);
        if (out.loop) {
            // The remainder keeps the sign of the index, hence the correction: with 100 frames,
            // 250 becomes 50, and -30 stays -30 until 100 is added to give 70. A voice longer than
            // the loop wraps repeatedly and adds to itself.
            idx %= static_cast<long long>(frames);
            if (idx < 0) {
                idx += static_cast<long long>(frames);
            }
        } else if (idx < 0) {
            // A voice that begins before the buffer loses its early samples but is still heard
            // from frame 0 on.
            continue;
        } else if (idx >= static_cast<long long>(frames)) {
            break;
        }
        out.left[static_cast<size_t>(idx)] += voice[i] * gl;
        out.right[static_cast<size_t>(idx)] += voice[i] * gr;
    }
}

double NoteHz(double midi) {
    // Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880; fractional notes work too.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

namespace {

// Sine oscillator by the two-term recurrence: cheap and exactly periodic.
struct Resonator {
    double coef = 0, s1 = 0, s2 = 0;
    Resonator(double hz, double phase) {
        const double w = kTwoPi * hz / kRate;
        // Uses sin(x + w) = 2 cos(w) sin(x) - sin(x - w), so after this setup each sample costs
        // one multiplication and one subtraction. s1 holds the sample to return next and s2 the
        // one before it.
        coef = 2.0 * std::cos(w);
        s2 = std::sin(phase - w);
        s1 = std::sin(phase);
    }
    double Next() {
        const double out = s1;
        const double s0 = coef * s1 - s2;
        s2 = s1;
        s1 = s0;
        return out;
    }
};

// Short linear ramps at both ends so a voice never starts or stops with a step.
void RampEnds(std::vector<float>& v, double in, double out) {
    const size_t n = v.size();
    const size_t a = std::min(n, FramesOf(in));
    const size_t r = std::min(n, FramesOf(out));
    // A ramp of zero frames skips its loop, so nothing is divided by zero. In a clip shorter than
    // both ramps together they overlap and their factors multiply.
    for (size_t i = 0; i < a; ++i) {
        v[i] *= static_cast<float>(i) / static_cast<float>(a);
    }
    for (size_t i = 0; i < r; ++i) {
        v[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(r);
    }
}

// Sum of decaying sine partials: ratio, amplitude and decay time constant of each.
std::vector<float> Modal(double hz, double seconds, const double* ratio, const double* amp,
                         const double* decay, int count) {
    std::vector<float> v(FramesOf(seconds), 0.0f);
    for (int p = 0; p < count; ++p) {
        const double f = hz * ratio[p];
        // Partials above 19845 Hz are left out, as those beyond half the sample rate would fold
        // back as false lower tones.
        if (f > kRate * 0.45) {
            continue;
        }
        Resonator osc(f, 0.0);
        // Multiplying by this once per frame brings the envelope to 1/e, about 37 percent, after
        // decay seconds; decay must be above zero.
        const double step = std::exp(-1.0 / (decay[p] * kRate));
        double env = amp[p];
        for (float& s : v) {
            s += static_cast<float>(osc.Next() * env);
            env *= step;
        }
    }
    return v;
}

}  // namespace

std::vector<float> Pluck(double hz, double seconds, float brightness, Rng& rng) {
    std::vector<float> v(FramesOf(seconds), 0.0f);
    const double period = kRate / hz;
    // The loop's delay is split in three: n whole frames, half a frame from the averaging below,
    // and the rest from the all-pass. At 440 Hz the period is 100.227 frames, so n is 99, frac
    // 0.727 and c about 0.158. Whole frames alone would put the note out of tune.
    const size_t n = static_cast<size_t>(std::max(2.0, std::floor(period - 0.6)));
    const double frac = period - static_cast<double>(n) - 0.5;
    const float c = static_cast<float>((1.0 - frac) / (1.0 + frac));
    // Excitation: noise, darker for a softer finger.
    std::vector<float> line(n);
    float lp = 0.0f;
    float mean = 0.0f;
    for (float& s : line) {
        // Brightness 1 passes the noise unchanged, smaller values smooth it, and 0 gives a silent
        // string.
        lp += brightness * (rng.Signed() - lp);
        s = lp;
        mean += lp;
    }
    // The averaging in the loop doesn't damp a constant offset, so it is taken out before it can
    // circulate with the note.
    mean /= static_cast<float>(n);
    for (float& s : line) {
        s -= mean;
    }
    // Loss per trip round the string, so the note fades over about a third of its length.
    const float loss = static_cast<float>(std::exp(-1.0 / (seconds * 0.3 * hz)));
    size_t ptr = 0;
    float prev = 0.0f, apx = 0.0f, apy = 0.0f;
    for (float& out : v) {
        const float cur = line[ptr];
        out = cur;
        // Averaging neighbouring samples weakens high frequencies more on every trip, so the tone
        // mellows as it fades.
        const float avg = 0.5f * (cur + prev) * loss;
        prev = cur;
        // The all-pass delays by a fraction of a frame without changing the level of any
        // frequency.
        const float ap = c * avg + apx - c * apy;
        apx = avg;
        apy = ap;
        line[ptr] = ap;
        ptr = ptr + 1 == n ? 0 : ptr + 1;
    }
    RampEnds(v, 0.001, 0.03);
    return v;
}

std::vector<float> Marimba(double hz, double seconds, double decay) {
    static constexpr double kRatio[] = {1.0, 3.93, 9.2};
    static constexpr double kAmp[] = {1.0, 0.3, 0.08};
    // The upper partials die 3.5 and 9 times faster than the fundamental, so a bright strike
    // settles into a nearly pure tone.
    const double decays[] = {decay, decay / 3.5, decay / 9.0};
    std::vector<float> v = Modal(hz, seconds, kRatio, kAmp, decays, 3);
    RampEnds(v, 0.0015, 0.03);
    return v;
}

std::vector<float> Chime(double hz, double seconds, double decay) {
    static constexpr double kRatio[] = {1.0, 2.76, 5.40, 8.93};
    static constexpr double kAmp[] = {1.0, 0.45, 0.22, 0.1};
    // Overtones keep a larger share of the decay time than in Marimba, which leaves the ring
    // metallic for longer.
    const double decays[] = {decay, decay * 0.6, decay * 0.35, decay * 0.2};
    std::vector<float> v = Modal(hz, seconds, kRatio, kAmp, decays, 4);
    RampEnds(v, 0.001, 0.05);
    return v;
}

std::vector<float> Pad(double hz, double seconds, double attack, double release, Rng& rng) {
    std::vector<float> v(FramesOf(seconds), 0.0f);
    // Random phases keep pads from starting with identical waveforms. The two fundamentals are 0.6
    // percent apart, so at 220 Hz they beat about 1.3 times a second.
    Resonator o1(hz * 0.997, rng.Unit() * kTwoPi);
    Resonator o2(hz * 1.003, rng.Unit() * kTwoPi);
    Resonator o3(hz * 2.0, rng.Unit() * kTwoPi);
    Resonator o4(hz * 3.0, rng.Unit() * kTwoPi);
    // Two slightly detuned fundamentals beat slowly; the overtones stay faint.
    for (float& s : v) {
        s = static_cast<float>(0.5 * (o1.Next() + o2.Next()) + 0.18 * o3.Next() + 0.05 * o4.Next());
    }
    // Raised-cosine swell in and out.
    const size_t n = v.size();
    const size_t a = std::min(n, FramesOf(attack));
    const size_t r = std::min(n, FramesOf(release));
    for (size_t i = 0; i < a; ++i) {
        // The curve is flat at both ends and passes one half midway, which avoids the corners of a
        // linear ramp.
        v[i] *= static_cast<float>(
            0.5 - 0.5 * std::cos(kTwoPi * 0.5 * static_cast<double>(i) / static_cast<double>(a)));
    }
    for (size_t i = 0; i < r; ++i) {
        v[n - 1 - i] *= static_cast<float>(
            0.5 - 0.5 * std::cos(kTwoPi * 0.5 * static_cast<double>(i) / static_cast<double>(r)));
    }
    return v;
}

std::vector<float> Bass(double hz, double seconds) {
    static constexpr double kRatio[] = {1.0, 2.0, 3.0};
    static constexpr double kAmp[] = {1.0, 0.25, 0.08};
    // These times are in seconds and don't scale with the note's length, so a long note fades well
    // before its end.
    const double decays[] = {0.6, 0.3, 0.15};
    std::vector<float> v = Modal(hz, seconds, kRatio, kAmp, decays, 3);
    RampEnds(v, 0.008, 0.06);
    return v;
}

std::vector<float> Thud(double startHz, double endHz, double seconds, double decay) {
    std::vector<float> v(FramesOf(seconds), 0.0f);
    double phase = 0.0;
    double env = 1.0;
    const double step = std::exp(-1.0 / (decay * kRate));
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = endHz + (startHz - endHz) * std::exp(-t / 0.07);
        // Phase is accumulated because the frequency changes every frame; multiplying the current
        // frequency by the elapsed time would bend the pitch wrongly. Gliding from 150 to 50 Hz,
        // it is near 87 Hz after 0.07 s.
        phase += kTwoPi * f / kRate;
        v[i] = static_cast<float>(std::sin(phase) * env);
        env *= step;
    }
    RampEnds(v, 0.002, 0.03);
    return v;
}

void BandPass::Set(double hz, double q) {
    // The clamp keeps w between 0 and pi, so with a positive q alpha is positive and the filter
    // stays stable. Only coefficients change here; the sample history remains, which lets a sound
    // be retuned while it runs.
    const double w = kTwoPi * std::clamp(hz, 20.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0_ = static_cast<float>(alpha / a0);
    // The two input weights cancel, so a constant input dies away; the weight for x1_ is zero and
    // has no field.
    b2_ = -b0_;
    a1_ = static_cast<float>(-2.0 * std::cos(w) / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
}

float BandPass::Run(float x) {
    const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Older values must move first, or both history slots would hold the same sample. x1_ isn't
    // used in the sum but feeds x2_ for the next call.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

std::vector<float> NoiseSweep(double seconds, double attack, double decay, double fromHz,
                              double toHz, double q, Rng& rng) {
    std::vector<float> v(FramesOf(seconds), 0.0f);
    BandPass bp;
    // At least one attack frame makes the shape start at zero even for an attack of 0.
    const size_t a = std::max<size_t>(1, FramesOf(attack));
    const double step = std::exp(-1.0 / (decay * kRate));
    double env = 1.0;
    for (size_t i = 0; i < v.size(); ++i) {
        // Retuning every 16 frames, about 0.36 ms, spares the costly functions on the others.
        if (i % 16 == 0) {
            const double t = static_cast<double>(i) / static_cast<double>(v.size());
            // The sweep covers equal ratios in equal times: from 400 to 1600 Hz it is at 800
            // halfway. Both frequencies must be above zero.
            bp.Set(fromHz * std::pow(toHz / fromHz, t), q);
        }
        double shape = 1.0;
        if (i < a) {
            shape = std::sin(kTwoPi * 0.25 * static_cast<double>(i) / static_cast<double>(a));
        } else {
            // The envelope stays at 1 through the attack, so decay begins from the full level.
            env *= step;
            shape = env;
        }
        v[i] = bp.Run(rng.Signed()) * static_cast<float>(shape);
    }
    RampEnds(v, 0.0, 0.01);
    return v;
}

std::vector<float> Knock(double hz, double seconds, Rng& rng) {
    static constexpr double kRatio[] = {1.0, 2.41, 3.93, 5.6};
    static constexpr double kAmp[] = {1.0, 0.6, 0.35, 0.2};
    static constexpr double kDecay[] = {0.045, 0.03, 0.02, 0.012};
    std::vector<float> v = Modal(hz, seconds, kRatio, kAmp, kDecay, 4);
    // The click is 353 frames long and takes that many random values, even when the knock itself
    // is shorter.
    const std::vector<float> click = NoiseSweep(0.008, 0.0005, 0.0015, 3200.0, 2400.0, 1.2, rng);
    for (size_t i = 0; i < click.size() && i < v.size(); ++i) {
        v[i] += 1.5f * click[i];
    }
    // Ramped after the click is added, so the ramp covers both.
    RampEnds(v, 0.0005, 0.02);
    return v;
}

namespace {

// Feedback comb with a one-pole low-pass in the loop (the body of the reverb).
struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0.0f;
    float Run(float x, float feedback, float damping) {
        const float out = line[pos];
        // Higher damping darkens each repeat, since more of the previous value is kept. The
        // feedback must stay below 1 for the echoes to die out.
        store = out * (1.0f - damping) + store * damping;
        line[pos] = x + store * feedback;
        pos = pos + 1 == line.size() ? 0 : pos + 1;
        return out;
    }
};

// Schroeder all-pass that thickens the echoes.
struct AllPass {
    std::vector<float> line;
    size_t pos = 0;
    float Run(float x) {
        const float buffered = line[pos];
        const float out = buffered - x;
        line[pos] = x + buffered * 0.5f;
        pos = pos + 1 == line.size() ? 0 : pos + 1;
        return out;
    }
};

// One channel of the reverb.
struct ReverbChannel {
    std::array<Comb, 4> combs;
    std::array<AllPass, 2> passes;
    explicit ReverbChannel(size_t spread) {
        // Unequal lengths, about 25 to 31 ms for the combs, keep the echoes from falling together
        // into one audible pitch.
        const std::array<size_t, 4> c = {1116, 1188, 1277, 1356};
        const std::array<size_t, 2> p = {556, 441};
        for (size_t i = 0; i < combs.size(); ++i) {
            combs[i].line.assign(c[i] + spread, 0.0f);
        }
        for (size_t i = 0; i < passes.size(); ++i) {
            passes[i].line.assign(p[i] + spread, 0.0f);
        }
    }
    float Run(float x, float feedback, float damping) {
        float sum = 0.0f;
        // The combs run side by side on the same input, then the all-passes follow one another on
        // their sum.
        for (Comb& c : combs) {
            sum += c.Run(x, feedback, damping);
        }
        for (AllPass& p : passes) {
            sum = p.Run(sum);
        }
        return sum * 0.25f;
    }
};

}  // namespace

void Reverb(Stereo& buf, float wet, float feedback, float damping) {
    ReverbChannel l(0);
    // Both channels receive the same mono input; the 23 extra frames in each right-hand delay make
    // the tails differ and sound wide.
    ReverbChannel r(23);
    const size_t n = buf.Frames();
    // A loop is run through twice so the tail of the end rings on into the start.
    // The echoes die away within a few seconds, so the last few seconds are enough to warm up.
    // Each frame is read before it is overwritten, so the dry signal needs no copy of its own.
    const int passes = buf.loop ? 2 : 1;
    const size_t warm = std::min(n, FramesOf(4.0));
    for (int pass = 0; pass < passes; ++pass) {
        const bool keep = pass == passes - 1;
        // The warm-up pass fills the delay lines without writing to the buffer. For a 10 s loop it
        // starts at frame 264600 of 441000, and the kept pass then runs from 0.
        for (size_t i = keep ? 0 : n - warm; i < n; ++i) {
            const float dryL = buf.left[i], dryR = buf.right[i];
            const float in = 0.5f * (dryL + dryR);
            const float wl = l.Run(in, feedback, damping);
            const float wr = r.Run(in, feedback, damping);
            if (keep) {
                buf.left[i] = dryL + wet * wl;
                buf.right[i] = dryR + wet * wr;
            }
        }
    }
}

void Normalize(Stereo& buf, double peakDb) {
    float peak = 0.0f;
    for (size_t i = 0; i < buf.Frames(); ++i) {
        peak = std::max({peak, std::fabs(buf.left[i]), std::fabs(buf.right[i])});
    }
    // Silence has no peak to scale from and would divide by zero.
    if (peak <= 0.0f) {
        return;
    }
    // One gain for both channels preserves the stereo balance. A target of -6 dB is about 0.5, so
    // a peak of 2 gives a gain near 0.25.
    const float g = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (size_t i = 0; i < buf.Frames(); ++i) {
        buf.left[i] *= g;
        buf.right[i] *= g;
    }
}

void FadeEdges(Stereo& buf, double fadeIn, double fadeOut) {
    const size_t n = buf.Frames();
    const size_t a = std::min(n, FramesOf(fadeIn));
    const size_t r = std::min(n, FramesOf(fadeOut));
    for (size_t i = 0; i < a; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(a);
        buf.left[i] *= g;
        buf.right[i] *= g;
    }
    // Counts back from the end, so the last frame is multiplied by 0.
    for (size_t i = 0; i < r; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(r);
        buf.left[n - 1 - i] *= g;
        buf.right[n - 1 - i] *= g;
    }
}

void RemoveDc(Stereo& buf) {
    const size_t n = buf.Frames();
    if (n == 0) {
        return;
    }
    // Summed in double, because a float total over a long clip would lose the small samples.
    double ml = 0.0, mr = 0.0;
    for (size_t i = 0; i < n; ++i) {
        ml += buf.left[i];
        mr += buf.right[i];
    }
    const float dl = static_cast<float>(ml / static_cast<double>(n));
    const float dr = static_cast<float>(mr / static_cast<double>(n));
    // Silent frames shift as well, so running this after FadeEdges would move its zero ends off
    // zero.
    for (size_t i = 0; i < n; ++i) {
        buf.left[i] -= dl;
        buf.right[i] -= dr;
    }
}

}  // namespace pelumo::synth
