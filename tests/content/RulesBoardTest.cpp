// The board that the rules play on is made from the shipped board files: the same islands,
// bridges and cards in the same order, and a card table the rules cannot read stops the start-up.
#include <gtest/gtest.h>

#include <string>

#include "ShippedContent.h"
#include "rules/BoardLayout.h"

namespace pelumo {
namespace {

using RulesBoard = ShippedContent;

// An id is used here as a position: rules::Index turns it into an index into the board file's
// list, so entry n of the layout is held against entry n of the file and a changed order shows up
// as a wrong name.
TEST_F(RulesBoard, HoldsTheBoardFilesInTheirOrder) {
    ASSERT_NE(Board().layout, nullptr);
    const rules::BoardLayout& layout = *Board().layout;
    // The counts are asserted, not just expected, because the loops index the file's lists by
    // layout ids; a layout with more entries would read past the end of a list.
    ASSERT_EQ(layout.IslandCount(), Board().islands.size());
    ASSERT_EQ(layout.BridgeCount(), Board().bridges.size());
    ASSERT_EQ(layout.CardCount(), Board().cards.size());
    for (rules::IslandId island : layout.Islands()) {
        const IslandData& data = Board().islands[rules::Index(island)];
        EXPECT_EQ(layout.IslandName(island), data.name);
        EXPECT_EQ(layout.TotalBridges(island), BridgeCount(Board(), data.name)) << data.name;
    }
    for (rules::BridgeId bridge : layout.Bridges())
        EXPECT_EQ(layout.BridgeName(bridge), Board().bridges[rules::Index(bridge)].Name());
    for (rules::CardId card : layout.Cards()) {
        const CardData& data = Board().cards[rules::Index(card)];
        EXPECT_EQ(layout.CardOf(card).uniqueName, data.uniqueName);
        EXPECT_EQ(layout.IslandName(layout.IslandOfCard(card)), data.cardName);
        // The object name is put together again from the start order and the island's name, so a
        // wrong start order fails here.
        EXPECT_EQ(rules::CardObjectName(layout.CardOf(card).startOrder, data.cardName),
                  data.objectName);
    }
}

TEST_F(RulesBoard, ACardWhoseNameDisagreesWithItsIslandIsRefusedWithItsLine) {
    // Works on a copy, since the loaded board is shared by the tests of the program.
    BoardData board = Board();
    // Only the island's name changes; the object name keeps the old one, so the two disagree,
    // provided that cards 0 and 3 are of different islands.
    board.cards[3].cardName = board.cards[0].cardName;
    rules::BoardLayout layout;
    std::string error;
    EXPECT_FALSE(MakeBoardLayout(board, layout, error));
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // message begins with the card's line and object name.
    EXPECT_EQ(error.rfind(board.cards[3].where + ": card " + board.cards[3].objectName, 0), 0u)
        << error;
}

TEST_F(RulesBoard, TwoCardsOfOneNumberAreRefusedWithTheLineOfTheSecond) {
    BoardData board = Board();
    // Takes just the first two characters from card 2 and the rest from card 5's own island, so
    // name and island still agree and the number alone is at fault.
    board.cards[5].objectName = board.cards[2].objectName.substr(0, 2) + board.cards[5].cardName;
    rules::BoardLayout layout;
    std::string error;
    EXPECT_FALSE(MakeBoardLayout(board, layout, error));
    EXPECT_NE(error.find(board.cards[5].where), std::string::npos) << error;
    EXPECT_NE(error.find("number of another card"), std::string::npos) << error;
}

}  // namespace
}  // namespace pelumo
