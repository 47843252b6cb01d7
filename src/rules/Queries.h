// The questions the rules ask of a state before a move: which bridges the selection can take,
// whether two cards can destroy, whether a card can be played at all, whether the end-turn
// button would refuse, and the list of every legal move.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "rules/BoardLayout.h"
#include "rules/MatchState.h"
#include "rules/Move.h"

namespace pelumo::rules {

// How a bridge's highlight shows for the mover's selection.
enum class Lit : uint8_t {
    None,     // not lit
    Occupy,   // one selected card of one of its islands, and the bridge is free
    Destroy,  // two selected cards naming its islands, and the opponent holds it
};

// Returns the two cards a two-card selection plays with: the last selected card in hand order,
// then the last selected one before it; none unless at least two are selected.
std::optional<std::pair<CardId, CardId>> SelectedPair(const MatchState& state, Side side);
// Returns the one selected card of a side's hand, or none when not exactly one is selected.
std::optional<CardId> SelectedCard(const MatchState& state, Side side);

// Returns whether two cards of islands `a` and `b` can destroy `bridge` for the side to move: the
// opponent holds it and it joins `a` and `b` (two cards of one island: any bridge at it).
bool DestroysWith(const BoardLayout& layout, const MatchState& state, BridgeId bridge, IslandId a,
                  IslandId b);
// Returns whether two cards of islands `a` and `b` can destroy some bridge for the side to move.
bool CanDestroyWith(const BoardLayout& layout, const MatchState& state, IslandId a, IslandId b);
// Returns whether one card of `island` can occupy some bridge: one at the island is free.
bool CanOccupyAt(const BoardLayout& layout, const MatchState& state, IslandId island);

// Returns how a bridge's highlight shows for the mover's selection (nothing after a discard).
Lit LitFor(const BoardLayout& layout, const MatchState& state, BridgeId bridge);
// Returns whether no card of a side's hand names an island of a free bridge (an empty hand too).
bool CannotPlayACard(const BoardLayout& layout, const MatchState& state, Side side);
// Returns whether the end-turn button refuses now: the turn before was ended with it, a card of
// the hand could still be played and a card is left to draw.
bool EndTurnRefused(const BoardLayout& layout, const MatchState& state);
// Returns whether a side holds at least one bridge.
bool HoldsABridge(const MatchState& state, Side side);

// Returns every move the side to move may make now, in a fixed order: selecting and deselecting
// the hand's cards in hand order, occupying and destroying in bridge-list order, discarding,
// taking an open card in row order, drawing from the pile, ending the turn. None once the match
// has ended. The computer's own moves (DiscardOne, HandOver) are not a player's and are not
// listed.
std::vector<Move> LegalMoves(const BoardLayout& layout, const MatchState& state);

}  // namespace pelumo::rules
