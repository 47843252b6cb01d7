// Checks the shipped card set: names, draw order numbers, and each card's face in the atlas.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShippedContent.h"

namespace pelumo {
namespace {

using CardSet = ShippedContent;

// The face offsets the deck lays its cards out with, by card index.
const std::vector<AtlasOffset> kFaceOffsets = {{0.75f, 0},
                                               {0.5f, 0.666666f},
                                               {0.25f, 0.333333f},
                                               {0.25f, 0.333333f},
                                               {0.25f, 0.666666f},
                                               {0.75f, 0.666666f},
                                               {0.5f, 0},
                                               {0.25f, 0.666666f},
                                               {0.75f, 0.666666f},
                                               {0.25f, 0},
                                               {0.5f, 0.333333f},
                                               {0.5f, 0},
                                               {0.5f, 0.333333f},
                                               {0, 0.333333f},
                                               {0.75f, 0.333333f},
                                               {0.75f, 0},
                                               {0, 0},
                                               {0.75f, 0.333333f},
                                               {0, 0},
                                               {0, 0.333333f},
                                               {0.25f, 0},
                                               {0, 0.666666f},
                                               {0, 0.666666f},
                                               {0.5f, 0.666666f}};

// Gives the two-digit order number at the front of a card name; -1 when it has none.
int OrderNumber(const std::string& objectName) {
    // The size is tested first so that both characters can be read. The casts matter because
    // std::isdigit is undefined for a negative char, which a non-ASCII letter can be.
    if (objectName.size() < 2 || !std::isdigit(static_cast<unsigned char>(objectName[0])) ||
        !std::isdigit(static_cast<unsigned char>(objectName[1]))) {
        return -1;
    }
    // "07SEBA" gives 0 * 10 + 7 = 7, and "24" at the front gives 24.
    return (objectName[0] - '0') * 10 + (objectName[1] - '0');
}

TEST_F(CardSet, HoldsTwentyFourCardsStartingWithTheFirstThreeIslands) {
    // Ends the test on a wrong count, as the lines below index the first three cards.
    ASSERT_EQ(Board().cards.size(), 24u);
    EXPECT_EQ(Board().cards[0].objectName, "01PELU");
    EXPECT_EQ(Board().cards[1].objectName, "02DUDA");
    EXPECT_EQ(Board().cards[2].objectName, "03JOJO");
}

TEST_F(CardSet, CardNamesAreAnOrderNumberFollowedByAnIsland) {
    std::set<std::string> islands;
    for (const IslandData& island : Board().islands)
        islands.insert(island.name);
    std::set<int> numbers;
    for (std::size_t k = 0; k < Board().cards.size(); ++k) {
        const CardData& card = Board().cards[k];
        SCOPED_TRACE("card " + std::to_string(k) + " " + card.objectName);
        // A name without two leading digits gives -1, which fails both the lower bound and the
        // comparison with the list position.
        const int number = OrderNumber(card.objectName);
        EXPECT_GE(number, 1) << "no two-digit order number";
        // Positions count from 0 and order numbers from 1, so the card at index 0 carries 01 and
        // the one at index 23 carries 24.
        EXPECT_EQ(number, static_cast<int>(k) + 1) << "the set is listed in draw order";
        EXPECT_TRUE(numbers.insert(number).second) << "order number used twice";
        // The island is held twice in a card, inside its object name and as its card name, and the
        // two must match. A name under two characters makes substr throw, which also fails the
        // test.
        EXPECT_EQ(card.objectName.substr(2), card.cardName);
        EXPECT_EQ(islands.count(card.cardName), 1u) << "names no island";
    }
}

TEST_F(CardSet, EveryIslandHasTwoCards) {
    std::map<std::string, int> perIsland;
    for (const CardData& card : Board().cards)
        ++perIsland[card.cardName];
    for (const IslandData& island : Board().islands) {
        // Looking up an island that no card names inserts it with a count of 0, so it fails here
        // instead of being passed over.
        EXPECT_EQ(perIsland[island.name], 2) << island.name;
    }
    // After the loop above the map holds all the islands, with or without cards. Any surplus in
    // its size therefore comes from a card whose name is not an island.
    EXPECT_EQ(perIsland.size(), Board().islands.size()) << "a card names an unknown island";
}

TEST_F(CardSet, UniqueNamesAreDistinct) {
    std::set<std::string> seen;
    for (const CardData& card : Board().cards) {
        SCOPED_TRACE(card.objectName);
        EXPECT_FALSE(card.uniqueName.empty());
        EXPECT_TRUE(seen.insert(card.uniqueName).second) << card.uniqueName << " used twice";
    }
}

TEST_F(CardSet, FaceOffsetsAreTheDecksTable) {
    // Equal sizes are required before the loop, which indexes both lists with the same k.
    ASSERT_EQ(Board().cardOffsets.size(), kFaceOffsets.size());
    for (std::size_t k = 0; k < kFaceOffsets.size(); ++k) {
        SCOPED_TRACE("card index " + std::to_string(k));
        EXPECT_FLOAT_EQ(Board().cardOffsets[k].u, kFaceOffsets[k].u);
        EXPECT_FLOAT_EQ(Board().cardOffsets[k].v, kFaceOffsets[k].v);
    }
}

// Both cards of an island show that island's picture: the face at its atlas cell.
TEST_F(CardSet, CardsShowTheirIslandsAtlasCell) {
    // Offsets and cards are matched by position alone, so offset k belongs to card k and the two
    // lists must be equally long.
    ASSERT_EQ(Board().cardOffsets.size(), Board().cards.size());
    // Holds pointers to the board's own islands, not copies, so it relies on Board() giving the
    // same board at each call and on the island list staying unchanged during the test.
    std::map<std::string, const IslandData*> islands;
    for (const IslandData& island : Board().islands)
        islands[island.name] = &island;
    for (std::size_t k = 0; k < Board().cards.size(); ++k) {
        const CardData& card = Board().cards[k];
        SCOPED_TRACE("card " + std::to_string(k) + " " + card.objectName);
        const auto found = islands.find(card.cardName);
        ASSERT_NE(found, islands.end());
        const IslandData& island = *found->second;
        // The atlas is four columns wide and three rows high. An island in column 3, row 0 gives
        // (0.75, 0), and one in column 1, row 2 gives (0.25, 0.666666). The tolerance absorbs the
        // rounding of the decimals written in the tables.
        EXPECT_NEAR(Board().cardOffsets[k].u, static_cast<float>(island.atlasColumn) * 0.25f,
                    1e-5f);
        EXPECT_NEAR(Board().cardOffsets[k].v, static_cast<float>(island.atlasRow) * 0.333333f,
                    1e-5f);
    }
}

}  // namespace
}  // namespace pelumo
