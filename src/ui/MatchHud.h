// The heads-up display shows during a match only: at the title menu and the campaign (also the
// one that opens when a match has ended) the names, points and match buttons of no match would
// stand beside the menus on a screen the menus do not cover.
#pragma once

#include "platform/Component.h"

namespace pelumo {

class GameAI;
class GameObject;

// On the interface root; shows and hides its "Hud".
class MatchHud : public Component {
  public:
    void Start() override;
    void Update(float dt) override;

  private:
    GameAI* game_ = nullptr;
    GameObject* hud_ = nullptr;
};

}  // namespace pelumo
