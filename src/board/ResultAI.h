// One round's result record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "state/SavedObject.h"

namespace pelumo {

class GameAI;

// Under "Results", named "Result" followed by the round number.
class ResultAI : public Component, public SavedObject {
  public:
    void Awake() override;

    int32_t Round = 0;
    std::string PlayerWhite;
    std::string PlayerBlack;
    int32_t TimeElapsed = 0;
    int32_t NrIslandsWhite = 0;
    int32_t NrIslandsBlack = 0;
    int32_t ScorePlayerWhite = 0;
    int32_t ScorePlayerBlack = 0;
    int32_t TotalScorePlayerWhite = 0;
    int32_t TotalScorePlayerBlack = 0;
    // "WhiteWon", "BlackWon", "Draw", or empty before the round is scored.
    std::string Outcome;
    GameAI* Game = nullptr;

    // Clears the record (the round number stays).
    void Reset();

    // Restores the round's result and shows the board's totals.
    bool Deserialize(const PropertyRecord& Props) override;
};

}  // namespace pelumo
