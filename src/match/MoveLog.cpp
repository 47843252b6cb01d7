// The move log: the steps of the current turn, written as the player acts, and their playing
// back on the other device of an online match.
#include <string_view>
#include <vector>

#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Parse.h"
#include "platform/Scene.h"
#include "state/GameStateManagerAI.h"
#include "ui/MessageAI.h"

namespace pelumo {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// How long the player watches each replayed touch of a card or a bridge.
constexpr double kStepSeconds = 0.7;
// How long a replayed step may keep the match held before the next one goes ahead anyway.
constexpr int kStepWaits = 5;
// How long each line of the replay's banners shows.
constexpr float kBannerSeconds = 2;
}  // namespace

void GameAI::AddReplayStep(const std::string& Action, const GameObject* Obj) {
    if (Replaying)
        return;
    if (!ReplaySteps.empty())
        ReplaySteps += ",";
    ReplaySteps += Action;
    if (Obj)
        ReplaySteps += Obj->Name();
    ReplaceAll(ReplaySteps, ",,", ",");
    NewGame = false;
}

void GameAI::RemoveReplayStep(const std::string& CardName) {
    const std::string step = "C" + CardName;
    if (ReplaySteps.find(step) == std::string::npos)
        return;
    ReplaceAll(ReplaySteps, step, "");
    ReplaceAll(ReplaySteps, ",,", ",");
    if (ReplaySteps.size() >= 2 && ReplaySteps.front() == ',')
        ReplaySteps.erase(0, 1);
}

bool GameAI::LocalPlayerToMoveOnline() const {
    return GameHub && GameHub->IsCurrentPlayersTurn();
}

bool GameAI::ReplayStep(const std::string& Step) {
    const std::string name = Step.substr(1);
    switch (Step.front()) {
        case 'C':
        case 'H': {
            GameObject* target = GetScene().Find(name);
            if (!target) {
                Log::Warn("Replay: the step '" + Step + "' names nothing on this table; skipped");
                return false;
            }
            if (Step.front() == 'C') {
                CardTouched(target, false);
            } else {
                HighlightTouched(target, false);
            }
            return true;
        }
        case 'D':
            DiscardPileTouched();
            return false;
        case 'E':
            if (ButtonEndTurn)
                ButtonEndTurn->EndTurn();
            return false;
        default:
            Log::Warn("Replay: '" + Step + "' is no step of a move log; skipped");
            return false;
    }
}

Routine GameAI::Replay() {
    if (ReplaySteps.empty() || Mode == GameMode::SinglePlayer)
        co_return;
    // The replay follows the turn across its hand-over and into a new round; it ends with the
    // match, and when the next received turn is loaded over it.
    const MatchTicket ticket = MatchTicket::ForMatch(*this);
    const int32_t replay = ++ReplayNumber;
    bool holding = false;
    // A replay overtaken by the end of its match or by a loaded one lets go of the match.
    auto lapsed = [this, replay, &ticket, &holding] {
        if (ReplayNumber == replay)
            Replaying = false;
        if (holding)
            ticket.RemovePauseTask(kTaskReplay);
    };
    Replaying = true;
    if (Message)
        Message->Announce(LocalPlayerToMoveOnline() ? kTextReplayingOpponent : kTextReplayingYour,
                          kBannerSeconds);
    if (!co_await ticket.Wait(2))
        co_return lapsed();
    const std::vector<std::string_view> steps = SplitAt(ReplaySteps, ',');
    std::vector<std::string> log(steps.begin(), steps.end());
    AddPauseTask(kTaskReplay);
    holding = true;
    char lastLetter = 0;
    for (const std::string& step : log) {
        // A step taken back can leave an empty place between two commas.
        if (step.empty())
            continue;
        lastLetter = step.front();
        if (ReplayStep(step) && !co_await ticket.Wait(kStepSeconds))
            co_return lapsed();
        for (int waits = 0; NrPauseTasks > 1 && waits < kStepWaits; ++waits) {
            if (!co_await ticket.Wait(1))
                co_return lapsed();
        }
    }
    if (GameStateManager)
        GameStateManager->SaveMatch(false);
    while (NrPauseTasks > 1) {
        if (!co_await ticket.Wait(1))
            co_return lapsed();
    }
    Replaying = false;
    ReplaySteps.clear();
    if (LocalPlayerToMoveOnline() && GameHub && !GameHub->MPGameEnded && Message)
        Message->Announce(lastLetter == 'E' ? kTextEndedTurn : kTextYourTurn, kBannerSeconds);
    RemovePauseTask(kTaskReplay);
    co_await ticket.Wait(5);
}

}  // namespace pelumo
