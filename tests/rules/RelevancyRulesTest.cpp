// The computer's rule table: what each rule selects, the island rules' thresholds, and how the
// profile's weights make a rating pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "ComputerTable.h"
#include "rules/ComputerProfile.h"
#include "rules/RelevancyRules.h"

namespace pelumo::rules::test {
namespace {

// Returns the ratings one rule gives on a table.
std::vector<float> RateBy(const ComputerTable& table, const std::string& rule, float weight,
                          int32_t favourite = -1) {
    // EXPECT lets the function go on after a failed lookup, since ASSERT cannot be used in a
    // function that returns a value. The null check below then leaves the ratings at zero instead
    // of calling through a null row.
    const RelevancyRule* row = FindRelevancyRule(rule);
    EXPECT_NE(row, nullptr) << rule;
    std::vector<float> ratings(table.board.BridgeCount(), 0.0f);
    if (row)
        row->rate(RatingContext{table.board, table.position, favourite}, weight, ratings);
    return ratings;
}

// One rule on the row board: the holders of its bridges and islands, the cards, and the rating
// it gives the bridges PQ, QR, RS, QT and SU with the weight 1.
struct RuleCase {
    const char* name;
    const char* rule;
    // One letter a bridge, in the order PQ, QR, RS, QT, SU: 'c' for the computer, 'o' for the
    // opponent, '.' for free. "c.oc." gives PQ and QT to the computer and RS to the opponent.
    const char* bridges;
    const char* islands;
    std::vector<std::string> hand, row, opponentHand;
    const char* favourite;
    // Each island's cards still in play, one digit an island.
    const char* cardsInPlay;
    std::vector<float> ratings;
};

class EachRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EachRule, SelectsItsBridges) {
    const RuleCase& c = GetParam();
    ComputerTable table = RowBoard();
    table.Bridges(c.bridges).Islands(c.islands).Hand(c.hand).Row(c.row).OpponentHand(
        c.opponentHand);
    // With no digits the loop does not run and the counts stay as RowBoard set them. "220122" puts
    // two cards at QQQQ, none at RRRR and one at SSSS, so QR rates 2 + 0 = 2 and RS 0 + 1 = 1.
    for (size_t i = 0; c.cardsInPlay[i] != '\0'; ++i)
        table.position.islands[i].cardsInPlay = c.cardsInPlay[i] - '0';
    EXPECT_EQ(RateBy(table, c.rule, 1, table.board.IslandNamed(c.favourite)), c.ratings);
}

// Victory shows how both ends of a bridge count. With PQ taken, QT would give the computer two of
// three at QQQQ and one of one at TTTT, hence 2; QR gains only QQQQ, since one of two at RRRR is
// no majority. In the steal case, losing PQ or QT leaves the opponent one of three at QQQQ and
// none at the other end, hence 2 for each.
INSTANTIATE_TEST_SUITE_P(
    Rules, EachRule,
    ::testing::Values(
        RuleCase{"NeighborOncePerEndOfTheComputersBridges",
                 "Neighbor",
                 "c.oc.",
                 "......",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {0, 2, 0, 0, 0}},
        // From PQ: QR and QT each get 2 through themselves and 1 through the other; RS 1.
        RuleCase{"RadiationTwoStepsOut",
                 "Radiation",
                 "c....",
                 "......",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {0, 3, 1, 3, 0}},
        RuleCase{"RadiationRatesTheOpponentsBridges",
                 "Radiation",
                 "c.o..",
                 "......",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {0, 3, 1, 3, 0}},
        // The ring skips the bridge it started from, not the computer's other bridges' rings.
        RuleCase{"RadiationFromTwoBridges",
                 "Radiation",
                 "c..c.",
                 "......",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {0, 4, 2, 0, 0}},
        RuleCase{"VictoryWhereOneBridgeMoreWouldDo",
                 "Victory",
                 "c....",
                 "c.....",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {0, 1, 0, 2, 1}},
        RuleCase{"PreventWhereTheOpponentIsClose",
                 "Prevent",
                 "o....",
                 "o.....",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {0, 1, 0, 2, 1}},
        RuleCase{"DestroyWhereTheOpponentStandsInTheWay",
                 "Destroy",
                 "c..o.",
                 "c...o.",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {0, 1, 0, 0, 0}},
        RuleCase{"StealWhatOneBridgeLessWouldLose",
                 "Steal",
                 "o..o.",
                 "oo..o.",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {2, 0, 0, 2, 0}},
        RuleCase{"ConsolidateTheComputersIslands",
                 "Consolidate",
                 "c..c.",
                 "cc..c.",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {0, 1, 0, 0, 0}},
        RuleCase{"CardsInPlayBothIslandsShares",
                 "CardsInPlayForIsland",
                 "c....",
                 "......",
                 {},
                 {},
                 {},
                 "",
                 "220122",
                 {0, 2, 1, 4, 3}},
        RuleCase{"CheapVictoryAtThreeBridges",
                 "CheapVictory",
                 "c..o.",
                 "......",
                 {},
                 {},
                 {},
                 "",
                 "",
                 {0, 1, 0, 1, 0}},
        RuleCase{"NeighborCardsFromHandAndRowNotTheOpponent",
                 "NeighborCards",
                 ".....",
                 "......",
                 {"QQQQ"},
                 {"RRRR"},
                 {"PPPP"},
                 "",
                 "",
                 {0, 1, 0, 0, 0}},
        RuleCase{"IslandPreferenceAtEitherEnd",
                 "IslandPreference",
                 "c....",
                 "......",
                 {},
                 {},
                 {},
                 "QQQQ",
                 "",
                 {0, 1, 0, 1, 0}},
        RuleCase{"CardsOnHandOrTableOncePerCard",
                 "CardsOnHandOrTable",
                 "c....",
                 "......",
                 {"QQQQ"},
                 {"RRRR", "RRRR"},
                 {},
                 "",
                 "",
                 {0, 3, 2, 1, 0}}),
    pelumo::test::NamedCase());

// CCCC in the middle of a star of `total` leaves; its bridges taken by the computer first, then
// by the opponent; and whether the rule selects the centre's last bridge (for the steal, the
// opponent's first).
struct IslandCase {
    const char* name;
    const char* rule;
    // The bridges beyond computer + opponent get no holder. Apart from the steal, a case must
    // leave at least the last one free, because that is the bridge the test looks at.
    int total, computer, opponent;
    char centre;
    bool selected;
};

class IslandThresholds : public ::testing::TestWithParam<IslandCase> {};

TEST_P(IslandThresholds, DecideOnTheCentre) {
    const IslandCase& c = GetParam();
    // The centre comes first, so its holder is the first letter of the string given to Islands
    // below, and leaf i is island i + 1 and bridge i.
    std::vector<std::string> islands{"CCCC"};
    std::vector<std::pair<std::string, std::string>> joins;
    for (int i = 0; i < c.total; ++i) {
        islands.push_back("LEF" + std::to_string(i));
        joins.emplace_back("CCCC", islands.back());
    }
    ComputerTable table(islands, joins);
    const std::string holders = std::string(static_cast<size_t>(c.computer), 'c') +
                                std::string(static_cast<size_t>(c.opponent), 'o');
    // The leaves are held by the side whose islands no rule here looks at, so that only the
    // centre can pass.
    const bool onOpponentsIslands = std::string(c.rule) == "Steal";
    // A leaf has one bridge, so taking it could win the leaf just as QT wins TTTT in the row
    // cases, and add a rating that does not come from the centre.
    table.Bridges(holders).Islands(
        c.centre + std::string(static_cast<size_t>(c.total), onOpponentsIslands ? 'c' : 'o'));
    const std::vector<float> ratings = RateBy(table, c.rule, 1);
    const size_t checked =
        onOpponentsIslands ? static_cast<size_t>(c.computer) : ratings.size() - 1;
    EXPECT_EQ(ratings[checked], c.selected ? 1.0f : 0.0f);
}

// The cases lie on both sides of a threshold. One more bridge turns one of four into two, just
// half, but two into three. With one each of four, a second bridge leaves the opponent at most two
// by taking free ones; of five it can still reach three. Taking one from three of five leaves the
// opponent two, too few to hold the island; from four it leaves three, which is enough.
INSTANTIATE_TEST_SUITE_P(
    Centre, IslandThresholds,
    ::testing::Values(IslandCase{"VictoryOneOfFourIsTooFew", "Victory", 4, 1, 0, '.', false},
                      IslandCase{"VictoryTwoOfFour", "Victory", 4, 2, 0, '.', true},
                      IslandCase{"VictoryNotOnAHeldIsland", "Victory", 4, 3, 0, 'c', false},
                      IslandCase{"PreventTwoOfFour", "Prevent", 4, 0, 2, '.', true},
                      IslandCase{"PreventOneOfFourIsTooFew", "Prevent", 4, 0, 1, '.', false},
                      IslandCase{"DestroyOneEachOfFour", "Destroy", 4, 1, 1, '.', true},
                      IslandCase{"DestroyOneEachOfFive", "Destroy", 5, 1, 1, '.', false},
                      IslandCase{"DestroyNeedsAnOpponentsBridge", "Destroy", 4, 2, 0, '.', false},
                      IslandCase{"StealThreeOfFive", "Steal", 5, 0, 3, 'o', true},
                      IslandCase{"StealFourOfFiveHoldsOn", "Steal", 5, 0, 4, 'o', false},
                      IslandCase{"StealOnlyTheOpponentsIslands", "Steal", 5, 0, 3, '.', false}),
    pelumo::test::NamedCase());

// Comparing addresses also catches two rows with one name: the lookup gives the same row for both,
// so one of the two would fail.
TEST(RelevancyTable, EveryRuleHasARowOfItsOwnName) {
    for (size_t r = 0; r < kRelevancyRules.size(); ++r) {
        EXPECT_EQ(FindRelevancyRule(kRelevancyRules[r].name), &kRelevancyRules[r]);
        EXPECT_FALSE(kRelevancyRules[r].selects.empty()) << kRelevancyRules[r].name;
    }
    EXPECT_EQ(FindRelevancyRule("NoSuchRule"), nullptr);
}

// A mid-game position on the row board.
ComputerTable MidGame() {
    ComputerTable table = RowBoard();
    table.Bridges("c.oc.").Islands(".c.oc.").Hand({"RRRR", "SSSS"}).Row({"UUUU"});
    table.Island("RRRR").cardsInPlay = 1;
    return table;
}

TEST(RateBridges, EachProfilePositionWeighsItsOwnRow) {
    const ComputerTable table = MidGame();
    const int32_t favourite = table.board.IslandNamed("RRRR");
    // With one weight set, RateBridges must give what that rule gives when called directly. Weight
    // r and row r of kRelevancyRules have to mean the same rule, so reordering the table shifts
    // the meaning of the weights in a profile. The test also rests on the other weights of a fresh
    // profile adding nothing.
    for (size_t r = 0; r < kRelevancyRuleCount; ++r) {
        ComputerProfile profile;
        profile.favouriteIsland = "RRRR";
        profile.weights[r] = 3;
        // Handed over empty, so RateBridges has to size it to the board's bridges itself.
        std::vector<float> ratings;
        RateBridges(table.board, table.position, profile, ratings);
        EXPECT_EQ(ratings, RateBy(table, std::string(kRelevancyRules[r].name), 3, favourite))
            << kRelevancyRules[r].name;
    }
}

TEST(RateBridges, TheComputersBridgesStayAtZeroWhateverTheWeights) {
    const ComputerTable table = MidGame();
    ComputerProfile profile;
    profile.weights.fill(9);
    // QQQQ is an end of both of the computer's bridges, PQ and QT, so the island preference would
    // rate them if they were not left out.
    profile.favouriteIsland = "QQQQ";
    // Old values that must not survive: a rating added to 5 would leave the computer's bridges
    // above zero.
    std::vector<float> ratings{5, 5, 5, 5, 5};
    RateBridges(table.board, table.position, profile, ratings);
    EXPECT_EQ(ratings[table.Bridge("PPPPQQQQ")], 0);
    EXPECT_EQ(ratings[table.Bridge("QQQQTTTT")], 0);
    // Without this check a RateBridges that set the whole result to zero would pass.
    EXPECT_GT(ratings[table.Bridge("QQQQRRRR")], 0);
}

TEST(RateBridges, AFavouriteIslandOffTheBoardAddsNothing) {
    const ComputerTable table = MidGame();
    ComputerProfile profile;
    // The index picks a row of kRelevancyRules, so moving rows in that table changes which rule
    // this test weighs.
    profile.weights[10] = 7;
    // No island of the row board has this name, yet the rating must still run and size the result
    // to five zeros.
    profile.favouriteIsland = "ZZZZ";
    std::vector<float> ratings;
    RateBridges(table.board, table.position, profile, ratings);
    EXPECT_EQ(ratings, std::vector<float>(5, 0.0f));
}

}  // namespace
}  // namespace pelumo::rules::test
