// The scoring of a round and of a match: the winner of a round (more islands) scores 1 point in
// the first round, 2 in the second and the difference in islands in the third; a match is won
// with more points over the rounds played.
#pragma once

#include <optional>

#include "rules/BoardLayout.h"
#include "rules/MatchState.h"

namespace pelumo::rules {

// Scores the state's round from the islands held now and sums the totals of all rounds again.
void ScoreRound(const BoardLayout& layout, MatchState& state);
// Returns whether the state's round has been scored (its result has an outcome).
bool RoundScored(const MatchState& state);
// Returns the result of the last round played (the state's round).
const RoundResult& LastResult(const MatchState& state);
// Returns the winner of the match by the totals of the last round played, or none for a draw.
std::optional<Side> MatchWinner(const MatchState& state);

}  // namespace pelumo::rules
