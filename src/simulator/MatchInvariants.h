// The checks the simulator runs after every move: cards in exactly one place with the matching
// status, hand sizes, island counters against bridge states, and holders against the majority.
#pragma once

#include <string>
#include <vector>

namespace pelumo {

class GameAI;

// Returns a line for every rule of the board that does not hold now; `settled` says that the
// rule checks have finished (nothing holds the match), so holders must follow the majority.
std::vector<std::string> CheckMatchInvariants(GameAI& game, bool settled);

}  // namespace pelumo
