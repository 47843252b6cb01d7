// The one way a match changes: a move applied to a state, with the conquests and losses it sets
// off resolved at once, the hand-over a draw or the end-turn button makes, the scoring of a
// round that ends and the start of the next. Whoever moves (the player, the computer, a replay,
// an online turn, the autoplay) goes through it.
#pragma once

#include "rules/BoardLayout.h"
#include "rules/Events.h"
#include "rules/MatchState.h"
#include "rules/Move.h"

namespace pelumo::rules {

// Begins a match on the state's cards: every card back into the draw pile (those already there
// keep their order, the others follow in table order), the board and the players cleared, the
// pile shuffled from the match's random stream, three open cards and three cards for each hand
// (white first). White moves first. Appends what happened to `events`.
void StartMatch(const BoardLayout& layout, MatchState& state, Events& events);

// Applies a move of the side to move and appends what happened to `events`. A move the rules do
// not allow ends with a MoveRefused event and changes nothing else, except that a draw into a full
// hand first deselects the hand, as the table does.
void Apply(const BoardLayout& layout, MatchState& state, const Move& move, Events& events);
// Applies a move and returns what happened.
Events Apply(const BoardLayout& layout, MatchState& state, const Move& move);

}  // namespace pelumo::rules
