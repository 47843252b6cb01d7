// What a play sets off on the board, as the rules decided it, shown on the table at the pace of
// the board's checks (board/BoardPacing.h): each conquered island turns, the loser's bridges
// there fall, each island the opponent lost turns neutral, each holding the match for a second,
// and a board held by one player ends the match.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardPacing.h"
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
const std::string& TaskName(BoardStep::Task task) {
    switch (task) {
        case BoardStep::Task::Conquest:
            return kTaskConquerIsland;
        case BoardStep::Task::Removal:
            return kTaskRemoveBridges;
        case BoardStep::Task::Loss:
            break;
    }
    return kTaskLoseIsland;
}

BridgeAI* BridgeOnTable(const GameAI& game, rules::BridgeId bridge) {
    for (BridgeAI* b : game.BridgesController->Bridges()) {
        if (b->Object().Name() == game.Board->BridgeName(bridge))
            return b;
    }
    return nullptr;
}
}  // namespace

void GameAI::PlayBoard(std::vector<BoardStep> steps) {
    if (!Board || !IslandsController || !BridgesController || steps.empty())
        return;
    PlayBoardLane(std::make_shared<const std::vector<BoardStep>>(std::move(steps)), 0, 0);
}

Routine GameAI::PlayBoardLane(std::shared_ptr<const std::vector<BoardStep>> steps, int32_t lane,
                              int32_t second) {
    const MatchTicket ticket = MatchTicket::ForRound(*this);
    // The task this lane holds, closed by its next step or, should the round end first, here.
    std::optional<BoardStep::Task> held;
    for (const BoardStep& step : *steps) {
        if (step.lane != lane)
            continue;
        if (step.second > second) {
            if (!co_await ticket.Wait(step.second - second)) {
                if (held)
                    ticket.RemovePauseTask(TaskName(*held));
                co_return;
            }
            second = step.second;
        }
        if (step.kind == BoardStep::Kind::Start) {
            PlayBoardLane(steps, step.started, second);
            continue;
        }
        if (step.kind == BoardStep::Kind::Close) {
            held.reset();
        } else if (step.kind != BoardStep::Kind::BoardHeld) {
            held = step.task;
        }
        ShowBoardStep(step);
    }
}

void GameAI::ShowBoardStep(const BoardStep& step) {
    const std::string side(rules::SideName(step.side));
    switch (step.kind) {
        case BoardStep::Kind::Conquer:
        case BoardStep::Kind::Lose:
            AddPauseTask(TaskName(step.task));
            if (IslandAI* island = IslandsController->FindIsland(Board->IslandName(step.island))) {
                if (step.kind == BoardStep::Kind::Conquer) {
                    IslandsController->ShowConquest(*island, side);
                    if (MatchLog)
                        MatchLog->Conquered(side, island->Name);
                } else {
                    if (MatchLog)
                        MatchLog->Lost(side, island->Name);
                    IslandsController->ShowLoss(*island);
                }
            }
            break;
        case BoardStep::Kind::Fall:
            AddPauseTask(TaskName(step.task));
            if (BridgeAI* bridge = BridgeOnTable(*this, step.bridge)) {
                if (MatchLog)
                    MatchLog->BridgeFell(bridge->State, *bridge);
                BridgesController->ShowFall(*bridge);
            }
            break;
        case BoardStep::Kind::BoardHeld:
            if (Rules)
                Rules->RuleCheckAllIslandsOwnedByOne();
            break;
        case BoardStep::Kind::Close:
            RemovePauseTask(TaskName(step.task));
            break;
        case BoardStep::Kind::Start:
            break;
    }
}

}  // namespace pelumo
