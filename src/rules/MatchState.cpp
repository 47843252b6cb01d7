// What follows from a match state: island counts and holders, where cards lie, and the check
// that a state agrees with itself.
#include "rules/MatchState.h"

#include <algorithm>

namespace pelumo::rules {

namespace {
// Works out what follows from a match state by recounting it on each call, so no derived value is
// stored that could go stale. CountsAt tallies an island's bridges, IslandHolder turns the tally
// into a holder, and IslandsHeld adds up the holders. A card's id indexes cardOrder and selected,
// while its name is built from its order number at the moment, so a name means something only
// together with a state. CheckMatchState tests one state against the board, and
// DescribeDifferences compares two states as text; both stop early when list sizes would make
// indexing by id go wrong.
template <typename List>
bool Holds(const List& cards, CardId card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}
}  // namespace

MatchState NewMatchState(const BoardLayout& layout, uint64_t seed) {
    MatchState state;
    state.bridges.assign(layout.BridgeCount(), Holder::None);
    state.selected.assign(layout.CardCount(), 0);
    for (CardId card : layout.Cards()) {
        // Numbers are appended here but read by card id later, so this relies on layout.Cards()
        // yielding the ids in index order from 0.
        state.cardOrder.push_back(layout.CardOf(card).startOrder);
        state.drawPile.push_back(card);
    }
    // The seed reaches nothing but the random stream: two new states on one layout with different
    // seeds have the same piles and numbers.
    state.random.Seed(seed);
    return state;
}

IslandCounts CountsAt(const BoardLayout& layout, const MatchState& state, IslandId island) {
    IslandCounts counts;
    for (BridgeId bridge : layout.IslandOf(island).bridges) {
        switch (state.BridgeHolder(bridge)) {
            case Holder::White:
                ++counts.white;
                break;
            case Holder::Black:
                ++counts.black;
                break;
            case Holder::None:
                ++counts.free;
                break;
        }
    }
    return counts;
}

// Free bridges count towards the total, so leading is not enough. With 2 white, 0 black and 3
// free, 2 > 5 / 2 is false and nobody holds the island; a third white bridge takes it. With four
// bridges, 2-2 also leaves it unheld. Both sides cannot have a majority at once, so the order of
// the two tests does not matter.
Holder IslandHolder(const BoardLayout& layout, const MatchState& state, IslandId island) {
    const IslandCounts counts = CountsAt(layout, state, island);
    if (HoldsMajority(counts, Side::White))
        return Holder::White;
    if (HoldsMajority(counts, Side::Black))
        return Holder::Black;
    return Holder::None;
}

// Islands that nobody holds count for neither side, so the two sides' sums may fall short of the
// number of islands.
int32_t IslandsHeld(const BoardLayout& layout, const MatchState& state, Side side) {
    int32_t held = 0;
    for (IslandId island : layout.Islands())
        held += IslandHolder(layout, state, island) == HolderOf(side);
    return held;
}

// Subtracts from the full number instead of searching the other lists, so cards in a hand, the
// open row or the draw pile all count as in play. The result stays within 0 to 2 only while no
// card is in the discard pile twice.
int32_t CardsInPlay(const BoardLayout& layout, const MatchState& state, IslandId island) {
    int32_t discarded = 0;
    for (CardId card : state.discardPile)
        discarded += layout.IslandOfCard(card) == island;
    return kCardsPerIsland - discarded;
}

// The first list that contains the card decides, so a card lying in two lists would show only one
// of them; CheckMatchState counts the places instead.
CardPlace PlaceOf(const MatchState& state, CardId card) {
    if (Holds(state.drawPile, card))
        return CardPlace::DrawPile;
    if (Holds(state.openRow, card))
        return CardPlace::OpenRow;
    if (Holds(state.Player(Side::White).hand, card))
        return CardPlace::WhiteHand;
    if (Holds(state.Player(Side::Black).hand, card))
        return CardPlace::BlackHand;
    if (Holds(state.discardPile, card))
        return CardPlace::DiscardPile;
    return CardPlace::Nowhere;
}

std::string CardName(const BoardLayout& layout, const MatchState& state, CardId card) {
    return CardObjectName(state.cardOrder[Index(card)],
                          layout.IslandName(layout.IslandOfCard(card)));
}

std::optional<CardId> CardNamed(const BoardLayout& layout, const MatchState& state,
                                std::string_view name) {
    const std::optional<uint8_t> order = OrderNumberOf(name);
    if (!order)
        return std::nullopt;
    for (CardId card : layout.Cards()) {
        // Both parts must fit the same card. For "05PELU" the card must have number 5 now and
        // belong to PELU; if a shuffle gave 5 to a card of another island, the name finds nothing.
        if (state.cardOrder[Index(card)] == *order &&
            layout.IslandName(layout.IslandOfCard(card)) == name.substr(2))
            return card;
    }
    return std::nullopt;
}

std::optional<CardId> NextCardToDraw(const MatchState& state) {
    std::optional<CardId> next;
    for (CardId card : state.drawPile) {
        // The pile's own order plays no part: with numbers 12, 7, 9 the choice goes from 12 to 7
        // and stays there. The card is only reported, and taking it out of the pile is left to the
        // caller.
        if (!next || state.cardOrder[Index(card)] < state.cardOrder[Index(*next)])
            next = card;
    }
    return next;
}

bool CardsLeftToDraw(const MatchState& state) {
    return !state.openRow.empty() || !state.drawPile.empty();
}

int32_t SelectedCount(const MatchState& state, Side side) {
    int32_t count = 0;
    // The selected flags cover the cards of both sides, so only this side's hand is walked.
    for (CardId card : state.Player(side).hand)
        count += state.IsSelected(card);
    return count;
}

std::vector<std::string> CheckMatchState(const BoardLayout& layout, const MatchState& state) {
    std::vector<std::string> problems;
    const size_t cards = layout.CardCount();
    if (state.bridges.size() != layout.BridgeCount())
        problems.push_back("the state has " + std::to_string(state.bridges.size()) +
                           " bridges for a board of " + std::to_string(layout.BridgeCount()));
    if (state.cardOrder.size() != cards || state.selected.size() != cards) {
        problems.push_back("the state has " + std::to_string(state.cardOrder.size()) +
                           " card numbers for a set of " + std::to_string(cards));
        // The checks below index cardOrder and selected by card id, so they cannot run on lists of
        // the wrong size. A wrong number of bridges does not end the check, because nothing below
        // reads them.
        return problems;
    }
    if (state.round < 1 || state.round > 3)
        problems.push_back("round " + std::to_string(state.round) + " is no round of a match");
    // Sightings by card id: 0 means the card is missing, and 2 or more that it lies in several
    // lists or repeatedly in one.
    std::vector<int> places(cards, 0);
    std::vector<bool> inHand(cards, false);
    auto count = [&](const std::vector<CardId>& list, bool hand) {
        for (CardId card : list) {
            // Must come before the tallies are indexed. The walk over the layout's cards below
            // would not meet such an id, so it is reported here.
            if (Index(card) >= cards) {
                problems.push_back("card " + std::to_string(Index(card)) + " is not of the set");
                continue;
            }
            ++places[Index(card)];
            inHand[Index(card)] = inHand[Index(card)] || hand;
        }
    };
    count(state.drawPile, false);
    count(state.openRow, false);
    count(state.discardPile, false);
    for (Side side : {Side::White, Side::Black}) {
        count(state.Player(side).hand, true);
        if (state.Player(side).hand.size() > kMostCardsInHand)
            problems.push_back(std::string(SideName(side)) + " holds " +
                               std::to_string(state.Player(side).hand.size()) + " cards");
    }
    std::vector<bool> orderSeen(100, false);
    for (CardId card : layout.Cards()) {
        auto name = [&] { return "card " + CardName(layout, state, card); };
        if (places[Index(card)] != 1)
            problems.push_back(name() + " lies in " + std::to_string(places[Index(card)]) +
                               " places");
        if (state.IsSelected(card) && !inHand[Index(card)])
            problems.push_back(name() + " is selected outside a hand");
        const uint8_t order = state.cardOrder[Index(card)];
        // The size is tested first because the number serves as an index. The first card with a
        // number claims it, and a later card with the same number is reported.
        if (order >= orderSeen.size() || orderSeen[order])
            problems.push_back(name() + " shares its number with another card");
        else
            orderSeen[order] = true;
    }
    return problems;
}

namespace {
// Keeps the order of the list, so the same cards in another order count as a difference, as they
// do for MatchState's equality. An empty list gives "[]".
std::string CardList(const BoardLayout& layout, const MatchState& state,
                     const std::vector<CardId>& cards) {
    std::string text;
    for (CardId card : cards)
        text += (text.empty() ? "" : " ") + CardName(layout, state, card);
    return "[" + text + "]";
}

std::string PlayerFlags(const PlayerState& player) {
    return std::string(player.cardPlayedInTurn ? "played" : "-") + "/" +
           (player.cardDiscardedInTurn ? "discarded" : "-") + "/" +
           (player.madeFinalMove ? "final" : "-");
}

std::string ResultText(const RoundResult& r) {
    return "round " + std::to_string(r.round) + " " + std::to_string(r.islands[0]) + "-" +
           std::to_string(r.islands[1]) + " points " + std::to_string(r.points[0]) + "-" +
           std::to_string(r.points[1]) + " totals " + std::to_string(r.totals[0]) + "-" +
           std::to_string(r.totals[1]) + " " + std::string(OutcomeName(r.outcome));
}
}  // namespace

std::vector<std::string> DescribeDifferences(const BoardLayout& layout, const MatchState& expected,
                                             const MatchState& actual) {
    std::vector<std::string> lines;
    auto differ = [&lines](const std::string& what, const std::string& a, const std::string& b) {
        if (a != b)
            lines.push_back(what + ": " + a + " against " + b);
    };
    differ("round", std::to_string(expected.round), std::to_string(actual.round));
    differ("to move", std::string(SideName(expected.toMove)), std::string(SideName(actual.toMove)));
    // The loops below index both states by the same ids, so the sizes must agree before they run.
    if (expected.bridges.size() != actual.bridges.size() ||
        expected.cardOrder.size() != actual.cardOrder.size() ||
        expected.selected.size() != actual.selected.size()) {
        lines.push_back("the states are of boards of other sizes");
        return lines;
    }
    for (BridgeId bridge : layout.Bridges())
        differ("bridge " + layout.BridgeName(bridge),
               std::string(BridgeStateName(expected.BridgeHolder(bridge))),
               std::string(BridgeStateName(actual.BridgeHolder(bridge))));
    for (CardId card : layout.Cards()) {
        // The line is headed by the layout's uniqueName, which is the same for both states,
        // because the current name is the very thing that may differ.
        differ("card " + layout.CardOf(card).uniqueName, CardName(layout, expected, card),
               CardName(layout, actual, card));
        differ("card " + layout.CardOf(card).uniqueName + " selected",
               std::to_string(expected.selected[Index(card)]),
               std::to_string(actual.selected[Index(card)]));
    }
    // Each list is named with its own state's numbers, so a changed number shows up here as well
    // as in the card's own line.
    differ("draw pile", CardList(layout, expected, expected.drawPile),
           CardList(layout, actual, actual.drawPile));
    differ("open row", CardList(layout, expected, expected.openRow),
           CardList(layout, actual, actual.openRow));
    differ("discard pile", CardList(layout, expected, expected.discardPile),
           CardList(layout, actual, actual.discardPile));
    for (Side side : {Side::White, Side::Black}) {
        const std::string who(SideName(side));
        differ(who + "'s hand", CardList(layout, expected, expected.Player(side).hand),
               CardList(layout, actual, actual.Player(side).hand));
        differ(who + "'s flags", PlayerFlags(expected.Player(side)),
               PlayerFlags(actual.Player(side)));
    }
    differ("turns passed", std::to_string(expected.turnsPassed),
           std::to_string(actual.turnsPassed));
    for (size_t r = 0; r < expected.results.size(); ++r)
        differ("result " + std::to_string(r + 1), ResultText(expected.results[r]),
               ResultText(actual.results[r]));
    differ("end", std::to_string(static_cast<int>(expected.ended)),
           std::to_string(static_cast<int>(actual.ended)));
    // Two states that look alike on the table can still part ways at the next shuffle; this line
    // tells them apart.
    differ("random stream", expected.random.State(), actual.random.State());
    return lines;
}

std::string_view OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::WhiteWon:
            return "WhiteWon";
        case Outcome::BlackWon:
            return "BlackWon";
        case Outcome::Draw:
            return "Draw";
        case Outcome::None:
            // Leaves the switch for the empty text below, which is the word for an unscored round.
            break;
    }
    return "";
}

std::optional<Outcome> OutcomeFromName(std::string_view name) {
    // Searches through OutcomeName so that both directions use the same words. A new outcome has
    // to be added to this list too, or its word will not be recognised. The empty text yields
    // Outcome::None, which is a found value and differs from nullopt.
    for (Outcome o : {Outcome::None, Outcome::WhiteWon, Outcome::BlackWon, Outcome::Draw}) {
        if (OutcomeName(o) == name)
            return o;
    }
    return std::nullopt;
}

}  // namespace pelumo::rules
