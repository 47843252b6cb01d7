// The checks the simulator runs after every move: cards in exactly one place with the matching
// status, hand sizes, island counters against bridge states, and holders against the majority.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace pelumo {

class BridgeAI;
class GameAI;
class IslandAI;

// The checks, with the islands that each bridge joins worked out once for a board (again only
// when the bridge or island list changes): the simulator checks after every move and frame.
class MatchInvariants {
  public:
    // Returns a line for every rule of the board that does not hold now; `settled` says that
    // the rule checks have finished (nothing holds the match), so holders must follow the
    // majority.
    std::vector<std::string> Check(GameAI& game, bool settled);

  private:
    // Finds again, when the lists have changed, the place in the island list of each end of
    // every bridge (-1: an end that names no island).
    void FindEnds(const std::vector<BridgeAI*>& bridges, const std::vector<IslandAI*>& islands);
    void CheckIslands(GameAI& game, bool settled, std::vector<std::string>& breaches);

    std::vector<BridgeAI*> bridges_;
    std::vector<IslandAI*> islands_;
    std::vector<std::array<int, 2>> ends_;
};

// Returns what MatchInvariants::Check returns, working everything out afresh.
std::vector<std::string> CheckMatchInvariants(GameAI& game, bool settled);

}  // namespace pelumo
