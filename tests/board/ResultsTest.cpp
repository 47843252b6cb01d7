// Round scoring: the winner's points per round, draws, the running totals and the board labels.
#include <gtest/gtest.h>

#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Widgets.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// Scoring depends on who holds the islands, so no bridges are needed and the holders are set
// directly.
SmallBoard TwelveIslands() {
    return SmallBoard({"AMOR", "BELL", "CORA", "DUNE", "EDEN", "FERN", "GALA", "HAZE", "IRIS",
                       "JADE", "KELP", "LIME"},
                      {});
}

// Gives the first `white` islands to white, the next `black` to black, the rest neutral.
void Hold(SmallBoard& board, int white, int black) {
    // Overwrites the state of each island, so nothing is left from an earlier round. Hold(board,
    // 4, 6) makes positions 0 to 3 white, 4 to 9 black and the last two neutral.
    int i = 0;
    for (IslandAI* island : board.islandsController->IslandsAI) {
        island->State = i < white ? "white" : i < white + black ? "black" : "neutral";
        ++i;
    }
}

// The scores are for this round alone; the totals include the rounds before it.
struct RoundCase {
    int round, white, black;
    std::string outcome;
    int scoreWhite, scoreBlack, totalWhite, totalBlack;
};

// White wins round 1 for 1 point, black round 2 for 2, and white round 3 for 5, so the totals run
// 1:0, 1:2 and 6:2. The rounds must be played in this order, because each expected total builds on
// the last.
TEST(Results, AMatchOfThreeRoundsAndADrawAddUp) {
    SmallBoard board = TwelveIslands();
    board.results->Reset();
    const std::vector<RoundCase> rounds = {
        {1, 7, 5, "WhiteWon", 1, 0, 1, 0},
        {2, 4, 6, "BlackWon", 0, 2, 1, 2},
        {3, 8, 3, "WhiteWon", 5, 0, 6, 2},
    };
    for (const RoundCase& c : rounds) {
        // Must be set before scoring: it selects the record that CalculateResult fills.
        board.game->CurrentRound = c.round;
        Hold(board, c.white, c.black);
        board.results->CalculateResult();
        // Brings the labels up to date with the new totals; they are compared as text below.
        board.results->Show();
        const ResultAI& r = *board.results->Result(c.round);
        EXPECT_EQ(r.Round, c.round);
        EXPECT_EQ(r.Outcome, c.outcome) << "round " << c.round;
        EXPECT_EQ(r.NrIslandsWhite, c.white);
        EXPECT_EQ(r.NrIslandsBlack, c.black);
        EXPECT_EQ(r.ScorePlayerWhite, c.scoreWhite);
        EXPECT_EQ(r.ScorePlayerBlack, c.scoreBlack);
        EXPECT_EQ(r.TotalScorePlayerWhite, c.totalWhite);
        EXPECT_EQ(r.TotalScorePlayerBlack, c.totalBlack);
        EXPECT_EQ(r.PlayerWhite, "Wendy");
        EXPECT_EQ(r.PlayerBlack, "Bruno");
        EXPECT_EQ(board.pointsWhite->text, std::to_string(c.totalWhite));
        EXPECT_EQ(board.pointsBlack->text, std::to_string(c.totalBlack));
    }
}

TEST(Results, ADrawScoresNothingAndLaterTotalsRepeat) {
    SmallBoard board = TwelveIslands();
    board.game->CurrentRound = 1;
    Hold(board, 5, 3);
    board.results->CalculateResult();
    board.game->CurrentRound = 2;
    Hold(board, 4, 4);  // four neutral islands count for nobody
    board.results->CalculateResult();
    const ResultAI& second = *board.results->Result(2);
    EXPECT_EQ(second.Outcome, "Draw");
    EXPECT_EQ(second.ScorePlayerWhite, 0);
    EXPECT_EQ(second.ScorePlayerBlack, 0);
    // White's point from round 1 is carried through the draw.
    EXPECT_EQ(second.TotalScorePlayerWhite, 1);
    EXPECT_EQ(second.TotalScorePlayerBlack, 0);
    // The unplayed round repeats the last totals.
    EXPECT_EQ(board.results->Result(3)->TotalScorePlayerWhite, 1);
    EXPECT_EQ(board.results->Result(3)->Outcome, "");
}

// Scoring must replace the record, not add to it. If the second call added up, white would have 24
// islands and 2 points.
TEST(Results, ScoringTheSameBoardAgainGivesTheSameRecord) {
    SmallBoard board = TwelveIslands();
    board.game->CurrentRound = 1;
    Hold(board, 12, 0);
    board.results->CalculateResult();
    board.results->CalculateResult();
    const ResultAI& r = *board.results->Result(1);
    EXPECT_EQ(r.NrIslandsWhite, 12);
    EXPECT_EQ(r.ScorePlayerWhite, 1);
    EXPECT_EQ(r.TotalScorePlayerWhite, 1);
}

// Black's 9 to 2 in round 2 earns the 2 points shown on the label, so the reset has something to
// clear. Round stays at 2 because it tells which record this is.
TEST(Results, ResetClearsEveryRecordButKeepsTheRoundNumber) {
    SmallBoard board = TwelveIslands();
    board.game->CurrentRound = 2;
    Hold(board, 2, 9);
    board.results->CalculateResult();
    board.results->Show();
    EXPECT_EQ(board.pointsBlack->text, "2");
    board.results->Reset();
    const ResultAI& r = *board.results->Result(2);
    EXPECT_EQ(r.Round, 2);
    EXPECT_EQ(r.Outcome, "");
    EXPECT_EQ(r.PlayerBlack, "");
    EXPECT_EQ(r.NrIslandsBlack, 0);
    EXPECT_EQ(r.ScorePlayerBlack, 0);
    EXPECT_EQ(r.TotalScorePlayerBlack, 0);
    // Show is not called after Reset, so Reset itself has to set the labels back.
    EXPECT_EQ(board.pointsBlack->text, "0");
    EXPECT_EQ(board.pointsWhite->text, "0");
}

}  // namespace
}  // namespace pelumo::test
