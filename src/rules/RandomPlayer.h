// The random player's choice, as a function of the state and the player's own random stream:
// usually a play (a destroy or an occupy, chosen at random among those the hand allows),
// sometimes a discard, else a draw, else the end of the turn. The simulator's players and the
// window's autoplay make the moves it gives.
#pragma once

#include <array>
#include <cstdint>

#include "rules/BoardLayout.h"
#include "rules/MatchState.h"
#include "rules/Move.h"
#include "rules/Random.h"

namespace pelumo::rules {

// The moves of one action, made one after another: the deselection of a hand, two selections and
// a play, or a discard after a play found nothing to light.
struct Action {
    std::array<Move, 2 * kMostCardsInHand + 6> moves{};
    uint8_t count = 0;

    // Appends a move.
    void Add(const Move& move) { moves[count++] = move; }
    // Returns whether the action makes no move (the player found none).
    bool Empty() const { return count == 0; }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + count; }
};

// Chooses the random player's next action for the side to move, drawing from `random` (the
// player's own stream, never the match's). Empty when no move is possible or the match has ended.
Action ChooseRandomAction(const BoardLayout& layout, const MatchState& state, Random& random);

}  // namespace pelumo::rules
