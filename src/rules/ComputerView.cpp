// Building the board the computer walks.
#include "rules/ComputerView.h"

namespace pelumo::rules {

// Returns the first match in list order, or -1 when no island has the name.
int32_t ComputerBoard::IslandNamed(std::string_view name) const {
    for (size_t i = 0; i < islandNames.size(); ++i) {
        if (islandNames[i] == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Names and bridge lists grow together, so one number serves as the place in both. `listedIslands`
// is left as it is.
int32_t ComputerBoard::AddIsland(std::string_view name) {
    int32_t island = IslandNamed(name);
    if (island < 0) {
        island = static_cast<int32_t>(islandNames.size());
        islandNames.emplace_back(name);
        bridgesAt.emplace_back();
    }
    return island;
}

// The bridge's number is the count of bridges before it is added. On an empty board, A-B and then
// B-C give islands 0, 1 and 2 and bridges 0 and 1, with both bridges listed at island 1.
void ComputerBoard::AddBridge(std::string_view island1, std::string_view island2) {
    const int32_t bridge = static_cast<int32_t>(islandsOf.size());
    // Braces evaluate left to right, so of two new islands the first named gets the lower number.
    // Both must exist before their bridge lists are indexed below.
    const std::array<int32_t, 2> islands{AddIsland(island1), AddIsland(island2)};
    islandsOf.push_back(islands);
    bridgesAt[static_cast<size_t>(islands[0])].push_back(bridge);
    // A bridge with the same island at both ends is listed there once.
    if (islands[1] != islands[0])
        bridgesAt[static_cast<size_t>(islands[1])].push_back(bridge);
}

ComputerBoard ComputerBoardOf(const BoardLayout& layout) {
    // The layout numbers its islands, bridges and cards as the computer does: ids are places.
    ComputerBoard board;
    for (IslandId island : layout.Islands()) {
        board.islandNames.push_back(layout.IslandName(island));
        std::vector<int32_t>& at = board.bridgesAt.emplace_back();
        for (BridgeId bridge : layout.IslandOf(island).bridges)
            at.push_back(static_cast<int32_t>(Index(bridge)));
    }
    // SeePosition makes this many island entries, so it has to cover every island the bridges and
    // cards refer to.
    board.listedIslands = static_cast<int32_t>(board.islandNames.size());
    for (BridgeId bridge : layout.Bridges()) {
        const BoardLayout::Bridge& b = layout.BridgeOf(bridge);
        board.islandsOf.push_back(
            {static_cast<int32_t>(Index(b.island1)), static_cast<int32_t>(Index(b.island2))});
    }
    for (CardId card : layout.Cards())
        board.islandOfCard.push_back(static_cast<int32_t>(Index(layout.IslandOfCard(card))));
    return board;
}

namespace {

Whose WhoseIs(Holder holder, Side side) {
    if (holder == Holder::None)
        return Whose::Nobody;
    return holder == HolderOf(side) ? Whose::Computer : Whose::Opponent;
}

SeenCard See(const ComputerBoard& board, CardId card) {
    return SeenCard{static_cast<int32_t>(Index(card)), board.islandOfCard[Index(card)]};
}

// Keeps the order of the cards, so a place in the seen hand is the same place in the real one; the
// chosen moves rely on that.
void SeeCards(const ComputerBoard& board, const std::vector<CardId>& cards,
              std::vector<SeenCard>& seen) {
    seen.resize(cards.size());
    for (size_t c = 0; c < cards.size(); ++c)
        seen[c] = See(board, cards[c]);
}

}  // namespace

// Overwrites the whole position, so one object can be reused from look to look.
void SeePosition(const ComputerBoard& board, const MatchState& state, Side side,
                 ComputerPosition& position) {
    position.bridges.resize(state.bridges.size());
    for (size_t k = 0; k < state.bridges.size(); ++k)
        position.bridges[k] = WhoseIs(state.bridges[k], side);

    // Starts every count from zero again, since the loop below only adds.
    position.islands.assign(static_cast<size_t>(board.listedIslands), SeenIsland{});
    for (size_t k = 0; k < position.bridges.size(); ++k) {
        const Whose whose = position.bridges[k];
        // A bridge counts at both its ends: a free one between islands 0 and 1 adds one to `total`
        // and `free` of each.
        for (int32_t end : board.islandsOf[k]) {
            // Counted without a branch: the holders change from move to move.
            SeenIsland& island = position.islands[static_cast<size_t>(end)];
            ++island.total;
            island.computer += whose == Whose::Computer;
            island.opponent += whose == Whose::Opponent;
            island.free += whose == Whose::Nobody;
        }
    }
    // HoldsMajority takes counts by colour, so the computer's and the opponent's are put back
    // under White and Black first. For a Black computer, its own count goes to `black`.
    for (SeenIsland& island : position.islands) {
        IslandCounts counts;
        counts.free = island.free;
        (side == Side::White ? counts.white : counts.black) = island.computer;
        (side == Side::White ? counts.black : counts.white) = island.opponent;
        island.holder = HoldsMajority(counts, side)             ? Whose::Computer
                        : HoldsMajority(counts, Opponent(side)) ? Whose::Opponent
                                                                : Whose::Nobody;
        island.cardsInPlay = kCardsPerIsland;
    }
    // Must come after the loop above, which sets the full number of cards; each discarded card
    // then takes one from its island.
    for (CardId card : state.discardPile)
        --position.islands[static_cast<size_t>(board.islandOfCard[Index(card)])].cardsInPlay;

    SeeCards(board, state.Player(side).hand, position.hand);
    SeeCards(board, state.openRow, position.openRow);
    SeeCards(board, state.Player(Opponent(side)).hand, position.opponentHand);
    // Cleared first, so that with nothing to draw no card from an earlier look remains.
    position.pileTop.reset();
    if (const std::optional<CardId> top = NextCardToDraw(state))
        position.pileTop = See(board, *top);
}

}  // namespace pelumo::rules
