// Plays one whole match on the rules core alone, without the scene or the clock: the same seeded
// players as the scene simulator (random players, or campaign computers), applying their moves
// to a plain state, so that the same seed gives the same match.
#pragma once

#include "content/BoardData.h"
#include "rules/ComputerProfile.h"
#include "simulator/MatchRunner.h"

namespace pelumo {

// Plays a match of `setup`'s seed and players on the board of `board` (its layout, and its
// characters for the computers); a move the rules refuse, a player that finds no move or a
// match that does not end is a breach.
MatchSummary PlayRulesOnlyMatch(const BoardData& board, const MatchSetup& setup);

// Returns how the campaign character `number` (0 to 11) of `board` plays, from the ladder `set`.
rules::ComputerProfile ComputerProfileOf(const BoardData& board, int number, OpponentSet set);
// Returns how the master's imagined players play: as the last classic character of `board`.
rules::ComputerProfile MasterRolloutProfile(const BoardData& board);

}  // namespace pelumo
