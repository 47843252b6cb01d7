// Round scoring: scores the current round from the islands' holders and keeps the totals.
#pragma once

#include "platform/Component.h"

namespace pelumo {

class GameAI;
class Label;
class ResultAI;

// On the object "Results".
class ResultsAI : public Component {
  public:
    void Awake() override;

    Label* PointsBlack = nullptr;
    Label* PointsWhite = nullptr;
    GameAI* Game = nullptr;

    // Clears every round record and the board totals.
    void Reset();
    // Scores the current round.
    void CalculateResult();
    // Recomputes the running totals of all records.
    void UpdateTotalScore();
    // Writes the current round's totals into the board labels.
    void Show();
    // Returns the record of round n, or none.
    ResultAI* Result(int n) const;
};

}  // namespace pelumo
