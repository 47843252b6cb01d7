// Composes and renders the title theme and the match music as seamless loops.
#include "sound/Music.h"

#include <array>
#include <cmath>
#include <vector>

namespace pelumo::synth {

namespace {

// A note of a tune: start in beats from the start of its bar, and pitch.
struct TuneNote {
    double beat;
    double midi;
};

// Finishes a loop: the loop is made with wrapping writes, so only level and offset remain.
Stereo FinishLoop(Stereo s, double peakDb) {
    RemoveDc(s);
    Normalize(s, peakDb);
    return s;
}

}  // namespace

Stereo ThemeMusic(Rng& rng) {
    constexpr double kBeat = 60.0 / 100.0;
    constexpr double kBar = 4.0 * kBeat;
    Stereo s = Stereo::Silent(kThemeSeconds, true);

    // Re-entrant four-string voicings of C, G, Am and F, twice round.
    const std::array<std::array<double, 4>, 4> chords = {{
        {67, 60, 64, 72},
        {67, 62, 67, 71},
        {69, 60, 64, 69},
        {69, 60, 65, 69},
    }};
    const std::array<double, 4> roots = {48, 43, 45, 41};
    const std::array<double, 4> fifths = {43, 50, 52, 48};

    // Island strum in eighths: position, down (true) or up, strength.
    struct Stroke {
        int eighth;
        bool down;
        float gain;
    };
    const std::array<Stroke, 6> strum = {{
        {0, true, 1.0f},
        {2, true, 0.75f},
        {3, false, 0.5f},
        {5, false, 0.6f},
        {6, true, 0.7f},
        {7, false, 0.45f},
    }};

    for (int bar = 0; bar < 8; ++bar) {
        const double barAt = kBar * bar;
        const auto& chord = chords[static_cast<size_t>(bar % 4)];
        for (const Stroke& st : strum) {
            const double at = barAt + st.eighth * kBeat * 0.5 + 0.004 * rng.Signed();
            for (size_t k = 0; k < chord.size(); ++k) {
                const size_t string = st.down ? k : chord.size() - 1 - k;
                const double noteAt = at + 0.011 * static_cast<double>(k);
                const float g = 0.2f * st.gain * (0.9f + 0.1f * rng.Unit());
                Mix(s, Pluck(NoteHz(chord[string]), 0.9, st.down ? 0.5f : 0.35f, rng), noteAt, g,
                    -0.25f);
            }
        }
        // Gentle bass: root on one, fifth on three, a passing root on four-and.
        const size_t c = static_cast<size_t>(bar % 4);
        Mix(s, Bass(NoteHz(roots[c]), 1.1), barAt, 0.55f, 0.0f);
        Mix(s, Bass(NoteHz(fifths[c]), 0.8), barAt + 2.0 * kBeat, 0.45f, 0.0f);
        Mix(s, Bass(NoteHz(roots[c]), 0.4), barAt + 3.5 * kBeat, 0.3f, 0.0f);
        // Shaker on every eighth, leaning on the off-beats.
        for (int e = 0; e < 8; ++e) {
            const float g = (e % 2 == 1 ? 0.1f : 0.06f) * (0.85f + 0.15f * rng.Unit());
            Mix(s, NoiseSweep(0.07, 0.012, 0.018, 6500.0, 8000.0, 0.9, rng),
                barAt + e * kBeat * 0.5, g, 0.45f);
        }
    }

    // Marimba tune over the eight bars.
    const std::array<std::vector<TuneNote>, 8> tune = {{
        {{0, 76}, {1, 79}, {2, 81}, {3, 79}},
        {{0, 74}, {1.5, 71}, {2, 74}, {3, 79}},
        {{0, 76}, {1, 81}, {2, 84}, {3, 81}},
        {{0, 81}, {1, 79}, {2, 77}, {3, 72}},
        {{0, 79}, {0.5, 76}, {1, 79}, {2, 84}, {3, 79}},
        {{0, 83}, {1, 81}, {2, 79}, {3, 74}},
        {{0, 72}, {1, 76}, {2, 81}, {2.5, 79}, {3, 76}},
        {{0, 77}, {1, 81}, {2, 84}, {2.5, 81}, {3, 79}, {3.5, 74}},
    }};
    for (size_t bar = 0; bar < tune.size(); ++bar) {
        for (const TuneNote& n : tune[bar]) {
            const double at =
                kBar * static_cast<double>(bar) + n.beat * kBeat + 0.003 * rng.Signed();
            Mix(s, Marimba(NoteHz(n.midi), 1.0, 0.32), at, 0.32f * (0.9f + 0.1f * rng.Unit()),
                0.25f);
        }
    }

    Reverb(s, 0.22f, 0.8f, 0.35f);
    return FinishLoop(s, -6.0);
}

namespace {

// Sea swell: filtered stereo noise under a slow, periodic wave envelope.
void AddSea(Stereo& s, Rng& rng) {
    const size_t n = s.Frames();
    const double length = static_cast<double>(n) / kRate;
    // Wave crests (seconds into the loop) and their strengths.
    constexpr int kWaves = 4;
    std::array<double, kWaves> crest{};
    std::array<double, kWaves> strength{};
    for (int w = 0; w < kWaves; ++w) {
        crest[static_cast<size_t>(w)] = length * (w + 0.5 + 0.15 * rng.Signed()) / kWaves;
        strength[static_cast<size_t>(w)] = 0.7 + 0.3 * rng.Unit();
    }
    // The swell changes slowly, so it is worked out every 64 frames and joined by straight lines.
    constexpr size_t kStep = 64;
    auto swell = [&](double t) {
        double e = 0.18;
        for (int w = 0; w < kWaves; ++w) {
            // Circular distance, so the swell is continuous across the loop point.
            double d = t - crest[static_cast<size_t>(w)];
            d -= length * std::round(d / length);
            const double width = d < 0.0 ? 2.6 : 3.6;
            e += strength[static_cast<size_t>(w)] * std::exp(-(d * d) / (width * width));
        }
        return e;
    };
    std::vector<float> env(n);
    for (size_t i = 0; i < n; i += kStep) {
        const double e0 = swell(static_cast<double>(i) / kRate);
        const double e1 = swell(static_cast<double>(i + kStep) / kRate);
        for (size_t j = i; j < i + kStep && j < n; ++j) {
            const double f = static_cast<double>(j - i) / kStep;
            env[j] = static_cast<float>(e0 + (e1 - e0) * f);
        }
    }
    // Noise is fixed per frame and run through the filters twice round the loop, so the
    // filters are already settled at the loop point.
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<float> noise(n);
        for (float& x : noise) {
            x = rng.Signed();
        }
        std::vector<float>& out = ch == 0 ? s.left : s.right;
        float lp1 = 0.0f, lp2 = 0.0f, hp = 0.0f, prev = 0.0f;
        const size_t warm = std::min(n, FramesOf(1.0));
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = pass == 0 ? n - warm : 0; i < n; ++i) {
                const float e = env[i];
                // The surf brightens as the wave rises (one-pole coefficient, small-angle form).
                const float x = static_cast<float>(kTwoPi / kRate) * (250.0f + 900.0f * e);
                const float cut = x - 0.5f * x * x;
                lp1 += cut * (noise[i] - lp1);
                lp2 += cut * (lp1 - lp2);
                hp = 0.97f * (hp + noise[i] - prev);
                prev = noise[i];
                if (pass == 1) {
                    out[i] += 0.9f * lp2 * e + 0.025f * hp * e * e;
                }
            }
        }
    }
}

}  // namespace

Stereo BeachMusic(Rng& rng) {
    constexpr double kBeat = 60.0 / 72.0;
    constexpr double kBar = 4.0 * kBeat;
    Stereo s = Stereo::Silent(kBeachSeconds, true);

    AddSea(s, rng);

    // Soft pads, two bars per chord: Fmaj7, Em7, Dm7, Cmaj7.
    const std::array<std::array<double, 4>, 4> chords = {{
        {53, 57, 60, 64},
        {52, 55, 59, 62},
        {50, 53, 57, 60},
        {48, 52, 55, 59},
    }};
    for (size_t c = 0; c < chords.size(); ++c) {
        const double at = 2.0 * kBar * static_cast<double>(c);
        for (size_t k = 0; k < 4; ++k) {
            const float pan = -0.45f + 0.3f * static_cast<float>(k);
            Mix(s, Pad(NoteHz(chords[c][k]), 2.0 * kBar + 1.6, 2.0, 2.2, rng), at - 0.4, 0.06f,
                pan);
        }
    }

    // Sparse plucked tune with a soft echo on the other side.
    const std::array<std::vector<TuneNote>, 8> tune = {{
        {{0, 72}, {2, 76}},
        {{1, 74}, {2.5, 72}},
        {{0, 71}, {2, 74}},
        {{1.5, 67}},
        {{0, 69}, {1, 72}, {2, 77}},
        {{1, 76}, {2.5, 74}},
        {{0, 72}, {2, 67}},
        {{1, 71}, {2, 69}},
    }};
    for (size_t bar = 0; bar < tune.size(); ++bar) {
        for (const TuneNote& n : tune[bar]) {
            const double at =
                kBar * static_cast<double>(bar) + n.beat * kBeat + 0.01 * rng.Signed();
            std::vector<float> v = Marimba(NoteHz(n.midi), 2.0, 0.5);
            // Soften the strike so the tune never pokes out over a long match.
            const size_t soft = FramesOf(0.04);
            for (size_t i = 0; i < soft && i < v.size(); ++i) {
                v[i] *= static_cast<float>(i) / static_cast<float>(soft);
            }
            Mix(s, v, at, 0.12f, 0.2f);
            Mix(s, v, at + 0.75 * kBeat, 0.04f, -0.4f);
        }
    }

    Reverb(s, 0.3f, 0.82f, 0.45f);
    return FinishLoop(s, -9.0);
}

}  // namespace pelumo::synth
