// A small board for the rules' tests: five islands in a ring with one bridge across, and two
// cards for each island, so that a test can set up a position in a few lines.
//
//   PELU --- DUDA --- JOJO
//     \        |       /
//      '---- KIMO ---'--- TAVA      (bridges in list order, see kBridges)
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/BoardLayout.h"
#include "rules/MatchState.h"

namespace pelumo::rules::test {

// Island names in list order, and the bridges between them in list order.
inline constexpr std::string_view kIslands[] = {"PELU", "DUDA", "JOJO", "KIMO", "TAVA"};
inline constexpr std::pair<std::string_view, std::string_view> kBridges[] = {
    {"PELU", "DUDA"}, {"DUDA", "JOJO"}, {"PELU", "KIMO"},
    {"DUDA", "KIMO"}, {"JOJO", "KIMO"}, {"KIMO", "TAVA"},
};

// Returns the small board; cards "01PELU" and "02PELU" name PELU, "03DUDA" and "04DUDA" DUDA,
// and so on, their lasting names "Card01" to "Card10".
inline BoardLayout SmallBoard() {
    BoardLayout layout;
    std::string error;
    for (std::string_view island : kIslands)
        EXPECT_TRUE(layout.AddIsland(island, error)) << error;
    for (auto [a, b] : kBridges)
        EXPECT_TRUE(layout.AddBridge(a, b, error)) << error;
    uint8_t order = 1;
    for (std::string_view island : kIslands) {
        for (int copy = 0; copy < 2; ++copy, ++order) {
            const std::string unique = "Card" + CardObjectName(order, "");
            EXPECT_TRUE(layout.AddCard(CardObjectName(order, island), unique, error)) << error;
        }
    }
    return layout;
}

// A test that plays on the small board from a state with nothing dealt.
class OnSmallBoard : public ::testing::Test {
  public:
    // Returns the id of an island, a bridge ("PELUDUDA") or a card ("05JOJO").
    IslandId Island(std::string_view name) const { return *layout.FindIsland(name); }
    BridgeId Bridge(std::string_view name) const { return *layout.FindBridge(name); }
    CardId Card(std::string_view name) const { return *CardNamed(layout, state, name); }

    // Gives the bridges to a holder.
    void Hold(Holder holder, std::initializer_list<std::string_view> bridges) {
        for (std::string_view name : bridges)
            state.bridges[Index(Bridge(name))] = holder;
    }
    // Moves a card from wherever it lies to the end of `to`.
    void Put(std::string_view card, std::vector<CardId>& to) {
        const CardId id = Card(card);
        for (auto* list : {&state.drawPile, &state.openRow, &state.discardPile,
                           &state.players[0].hand, &state.players[1].hand}) {
            std::erase(*list, id);
        }
        to.push_back(id);
    }

    // Puts cards into a side's hand, the open row or the discard pile, in the order given.
    void Hand(Side side, std::initializer_list<std::string_view> cards) {
        for (std::string_view card : cards)
            Put(card, state.Player(side).hand);
    }
    void Open(std::initializer_list<std::string_view> cards) {
        for (std::string_view card : cards)
            Put(card, state.openRow);
    }
    void Discarded(std::initializer_list<std::string_view> cards) {
        for (std::string_view card : cards)
            Put(card, state.discardPile);
    }
    // Selects cards of the hands (no rule asked).
    void Selected(std::initializer_list<std::string_view> cards) {
        for (std::string_view card : cards)
            state.selected[Index(Card(card))] = 1;
    }
    // Returns who holds an island now.
    Holder HolderAt(std::string_view island) const {
        return IslandHolder(layout, state, Island(island));
    }

    BoardLayout layout = SmallBoard();
    MatchState state = NewMatchState(layout, 1);
};

}  // namespace pelumo::rules::test
