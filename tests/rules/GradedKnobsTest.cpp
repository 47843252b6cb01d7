// The graded characters' knobs: the weights counted at a scale, a conquering card played where
// the choice would have drawn, and the list of every move that the noise draws from. A profile
// without knobs plays exactly as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "ComputerTable.h"
#include "rules/ComputerChoice.h"
#include "rules/ComputerProfile.h"
#include "rules/RelevancyRules.h"

namespace pelumo::rules::test {
namespace {

ComputerProfile ProfileOf(const std::string& relevancies, int32_t scale) {
    ComputerProfile profile;
    EXPECT_TRUE(ReadComputerRelevancies(relevancies, profile));
    profile.weightScale = scale;
    return profile;
}

// A position where most rules select something: the computer holds a bridge, the opponent
// another, and cards of three islands are in hand or on the table.
ComputerTable BusyRow() {
    ComputerTable table = RowBoard();
    table.Bridges("c.o..").Islands("c.o...").Hand({"QQQQ", "SSSS"}).Row({"TTTT"});
    return table;
}

TEST(WeightScale, CountsTheCharactersWeightsAtItsShareAndKeepsTheFixedOne) {
    const ComputerTable table = BusyRow();
    const std::string text = "3,1,4,4,1,10,1,8,1,1,2,4";
    std::vector<float> full, none, half, twice;
    RateBridges(table.board, table.position, ProfileOf(text, 100), full);
    RateBridges(table.board, table.position, ProfileOf(text, 0), none);
    RateBridges(table.board, table.position, ProfileOf(text, 50), half);
    RateBridges(table.board, table.position, ProfileOf(text, 200), twice);
    // With no share of the weights only the cards in hand and on the table count.
    std::vector<float> fixedOnly;
    RateBridges(table.board, table.position, ProfileOf("0,0,0,0,0,0,0,0,0,0,0,4", 100), fixedOnly);
    EXPECT_EQ(none, fixedOnly);
    bool anyWeighted = false;
    for (size_t k = 0; k < full.size(); ++k) {
        SCOPED_TRACE("bridge " + std::to_string(k));
        const float weighted = full[k] - none[k];
        anyWeighted = anyWeighted || weighted != 0;
        EXPECT_NEAR(half[k], none[k] + 0.5f * weighted, 1e-4f);
        EXPECT_NEAR(twice[k], none[k] + 2.0f * weighted, 1e-4f);
    }
    EXPECT_TRUE(anyWeighted) << "the position selects nothing the weights would change";
}

// CCCC-AAAA free (card AAAA in hand); AAAA also has a bridge of the computer's (AAAA-BBBB) and
// one of the opponent's (AAAA-EEEE), so the free one gives it two of three; CCCC's two other
// bridges are the opponent's (CCCC-GGGG, CCCC-HHHH). DRW1-DRW2 free with DRW1 in the open row.
// TWO1-TWO2 the opponent's, with both its cards in hand when `destroy`.
struct ConquestCase {
    const char* name;
    bool conquerFirst;
    // The island's bridges: with a fourth (the opponent's, AAAA-FFFF) two of four are no
    // majority.
    bool fourthBridge;
    bool destroy;
    ActionType action;
};

class ConquerFirst : public ::testing::TestWithParam<ConquestCase> {};

TEST_P(ConquerFirst, PlaysTheConquestWhereTheChoiceWouldDraw) {
    const ConquestCase& c = GetParam();
    std::vector<std::pair<std::string, std::string>> joins = {
        {"CCCC", "AAAA"}, {"AAAA", "BBBB"}, {"AAAA", "EEEE"}, {"CCCC", "GGGG"},
        {"CCCC", "HHHH"}, {"DRW1", "DRW2"}, {"TWO1", "TWO2"}};
    if (c.fourthBridge)
        joins.emplace_back("AAAA", "FFFF");
    ComputerTable table(
        {"AAAA", "BBBB", "CCCC", "EEEE", "FFFF", "GGGG", "HHHH", "DRW1", "DRW2", "TWO1", "TWO2"},
        joins);
    table.Bridges(".cooo.oo");
    table.Hand({"AAAA"}).Row({"DRW1"});
    if (c.destroy)
        table.Hand({"TWO1", "TWO2"});
    // The draw is rated above the play, and the destroy above both.
    std::vector<float> ratings(table.board.BridgeCount(), 0.0f);
    ratings[table.Bridge("CCCCAAAA")] = 5;
    ratings[table.Bridge("DRW1DRW2")] = 9;
    ratings[table.Bridge("TWO1TWO2")] = 12;
    ComputerProfile profile;
    profile.conquerFirst = c.conquerFirst;
    const ComputerChoice choice = ChooseAction(table.board, table.position, ratings, profile, true);
    EXPECT_EQ(choice.action, c.action);
    if (c.action == ActionType::PlayOneCard) {
        ASSERT_TRUE(choice.oneCard);
        EXPECT_EQ(choice.oneCard->bridge, table.Bridge("CCCCAAAA"));
        EXPECT_EQ(choice.oneCard->card, 0u);
        EXPECT_EQ(choice.oneCardRating, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConquerFirst,
    ::testing::Values(
        ConquestCase{"WithoutTheOptionTheDrawWins", false, false, false, ActionType::DrawOpenCard},
        ConquestCase{"WithItTheConquestComesFirst", true, false, false, ActionType::PlayOneCard},
        ConquestCase{"TwoOfFourIsNoConquest", true, true, false, ActionType::DrawOpenCard},
        ConquestCase{"ADestroyRatedHigherStays", true, false, true, ActionType::PlayTwoCards}),
    pelumo::test::NamedCase());

TEST(ConqueringCard, AnIslandTheComputerHoldsAlreadyIsNoConquest) {
    // AAAA-BBBB the computer's, AAAA-CCCC free, CCCC-DDDD and CCCC-EEEE the opponent's, BBBB-FFFF
    // free.
    ComputerTable table(
        {"AAAA", "BBBB", "CCCC", "DDDD", "EEEE", "FFFF"},
        {{"AAAA", "BBBB"}, {"AAAA", "CCCC"}, {"CCCC", "DDDD"}, {"CCCC", "EEEE"}, {"BBBB", "FFFF"}});
    table.Bridges("c.oo.").Islands("c").Hand({"AAAA"});
    const std::vector<float> ratings(table.board.BridgeCount(), 1.0f);
    // AAAA is the computer's already, and one bridge of three at CCCC takes nothing.
    EXPECT_FALSE(ConqueringCard(table.board, table.position, ratings));
    // BBBB, one of two held, is taken by its free bridge.
    table.Hand({"BBBB"});
    const std::optional<OneCardMove> move = ConqueringCard(table.board, table.position, ratings);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->bridge, table.Bridge("BBBBFFFF"));
    EXPECT_EQ(move->card, 1u) << "the card of the hand that names the bridge";
}

TEST(EveryAction, ListsEveryPlayEveryDestroyAndEveryDraw) {
    // PPPP-QQQQ free, QQQQ-RRRR the opponent's, RRRR-SSSS free; QQQQ and RRRR in hand.
    ComputerTable table = RowBoard();
    table.Bridges(".o.cc").Hand({"QQQQ", "RRRR"}).Row({"TTTT", "UUUU"});
    std::vector<std::string> listed;
    for (const ComputerChoice& a : EveryAction(table.board, table.position, true)) {
        switch (a.action) {
            case ActionType::PlayOneCard:
                listed.push_back("play " + std::to_string(a.oneCard->card) + " on " +
                                 std::to_string(a.oneCard->bridge));
                break;
            case ActionType::PlayTwoCards:
                listed.push_back("destroy " + std::to_string(a.twoCards->bridge));
                break;
            case ActionType::DrawOpenCard:
                listed.push_back("draw open " + std::to_string(a.draw->card));
                break;
            default:
                listed.push_back(std::string("draw pile") + (a.draw->fromPile ? "" : "?"));
        }
    }
    // QQQQ onto PPPP-QQQQ, RRRR onto RRRR-SSSS; both onto QQQQ-RRRR; the row and the pile.
    EXPECT_EQ(listed, (std::vector<std::string>{"play 0 on 0", "play 1 on 2", "destroy 1",
                                                "draw open 0", "draw open 1", "draw pile"}));
    // A full hand draws nothing; an empty pile offers nothing of its own.
    table.Hand({"TTTT", "TTTT", "UUUU"});
    for (const ComputerChoice& a : EveryAction(table.board, table.position, true)) {
        EXPECT_NE(a.action, ActionType::DrawOpenCard);
        EXPECT_NE(a.action, ActionType::DrawCardFromDeck);
    }
    table.position.hand.resize(2);
    EXPECT_EQ(EveryAction(table.board, table.position, false).size(), 5u);
}

}  // namespace
}  // namespace pelumo::rules::test
