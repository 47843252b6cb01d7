// Reading the scene's match into the rules' state, and comparing what the scene keeps of its own
// (the holders the islands show, the players' counts of selected cards) with what the state works
// out.
#include "match/SceneMatchState.h"

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace pelumo {

namespace {
using rules::CardId;
using rules::Side;

// Reads a container's cards, in member order, into `into`.
void ReadCards(const GameObject* container, const rules::BoardLayout& layout,
               rules::MatchState& state, std::vector<CardId>& into,
               std::vector<std::string>& problems) {
    if (!container)
        return;
    for (const CardAI* card : CardsOf(*container)) {
        // The two lookups use different names: the id comes from UniqueCardName, the order number
        // from the object's own name. Both must succeed before anything of the card is stored.
        const std::optional<CardId> id = layout.FindCardByUniqueName(card->UniqueCardName);
        const std::optional<uint8_t> order = rules::OrderNumberOf(card->Object().Name());
        if (!id || !order) {
            // A card that fails is left out of `into` and the loop goes on, so one read gathers
            // the problems of the remaining cards too.
            problems.push_back("card " + card->Object().Name() + " (" + card->UniqueCardName +
                               ") is no card of the set");
            continue;
        }
        const std::string& island = layout.IslandName(layout.IslandOfCard(*id));
        // The object's name is compared from its third character on, after the order number:
        // "07Abc" is compared as "Abc". A mismatch is only reported; the card is still read below,
        // since its id is already known.
        if (card->CardName != island || std::string_view(card->Object().Name()).substr(2) != island)
            problems.push_back("card " + card->Object().Name() + " names " + card->CardName +
                               " where the set has " + island);
        into.push_back(*id);
        // These two tables are indexed by card, not by place in a pile, so the draw pile, open
        // row, discard pile and hands all write into the same ones. They must already have the
        // size of the whole card set, which ReadMatchState sees to.
        state.cardOrder[rules::Index(*id)] = *order;
        state.selected[rules::Index(*id)] = card->Selected ? 1 : 0;
    }
}

void ReadBridges(const GameAI& game, const rules::BoardLayout& layout, rules::MatchState& state,
                 std::vector<std::string>& problems) {
    if (!game.BridgesController)
        return;
    for (const BridgeAI* bridge : game.BridgesController->Bridges()) {
        const std::optional<rules::BridgeId> id = layout.FindBridge(bridge->Object().Name());
        const std::optional<rules::Holder> holder = rules::BridgeStateFromName(bridge->State);
        if (!id || !holder) {
            // A bridge that is skipped here writes nothing, so a board bridge that no scene bridge
            // matches keeps the Holder::None it was given before the read.
            problems.push_back("bridge " + bridge->Object().Name() + " (" + bridge->State +
                               ") is no bridge of the board");
            continue;
        }
        state.bridges[rules::Index(*id)] = *holder;
    }
}

void ReadPlayers(const GameAI& game, const rules::BoardLayout& layout, rules::MatchState& state,
                 std::vector<std::string>& problems) {
    if (!game.Players)
        return;
    // Both sides are emptied before any player is read: ReadCards only appends, and a side without
    // a player in the scene must not keep the hand and flags of an earlier read.
    for (rules::PlayerState& part : state.players) {
        part.hand.clear();
        part.cardPlayedInTurn = part.cardDiscardedInTurn = part.madeFinalMove = false;
    }
    for (const GameObject* child : game.Players->Children()) {
        const auto* player = child->GetComponent<PlayerAI>();
        if (!player)
            continue;
        // The side comes from the player's colour, so the order of the children does not matter.
        const std::optional<Side> side = rules::SideFromName(player->Color);
        if (!side) {
            problems.push_back("player " + child->Name() + " has no colour");
            continue;
        }
        rules::PlayerState& part = state.Player(*side);
        ReadCards(child, layout, state, part.hand, problems);
        part.cardPlayedInTurn = player->CardPlayedInTurn;
        part.cardDiscardedInTurn = player->CardDiscardedInTurn;
        part.madeFinalMove = player->MadeFinalMove;
        if (player == game.CurrentPlayer)
            state.toMove = *side;
    }
}

void ReadResults(const GameAI& game, rules::MatchState& state) {
    if (!game.ResultsController)
        return;
    for (int n = 1; n <= 3; ++n) {
        // Records count from 1 and the array from 0, so record 3 goes to results[2]. A round
        // without a record keeps the empty result set by ReadMatchState.
        const ResultAI* record = game.ResultsController->Result(n);
        if (!record)
            continue;
        rules::RoundResult& result = state.results[static_cast<size_t>(n - 1)];
        result.round = record->Round;
        // Each pair holds white first, then black.
        result.islands = {record->NrIslandsWhite, record->NrIslandsBlack};
        result.points = {record->ScorePlayerWhite, record->ScorePlayerBlack};
        result.totals = {record->TotalScorePlayerWhite, record->TotalScorePlayerBlack};
        // An outcome text that the rules do not know becomes None without a line in `problems`,
        // unlike an unknown bridge state.
        result.outcome = rules::OutcomeFromName(record->Outcome).value_or(rules::Outcome::None);
    }
}
}  // namespace

// Resets the state to an empty match, then lets each reader fill its part from the scene and
// lastly has the rules check the whole. A part of the scene that is absent is no problem in
// itself; its reader is simply passed over.
bool ReadMatchState(const GameAI& game, const rules::BoardLayout& layout, rules::MatchState& state,
                    std::vector<std::string>& problems) {
    // The caller's list may already hold lines, so success means that it did not grow: 2 lines
    // before and 2 after give true, 3 after give false.
    const size_t before = problems.size();
    // Cleared rather than made anew, so that a state read again and again keeps its room.
    state.drawPile.clear();
    state.openRow.clear();
    state.discardPile.clear();
    state.ended = rules::MatchEnd::None;
    state.results = {};
    state.turnsPassed = 1;
    // These three tables must get their full size before the readers run, because the readers
    // write by index and never enlarge them.
    state.bridges.assign(layout.BridgeCount(), rules::Holder::None);
    state.cardOrder.assign(layout.CardCount(), 0);
    state.selected.assign(layout.CardCount(), 0);
    state.round = game.CurrentRound;
    ReadBridges(game, layout, state, problems);
    if (game.Deck)
        ReadCards(&game.Deck->Object(), layout, state, state.drawPile, problems);
    if (game.OpenCards)
        ReadCards(&game.OpenCards->Object(), layout, state, state.openRow, problems);
    if (game.Discarded)
        ReadCards(&game.Discarded->Object(), layout, state, state.discardPile, problems);
    ReadPlayers(game, layout, state, problems);
    if (game.ButtonEndTurn)
        state.turnsPassed = game.ButtonEndTurn->TurnsPassed;
    ReadResults(game, state);
    // When `state` is the game's own State and the game has a Board, MatchRandom returns this very
    // stream, and the line changes nothing.
    state.random = game.MatchRandom();
    // The check needs the finished state, so it comes after the readers. Its lines count like
    // theirs: a scene whose parts were each read without trouble can still return false.
    for (std::string& problem : rules::CheckMatchState(layout, state))
        problems.push_back(std::move(problem));
    return problems.size() == before;
}

std::vector<std::string> CompareWithScene(const GameAI& game, const rules::BoardLayout& layout,
                                          const rules::MatchState& state, bool settled) {
    std::vector<std::string> differences;
    if (game.IslandsController) {
        for (const IslandAI* island : game.IslandsController->IslandsAI) {
            const std::optional<rules::IslandId> id = layout.FindIsland(island->Name);
            if (!id) {
                differences.push_back("island " + island->Name + " is no island of the board");
                continue;
            }
            const rules::Holder holder = rules::IslandHolder(layout, state, *id);
            // Only this comparison waits for `settled`. Unknown islands and wrong counts of
            // selected cards are reported even while a play is being shown.
            if (settled && island->State != rules::IslandStateName(holder)) {
                differences.push_back("island " + island->Name + " is held by " + island->State +
                                      " but the state gives " +
                                      std::string(rules::IslandStateName(holder)));
            }
        }
    }
    if (game.Players) {
        for (const GameObject* child : game.Players->Children()) {
            const auto* player = child->GetComponent<PlayerAI>();
            // A child without a PlayerAI or with an unknown colour has no side and is passed over
            // silently; ReadMatchState is what reports the missing colour.
            const std::optional<Side> side =
                player ? rules::SideFromName(player->Color) : std::nullopt;
            if (side && player->NrSelectedCards != rules::SelectedCount(state, *side)) {
                differences.push_back(player->Color + " counts " +
                                      std::to_string(player->NrSelectedCards) +
                                      " selected cards but has " +
                                      std::to_string(rules::SelectedCount(state, *side)));
            }
        }
    }
    return differences;
}

}  // namespace pelumo
