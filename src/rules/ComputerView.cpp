// Building the board the computer walks.
#include "rules/ComputerView.h"

namespace pelumo::rules {

int32_t ComputerBoard::IslandNamed(std::string_view name) const {
    for (size_t i = 0; i < islandNames.size(); ++i) {
        if (islandNames[i] == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ComputerBoard::AddIsland(std::string_view name) {
    int32_t island = IslandNamed(name);
    if (island < 0) {
        island = static_cast<int32_t>(islandNames.size());
        islandNames.emplace_back(name);
        bridgesAt.emplace_back();
    }
    return island;
}

void ComputerBoard::AddBridge(std::string_view island1, std::string_view island2) {
    const int32_t bridge = static_cast<int32_t>(islandsOf.size());
    const std::array<int32_t, 2> islands{AddIsland(island1), AddIsland(island2)};
    islandsOf.push_back(islands);
    bridgesAt[static_cast<size_t>(islands[0])].push_back(bridge);
    if (islands[1] != islands[0])
        bridgesAt[static_cast<size_t>(islands[1])].push_back(bridge);
}

ComputerBoard ComputerBoardOf(const BoardLayout& layout) {
    ComputerBoard board;
    for (IslandId island : layout.Islands())
        board.AddIsland(layout.IslandName(island));
    board.listedIslands = static_cast<int32_t>(board.islandNames.size());
    for (BridgeId bridge : layout.Bridges()) {
        const BoardLayout::Bridge& b = layout.BridgeOf(bridge);
        board.AddBridge(layout.IslandName(b.island1), layout.IslandName(b.island2));
    }
    return board;
}

namespace {

Whose WhoseIs(Holder holder, Side side) {
    if (holder == Holder::None)
        return Whose::Nobody;
    return holder == HolderOf(side) ? Whose::Computer : Whose::Opponent;
}

void SeeCards(const BoardLayout& layout, const std::vector<CardId>& cards,
              std::vector<SeenCard>& seen) {
    seen.clear();
    for (CardId card : cards) {
        seen.push_back(SeenCard{static_cast<int32_t>(Index(card)),
                                static_cast<int32_t>(Index(layout.IslandOfCard(card)))});
    }
}

}  // namespace

void SeePosition(const BoardLayout& layout, const MatchState& state, Side side,
                 ComputerPosition& position) {
    position.bridges.clear();
    for (Holder holder : state.bridges)
        position.bridges.push_back(WhoseIs(holder, side));

    position.islands.assign(layout.IslandCount(), SeenIsland{});
    for (size_t i = 0; i < layout.IslandCount(); ++i) {
        SeenIsland& island = position.islands[i];
        const BoardLayout::Island& at = layout.IslandOf(IslandId(static_cast<uint8_t>(i)));
        for (BridgeId bridge : at.bridges) {
            switch (position.bridges[Index(bridge)]) {
                case Whose::Computer:
                    ++island.computer;
                    break;
                case Whose::Opponent:
                    ++island.opponent;
                    break;
                case Whose::Nobody:
                    ++island.free;
                    break;
            }
        }
        island.total = static_cast<int32_t>(at.bridges.size());
        IslandCounts counts;
        counts.free = island.free;
        (side == Side::White ? counts.white : counts.black) = island.computer;
        (side == Side::White ? counts.black : counts.white) = island.opponent;
        island.holder = HoldsMajority(counts, side)             ? Whose::Computer
                        : HoldsMajority(counts, Opponent(side)) ? Whose::Opponent
                                                                : Whose::Nobody;
        island.cardsInPlay = kCardsPerIsland;
    }
    for (CardId card : state.discardPile)
        --position.islands[Index(layout.IslandOfCard(card))].cardsInPlay;

    SeeCards(layout, state.Player(side).hand, position.hand);
    SeeCards(layout, state.openRow, position.openRow);
    SeeCards(layout, state.Player(Opponent(side)).hand, position.opponentHand);
    position.pileTop.reset();
    if (const std::optional<CardId> top = NextCardToDraw(state)) {
        position.pileTop = SeenCard{static_cast<int32_t>(Index(*top)),
                                    static_cast<int32_t>(Index(layout.IslandOfCard(*top)))};
    }
}

}  // namespace pelumo::rules
