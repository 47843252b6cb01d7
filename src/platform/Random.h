// The game's random numbers: the seedable generator of the rules, and the two streams the game
// draws from, one for the rules and one for the looks.
#pragma once

#include <cstdint>

#include "rules/Random.h"

namespace pelumo {

// The game's one generator, the same that the rules draw from.
using rules::Random;

// The game's two independent streams. Whatever changes the match (shuffles, the computer's
// choices) draws from `match`, which a seed fixes and a saved match records; whatever only
// changes how the match looks or sounds (sound variants, decorations, animation wobble) draws
// from `looks`, so that switching sound off or adding a decoration never changes a match.
struct RandomStreams {
    // Starts both streams from one seed; the looks stream starts elsewhere in the sequence.
    explicit RandomStreams(uint64_t seed = 1);
    // Restarts both streams from a seed.
    void Seed(uint64_t seed);

    Random match;
    Random looks;
};

}  // namespace pelumo
