// Small boards and positions for the computer's rating and choice, written as text: a board of
// four-letter islands joined by bridges, the holders as one letter a bridge ('c' the computer's,
// 'o' the opponent's, '.' free), and the cards by the islands they name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/ComputerView.h"

namespace pelumo::rules::test {

// A board and a position on it, for the computer's rules.
struct ComputerTable {
    ComputerBoard board;
    ComputerPosition position;

    // The islands in list order, and the bridges as pairs of island names.
    ComputerTable(const std::vector<std::string>& islands,
                  const std::vector<std::pair<std::string, std::string>>& joins) {
        for (const std::string& island : islands)
            board.AddIsland(island);
        board.listedIslands = static_cast<int32_t>(islands.size());
        for (const auto& [a, b] : joins)
            board.AddBridge(a, b);
        position.bridges.assign(board.BridgeCount(), Whose::Nobody);
        position.islands.resize(islands.size());
        Count();
    }

    // Gives the bridges their holders, one letter a bridge in list order, and counts the
    // islands' bridges again.
    ComputerTable& Bridges(const std::string& holders) {
        for (size_t k = 0; k < holders.size() && k < position.bridges.size(); ++k)
            position.bridges[k] = Of(holders[k]);
        Count();
        return *this;
    }
    // Gives the listed islands their holders, one letter an island.
    ComputerTable& Islands(const std::string& holders) {
        for (size_t i = 0; i < holders.size() && i < position.islands.size(); ++i)
            position.islands[i].holder = Of(holders[i]);
        return *this;
    }
    // Puts cards of these islands in the computer's hand, the open row or the opponent's hand.
    ComputerTable& Hand(const std::vector<std::string>& islands) {
        return Cards(islands, position.hand);
    }
    ComputerTable& Row(const std::vector<std::string>& islands) {
        return Cards(islands, position.openRow);
    }
    ComputerTable& OpponentHand(const std::vector<std::string>& islands) {
        return Cards(islands, position.opponentHand);
    }
    // Puts a card of this island on top of the draw pile.
    ComputerTable& PileTop(const std::string& island) {
        position.pileTop = SeenCard{nextCard_++, board.IslandNamed(island)};
        return *this;
    }
    // Returns the island's view.
    SeenIsland& Island(const std::string& name) {
        return position.islands[static_cast<size_t>(board.IslandNamed(name))];
    }
    // Returns the number of the bridge joining two islands (named together, "PPPPQQQQ").
    size_t Bridge(const std::string& name) const {
        for (size_t k = 0; k < board.BridgeCount(); ++k) {
            const auto& islands = board.islandsOf[k];
            if (board.islandNames[static_cast<size_t>(islands[0])] +
                    board.islandNames[static_cast<size_t>(islands[1])] ==
                name)
                return k;
        }
        return board.BridgeCount();
    }

    static Whose Of(char letter) {
        return letter == 'c' ? Whose::Computer : letter == 'o' ? Whose::Opponent : Whose::Nobody;
    }

  private:
    ComputerTable& Cards(const std::vector<std::string>& islands, std::vector<SeenCard>& into) {
        for (const std::string& island : islands)
            into.push_back(SeenCard{nextCard_++, board.IslandNamed(island)});
        return *this;
    }
    void Count() {
        for (size_t i = 0; i < position.islands.size(); ++i) {
            SeenIsland& island = position.islands[i];
            island.computer = island.opponent = island.free = 0;
            island.total = static_cast<int32_t>(board.bridgesAt[i].size());
            for (int32_t k : board.bridgesAt[i]) {
                const Whose holder = position.bridges[static_cast<size_t>(k)];
                ++(holder == Whose::Computer   ? island.computer
                   : holder == Whose::Opponent ? island.opponent
                                               : island.free);
            }
        }
    }
    int32_t nextCard_ = 0;
};

// Islands in a row with a branch: PPPP-QQQQ-RRRR-SSSS, QQQQ-TTTT, SSSS-UUUU; the bridges in the
// order PPPPQQQQ, QQQQRRRR, RRRRSSSS, QQQQTTTT, SSSSUUUU.
inline ComputerTable RowBoard() {
    return ComputerTable(
        {"PPPP", "QQQQ", "RRRR", "SSSS", "TTTT", "UUUU"},
        {{"PPPP", "QQQQ"}, {"QQQQ", "RRRR"}, {"RRRR", "SSSS"}, {"QQQQ", "TTTT"}, {"SSSS", "UUUU"}});
}

}  // namespace pelumo::rules::test
