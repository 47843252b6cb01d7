// Handing a finished online turn to the hub.
#include "online/GameHubEvents.h"

#include <vector>

#include "match/GameAI.h"
#include "online/GameHubAI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pelumo {

void GameHubEvents::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    Hub = Object().GetComponent<GameHubAI>();
}

void GameHubEvents::SaveMatch(const std::string& TurnData, bool EndTurn) {
    if (!Hub)
        return;
    // The game's texts are UTF-8 already.
    std::vector<unsigned char> bytes(TurnData.begin(), TurnData.end());
    const std::string next = Hub->DetermineNextPlayer();
    if (EndTurn)
        Hub->TakeTurn(bytes, next);
}

}  // namespace pelumo
