// The score of a round from the islands held, and the match's totals and winner.
#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
#include "SmallBoard.h"
#include "rules/Scoring.h"

namespace pelumo::rules {
namespace {

// A round scored from its island counts.
struct RoundCase {
    int32_t round, white, black;
    Outcome outcome;
    int32_t pointsWhite, pointsBlack;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << "round " << c.round << " " << c.white << "-" << c.black;
}

// Gives white and black the islands of a round's end on a board of twelve islands in a row,
// each joined to the next (an island held with its one or two bridges).
class RoundScore : public ::testing::TestWithParam<RoundCase> {
  protected:
    RoundScore() {
        std::string error;
        for (int i = 0; i < 12; ++i)
            EXPECT_TRUE(layout.AddIsland("I" + std::to_string(10 + i), error));
        for (int i = 0; i + 1 < 12; i += 2)
            EXPECT_TRUE(layout.AddBridge("I" + std::to_string(10 + i), "I" + std::to_string(11 + i),
                                         error));
        state = NewMatchState(layout, 1);
    }
    // Gives a side islands from the end of the list, a pair (one bridge) at a time.
    void Give(Side side, int islands, size_t& next) {
        for (int n = 0; n < islands; n += 2)
            state.bridges[next++] = HolderOf(side);
    }

    BoardLayout layout;
    MatchState state;
};

TEST_P(RoundScore, GivesTheWinnerItsPointsAndKeepsTheTotals) {
    const RoundCase& c = GetParam();
    size_t next = 0;
    Give(Side::White, c.white, next);
    Give(Side::Black, c.black, next);
    // The rounds before: white won the first (1 point), black the second (2 points).
    const std::array<std::array<int32_t, 2>, 2> earlier{{{1, 0}, {0, 2}}};
    std::array<int32_t, 2> before{};
    for (int32_t r = 1; r < c.round; ++r) {
        state.results[static_cast<size_t>(r - 1)].points = earlier[static_cast<size_t>(r - 1)];
        before[0] += earlier[static_cast<size_t>(r - 1)][0];
        before[1] += earlier[static_cast<size_t>(r - 1)][1];
    }
    state.round = c.round;
    ScoreRound(layout, state);
    const RoundResult& result = LastResult(state);
    EXPECT_EQ(result.round, c.round);
    EXPECT_EQ(result.islands, (std::array<int32_t, 2>{c.white, c.black}));
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.points, (std::array<int32_t, 2>{c.pointsWhite, c.pointsBlack}));
    EXPECT_EQ(result.totals,
              (std::array<int32_t, 2>{before[0] + c.pointsWhite, before[1] + c.pointsBlack}));
    // Rounds not played yet repeat the last total.
    EXPECT_EQ(state.results[2].totals, result.totals);
}

const RoundCase kRounds[] = {
    {1, 6, 4, Outcome::WhiteWon, 1, 0},   {1, 2, 4, Outcome::BlackWon, 0, 1},
    {2, 4, 6, Outcome::BlackWon, 0, 2},   {2, 2, 2, Outcome::Draw, 0, 0},
    {3, 8, 2, Outcome::WhiteWon, 6, 0},   {3, 2, 6, Outcome::BlackWon, 0, 4},
    {3, 4, 4, Outcome::Draw, 0, 0},       {3, 0, 0, Outcome::Draw, 0, 0},
    {3, 12, 0, Outcome::WhiteWon, 12, 0},
};

INSTANTIATE_TEST_SUITE_P(Rounds, RoundScore, ::testing::ValuesIn(kRounds),
                         [](const ::testing::TestParamInfo<RoundCase>& p) {
                             return pelumo::test::CaseName("round", p.param.round, "islands",
                                                           p.param.white, "to", p.param.black);
                         });

using MatchScore = test::OnSmallBoard;

TEST_F(MatchScore, RoundsScoreOneTwoAndTheDifferenceAndTheTotalsDecide) {
    // Round 1: white holds PELU and TAVA, black nothing: 1 point for white.
    Hold(Holder::White, {"PELUDUDA", "PELUKIMO", "KIMOTAVA"});
    ScoreRound(layout, state);
    EXPECT_EQ(state.results[0].points, (std::array<int32_t, 2>{1, 0}));
    EXPECT_EQ(MatchWinner(state), Side::White);
    // Round 2: black holds DUDA and JOJO, white TAVA: 2 points for black.
    state.round = 2;
    Hold(Holder::Black, {"DUDAJOJO", "JOJOKIMO", "DUDAKIMO", "PELUDUDA"});
    ScoreRound(layout, state);
    EXPECT_EQ(state.results[1].outcome, Outcome::BlackWon);
    EXPECT_EQ(state.results[1].points, (std::array<int32_t, 2>{0, 2}));
    EXPECT_EQ(state.results[1].totals, (std::array<int32_t, 2>{1, 2}));
    EXPECT_EQ(MatchWinner(state), Side::Black);
    // A drawn third round changes no points: the totals repeat the second round's.
    state.round = 3;
    Hold(Holder::None, {"PELUDUDA", "DUDAJOJO", "PELUKIMO", "DUDAKIMO", "JOJOKIMO", "KIMOTAVA"});
    ScoreRound(layout, state);
    EXPECT_EQ(state.results[2].outcome, Outcome::Draw);
    EXPECT_EQ(state.results[2].totals, (std::array<int32_t, 2>{1, 2}));
    EXPECT_TRUE(RoundScored(state));
}

}  // namespace
}  // namespace pelumo::rules
