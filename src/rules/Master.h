// The master: the opponent above both ladders, who looks ahead over the game's own rules. For
// each of its actions it imagines many worlds that agree with all it can see (the hidden cards,
// the opponent's hand and the draw pile, dealt at random), plays each of its candidate actions
// in them and the rest of the match after it with the computer's own rating and choice, and
// takes the action that won most often.
//
// It plays fair: everything it reads passes through Observed, which lays the hidden cards out in
// one fixed way and forgets the match's random stream, so two states that differ only in what it
// cannot see give it the same observation, the same random numbers and the same action.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/BoardLayout.h"
#include "rules/ComputerProfile.h"
#include "rules/MatchState.h"
#include "rules/RandomPlayer.h"

namespace pelumo::rules {

// How the master thinks.
struct MasterSettings {
    // Imagined matches played out for one action, shared among the candidates.
    int32_t playouts = 700;
    // How both sides play in the imagined rest of the match (the game gives it the strongest
    // classic character's profile).
    ComputerProfile rollout;
    // How much the choice of the next candidate to try favours the less tried (UCB1's constant).
    double exploration = 0.6;
};

// What the master chose, and how it came to it.
struct MasterChoice {
    Action action;
    // The candidate actions it weighed and the matches it played out.
    int32_t candidates = 0;
    int32_t playouts = 0;
    // The chosen action's mean score over its imagined matches (1 a win, 0 a loss).
    double value = 0;
};

// Returns the match as `viewer` sees it: the opponent's hand and the draw pile hold the cards
// the viewer cannot see laid out in card order (the same counts as in `state`), their order
// numbers given out in card order, none of them selected, and the random stream at a fixed
// place. Everything else is as in `state`.
MatchState Observed(const BoardLayout& layout, const MatchState& state, Side viewer);

// Returns a world that agrees with an observation: the cards hidden from `viewer` dealt at random
// between the opponent's hand and the draw pile (whose order is random too), and the random
// stream seeded afresh; both drawn from `random`.
MatchState ImaginedWorld(const MatchState& observed, Side viewer, Random& random);

// Returns a number that any two equal observations share (the seed of the master's own random
// stream for that position).
uint64_t ObservationHash(const MatchState& observed);

// Returns the actions `side` may take now, each a whole play: a card onto a free bridge (one
// card for each island and bridge), two cards onto an opponent's bridge they destroy (one pair
// for each two islands and bridge), a single card discarded while the hand is full and nothing
// was played yet, each open card and the pile's next card while the hand has room, and the
// end-turn button unless it would refuse. Each begins by deselecting what is selected.
std::vector<Action> MasterCandidates(const BoardLayout& layout, const MatchState& state, Side side);

// Chooses the master's next action for `side` (the side to move) in `state`. Reads only
// Observed(state, side); its random numbers come from that observation's hash.
MasterChoice ChooseMasterAction(const BoardLayout& layout, const MatchState& state, Side side,
                                const MasterSettings& settings);

}  // namespace pelumo::rules
