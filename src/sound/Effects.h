// The game's short one-shot sounds: island won, bridges, selection, cards, fanfares.
#pragma once

#include <cstdint>

#include "sound/Dsp.h"

namespace pelumo::synth {

// Bright rising marimba arpeggio with a small chime, for an island won.
Stereo WinningStoneSound(Rng& rng);
// Wooden crack and a low falling thud, for a bridge destroyed or removed.
Stereo LosingBridgeSound(Rng& rng);
// Plank knock with a tiny pluck, for a bridge occupied.
Stereo BridgeSound(Rng& rng);
// Soft short click-pluck for selecting; variant 0 is lower, 1 higher.
Stereo SelectSound(int variant, Rng& rng);
// Quiet short tick for the spare table entries.
Stereo TickSound(Rng& rng);
// Cheerful three-note chime fanfare for the end of a round.
Stereo ScoreSound(Rng& rng);
// Longer warm fanfare of plucks ending on a chord, for the end of the match.
Stereo EndGameSound(Rng& rng);
// Paper card flick (variant 0) or slide (variant 1).
Stereo CardSound(int variant, Rng& rng);
// Slide whoosh and soft tap, for a card drawn.
Stereo DrawSound(Rng& rng);
// Sparkly chime arpeggio for an achievement.
Stereo AchievementSound(Rng& rng);

}  // namespace pelumo::synth
