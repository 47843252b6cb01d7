// Island control: the majority rule, who gained or lost it, the showing of a conquest and of a
// loss, and the per-round card counts.
#include "board/IslandsControllerAI.h"

#include "achievements/AchievementsAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "ui/MatchLogAI.h"

namespace pelumo {

namespace {

int32_t BridgesOf(const IslandAI& island, const std::string& color) {
    if (color == kWhite)
        return island.NrBridgesWhite;
    if (color == kBlack)
        return island.NrBridgesBlack;
    return 0;
}
}  // namespace

void IslandsControllerAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    Islands = GetScene().FindAllWithTag("Island");
    IslandsAI.clear();
    for (GameObject* island : Islands) {
        if (auto* ai = island->GetComponent<IslandAI>())
            IslandsAI.push_back(ai);
    }
}

bool IslandsControllerAI::HoldsMajority(const IslandAI& island, const std::string& color) {
    return BridgesOf(island, color) > island.NrTotalBridges / 2;
}

bool IslandsControllerAI::HasLostMajority(const IslandAI& island) {
    return BridgesOf(island, island.State) <= island.NrTotalBridges / 2;
}

IslandAI* IslandsControllerAI::FindIsland(const std::string& name) const {
    for (IslandAI* island : IslandsAI) {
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
    const std::string* previous = nullptr;
    for (const IslandAI* island : IslandsAI) {
        if (previous && !island->State.empty() && island->State != *previous)
            return false;
        previous = &island->State;
    }
    return IslandsAI.back()->State != kNeutral;
}

std::string IslandsControllerAI::WhoLostAscendency() const {
    for (const IslandAI* island : IslandsAI) {
        if (island->State == kNeutral)
            continue;
        if ((island->State == kWhite || island->State == kBlack) && HasLostMajority(*island))
            return island->State;
    }
    return kNobody;
}

std::string IslandsControllerAI::WhoGainedAscendency() const {
    for (const IslandAI* island : IslandsAI) {
        if (island->State != kNeutral)
            continue;
        if (HoldsMajority(*island, kWhite))
            return kWhite;
        if (HoldsMajority(*island, kBlack))
            return kBlack;
    }
    return kNobody;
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
    if (Game->MatchLog)
        Game->MatchLog->Conquered(color, island.Name);
}

void IslandsControllerAI::ShowLoss(IslandAI& island, const std::string& color) {
    if (!Game)
        return;
    if (Game->Achievements)
        Game->Achievements->UpdateIslandsConqueredInGame(-1);
    if (Game->MatchLog)
        Game->MatchLog->Lost(color, island.Name);
    island.Highlight(kNeutral, true);
}

void IslandsControllerAI::UpdateIslandCardsLeftInPlay(const std::string& Island) {
    if (IslandAI* island = FindIsland(Island))
        --island->CardsInPlayForIsland;
}

void IslandsControllerAI::StartNewRound() {
    for (IslandAI* island : IslandsAI)
        island->CardsInPlayForIsland = 2;
}

void IslandsControllerAI::UpdateIslandCounters(const std::string& Island1,
                                               const std::string& Island2, const std::string& State,
                                               const std::string& OldState) {
    for (const std::string* name : {&Island1, &Island2}) {
        IslandAI* island = FindIsland(*name);
        if (!island)
            continue;
        if (State == kWhite || State == kBlack) {
            ++(State == kWhite ? island->NrBridgesWhite : island->NrBridgesBlack);
            --island->NrFreeBridges;
            ++island->NrOccupiedBridges;
        } else if (State == kSleep) {
            if (OldState == kWhite)
                --island->NrBridgesWhite;
            if (OldState == kBlack)
                --island->NrBridgesBlack;
            ++island->NrFreeBridges;
            --island->NrOccupiedBridges;
        }
    }
}

}  // namespace pelumo
