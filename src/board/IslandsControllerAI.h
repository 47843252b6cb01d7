// Island control: the majority rule, who gained or lost it, the showing of conquests and losses,
// and the per-round card counts.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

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
    // Returns the colour of the first held island whose holder lost the majority, or "nobody".
    std::string WhoLostAscendency() const;
    // Returns the colour holding the majority on the first neutral island that has one, or
    // "nobody".
    std::string WhoGainedAscendency() const;
    // Shows an island becoming `color`'s: its stone, the achievements it counts for, the log.
    void ShowConquest(IslandAI& island, const std::string& color);
    // Shows an island of `color` becoming neutral.
    void ShowLoss(IslandAI& island, const std::string& color);
    // Lowers an island's cards in play by one.
    void UpdateIslandCardsLeftInPlay(const std::string& Island);
    // Sets every island's cards in play to 2.
    void StartNewRound();
    // Applies the counter rule to both islands of a bridge changing from OldState to State.
    void UpdateIslandCounters(const std::string& Island1, const std::string& Island2,
                              const std::string& State, const std::string& OldState);

    // Returns the island of that name, or none.
    IslandAI* FindIsland(const std::string& name) const;
    // Returns whether `color` holds more than half of the island's bridges.
    static bool HoldsMajority(const IslandAI& island, const std::string& color);
    // Returns whether the island's holder has half of its bridges or fewer.
    static bool HasLostMajority(const IslandAI& island);
};

}  // namespace pelumo
