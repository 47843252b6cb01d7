// The rules' state of the match on the controller: taken from the table when a match is set up,
// loaded or undone, and moved on by every move that a touch, the computer or a replay makes.
#include "board/BridgeAI.h"
#include "cards/CardAI.h"
#include "match/GameAI.h"
#include "match/SceneMatchState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "rules/Apply.h"
#include "rules/Events.h"

namespace pelumo {

void GameAI::ReadStateFromTable() {
    if (!Board)
        return;
    // The random stream is the rules' own: the table keeps none, and a load sets it directly.
    const rules::Random random = State.random;
    std::vector<std::string> problems;
    if (!ReadMatchState(*this, *Board, State, problems))
        Log::Warn("GameAI: the table holds what the rules cannot: " + problems.front());
    State.random = random;
    PendingShuffles.clear();
}

void GameAI::KeepShuffles() {
    for (const rules::Event& event : LastEvents) {
        if (event.kind == rules::EventKind::RoundStarted)
            PendingShuffles.push_back({MatchNumber, event.round, {}});
        if (event.kind == rules::EventKind::CardsExchanged && !PendingShuffles.empty())
            PendingShuffles.back().exchanges.emplace_back(event.card, event.otherCard);
    }
}

const rules::Events& GameAI::ApplyMove(const rules::Move& move) {
    LastEvents.clear();
    if (Board) {
        rules::Apply(*Board, State, move, LastEvents);
        KeepShuffles();
    }
    return LastEvents;
}

void GameAI::StartMatchState() {
    LastEvents.clear();
    if (!Board)
        return;
    rules::StartMatch(*Board, State, LastEvents);
    KeepShuffles();
}

rules::Random& GameAI::MatchRandom() {
    return Board ? State.random : GetEngine().MatchRandom();
}

const rules::Random& GameAI::MatchRandom() const {
    return Board ? State.random : GetEngine().MatchRandom();
}

std::optional<GameAI::PendingShuffle> GameAI::TakeShuffle(int32_t round) {
    // Shuffles of other matches, or of rounds this table never showed, are dropped on the way.
    while (!PendingShuffles.empty()) {
        PendingShuffle shuffle = std::move(PendingShuffles.front());
        PendingShuffles.erase(PendingShuffles.begin());
        if (shuffle.match == MatchNumber && shuffle.round == round)
            return shuffle;
    }
    return std::nullopt;
}

std::optional<rules::CardId> GameAI::RulesCard(const CardAI& card) const {
    if (!Board)
        return std::nullopt;
    return Board->FindCardByUniqueName(card.UniqueCardName);
}

std::optional<rules::BridgeId> GameAI::RulesBridge(const BridgeAI& bridge) const {
    if (!Board)
        return std::nullopt;
    return Board->FindBridge(bridge.Object().Name());
}

}  // namespace pelumo
