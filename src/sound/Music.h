// The game's two seamless music loops: the title theme and the calm match music.
#pragma once

#include "sound/Dsp.h"

namespace pelumo::synth {

// Length of the title theme loop in seconds (8 bars at 100 beats a minute).
inline constexpr double kThemeSeconds = 19.2;
// Length of the match music loop in seconds (8 bars at 72 beats a minute).
inline constexpr double kBeachSeconds = 240.0 / 72.0 * 8.0;

// Happy beach theme: plucked chords, marimba tune, gentle bass and shaker.
Stereo ThemeMusic(Rng& rng);
// Calm match music: sea swell, soft pads and a sparse plucked tune.
Stereo BeachMusic(Rng& rng);

}  // namespace pelumo::synth
