// What a play sets off on the board, as the rules resolved it, shown on the table one step at a
// time: each conquered island turns and the loser's bridges there fall, each island the
// opponent lost turns neutral, a second apart, and a board held by one player ends the match.
#include "achievements/AchievementsAI.h"
#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "ui/MatchLogAI.h"

namespace pelumo {

namespace {
// How long the table lingers on each island that changes hands and each bridge that falls.
constexpr double kBoardStepSeconds = 1;

BridgeAI* BridgeOnTable(const GameAI& game, rules::BridgeId bridge) {
    for (BridgeAI* b : game.BridgesController->Bridges()) {
        if (b->Object().Name() == game.Board->BridgeName(bridge))
            return b;
    }
    return nullptr;
}
}  // namespace

Routine GameAI::PlayBoard(rules::Events events) {
    if (!Board || !IslandsController || !BridgesController)
        co_return;
    const MatchTicket ticket = MatchTicket::ForRound(*this);
    for (const rules::Event& event : events) {
        switch (event.kind) {
            case rules::EventKind::IslandConquered:
            case rules::EventKind::IslandLost: {
                IslandAI* island = IslandsController->FindIsland(Board->IslandName(event.island));
                if (!island)
                    break;
                const bool conquered = event.kind == rules::EventKind::IslandConquered;
                const std::string& task = conquered ? kTaskConquerIsland : kTaskLoseIsland;
                AddPauseTask(task);
                if (Achievements) {
                    Achievements->UpdateIslandsConqueredInGame(conquered ? 1 : -1);
                    if (conquered) {
                        for (int32_t nr : {0, 19, 20, 21})
                            Achievements->CheckAchievement(nr);
                    }
                }
                const std::string side(rules::SideName(event.side));
                if (MatchLog && !conquered)
                    MatchLog->Lost(island->State, island->Name);
                island->Highlight(conquered ? side : kNeutral, true);
                if (MatchLog && conquered)
                    MatchLog->Conquered(side, island->Name);
                if (!co_await ticket.Wait(kBoardStepSeconds))
                    co_return ticket.RemovePauseTask(task);
                RemovePauseTask(task);
                break;
            }
            case rules::EventKind::BridgeFreed: {
                // The bridge a destroy frees falls with the touch itself; these fall after a
                // conquest of one of their islands.
                if (event.freedBy != rules::FreedBy::Conquest)
                    break;
                BridgeAI* bridge = BridgeOnTable(*this, event.bridge);
                if (!bridge)
                    break;
                AddPauseTask(kTaskRemoveBridges);
                PlaySound("LosingBridge");
                if (MatchLog)
                    MatchLog->BridgeFell(bridge->State, *bridge);
                bridge->HideStick(true);
                if (!co_await ticket.Wait(kBoardStepSeconds))
                    co_return ticket.RemovePauseTask(kTaskRemoveBridges);
                RemovePauseTask(kTaskRemoveBridges);
                break;
            }
            case rules::EventKind::MatchEnded:
                // One player holds every island: the round is scored and the match ends now.
                if (event.end == rules::MatchEnd::BoardHeld && Rules)
                    Rules->RuleCheckAllIslandsOwnedByOne();
                break;
            default:
                break;
        }
    }
}

}  // namespace pelumo
