// Plays one whole match on the rules core alone, without the scene or the clock: the same seeded
// players as the scene simulator, applying their moves to a plain state, so that the same seed
// gives the same match.
#pragma once

#include "rules/BoardLayout.h"
#include "simulator/MatchRunner.h"

namespace pelumo {

// Plays a match of `setup`'s seed and players on `layout`; a move the rules refuse, a player
// that finds no move or a match that does not end is a breach.
MatchSummary PlayRulesOnlyMatch(const rules::BoardLayout& layout, const MatchSetup& setup);

}  // namespace pelumo
