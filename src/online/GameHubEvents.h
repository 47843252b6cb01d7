// The wiring between the hub's events and the game, and the hand-over of a finished online
// turn to the hub.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

class GameAI;
class GameHubAI;

// On the object "GameHub", beside the hub.
class GameHubEvents : public Component {
  public:
    void Awake() override;

    GameAI* Game = nullptr;
    GameHubAI* Hub = nullptr;

    // Encodes a turn's data (the moves, "$", the match state) and asks the hub for the next
    // player; with EndTurn, hands both to the hub.
    void SaveMatch(const std::string& TurnData, bool EndTurn);
};

}  // namespace pelumo
