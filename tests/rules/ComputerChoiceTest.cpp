// The computer's choice after a rating pass: the rankings, the one-card and two-card searches,
// the card to draw, and the comparison of the three with the small hand's bonus.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "ComputerTable.h"
#include "rules/ComputerChoice.h"

namespace pelumo::rules::test {
namespace {

// Six separate bridges AAA1-BBB1 ... AAA6-BBB6.
ComputerTable Pairs() {
    // Bridge k, counted from zero, joins AAA and BBB of number k + 1. As the bridges share no
    // island, a card fits exactly one of them, and a test can steer a search by the cards it
    // deals.
    std::vector<std::string> islands;
    std::vector<std::pair<std::string, std::string>> joins;
    for (int i = 1; i <= 6; ++i) {
        islands.push_back("AAA" + std::to_string(i));
        islands.push_back("BBB" + std::to_string(i));
        joins.emplace_back(islands[islands.size() - 2], islands.back());
    }
    return ComputerTable(islands, joins);
}

std::string B(int i) {
    return "BBB" + std::to_string(i);
}

TEST(RankBridges, BestFirstAndEqualRatingsInListOrder) {
    ComputerTable table = Pairs();
    // Bridge 3 is the opponent's, bridge 5 the computer's and the rest are free. The computer's
    // own bridge must turn up in none of the three rankings.
    table.Bridges("...o.c");
    const std::vector<float> ratings{3, 5, 3, 7, 5, 1};
    std::vector<size_t> ranked;
    RankBridges(table.position, ratings, RankedBridges::Free, ranked);
    // Bridges 1 and 4 tie at 5, and bridges 0 and 2 at 3; the lower number goes first in each
    // pair. The same vector serves all three calls, so a ranking has to replace what it held.
    EXPECT_EQ(ranked, (std::vector<size_t>{1, 4, 0, 2}));
    RankBridges(table.position, ratings, RankedBridges::Opponents, ranked);
    EXPECT_EQ(ranked, (std::vector<size_t>{3}));
    RankBridges(table.position, ratings, RankedBridges::FreeOrOpponents, ranked);
    EXPECT_EQ(ranked, (std::vector<size_t>{3, 1, 4, 0, 2}));
}

TEST(BestOneCard, NeglectPassesOverTheBestBridgesWhetherOrNotACardNamesThem) {
    for (int32_t neglect = 0; neglect <= 6; ++neglect) {
        ComputerTable table = Pairs();
        std::vector<float> ratings;
        for (int i = 1; i <= 6; ++i) {
            ratings.push_back(static_cast<float>(10 - i));
            // Hand adds to the cards already there, so the hand ends up as BBB6 down to BBB1 and
            // the card for bridge k lies at place 5 - k. With neglect 2, bridges 0 and 1 are
            // passed over and bridge 2 is played with BBB3 at place 3. A search that simply took
            // the first card in hand would fail.
            table.Hand({B(7 - i)});  // the worst bridge's card first in the hand
        }
        const std::optional<OneCardMove> move =
            BestOneCard(table.board, table.position, ratings, neglect);
        // Six neglected bridges are all there are, so no move is left.
        if (neglect == 6) {
            EXPECT_FALSE(move);
            continue;
        }
        ASSERT_TRUE(move) << neglect;
        EXPECT_EQ(move->bridge, static_cast<size_t>(neglect)) << neglect;
        EXPECT_EQ(move->card, static_cast<size_t>(5 - neglect)) << neglect;
    }
}

// XXXX-YYYY is the best bridge; each of its islands has further free bridges to leaves with the
// given ratings. The hand holds a card of `first`, then one of `second`.
struct TieCase {
    const char* name;
    // One leaf island and one free bridge is made for each rating; the lists may differ in length.
    std::vector<float> xLeaves, yLeaves;
    const char* first;
    const char* second;
    // The place in the hand of the card that should go, 0 or 1, not an island.
    size_t played;
};

class TwoCardsForOneBridge : public ::testing::TestWithParam<TieCase> {};

TEST_P(TwoCardsForOneBridge, SpendTheCardWhoseIslandOffersLessElsewhere) {
    const TieCase& c = GetParam();
    std::vector<std::string> islands{"XXXX", "YYYY"};
    std::vector<std::pair<std::string, std::string>> joins{{"XXXX", "YYYY"}};
    // Ratings are matched to bridges by position, so this 10 belongs to XXXX-YYYY, and the loops
    // below must add a join and its rating together. Being first also makes the expected bridge
    // number 0.
    std::vector<float> ratings{10};
    for (size_t i = 0; i < c.xLeaves.size(); ++i) {
        islands.push_back("XLF" + std::to_string(i));
        joins.emplace_back("XXXX", islands.back());
        ratings.push_back(c.xLeaves[i]);
    }
    for (size_t i = 0; i < c.yLeaves.size(); ++i) {
        islands.push_back("YLF" + std::to_string(i));
        joins.emplace_back("YYYY", islands.back());
        ratings.push_back(c.yLeaves[i]);
    }
    ComputerTable table(islands, joins);
    table.Hand({c.first, c.second});
    const std::optional<OneCardMove> move = BestOneCard(table.board, table.position, ratings, 0);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->bridge, 0u);
    EXPECT_EQ(move->card, c.played);
}

// With equal averages, (10 + 4) / 2 = 7 on both sides, the hand's order decides: YYYY goes
// although XXXX is the bridge's first island. In the case of the cut sums, X stays at 10 because
// each 10.9 is cut back to 10. Uncut, both sides would come to 2 and the first card, YYYY, would
// go instead.
INSTANTIATE_TEST_SUITE_P(Averages, TwoCardsForOneBridge,
                         ::testing::Values(
                             // X: (10 + 2) / 2 = 6; Y: (10 + 8) / 2 = 9: the X card goes.
                             TieCase{"LowerAverageIsPlayed", {2}, {8}, "XXXX", "YYYY", 0},
                             TieCase{"LowerAverageSecondInHand", {8}, {2}, "XXXX", "YYYY", 1},
                             TieCase{"EqualAveragesPlayTheFirst", {4}, {4}, "YYYY", "XXXX", 0},
                             // The sum is cut to a whole number after every bridge: X counts 10 / 7
                             // = 1 (not 15.4 / 7 = 2) against Y's 10 / 5 = 2.
                             TieCase{"SumsAreCutAsTheyGo",
                                     {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f},
                                     {0, 0, 0, 0},
                                     "YYYY",
                                     "XXXX",
                                     1},
                             TieCase{
                                 "TwoCardsOfOneIslandPlayTheFirst", {1}, {9}, "XXXX", "XXXX", 0}),
                         pelumo::test::NamedCase());

// A white bridge AAA1-BBB1 (rated 9) and AAA2-BBB2 (rated 5), and the cards for the destroy.
struct DestroyCase {
    const char* name;
    std::vector<std::string> hand, opponentHand;
    int32_t neglect;
    // The destroyed bridge and the two cards, or -1 for none.
    int bridge;
    // Places in the hand, in the order the cards are spent; not looked at when no move is
    // expected.
    size_t first, second;
};

class Destroy : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(Destroy, NeedsTwoCardsAndFearsAnAnswer) {
    const DestroyCase& c = GetParam();
    ComputerTable table = Pairs();
    // Bridges 0 and 1 are the only ones to destroy; the free ones, rated 0, must not be picked.
    table.Bridges("oo....").Hand(c.hand).OpponentHand(c.opponentHand);
    const std::vector<float> ratings{9, 5, 0, 0, 0, 0};
    const std::optional<TwoCardMove> move =
        BestTwoCards(table.board, table.position, ratings, c.neglect);
    // Returns here because there is no move to read, and -1 would turn into a huge bridge number
    // in the cast below.
    if (c.bridge < 0) {
        EXPECT_FALSE(move);
        return;
    }
    ASSERT_TRUE(move);
    EXPECT_EQ(move->bridge, static_cast<size_t>(c.bridge));
    EXPECT_EQ(move->first, c.first);
    EXPECT_EQ(move->second, c.second);
}

// In the answer case, destroying bridge 0 would use up both of the computer's cards for it while
// the opponent holds BBB1, so bridge 1 goes with the cards at places 2 and 3. In the spare-card
// case the opponent holds AAA1, but the computer keeps a third card for that bridge after spending
// places 0 and 1, and bridge 0 is destroyed after all.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Destroy,
    ::testing::Values(
        DestroyCase{"TwoCardsOfTheBestBridge", {"AAA2", "AAA1", "BBB1"}, {}, 0, 0, 1, 2},
        DestroyCase{"OneCardIsNotEnough", {"AAA1"}, {}, 0, -1, 0, 0},
        DestroyCase{"TwoCardsOfOneIsland", {"BBB1", "BBB1"}, {}, 0, 0, 0, 1},
        // The opponent could rebuild AAA1-BBB1 at once: the next bridge is destroyed.
        DestroyCase{"AnAnswerSendsItToTheNextBridge",
                    {"AAA1", "BBB1", "AAA2", "BBB2"},
                    {"BBB1"},
                    0,
                    1,
                    2,
                    3},
        DestroyCase{"ASpareCardMakesItWorthIt", {"AAA1", "BBB1", "AAA1"}, {"AAA1"}, 0, 0, 0, 1},
        DestroyCase{"NeglectPassesOverTheBest", {"AAA1", "BBB1", "AAA2", "BBB2"}, {}, 1, 1, 2, 3}),
    pelumo::test::NamedCase());

TEST(BestCardToDraw, TheOpenRowBeforeThePileTopAndTheBestBridgeFirst) {
    ComputerTable table = Pairs();
    const std::vector<float> ratings{1, 8, 0, 0, 0, 0};
    // BBB2 in the row and AAA2 on the pile both fit bridge 1, rated 8, so the row has to win the
    // tie. AAA1 lies first in the row but fits only bridge 0, rated 1.
    table.Row({"AAA1", "BBB2"}).PileTop("AAA2");
    std::optional<DrawMove> move = BestCardToDraw(table.board, table.position, ratings);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->bridge, 1u);
    EXPECT_EQ(move->card, 1u);
    EXPECT_FALSE(move->fromPile);

    // Takes BBB2 away. The row's AAA1 is still there to draw, yet the pile's card wins because its
    // bridge is rated higher.
    table.position.openRow.pop_back();
    move = BestCardToDraw(table.board, table.position, ratings);
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->fromPile);
    EXPECT_EQ(move->card, 1u);  // after the one open card
    EXPECT_EQ(move->bridge, 1u);
}

TEST(BestCardToDraw, AFullHandOrABoardWithoutFreeOrOpponentsBridgesWantsNothing) {
    ComputerTable table = Pairs();
    const std::vector<float> ratings(6, 1.0f);
    table.Row({"AAA1"}).Hand({"BBB3", "BBB3", "BBB4", "BBB4"});
    EXPECT_TRUE(BestCardToDraw(table.board, table.position, ratings));
    // Added to the four cards already held, this makes five, a full hand. The row, the ratings and
    // the bridges are as they were when a draw was still wanted.
    table.Hand({"BBB5"});
    EXPECT_FALSE(BestCardToDraw(table.board, table.position, ratings));
    // Empties the hand first, so that only the bridges' holders can be the reason for the second
    // refusal.
    table.position.hand.clear();
    table.Bridges("cccccc");
    EXPECT_FALSE(BestCardToDraw(table.board, table.position, ratings));
}

// ONE1-ONE2 free (card ONE1 in hand), TWO1-TWO2 the opponent's (TWO1 and TWO2 in hand),
// DRW1-DRW2 free (DRW1 in the open row, or on the pile).
struct ActionCase {
    const char* name;
    // The ratings of the three bridges, in the order the board lists them.
    float one, two, draw;
    int32_t patience;
    bool actionDone;
    bool drawFromPile;
    ActionType action;
    // The expected whole ratings of the one-card move, the two-card move and the draw; the draw's
    // includes the bonus when there is one.
    int32_t r1, r2, r3;
    bool bonus;
};

class ChooseBetweenTheThree : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ChooseBetweenTheThree, ByTheirBridgesRatings) {
    const ActionCase& c = GetParam();
    ComputerTable table({"ONE1", "ONE2", "TWO1", "TWO2", "DRW1", "DRW2"},
                        {{"ONE1", "ONE2"}, {"TWO1", "TWO2"}, {"DRW1", "DRW2"}});
    // Each search can reach just one bridge: ONE1 fits the free bridge, the two TWO cards the
    // opponent's, and no card in hand names DRW1-DRW2. The three ratings can therefore be set
    // separately. The hand's size also enters the bonus, so another card here would change the
    // expected numbers.
    table.Bridges(".o.").Hand({"ONE1", "TWO1", "TWO2"});
    // Only one source is filled, so the expected action tells a draw from the row and a draw from
    // the pile apart.
    if (c.drawFromPile)
        table.PileTop("DRW1");
    else
        table.Row({"DRW1"});
    ComputerProfile profile;
    profile.patience = c.patience;
    const std::vector<float> ratings{c.one, c.two, c.draw};
    const ComputerChoice choice =
        ChooseAction(table.board, table.position, ratings, profile, c.actionDone);
    EXPECT_EQ(choice.action, c.action);
    EXPECT_EQ((std::vector<int32_t>{choice.oneCardRating, choice.twoCardRating, choice.drawRating}),
              (std::vector<int32_t>{c.r1, c.r2, c.r3}));
    EXPECT_EQ(choice.drawBonus, c.bonus);
}

// The bonus is applied before the cut: 8 x 1.6 = 12.8 becomes 12, which only ties a destroy at 12
// and loses to it. Patience 4 gives 2 - 4/4 = 1 and leaves the 8 alone. A one-card rating of 7
// lies below the draw's 8, so the draw gets no bonus there. In the last case the one-card move and
// the draw tie at 0, but a move worth nothing is not played and the draw is the fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseBetweenTheThree,
    ::testing::Values(
        // Three cards, patience 5: 8 x (2 - 4/5) = 9.6, and the destroy still wins.
        ActionCase{"BonusBelowTheDestroy", 10, 12, 8, 5, false, false, ActionType::PlayTwoCards, 10,
                   12, 9, true},
        // Patience 10: 8 x 1.6 = 12.8 beats the destroy's 11.
        ActionCase{"BonusWinsTheDraw", 10, 11, 8, 10, false, false, ActionType::DrawOpenCard, 10,
                   11, 12, true},
        ActionCase{"BonusTieGoesToTheDestroy", 10, 12, 8, 10, false, false,
                   ActionType::PlayTwoCards, 10, 12, 12, true},
        ActionCase{"ThePileTopIsADrawFromTheDeck", 3, 2, 5, 0, false, true,
                   ActionType::DrawCardFromDeck, 3, 2, 5, false},
        ActionCase{"FactorOneIsNoBonus", 10, 12, 8, 4, false, false, ActionType::PlayTwoCards, 10,
                   12, 8, false},
        ActionCase{"NoBonusAfterActing", 10, 11, 8, 10, true, false, ActionType::PlayTwoCards, 10,
                   11, 8, false},
        ActionCase{"NoBonusUnlessDrawingIsRatedLowest", 7, 12, 8, 10, false, false,
                   ActionType::PlayTwoCards, 7, 12, 8, false},
        ActionCase{"TiesGoToTheOneCardMove", 12, 12, 12, 0, false, false, ActionType::PlayOneCard,
                   12, 12, 12, false},
        ActionCase{"RatingsAreCutToWholeNumbers", 9.9f, 9.5f, 9.7f, 0, false, false,
                   ActionType::PlayOneCard, 9, 9, 9, false},
        ActionCase{"NothingWorthAnythingDrawsAnOpenCard", 0, -3, 0, 5, false, false,
                   ActionType::DrawOpenCard, 0, -3, 0, false}),
    pelumo::test::NamedCase());

// Toward zero means -2.7 gives -2, where rounding down would give -3. In C++ converting a double
// that is NaN or outside the range of int32_t is undefined, so those inputs need results of their
// own: the nearest limit, or 0 for NaN.
TEST(WholeRating, CutsTowardZeroAndStopsAtTheLimits) {
    EXPECT_EQ(WholeRating(-2.7), -2);
    EXPECT_EQ(WholeRating(2.7), 2);
    EXPECT_EQ(WholeRating(1e20), INT32_MAX);
    EXPECT_EQ(WholeRating(-1e20), INT32_MIN);
    EXPECT_EQ(WholeRating(std::nan("")), 0);
}

}  // namespace
}  // namespace pelumo::rules::test
