// The debug step button: releases one computer move per press while debug mode is on.
#pragma once

#include "platform/Component.h"

namespace pelumo {

class GameAI;
class RulesAI;

// On the object "ButtonDebugMove"; the computer waits for its press while debug mode is on.
class ButtonDebugMoveAI : public Component {
  public:
    void Awake() override;

    GameAI* Game = nullptr;
    // True while the next computer move waits for a press.
    bool Paused = true;
    RulesAI* Rules = nullptr;

    // The button's press.
    void MakeMove();
};

}  // namespace pelumo
