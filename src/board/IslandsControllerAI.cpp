// Island control: the islands of the board, a board held by one player, and the showing of a
// conquest and of a loss.
#include "board/IslandsControllerAI.h"

#include "achievements/AchievementsAI.h"
#include "board/IslandAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pelumo {

void IslandsControllerAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    Islands = GetScene().FindAllWithTag("Island");
    IslandsAI.clear();
    for (GameObject* island : Islands) {
        if (auto* ai = island->GetComponent<IslandAI>())
            IslandsAI.push_back(ai);
    }
}

IslandAI* IslandsControllerAI::FindIsland(const std::string& name) const {
    for (IslandAI* island : IslandsAI) {
        // The match is on the object's name, not on the island's Name field, which can be set
        // separately.
        if (island->Object().Name() == name)
            return island;
    }
    // An island not in the list (a board built by hand) is still found by its object.
    GameObject* found = GetScene().Find(name);
    return found ? found->GetComponent<IslandAI>() : nullptr;
}

void IslandsControllerAI::Reset() {
    for (IslandAI* island : IslandsAI)
        island->Reset();
}

bool IslandsControllerAI::AllOwnedByOne() const {
    if (IslandsAI.empty())
        return false;
    // Comparing each island with the one before it is enough, since equal neighbours make the
    // whole list equal. A board that is neutral throughout also passes the loop, which is why the
    // last island is tested for neutral afterwards.
    const std::string* previous = nullptr;
    for (const IslandAI* island : IslandsAI) {
        if (previous && !island->State.empty() && island->State != *previous)
            return false;
        previous = &island->State;
    }
    return IslandsAI.back()->State != kNeutral;
}

void IslandsControllerAI::ShowConquest(IslandAI& island, const std::string& color) {
    if (!Game)
        return;
    if (AchievementsAI* achievements = Game->Achievements) {
        achievements->UpdateIslandsConqueredInGame(1);
        for (int32_t nr : {0, 19, 20, 21})
            achievements->CheckAchievement(nr);
    }
    island.Highlight(color, true);
}

void IslandsControllerAI::ShowLoss(IslandAI& island) {
    if (!Game)
        return;
    if (Game->Achievements)
        Game->Achievements->UpdateIslandsConqueredInGame(-1);
    island.Highlight(kNeutral, true);
}

}  // namespace pelumo
