// The 27 conditions at both sides of their ranges, and what a check does with them.
#include <gtest/gtest.h>

#include <vector>

#include "AchievementsFixture.h"
#include "ui/DialogScoreAI.h"

namespace pelumo::test {
namespace {

using A = AchievementsAI;

// One row of the table. The member pointer lets a single test body set whichever counter the row
// names.
struct ConditionCase {
    int nr;
    int32_t A::*counter;  // none: the condition reads no counter
    int32_t value;
    bool earned;
};

// Gives "No3At9" for achievement 3 at 9, and "No18" for a row without a counter. GoogleTest wants
// unique names of letters and digits, so a number and value pair may appear only once, and a
// negative value would put a minus sign in the name.
std::string CaseName(const ConditionCase& c) {
    std::string name = "No" + std::to_string(c.nr);
    if (c.counter)
        name += "At" + std::to_string(c.value);
    return name;
}

// Rows sit at the ends of a range and one step outside them. Achievement 3 holds from 10 to 99 and
// 4 takes over at 100, so neighbouring steps never hold together, while the last step of a series,
// such as 5 from 1000 on, is given no upper end. Others want an exact count: 19 is earned at 6 but
// not at 5 or 7. Number 22 is absent because it depends on the turn and the ending too;
// PrematureEnding covers it.
const std::vector<ConditionCase> kConditions = {
    {0, &A::IslandsConqueredInGame, 0, false},
    {0, &A::IslandsConqueredInGame, 1, true},
    {0, &A::IslandsConqueredInGame, 2, false},
    {1, &A::BridgesDestroyedInGame, 0, false},
    {1, &A::BridgesDestroyedInGame, 1, true},
    {1, &A::BridgesDestroyedInGame, 2, false},
    {2, &A::CardsPlayedInTurn, 4, false},
    {2, &A::CardsPlayedInTurn, 5, true},
    {2, &A::CardsPlayedInTurn, 6, false},
    {3, &A::NrGamesSinglePlayer, 9, false},
    {3, &A::NrGamesSinglePlayer, 10, true},
    {3, &A::NrGamesSinglePlayer, 99, true},
    {3, &A::NrGamesSinglePlayer, 100, false},
    {4, &A::NrGamesSinglePlayer, 99, false},
    {4, &A::NrGamesSinglePlayer, 100, true},
    {4, &A::NrGamesSinglePlayer, 999, true},
    {4, &A::NrGamesSinglePlayer, 1000, false},
    {5, &A::NrGamesSinglePlayer, 999, false},
    {5, &A::NrGamesSinglePlayer, 1000, true},
    {5, &A::NrGamesSinglePlayer, 40000, true},
    {6, &A::NrGamesMultiPlayer, 9, false},
    {6, &A::NrGamesMultiPlayer, 10, true},
    {6, &A::NrGamesMultiPlayer, 99, true},
    {6, &A::NrGamesMultiPlayer, 100, false},
    {7, &A::NrGamesMultiPlayer, 99, false},
    {7, &A::NrGamesMultiPlayer, 100, true},
    {7, &A::NrGamesMultiPlayer, 999, true},
    {7, &A::NrGamesMultiPlayer, 1000, false},
    {8, &A::NrGamesMultiPlayer, 999, false},
    {8, &A::NrGamesMultiPlayer, 1000, true},
    {9, &A::NrGamesWonSinglePlayer, 4, false},
    {9, &A::NrGamesWonSinglePlayer, 5, true},
    {9, &A::NrGamesWonSinglePlayer, 9, true},
    {9, &A::NrGamesWonSinglePlayer, 10, false},
    {10, &A::NrGamesWonSinglePlayer, 9, false},
    {10, &A::NrGamesWonSinglePlayer, 10, true},
    {10, &A::NrGamesWonSinglePlayer, 19, true},
    {10, &A::NrGamesWonSinglePlayer, 20, false},
    {11, &A::NrGamesWonSinglePlayer, 19, false},
    {11, &A::NrGamesWonSinglePlayer, 20, true},
    {12, &A::NrGamesWonMultiPlayer, 4, false},
    {12, &A::NrGamesWonMultiPlayer, 5, true},
    {12, &A::NrGamesWonMultiPlayer, 9, true},
    {12, &A::NrGamesWonMultiPlayer, 10, false},
    {13, &A::NrGamesWonMultiPlayer, 9, false},
    {13, &A::NrGamesWonMultiPlayer, 10, true},
    {13, &A::NrGamesWonMultiPlayer, 19, true},
    {13, &A::NrGamesWonMultiPlayer, 20, false},
    {14, &A::NrGamesWonMultiPlayer, 19, false},
    {14, &A::NrGamesWonMultiPlayer, 20, true},
    {15, &A::NrStarsCollected, 11, false},
    {15, &A::NrStarsCollected, 12, true},
    {15, &A::NrStarsCollected, 23, true},
    {15, &A::NrStarsCollected, 24, false},
    {16, &A::NrStarsCollected, 23, false},
    {16, &A::NrStarsCollected, 24, true},
    {16, &A::NrStarsCollected, 35, true},
    {16, &A::NrStarsCollected, 36, false},
    {17, &A::NrStarsCollected, 35, false},
    {17, &A::NrStarsCollected, 36, true},
    {18, nullptr, 0, true},
    {19, &A::IslandsConqueredInGame, 5, false},
    {19, &A::IslandsConqueredInGame, 6, true},
    {19, &A::IslandsConqueredInGame, 7, false},
    {20, &A::IslandsConqueredInGame, 7, false},
    {20, &A::IslandsConqueredInGame, 8, true},
    {20, &A::IslandsConqueredInGame, 9, false},
    {21, &A::IslandsConqueredInGame, 9, false},
    {21, &A::IslandsConqueredInGame, 10, true},
    {21, &A::IslandsConqueredInGame, 11, false},
    {23, nullptr, 0, true},
    {24, nullptr, 0, true},
    {25, &A::BridgesDestroyedInGame, 0, true},
    {25, &A::BridgesDestroyedInGame, 1, false},
    {26, &A::BridgesDestroyedInGame, 9, false},
    {26, &A::BridgesDestroyedInGame, 10, true},
    {26, &A::BridgesDestroyedInGame, 31, true},
};

// GoogleTest builds a new fixture object for every row, so each one starts from its own Begin and
// no row relies on an earlier one.
class Condition : public AchievementsFixture,
                  public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Condition, EarnsTheAchievementExactlyInsideItsRange) {
    const ConditionCase& c = GetParam();
    Begin();
    if (c.counter)
        Ach().*c.counter = c.value;
    // Checks only the row's own number. Other achievements may have ranges that hold for the same
    // counter value, as 0 and 19 both read the conquered islands, and the loop below shows that
    // they stay unearned until checked themselves.
    Ach().CheckAchievement(c.nr);
    EXPECT_EQ(Ach().Earned(c.nr), c.earned);
    // No other achievement comes with it.
    for (int nr = 0; nr < A::kNrAchievements; ++nr) {
        if (nr != c.nr) {
            EXPECT_FALSE(Ach().Earned(nr)) << nr;
        }
    }
    // Storing is part of earning: for number 3 the list reads "0,0,0,1" followed by zeros up to
    // entry 26.
    EXPECT_EQ(StoredList(), c.earned ? EarnedList({c.nr}) : "");
}

INSTANTIATE_TEST_SUITE_P(Table, Condition, ::testing::ValuesIn(kConditions),
                         [](const auto& tc) { return CaseName(tc.param); });

// The counter jumps from 9 to 100, past the whole range of number 3, which is 10 to 99. Only the
// value at the moment of a check matters, so 3 stays unearned while 4 is earned at 100.
TEST_F(AchievementsFixture, ARangePassedWithoutACheckCanNoLongerBeEarned) {
    Begin();
    Ach().NrGamesSinglePlayer = 9;
    Ach().CheckAchievement(3);
    Ach().NrGamesSinglePlayer = 100;
    Ach().CheckAchievement(3);
    EXPECT_FALSE(Ach().Earned(3));
    Ach().CheckAchievement(4);
    EXPECT_TRUE(Ach().Earned(4));
    // Samples 20 counts from 101 to 1944, to show that no higher count brings number 3 back.
    for (int32_t games = 101; games < 2000; games += 97) {
        Ach().NrGamesSinglePlayer = games;
        Ach().CheckAchievement(3);
    }
    EXPECT_FALSE(Ach().Earned(3));
}

TEST_F(AchievementsFixture, AnEarnedAchievementIsNeitherCheckedNorGreetedAgain) {
    Begin();
    Ach().NrGamesSinglePlayer = 10;
    Ach().CheckAchievement(3);
    // Lets the first greeting run its course, since GreetingShown must be false at the end.
    RunFor(8);
    // Drops the sounds of the first greeting, so that whatever is in the list at the end comes
    // from the later checks.
    game.Audio().played.clear();
    // 11 still lies inside the range and would earn number 3 if it were open. The 9 that follows
    // lies below it and must not take the achievement away.
    Ach().NrGamesSinglePlayer = 11;
    Ach().CheckAchievement(3);
    Ach().NrGamesSinglePlayer = 9;
    Ach().CheckAchievement(3);
    EXPECT_TRUE(Ach().Earned(3));
    RunFor(2);
    EXPECT_FALSE(GreetingShown());
    EXPECT_TRUE(game.Audio().played.empty());
}

TEST_F(AchievementsFixture, NumbersOutsideTheListDoNothing) {
    Begin();
    // Valid numbers run from 0 to 26, so -1 and 27 are the nearest ones outside on either side.
    // CompleteAchievement is called directly as well, because it has to refuse them without the
    // help of a check.
    for (int nr : {-1, 27, 100}) {
        Ach().CheckAchievement(nr);
        Ach().CompleteAchievement(nr);
    }
    EXPECT_EQ(Ach().AchStatus, std::vector<std::string>(A::kNrAchievements, "0"));
    // The key must be absent altogether; a stored list of zeros would fail here.
    EXPECT_FALSE(game.GetSettings().Has("achStatus"));
}

// The premature ending counts only on the local player's own turn, with an island conquered.
struct EndingCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    bool totalDefeat;
    bool myTurn;
    int32_t islands;
    bool earned;
};

class PrematureEnding : public AchievementsFixture,
                        public ::testing::WithParamInterface<EndingCase> {};

TEST_P(PrematureEnding, EarnsAchievement22) {
    const EndingCase& c = GetParam();
    Begin();
    StartMatch();
    Game().DialogScore->TotalDefeat = c.totalDefeat;
    // White stands for the local player here. GiveTurnTo only swaps CurrentPlayer and OtherPlayer,
    // so no real hand-over runs between setting up the case and checking it.
    GiveTurnTo(c.myTurn ? "white" : "black");
    Ach().IslandsConqueredInGame = c.islands;
    Ach().CheckAchievement(22);
    EXPECT_EQ(Ach().Earned(22), c.earned);
}

// Each case that earns nothing breaks just one of the three conditions, so a failure points at the
// condition concerned. The counter can be negative when islands are lost, hence -1 beside 0, and
// the case with 7 shows that more than one island counts too, unlike the exact counts of 0 and 19
// to 21.
INSTANTIATE_TEST_SUITE_P(Cases, PrematureEnding,
                         ::testing::Values(EndingCase{"OnMyTurn", true, true, 1, true},
                                           EndingCase{"ManyIslands", true, true, 7, true},
                                           EndingCase{"NoIsland", true, true, 0, false},
                                           EndingCase{"IslandsLost", true, true, -1, false},
                                           EndingCase{"OpponentsTurn", true, false, 3, false},
                                           EndingCase{"NoEnding", false, true, 3, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace pelumo::test
