// Applying moves: the plays and what they set off on the board, the discards, the draws and the
// hand-over, the end of a round and of the match.
#include "rules/Apply.h"

#include <algorithm>
#include <array>

#include "rules/Queries.h"
#include "rules/Scoring.h"
#include "rules/Shuffle.h"

namespace pelumo::rules {

namespace {

// The cards of the open row a new match or round deals.
constexpr size_t kOpenCards = 3;
// The cards of a starting hand.
constexpr size_t kStartingHand = 3;

std::vector<CardId>& Cards(MatchState& state, CardPlace place) {
    switch (place) {
        case CardPlace::OpenRow:
            return state.openRow;
        case CardPlace::WhiteHand:
            return state.players[0].hand;
        case CardPlace::BlackHand:
            return state.players[1].hand;
        case CardPlace::DiscardPile:
            return state.discardPile;
        case CardPlace::DrawPile:
        case CardPlace::Nowhere:
            break;
    }
    return state.drawPile;
}

// One move being applied: the state, the events told so far, and the steps of the rules.
class Mover {
  public:
    Mover(const BoardLayout& layout, MatchState& state, Events& events)
        : layout_(layout), state_(state), events_(events), side_(state.toMove) {}

    void Refuse(Refusal why) {
        Event refused{EventKind::MoveRefused, side_};
        refused.refusal = why;
        events_.push_back(refused);
    }

    void MoveCard(CardId card, CardPlace from, CardPlace to) {
        std::vector<CardId>& source = Cards(state_, from);
        source.erase(std::find(source.begin(), source.end(), card));
        Cards(state_, to).push_back(card);
        state_.selected[Index(card)] = 0;
        Event moved{EventKind::CardMoved, side_, card};
        moved.from = from;
        moved.to = to;
        events_.push_back(moved);
    }

    void Select(CardId card) {
        state_.selected[Index(card)] = 1;
        events_.push_back({EventKind::CardSelected, side_, card});
    }
    void Deselect(CardId card) {
        state_.selected[Index(card)] = 0;
        events_.push_back({EventKind::CardDeselected, side_, card});
    }
    void DeselectAll() {
        for (CardId card : state_.Player(side_).hand) {
            if (state_.IsSelected(card))
                Deselect(card);
        }
    }

    // A touch on a card of the hand: a second card stays with the first only when the two can
    // destroy a bridge together; otherwise it is selected alone.
    void SelectCard(CardId card) {
        const int32_t selected = SelectedCount(state_, side_);
        if (selected == 1) {
            state_.selected[Index(card)] = 1;
            const auto [a, b] = *SelectedPair(state_, side_);
            const bool couldDestroy =
                CanDestroyWith(layout_, state_, layout_.IslandOfCard(a), layout_.IslandOfCard(b));
            state_.selected[Index(card)] = 0;
            if (!couldDestroy)
                DeselectAll();
        } else if (selected >= 2) {
            DeselectAll();
        }
        Select(card);
    }

    // The selected cards go to the discard pile in hand order; in the last round, once nothing
    // is left to draw, that is the player's final move.
    void DiscardSelection() {
        std::vector<CardId>& hand = state_.Player(side_).hand;
        for (size_t i = 0; i < hand.size();) {
            if (state_.IsSelected(hand[i]))
                MoveCard(hand[i], HandOf(side_), CardPlace::DiscardPile);
            else
                ++i;
        }
        if (state_.round == 3 && !CardsLeftToDraw(state_))
            state_.Player(side_).madeFinalMove = true;
    }

    void Play(const Move& move) {
        PlayerState& player = state_.Player(side_);
        if (player.cardDiscardedInTurn)
            return Refuse(Refusal::AlreadyDiscarded);
        const Lit wanted = move.kind == MoveKind::Occupy ? Lit::Occupy : Lit::Destroy;
        if (LitFor(layout_, state_, move.bridge) != wanted)
            return Refuse(Refusal::NotAllowed);
        player.cardPlayedInTurn = true;
        if (wanted == Lit::Occupy) {
            TouchEnds(move.bridge);
            state_.bridges[Index(move.bridge)] = HolderOf(side_);
            events_.push_back({EventKind::BridgeOccupied, side_, {}, {}, move.bridge});
        } else {
            FreeBridge(move.bridge, FreedBy::Destroy);
        }
        DiscardSelection();
        ResolveBoard(move);
    }

    void Discard() {
        PlayerState& player = state_.Player(side_);
        if (SelectedCount(state_, side_) <= 0)
            return Refuse(Refusal::NotAllowed);
        if (player.cardPlayedInTurn)
            return Refuse(Refusal::NoDiscard);
        player.cardDiscardedInTurn = true;
        DiscardSelection();
    }

    void Draw(const Move& move) {
        std::optional<CardId> card;
        CardPlace from = CardPlace::DrawPile;
        if (move.kind == MoveKind::DrawFromPile) {
            card = NextCardToDraw(state_);
        } else if (PlaceOf(state_, move.card) == CardPlace::OpenRow) {
            card = move.card;
            from = CardPlace::OpenRow;
        }
        if (!card)
            return Refuse(Refusal::NotAllowed);
        DeselectAll();
        if (state_.Player(side_).hand.size() >= kMostCardsInHand)
            return Refuse(Refusal::HandFull);
        MoveCard(*card, from, HandOf(side_));
        // Taking the last open card with the pile empty ends the first two rounds.
        const bool roundOver =
            from == CardPlace::OpenRow && state_.round <= 2 && !CardsLeftToDraw(state_);
        if (roundOver)
            EndRound();
        HandOver();
        if (roundOver && state_.ended == MatchEnd::None)
            StartNextRound();
    }

    // The computer's discard of one card: it may play again after it, and discard after a play.
    void DiscardOne(CardId card) {
        MoveCard(card, HandOf(side_), CardPlace::DiscardPile);
        if (state_.round == 3 && !CardsLeftToDraw(state_))
            state_.Player(side_).madeFinalMove = true;
    }

    // The computer's turn ends when its routine is done: a hand-over without the button, which
    // neither counts as a pass nor makes the final move.
    void HandOverMove() { HandOver(); }

    void EndTurn() {
        if (EndTurnRefused(layout_, state_))
            return Refuse(Refusal::WaitTurn);
        if (!CardsLeftToDraw(state_))
            state_.Player(side_).madeFinalMove = true;
        DeselectAll();
        HandOver();
        state_.turnsPassed = 0;
    }

    // Deals the open row from the draw pile into an empty row.
    void DealOpenRow() {
        if (!state_.openRow.empty())
            return;
        for (size_t k = 0; k < kOpenCards; ++k) {
            if (std::optional<CardId> card = NextCardToDraw(state_))
                MoveCard(*card, CardPlace::DrawPile, CardPlace::OpenRow);
        }
    }

    // Deals a starting hand of three (a hand of more than two keeps what it has).
    void DealHand(Side side) {
        const size_t inHand = state_.Player(side).hand.size();
        if (inHand > kStartingHand - 1)
            return;
        for (size_t k = inHand; k < kStartingHand; ++k) {
            if (std::optional<CardId> card = NextCardToDraw(state_))
                MoveCard(*card, CardPlace::DrawPile, HandOf(side));
        }
    }

    void StartRound(int32_t round) {
        Event started{EventKind::RoundStarted, side_};
        started.round = round;
        events_.push_back(started);
    }

  private:
    // Notes the holder of an island the move is about to change, the first time it does: the
    // holder it had before the move.
    void Touch(IslandId island) {
        if (Touched(island))
            return;
        touched_[Index(island) / 64] |= uint64_t{1} << (Index(island) % 64);
        before_[Index(island)] = IslandHolder(layout_, state_, island);
    }
    bool Touched(IslandId island) const {
        return (touched_[Index(island) / 64] >> (Index(island) % 64)) & 1;
    }
    void TouchEnds(BridgeId bridge) {
        Touch(layout_.BridgeOf(bridge).island1);
        Touch(layout_.BridgeOf(bridge).island2);
    }

    void FreeBridge(BridgeId bridge, FreedBy why) {
        TouchEnds(bridge);
        Event freed{EventKind::BridgeFreed, *SideOf(state_.BridgeHolder(bridge)), {}, {}, bridge};
        freed.freedBy = why;
        state_.bridges[Index(bridge)] = Holder::None;
        events_.push_back(freed);
    }

    // After a play: an island at the occupied bridge where the mover now holds the majority is
    // conquered and the opponent's bridges there fall; the opponent loses every island where its
    // majority is gone; a board held by one player ends the match.
    void ResolveBoard(const Move& move) {
        const Holder mover = HolderOf(side_), opponent = HolderOf(Opponent(side_));
        if (move.kind == MoveKind::Occupy) {
            const BoardLayout::Bridge& ends = layout_.BridgeOf(move.bridge);
            const IslandId first = std::min(ends.island1, ends.island2);
            const IslandId second = std::max(ends.island1, ends.island2);
            for (IslandId island : {first, second}) {
                if ((Touched(island) && before_[Index(island)] == mover) ||
                    IslandHolder(layout_, state_, island) != mover)
                    continue;
                Event conquered{EventKind::IslandConquered, side_};
                conquered.island = island;
                events_.push_back(conquered);
                for (BridgeId bridge : layout_.IslandOf(island).bridges) {
                    if (state_.BridgeHolder(bridge) == opponent)
                        FreeBridge(bridge, FreedBy::Conquest);
                }
            }
        }
        for (IslandId island : layout_.Islands()) {
            if (!Touched(island) || before_[Index(island)] != opponent ||
                IslandHolder(layout_, state_, island) == opponent)
                continue;
            Event lost{EventKind::IslandLost, Opponent(side_)};
            lost.island = island;
            events_.push_back(lost);
        }
        if (BoardHeldByOne())
            EndMatch(MatchEnd::BoardHeld);
    }

    // Returns whether one player holds every island.
    bool BoardHeldByOne() const {
        if (layout_.IslandCount() == 0)
            return false;
        const Holder first = IslandHolder(layout_, state_, IslandId{0});
        if (first == Holder::None)
            return false;
        for (IslandId island : layout_.Islands()) {
            if (IslandHolder(layout_, state_, island) != first)
                return false;
        }
        return true;
    }

    void EndRound() {
        ScoreRound(layout_, state_);
        Event ended{EventKind::RoundEnded, side_};
        ended.round = state_.round;
        events_.push_back(ended);
    }

    void EndMatch(MatchEnd why) {
        if (!RoundScored(state_))
            EndRound();
        state_.ended = why;
        Event ended{EventKind::MatchEnded, side_};
        ended.end = why;
        ended.round = state_.round;
        events_.push_back(ended);
    }

    // The hand-over: from the second round on a player without a bridge ends the match;
    // otherwise the other player moves, the open row gains a card, and in the last round, once
    // nothing is left to draw and both have made their final move, the match ends.
    void HandOver() {
        if (state_.round >= 2 &&
            (!HoldsABridge(state_, Side::White) || !HoldsABridge(state_, Side::Black)))
            return EndMatch(MatchEnd::NoBridgeLeft);
        for (CardId card : state_.Player(side_).hand)
            state_.selected[Index(card)] = 0;
        side_ = Opponent(side_);
        state_.toMove = side_;
        PlayerState& next = state_.Player(side_);
        next.cardPlayedInTurn = false;
        next.cardDiscardedInTurn = false;
        events_.push_back({EventKind::TurnPassed, side_});
        if (state_.openRow.size() < kOpenCards) {
            if (std::optional<CardId> card = NextCardToDraw(state_))
                MoveCard(*card, CardPlace::DrawPile, CardPlace::OpenRow);
        }
        ++state_.turnsPassed;
        if (state_.round == 3 && !CardsLeftToDraw(state_) && state_.players[0].madeFinalMove &&
            state_.players[1].madeFinalMove)
            EndMatch(MatchEnd::RoundsPlayed);
    }

    // The next round: the final moves forgotten, the discard pile shuffled into the draw pile
    // and a new open row dealt; the hands stay.
    void StartNextRound() {
        for (PlayerState& player : state_.players)
            player.madeFinalMove = false;
        ++state_.round;
        StartRound(state_.round);
        if (state_.discardPile.empty())
            return;
        ShuffleOrderNumbers(state_, state_.discardPile, events_);
        while (!state_.discardPile.empty())
            MoveCard(state_.discardPile.front(), CardPlace::DiscardPile, CardPlace::DrawPile);
        DealOpenRow();
    }

    const BoardLayout& layout_;
    MatchState& state_;
    Events& events_;
    Side side_;
    // The islands the move has changed so far (one bit each), and their holders before it.
    std::array<uint64_t, (kMostIds + 63) / 64> touched_{};
    std::array<Holder, kMostIds> before_;
};

}  // namespace

void StartMatch(const BoardLayout& layout, MatchState& state, Events& events) {
    Mover mover(layout, state, events);
    for (CardId card : layout.Cards()) {
        const CardPlace place = PlaceOf(state, card);
        if (place != CardPlace::DrawPile)
            mover.MoveCard(card, place, CardPlace::DrawPile);
    }
    std::fill(state.selected.begin(), state.selected.end(), 0);
    std::fill(state.bridges.begin(), state.bridges.end(), Holder::None);
    for (PlayerState& player : state.players) {
        player.cardPlayedInTurn = player.cardDiscardedInTurn = player.madeFinalMove = false;
    }
    state.round = 1;
    state.toMove = Side::White;
    state.turnsPassed = 1;
    // A round's record keeps its number from the match before until the round is scored again.
    for (RoundResult& result : state.results)
        result = {result.round, {}, {}, {}, Outcome::None};
    state.ended = MatchEnd::None;
    mover.StartRound(1);
    ShuffleOrderNumbers(state, state.drawPile, events);
    mover.DealOpenRow();
    mover.DealHand(Side::White);
    mover.DealHand(Side::Black);
}

void Apply(const BoardLayout& layout, MatchState& state, const Move& move, Events& events) {
    Mover mover(layout, state, events);
    if (state.ended != MatchEnd::None)
        return mover.Refuse(Refusal::NotAllowed);
    const std::vector<CardId>& hand = state.Player(state.toMove).hand;
    const bool inHand =
        move.NamesCard() && std::find(hand.begin(), hand.end(), move.card) != hand.end();
    switch (move.kind) {
        case MoveKind::Select:
            if (!inHand || state.IsSelected(move.card))
                return mover.Refuse(Refusal::NotAllowed);
            return mover.SelectCard(move.card);
        case MoveKind::Deselect:
            if (!inHand || !state.IsSelected(move.card))
                return mover.Refuse(Refusal::NotAllowed);
            return mover.Deselect(move.card);
        case MoveKind::Occupy:
        case MoveKind::Destroy:
            return mover.Play(move);
        case MoveKind::Discard:
            return mover.Discard();
        case MoveKind::DrawFromPile:
        case MoveKind::DrawOpenCard:
            return mover.Draw(move);
        case MoveKind::EndTurn:
            return mover.EndTurn();
        case MoveKind::DiscardOne:
            if (!inHand || !state.IsSelected(move.card))
                return mover.Refuse(Refusal::NotAllowed);
            return mover.DiscardOne(move.card);
        case MoveKind::HandOver:
            return mover.HandOverMove();
    }
}

Events Apply(const BoardLayout& layout, MatchState& state, const Move& move) {
    Events events;
    Apply(layout, state, move, events);
    return events;
}

}  // namespace pelumo::rules
