// What the computer reads when it rates the bridges and chooses its move: the board as lists of
// numbers, and the position seen from the computer's side (whose bridges and islands, the cards
// it holds and could draw, and the opponent's hand, at which it peeks).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/BoardLayout.h"
#include "rules/Ids.h"
#include "rules/MatchState.h"

namespace pelumo::rules {

// Who holds a bridge or an island, seen from the computer.
enum class Whose : uint8_t { Nobody, Computer, Opponent };

// The board as the computer walks it. Bridges are numbered in list order, islands in the order of
// the island list; islands that only bridges name come after the listed ones.
struct ComputerBoard {
    // The two islands of each bridge (its first island, then its second).
    std::vector<std::array<int32_t, 2>> islandsOf;
    // The bridges at each island, in list order.
    std::vector<std::vector<int32_t>> bridgesAt;
    // The name of each island.
    std::vector<std::string> islandNames;
    // How many of the islands are on the island list; the rules about islands look at these.
    int32_t listedIslands = 0;
    // The island each card of the set names, by card id (for a board made from a layout).
    std::vector<int32_t> islandOfCard;

    // Returns the number of the island of that name, or -1.
    int32_t IslandNamed(std::string_view name) const;
    // Returns the number of the island of that name, adding it after the others when it is new.
    int32_t AddIsland(std::string_view name);
    // Adds a bridge between two islands (named), numbered after the others.
    void AddBridge(std::string_view island1, std::string_view island2);
    // Returns the number of bridges.
    size_t BridgeCount() const { return islandsOf.size(); }
};

// One card the computer sees: the number its caller knows it by, and the island it names (-1
// when no bridge of the board is at that island).
struct SeenCard {
    int32_t id = -1;
    int32_t island = -1;
};

// One listed island as the computer sees it.
struct SeenIsland {
    Whose holder = Whose::Nobody;
    // The island's bridges held by the computer, by its opponent, and free.
    int32_t computer = 0;
    int32_t opponent = 0;
    int32_t free = 0;
    // All the island's bridges.
    int32_t total = 0;
    // The island's cards not yet discarded in this round.
    int32_t cardsInPlay = 2;
};

// The position before one of the computer's moves.
struct ComputerPosition {
    // The holder of each bridge.
    std::vector<Whose> bridges;
    // Each listed island.
    std::vector<SeenIsland> islands;
    // The computer's hand, in hand order.
    std::vector<SeenCard> hand;
    // The open row, in order.
    std::vector<SeenCard> openRow;
    // The top card of the draw pile, which the computer sees too.
    std::optional<SeenCard> pileTop;
    // The opponent's hand.
    std::vector<SeenCard> opponentHand;
};

// Returns the board of a layout as the computer walks it, numbered as the layout numbers its
// islands, bridges and cards.
ComputerBoard ComputerBoardOf(const BoardLayout& layout);

// Shows `position` the state of a match on `board` (made by ComputerBoardOf) as the computer
// playing `side` sees it: card numbers are the cards' ids, islands' holders and counts follow
// from the bridges, and the cards in play from the discard pile.
void SeePosition(const ComputerBoard& board, const MatchState& state, Side side,
                 ComputerPosition& position);

// Returns whether a card names one of the two islands of bridge `k`.
inline bool CardMatches(const ComputerBoard& board, const SeenCard& card, size_t k) {
    const std::array<int32_t, 2>& islands = board.islandsOf[k];
    return card.island >= 0 && (card.island == islands[0] || card.island == islands[1]);
}

}  // namespace pelumo::rules
