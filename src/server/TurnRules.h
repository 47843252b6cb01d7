// The rules' check of an online turn before the server takes it. A turn's data is the move log,
// "$" and the match's state at the start of the turn. The server keeps its own copy of the match:
// the last accepted turn's state with its moves played on it. A new turn must start from that
// copy (the same bridges, hands, piles, round and random stream), be the move of the side whose
// turn it is, follow the rules step by step, and hand the match over (or end a round or the
// match); anything else is refused.
#pragma once

#include <string>

#include "rules/BoardLayout.h"
#include "server/GameStore.h"

namespace pelumo::server {

class TurnRules {
  public:
    explicit TurnRules(rules::BoardLayout layout) : layout_(std::move(layout)) {}

    // Returns "" when `data` may follow the match `before`, else why not.
    std::string Check(const MatchRow& before, const std::string& data) const;

  private:
    rules::BoardLayout layout_;
};

}  // namespace pelumo::server
