// The rules' questions of a state before a move.
#include "rules/Queries.h"

namespace pelumo::rules {

// Works out what a side can do in a state without changing that state. LitFor decides plays onto a
// bridge from the number of selected cards: one needs a free bridge at its island, two need an
// opponent's bridge that DestroysWith accepts. LegalMoves joins those answers with the hand, the
// piles, the turn's flags and EndTurnRefused.
std::optional<std::pair<CardId, CardId>> SelectedPair(const MatchState& state, Side side) {
    std::optional<CardId> last, before;
    for (CardId card : state.Player(side).hand) {
        if (!state.IsSelected(card))
            continue;
        // Shifting keeps the last two selected cards, the later one first: with A, B and C
        // selected in that order, the pair is C, B.
        before = last;
        last = card;
    }
    if (!last || !before)
        return std::nullopt;
    return std::pair{*last, *before};
}

std::optional<CardId> SelectedCard(const MatchState& state, Side side) {
    std::optional<CardId> found;
    for (CardId card : state.Player(side).hand) {
        if (!state.IsSelected(card))
            continue;
        // A second selected card makes the answer none, the same as when nothing is selected.
        if (found)
            return std::nullopt;
        found = card;
    }
    return found;
}

bool DestroysWith(const BoardLayout& layout, const MatchState& state, BridgeId bridge, IslandId a,
                  IslandId b) {
    const Holder holder = state.BridgeHolder(bridge);
    if (holder == Holder::None || holder == HolderOf(state.toMove))
        return false;
    const BoardLayout::Bridge& ends = layout.BridgeOf(bridge);
    // Two cards of one island reach any opponent's bridge that ends there; cards of two islands
    // reach only a bridge joining both, in either direction.
    if (a == b)
        return ends.island1 == a || ends.island2 == a;
    return (ends.island1 == a && ends.island2 == b) || (ends.island1 == b && ends.island2 == a);
}

bool CanDestroyWith(const BoardLayout& layout, const MatchState& state, IslandId a, IslandId b) {
    // Searching the bridges at a is enough, since every bridge that DestroysWith accepts has a as
    // one of its ends.
    for (BridgeId bridge : layout.IslandOf(a).bridges) {
        if (DestroysWith(layout, state, bridge, a, b))
            return true;
    }
    return false;
}

bool CanOccupyAt(const BoardLayout& layout, const MatchState& state, IslandId island) {
    for (BridgeId bridge : layout.IslandOf(island).bridges) {
        if (state.BridgeHolder(bridge) == Holder::None)
            return true;
    }
    return false;
}

Lit LitFor(const BoardLayout& layout, const MatchState& state, BridgeId bridge) {
    if (state.Player(state.toMove).cardDiscardedInTurn)
        return Lit::None;
    const int32_t selected = SelectedCount(state, state.toMove);
    if (selected == 1) {
        // A count of exactly one guarantees that SelectedCard finds a card, so it is dereferenced
        // untested; the pair below rests on a count of two in the same way.
        const CardId card = *SelectedCard(state, state.toMove);
        const bool free = state.BridgeHolder(bridge) == Holder::None;
        return free && layout.Touches(bridge, layout.IslandOfCard(card)) ? Lit::Occupy : Lit::None;
    }
    if (selected == 2) {
        const auto [a, b] = *SelectedPair(state, state.toMove);
        return DestroysWith(layout, state, bridge, layout.IslandOfCard(a), layout.IslandOfCard(b))
                   ? Lit::Destroy
                   : Lit::None;
    }
    return Lit::None;
}

// Looks at occupying alone, whatever is selected, and is true for an empty hand.
bool CannotPlayACard(const BoardLayout& layout, const MatchState& state, Side side) {
    for (CardId card : state.Player(side).hand) {
        if (CanOccupyAt(layout, state, layout.IslandOfCard(card)))
            return false;
    }
    return true;
}

bool EndTurnRefused(const BoardLayout& layout, const MatchState& state) {
    // All three must hold for a refusal: the count is down to 0, some card in hand could occupy a
    // bridge, and a card is left to draw. Failing any one of them, the turn may be ended.
    return state.turnsPassed <= 0 && !CannotPlayACard(layout, state, state.toMove) &&
           CardsLeftToDraw(state);
}

bool HoldsABridge(const MatchState& state, Side side) {
    for (Holder holder : state.bridges) {
        if (holder == HolderOf(side))
            return true;
    }
    return false;
}

std::vector<Move> LegalMoves(const BoardLayout& layout, const MatchState& state) {
    std::vector<Move> moves;
    if (state.ended != MatchEnd::None)
        return moves;
    const PlayerState& mover = state.Player(state.toMove);
    for (CardId card : mover.hand)
        moves.push_back(state.IsSelected(card) ? Move::Deselect(card) : Move::Select(card));
    for (BridgeId bridge : layout.Bridges()) {
        const Lit lit = LitFor(layout, state, bridge);
        if (lit == Lit::Occupy)
            moves.push_back(Move::Occupy(bridge));
        if (lit == Lit::Destroy)
            moves.push_back(Move::Destroy(bridge));
    }
    if (SelectedCount(state, state.toMove) > 0 && !mover.cardPlayedInTurn)
        moves.push_back(Move::Discard());
    // A full hand gets no draws: at five cards 5 < 5 is false, so a card has to leave the hand
    // first.
    if (mover.hand.size() < kMostCardsInHand) {
        for (CardId card : state.openRow)
            moves.push_back(Move::DrawOpenCard(card));
        if (!state.drawPile.empty())
            moves.push_back(Move::DrawFromPile());
    }
    if (!EndTurnRefused(layout, state))
        moves.push_back(Move::EndTurn());
    return moves;
}

}  // namespace pelumo::rules
