// Measuring helpers shared by the sound tests: levels, windows and pitch energy.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "sound/SoundBank.h"

namespace pelumo::test {

// The game's clips, made once for all tests with the default seed.
inline const std::vector<SoundClip>& GameClips() {
    static const std::vector<SoundClip> clips = SynthesizeGameClips();
    return clips;
}

// One channel (0 left, 1 right) of a clip as floats in -1..1.
inline std::vector<double> Channel(const SoundClip& clip, int channel) {
    std::vector<double> out;
    out.reserve(clip.samples.size() / 2);
    for (size_t i = static_cast<size_t>(channel); i < clip.samples.size(); i += 2) {
        out.push_back(static_cast<double>(clip.samples[i]) / 32767.0);
    }
    return out;
}

// Root mean square of frames [from, to) of a channel.
inline double Rms(const std::vector<double>& x, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to && i < x.size(); ++i) {
        sum += x[i] * x[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// Largest absolute sample of a channel.
inline double Peak(const std::vector<double>& x) {
    double p = 0.0;
    for (double v : x) {
        p = std::max(p, std::fabs(v));
    }
    return p;
}

// Level in dBFS of a linear amplitude.
inline double Db(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-12));
}

// Hann-windowed energy of one frequency over frames [from, to) (Goertzel).
inline double EnergyAt(const std::vector<double>& x, size_t from, size_t to, double hz,
                       int rate = 44100) {
    const double w = 2.0 * 3.141592653589793 * hz / rate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    const double n = static_cast<double>(to - from);
    for (size_t i = from; i < to && i < x.size(); ++i) {
        const double win =
            0.5 - 0.5 * std::cos(2.0 * 3.141592653589793 * static_cast<double>(i - from) / n);
        const double s0 = x[i] * win + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

}  // namespace pelumo::test
