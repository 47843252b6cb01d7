// The match as the scene holds it, read into the rules' plain state: the bridges' holders, the
// cards in their containers with their numbers and selection, the players' flags, the round, the
// results and the match's random stream. The simulator checks after every move that what the
// table shows agrees with what the state works out.
#pragma once

#include <string>
#include <vector>

#include "rules/BoardLayout.h"
#include "rules/MatchState.h"

namespace pelumo {

class GameAI;

// Reads the scene's match into `state`; false with a line in `problems` for everything of the
// scene that the state cannot hold (a bridge, island or card the board lacks, a card in no
// container, a player of no colour).
bool ReadMatchState(const GameAI& game, const rules::BoardLayout& layout, rules::MatchState& state,
                    std::vector<std::string>& problems);

// Returns a line, when `settled` (no play is being shown), for every island whose shown holder
// differs from the majority; and for every player whose count of selected cards differs from its
// hand.
std::vector<std::string> CompareWithScene(const GameAI& game, const rules::BoardLayout& layout,
                                          const rules::MatchState& state, bool settled);

}  // namespace pelumo
