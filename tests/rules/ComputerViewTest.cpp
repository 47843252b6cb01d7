// What the computer sees of a match state: the board numbered as the layout numbers it, whose
// bridges and islands from the side it plays, the counts and cards in play worked out, and the
// cards it holds, could draw and peeks at.
#include <gtest/gtest.h>

#include <vector>

#include "SmallBoard.h"
#include "rules/ComputerView.h"

namespace pelumo::rules::test {
namespace {

class ComputerSees : public OnSmallBoard {
  protected:
    const ComputerBoard board = ComputerBoardOf(layout);
};

TEST_F(ComputerSees, TheBoardNumberedAsTheLayout) {
    ASSERT_EQ(board.BridgeCount(), layout.BridgeCount());
    EXPECT_EQ(board.listedIslands, static_cast<int32_t>(layout.IslandCount()));
    for (BridgeId bridge : layout.Bridges()) {
        const auto& ends = board.islandsOf[Index(bridge)];
        EXPECT_EQ(ends[0], static_cast<int32_t>(Index(layout.BridgeOf(bridge).island1)));
        EXPECT_EQ(ends[1], static_cast<int32_t>(Index(layout.BridgeOf(bridge).island2)));
    }
    for (IslandId island : layout.Islands()) {
        std::vector<int32_t> expected;
        for (BridgeId bridge : layout.IslandOf(island).bridges)
            expected.push_back(static_cast<int32_t>(Index(bridge)));
        EXPECT_EQ(board.bridgesAt[Index(island)], expected) << layout.IslandName(island);
    }
    for (CardId card : layout.Cards())
        EXPECT_EQ(board.islandOfCard[Index(card)],
                  static_cast<int32_t>(Index(layout.IslandOfCard(card))));
}

TEST_F(ComputerSees, BridgesAndIslandsFromItsOwnSide) {
    // KIMO has four bridges: black holds three, white one; PELU's two are black's and free.
    Hold(Holder::Black, {"PELUKIMO", "DUDAKIMO", "JOJOKIMO"});
    Hold(Holder::White, {"KIMOTAVA"});
    for (Side side : {Side::Black, Side::White}) {
        ComputerPosition seen;
        SeePosition(board, state, side, seen);
        const Whose black = side == Side::Black ? Whose::Computer : Whose::Opponent;
        const Whose white = side == Side::Black ? Whose::Opponent : Whose::Computer;
        EXPECT_EQ(seen.bridges[Index(Bridge("PELUKIMO"))], black);
        EXPECT_EQ(seen.bridges[Index(Bridge("KIMOTAVA"))], white);
        EXPECT_EQ(seen.bridges[Index(Bridge("PELUDUDA"))], Whose::Nobody);

        const SeenIsland& kimo = seen.islands[Index(Island("KIMO"))];
        EXPECT_EQ(kimo.holder, black);
        EXPECT_EQ(kimo.total, 4);
        EXPECT_EQ(kimo.free, 0);
        EXPECT_EQ(side == Side::Black ? kimo.computer : kimo.opponent, 3);
        EXPECT_EQ(side == Side::Black ? kimo.opponent : kimo.computer, 1);
        // One bridge of two is no majority; TAVA's only bridge is.
        EXPECT_EQ(seen.islands[Index(Island("PELU"))].holder, Whose::Nobody);
        EXPECT_EQ(seen.islands[Index(Island("TAVA"))].holder, white);
    }
}

TEST_F(ComputerSees, ItsCardsTheRowThePileTopAndTheOpponentsHand) {
    Put("05JOJO", state.Player(Side::Black).hand);
    Put("01PELU", state.Player(Side::Black).hand);
    Put("09TAVA", state.openRow);
    Put("02PELU", state.Player(Side::White).hand);
    Put("03DUDA", state.discardPile);
    Put("04DUDA", state.discardPile);
    Put("07KIMO", state.discardPile);
    ComputerPosition seen;
    SeePosition(board, state, Side::Black, seen);
    auto islands = [](const std::vector<SeenCard>& cards) {
        std::vector<int32_t> named;
        for (const SeenCard& card : cards)
            named.push_back(card.island);
        return named;
    };
    auto id = [this](const char* island) { return static_cast<int32_t>(Index(Island(island))); };
    EXPECT_EQ(islands(seen.hand), (std::vector<int32_t>{id("JOJO"), id("PELU")}));
    EXPECT_EQ(seen.hand[0].id, static_cast<int32_t>(Index(Card("05JOJO"))));
    EXPECT_EQ(islands(seen.openRow), (std::vector<int32_t>{id("TAVA")}));
    EXPECT_EQ(islands(seen.opponentHand), (std::vector<int32_t>{id("PELU")}));
    // The pile deals its lowest order number next: 06JOJO.
    ASSERT_TRUE(seen.pileTop);
    EXPECT_EQ(seen.pileTop->id, static_cast<int32_t>(Index(Card("06JOJO"))));
    EXPECT_EQ(seen.islands[Index(Island("DUDA"))].cardsInPlay, 0);
    EXPECT_EQ(seen.islands[Index(Island("KIMO"))].cardsInPlay, 1);
    EXPECT_EQ(seen.islands[Index(Island("PELU"))].cardsInPlay, 2);

    state.drawPile.clear();
    SeePosition(board, state, Side::Black, seen);
    EXPECT_FALSE(seen.pileTop);
}

}  // namespace
}  // namespace pelumo::rules::test
