// The interface root: holds the end-turn and menu buttons that pauses disable.
#pragma once

#include "platform/Component.h"

namespace pelumo {

class Button;
class GameAI;

// On the object "UI Root (2D)".
class UIRootAI : public Component {
  public:
    void Awake() override;

    Button* ButtonEndTurn = nullptr;
    Button* ButtonMenu = nullptr;
    GameAI* Game = nullptr;
};

}  // namespace pelumo
