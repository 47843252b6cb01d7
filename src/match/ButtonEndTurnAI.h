// The end-turn button: ends the turn on a press unless two turns in a row would be passed.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace pelumo {

class GameAI;

// On the end-turn button of the heads-up display, beside its Button.
class ButtonEndTurnAI : public Component {
  public:
    void Awake() override;

    GameAI* Game = nullptr;
    // Raised at the start of every turn; 0 after every accepted press.
    int32_t TurnsPassed = 1;

    // The button's press (also the computer's pass and a replayed "E" step).
    void EndTurn();
    // Returns whether a press now would be refused.
    bool WouldRefuse() const;
};

}  // namespace pelumo
