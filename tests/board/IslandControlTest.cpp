// Island control: a board of one holder, the conquests and losses of a play shown with their
// pauses, and the islands' counts read from the rules.
#include <gtest/gtest.h>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "opponent/RulesAI.h"
#include "platform/ClipTable.h"
#include "platform/GameObject.h"
#include "support/CaseNames.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// Four islands with no bridges between them: their holders are set by hand.
SmallBoard FourIslands() {
    // The board is returned as a prvalue, so it is built directly in the caller's variable.
    // SmallBoard holds references into its own services, and a copied or moved board would still
    // refer to the source's engine.
    return SmallBoard({"AMOR", "BELL", "CORA", "DUNE"}, {});
}

// The states are listed in the order of the controller's island list, and each case must give four
// of them because the loop below indexes without a check.
struct OwnedCase {
    std::vector<std::string> states;
    bool allOwned;
};
class AllOwned : public ::testing::TestWithParam<OwnedCase> {};

// State is written straight into the islands instead of going through Highlight, so the answer
// depends on the four strings alone and not on stones, effects or running tasks.
TEST_P(AllOwned, OnlyOnePlayerEverywhere) {
    SmallBoard board = FourIslands();
    for (size_t i = 0; i < 4; ++i)
        board.islandsController->IslandsAI[i]->State = GetParam().states[i];
    EXPECT_EQ(board.islandsController->AllOwnedByOne(), GetParam().allOwned);
}

// Four neutral islands are equal to one another yet count as owned by nobody. The single odd
// island is placed first, second and last, so a check that skips an end of the list or compares
// too few neighbours would fail a case.
INSTANTIATE_TEST_SUITE_P(Boards, AllOwned,
                         ::testing::Values(OwnedCase{{"white", "white", "white", "white"}, true},
                                           OwnedCase{{"black", "black", "black", "black"}, true},
                                           OwnedCase{{"neutral", "neutral", "neutral", "neutral"},
                                                     false},
                                           OwnedCase{{"white", "white", "white", "neutral"}, false},
                                           OwnedCase{{"neutral", "white", "white", "white"}, false},
                                           OwnedCase{{"white", "black", "white", "white"}, false},
                                           OwnedCase{{"black", "black", "black", "white"}, false}),
                         [](const auto& test) { return CaseName(Joined(test.param.states)); });

// XENO (7 bridges, last in list order) is contested; YOLK is black's by two of three bridges,
// one of them to XENO. Every other island has two bridges so that no single bridge tips it.
SmallBoard Contest() {
    // A bridge's name is its two islands joined in the order written here, so tests must ask for
    // XENOAMOR and not AMORXENO. With seven bridges XENO falls to the fourth of one colour, and
    // YOLK with three falls to the second.
    return SmallBoard(
        {"AMOR", "BELL", "CORA", "DUNE", "EDEN", "FERN", "GALA", "HAZE", "YOLK", "XENO"},
        {{"XENO", "AMOR"},
         {"XENO", "BELL"},
         {"XENO", "CORA"},
         {"XENO", "DUNE"},
         {"XENO", "EDEN"},
         {"XENO", "FERN"},
         {"XENO", "YOLK"},
         {"YOLK", "GALA"},
         {"YOLK", "HAZE"},
         {"AMOR", "BELL"},
         {"CORA", "DUNE"},
         {"EDEN", "FERN"},
         {"GALA", "HAZE"}});
}

// PELU has four bridges, so two white ones are exactly half and leave it neutral, while the third
// makes three of four. The other islands have two bridges each and get at most one white one, so
// PELU is the sole conquest and one task is expected.
TEST(IslandControl, AThirdWhiteBridgeOfFourConquers) {
    SmallBoard board({"PELU", "QUAR", "RENO", "SALT", "TUVA"}, {{"PELU", "QUAR"},
                                                                {"PELU", "RENO"},
                                                                {"PELU", "SALT"},
                                                                {"PELU", "TUVA"},
                                                                {"QUAR", "RENO"},
                                                                {"SALT", "TUVA"}});
    board.Occupy("PELUQUAR", "white");
    board.Play("PELURENO", "white");
    EXPECT_EQ(board.Island("PELU").State, "neutral");
    EXPECT_EQ(board.game->Tasks.count(kTaskConquerIsland), 0u);
    board.Play("PELUSALT", "white");
    EXPECT_EQ(board.Island("PELU").State, "white");
    EXPECT_EQ(board.game->Tasks.count(kTaskConquerIsland), 1u);
    // One and a half seconds outlast the conquest's pause of one second. Black has no bridge at
    // PELU, so no removal follows to keep the match paused.
    board.RunFor(1.5);
    EXPECT_FALSE(board.game->Paused);
}

// The expected timeline, counted from the play: conquest at 0 s, black bridges falling at 1, 2 and
// 3 s, YOLK's loss shown by 4 s, and play free again after one more second. Each RunFor below
// stops shortly after one of these moments, so the steps depend on the ones before them.
TEST(IslandControl, AConquestRemovesTheLosersBridgesOneASecondAndTakesANeighbourInAChain) {
    SmallBoard board = Contest();
    board.Occupy("XENOAMOR", "black");
    board.Occupy("XENOBELL", "black");
    board.Occupy("XENOYOLK", "black");
    board.Occupy("YOLKGALA", "black");
    // Occupy changes the bridge without judging who holds the islands, so YOLK's holder is set by
    // hand. Passing false keeps the stone's sound and effect out of the later checks.
    board.Island("YOLK").Highlight("black", false);
    board.Occupy("XENOCORA", "white");
    board.Occupy("XENODUNE", "white");
    board.Occupy("XENOEDEN", "white");
    ASSERT_EQ(board.Island("XENO").State, "neutral");  // three of seven is not enough
    // The set-up has already made sounds, so the record is emptied to leave those of the play and
    // what follows from it.
    board.audio.played.clear();

    const double t0 = board.engine.Time();
    board.Play("XENOFERN", "white");
    // The conquest shows inside the touch that plays it.
    EXPECT_EQ(board.Island("XENO").State, "white");
    EXPECT_EQ(board.game->Tasks.count(kTaskConquerIsland), 1u);
    EXPECT_EQ(board.Bridge("XENOAMOR").State, "black");

    // The extra 0.02 s carries the clock just past the first second, where the conquest's task
    // gives way to the removal's task and the first bridge falls.
    board.RunFor(1.02);
    EXPECT_EQ(board.game->Tasks.count(kTaskConquerIsland), 0u);
    EXPECT_EQ(board.game->Tasks.count(kTaskRemoveBridges), 1u);
    EXPECT_EQ(board.Bridge("XENOAMOR").State, "sleep");
    EXPECT_EQ(board.Bridge("XENOBELL").State, "black");
    EXPECT_TRUE(board.game->Paused);

    // The clock is now at about 3.02 s, and the third and last black bridge at XENO has just
    // fallen.
    board.RunFor(2.0);
    EXPECT_EQ(board.Bridge("XENOYOLK").State, "sleep");
    // YOLK has lost its majority, but its loss shows only once the removal is over.
    EXPECT_EQ(board.Island("YOLK").State, "black");

    // At about 4.02 s the removal's task has ended. YOLK is left with one black bridge of three,
    // less than a majority, so it turns neutral and starts a pause of its own.
    board.RunFor(1.0);
    EXPECT_EQ(board.Island("YOLK").State, "neutral");
    EXPECT_FALSE(board.Island("YOLK").StoneBlack->ActiveSelf());
    EXPECT_EQ(board.Playing("thunderbolt"), 1);
    EXPECT_EQ(board.game->Tasks.count(kTaskLoseIsland), 1u);
    EXPECT_EQ(board.game->Tasks.count(kTaskRemoveBridges), 0u);

    board.RunFor(1.5);
    EXPECT_TRUE(board.game->Tasks.empty());
    EXPECT_FALSE(board.game->Paused);

    const std::vector<double> removed = board.audio.TimesOf(ClipId::LosingBridge);
    ASSERT_EQ(removed.size(), 3u);
    // The three falls are expected at 1, 2 and 3 s after the play. The tolerance of 0.06 s leaves
    // room for one time step of 0.05 s.
    for (size_t i = 0; i < removed.size(); ++i)
        EXPECT_NEAR(removed[i] - t0, 1.0 + static_cast<double>(i), 0.06);
    // Only the loser's bridges at XENO fell; white's stay and black keeps YOLKGALA.
    for (const char* own : {"XENOCORA", "XENODUNE", "XENOEDEN", "XENOFERN"})
        EXPECT_EQ(board.Bridge(own).State, "white") << own;
    EXPECT_EQ(board.Bridge("YOLKGALA").State, "black");
    EXPECT_EQ(board.Bridge("YOLKHAZE").State, "sleep");
    EXPECT_EQ(board.Island("YOLK").NrBridgesBlack(), 1);
    EXPECT_EQ(board.Island("XENO").NrBridgesBlack(), 0);
    // White holds four of XENO's seven bridges, and the three that black lost count as free again.
    EXPECT_EQ(board.Island("XENO").NrFreeBridges(), 3);
}

// Contest lists XENO last, so no neutral island follows it in the walk and its bridges fall a
// second apart. Here XENO comes first, and white's third bridge of five starts the conquest.
TEST(IslandControl, ARemovalStartedForEachLaterNeutralIslandFreesTheBridgesSooner) {
    // XENO comes first in the list; five neutral islands follow it.
    SmallBoard board({"XENO", "AMOR", "BELL", "CORA", "DUNE", "EDEN"}, {{"XENO", "AMOR"},
                                                                        {"XENO", "BELL"},
                                                                        {"XENO", "CORA"},
                                                                        {"XENO", "DUNE"},
                                                                        {"XENO", "EDEN"},
                                                                        {"AMOR", "BELL"},
                                                                        {"CORA", "DUNE"},
                                                                        {"DUNE", "EDEN"}});
    board.Occupy("XENODUNE", "black");
    board.Occupy("XENOEDEN", "black");
    board.Occupy("XENOAMOR", "white");
    board.Occupy("XENOBELL", "white");
    const double t0 = board.engine.Time();
    board.Play("XENOCORA", "white");
    ASSERT_EQ(board.Island("XENO").State, "white");
    board.RunFor(1.02);
    // The walk restarted XENO's removal at every later neutral island, so both black bridges
    // fell at once instead of a second apart.
    EXPECT_EQ(board.Bridge("XENODUNE").State, "sleep");
    EXPECT_EQ(board.Bridge("XENOEDEN").State, "sleep");
    const std::vector<double> removed = board.audio.TimesOf(ClipId::LosingBridge);
    // Two sounds for two bridges show that the repeated removals free each bridge once.
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_NEAR(removed[1] - t0, 1.0, 0.06);
    // DUNE lost its one black bridge and ends at exactly zero black and three free, so the
    // restarts did not count the same bridge twice.
    EXPECT_EQ(board.Island("DUNE").NrBridgesBlack(), 0);
    EXPECT_EQ(board.Island("DUNE").NrFreeBridges(), 3);
    board.RunFor(3);
    EXPECT_TRUE(board.game->Tasks.empty());
    EXPECT_FALSE(board.game->Paused);
}

// White plays on a bridge that black occupies, which frees the bridge instead of turning it white.
// AMOR drops from two black bridges of two to one, loses its majority and becomes neutral within
// the same play.
TEST(IslandControl, ADestroyTakesTheOpponentsIslandAtOnceAndHoldsTheMatchASecond) {
    SmallBoard board = Contest();
    board.Occupy("XENOAMOR", "black");
    board.Occupy("AMORBELL", "black");
    board.Island("AMOR").Highlight("black", false);
    board.Play("AMORBELL", "white");
    EXPECT_EQ(board.Bridge("AMORBELL").State, "sleep");
    EXPECT_EQ(board.Island("AMOR").State, "neutral");
    EXPECT_EQ(board.game->Tasks.count(kTaskLoseIsland), 1u);
    board.RunFor(1.5);
    EXPECT_TRUE(board.game->Tasks.empty());
}

TEST(IslandControl, ResetMakesEveryIslandNeutralWithFullFreeCounts) {
    SmallBoard board = Contest();
    board.Occupy("XENOAMOR", "black");
    board.Island("AMOR").Highlight("black", false);
    // Both controllers are reset before Sync, so the counts checked below are taken after the
    // bridges and the holders have been cleared.
    board.bridgesController->Reset();
    board.islandsController->Reset();
    board.Sync();
    for (IslandAI* island : board.islandsController->IslandsAI) {
        EXPECT_EQ(island->State, "neutral");
        EXPECT_EQ(island->NrFreeBridges(), island->NrTotalBridges());
        EXPECT_EQ(island->NrBridgesBlack(), 0);
        EXPECT_EQ(island->NrOccupiedBridges(), 0);
    }
}

}  // namespace
}  // namespace pelumo::test
