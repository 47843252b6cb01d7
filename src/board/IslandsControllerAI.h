// Island control: the islands of the board, a board held by one player, and the showing of
// conquests and losses (the rules decide them; the islands read their counts from the rules).
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace pelumo {

class GameAI;
class GameObject;
class IslandAI;

// On the object "Islands".
class IslandsControllerAI : public Component {
  public:
    void Awake() override;

    std::vector<GameObject*> Islands;
    std::vector<IslandAI*> IslandsAI;
    GameAI* Game = nullptr;

    // Resets every island.
    void Reset();
    // Returns whether one player holds every island.
    bool AllOwnedByOne() const;
    // Shows an island becoming `color`'s: its stone and the achievements it counts for.
    void ShowConquest(IslandAI& island, const std::string& color);
    // Shows an island becoming neutral.
    void ShowLoss(IslandAI& island);
    // Returns the island of that name, or none.
    IslandAI* FindIsland(const std::string& name) const;
};

}  // namespace pelumo
