// The checks the simulator runs after every move: cards in exactly one place with the matching
// status, hand sizes, and the match read into the rules' state, whose islands (worked out from
// the bridges) must agree with the counters and holders the scene's islands store.
#pragma once

#include <string>
#include <vector>

#include "rules/MatchState.h"

namespace pelumo {

class GameAI;

// The checks; the simulator checks after every move and frame.
class MatchInvariants {
  public:
    // Returns a line for every rule of the board that does not hold now; `settled` says that
    // the rule checks have finished (nothing holds the match), so holders must follow the
    // majority.
    std::vector<std::string> Check(GameAI& game, bool settled);

    // Returns the match as the last check read it into the rules' state.
    const rules::MatchState& State() const { return state_; }

  private:
    rules::MatchState state_;
};

// Returns what MatchInvariants::Check returns, working everything out afresh.
std::vector<std::string> CheckMatchInvariants(GameAI& game, bool settled);

}  // namespace pelumo
