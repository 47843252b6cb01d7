// The computer's whole turn in a real match: its moves up to its reach, its draw, the fallbacks
// that always end the turn, and a damaged profile that must not stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/CardAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/ButtonEndTurnAI.h"
#include "opponent/ComputerFixture.h"
#include "support/CaseNames.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

class ComputerTurn : public ComputerFixture {
  protected:
    // White ends its turn with the button, which starts the computer's turn.
    void WhitePasses() {
        ASSERT_EQ(Game().CurrentPlayer, &White());
        Game().ButtonEndTurn->TurnsPassed = 1;
        Game().ButtonEndTurn->EndTurn();
        ASSERT_EQ(Game().CurrentPlayer, &Black());
    }
    // Runs until white is to move and nothing holds the match; returns whether that happened.
    bool RunUntilWhiteMoves(double limit = 60) {
        const double until = GetEngine().Time() + limit;
        while (GetEngine().Time() < until) {
            RunFor(0.5);
            if (Game().CurrentPlayer == &White() && !Game().Paused)
                return true;
        }
        return false;
    }
    int BlackBridges() { return static_cast<int>(Rules().GetOccupiedBridges("black").size()); }
};

TEST_F(ComputerTurn, TheComputerPlaysItsTurnAndHandsItBack) {
    StartSinglePlayerMatch();
    const int cardsBefore = Black().NrOfCards();
    const int deckBefore = Game().Deck->NrOfCards();
    WhitePasses();
    ASSERT_TRUE(RunUntilWhiteMoves());
    EXPECT_TRUE(Rules().ActionDone);
    // It played onto the board or drew (or both), and it never holds more than five cards.
    EXPECT_TRUE(BlackBridges() > 0 || Black().NrOfCards() != cardsBefore ||
                Game().Deck->NrOfCards() != deckBefore);
    EXPECT_LE(Black().NrOfCards(), 5);
    EXPECT_TRUE(Game().Tasks.empty());
    // The turn was handed over once: white keeps the move.
    RunFor(10);
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

TEST_F(ComputerTurn, ItWaitsForTheHandOverBeforeItsFirstMove) {
    StartSinglePlayerMatch();
    EmptyPiles();
    EmptyHand(Black());
    Give(Black(), "ZOKI");
    Black().AINeglect = 0;
    WhitePasses();
    RunFor(0.4);
    EXPECT_EQ(BlackBridges(), 0);
    ASSERT_TRUE(RunUntilWhiteMoves());
    EXPECT_EQ(BlackBridges(), 1);
}

TEST_F(ComputerTurn, ATurnThatWaitedThroughTheNextTurnNeverActsInTheOneAfter) {
    StartSinglePlayerMatch();
    WhitePasses();  // black's turn routine starts and waits for the hand-over to finish
    // The match is held all the time from here on: the turn goes to white and back to black
    // (as a second computer playing white would hold it), and only then is it let go.
    Game().ComputerControlsBlack = false;
    Game().AddPauseTask("Test: held");
    Game().PerformTurn();
    ASSERT_EQ(Game().CurrentPlayer, &White());
    Game().PerformTurn();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    const int32_t chosen = Rules().NrMovesChosen;
    const int32_t handOvers = Game().TurnNumber;
    RunFor(5);
    Game().RemovePauseTask("Test: held");
    RunFor(30);
    // The routine of the earlier turn neither moves nor hands black's new turn over.
    EXPECT_EQ(Rules().NrMovesChosen, chosen);
    EXPECT_EQ(Game().TurnNumber, handOvers);
    EXPECT_EQ(Game().CurrentPlayer, &Black());
}

class Reach : public ComputerTurn, public ::testing::WithParamInterface<int> {};

TEST_P(Reach, SetsHowManyMovesItMakes) {
    const int reach = GetParam();
    StartSinglePlayerMatch();
    EmptyPiles();
    EmptyHand(Black());
    Give(Black(), "ZOKI");
    Give(Black(), "PELU");
    Black().AINeglect = 0;
    Black().AIReach = reach;
    WhitePasses();
    ASSERT_TRUE(RunUntilWhiteMoves());
    EXPECT_EQ(BlackBridges(), reach);
    EXPECT_EQ(Black().NrOfCards(), 2 - reach);
}

INSTANTIATE_TEST_SUITE_P(Moves, Reach, ::testing::Values(1, 2),
                         [](const auto& test) { return CaseName(test.param, "Moves"); });

TEST_F(ComputerTurn, WithNothingToDoItPassesThroughTheEndTurnButton) {
    StartSinglePlayerMatch();
    EmptyPiles();
    EmptyHand(Black());
    Rules().ActionDone = true;  // left over from an earlier turn; the new turn clears it
    LogRecorder log(true);
    WhitePasses();
    ASSERT_TRUE(RunUntilWhiteMoves());
    EXPECT_TRUE(log.Mentions("No selected actions could not be completed, trying fallback"));
    EXPECT_TRUE(Rules().ActionDone);
    EXPECT_EQ(Game().ButtonEndTurn->TurnsPassed, 0);  // the pass was the button's press
    RunFor(10);
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

TEST_F(ComputerTurn, CardsItCannotUseAreDiscardedButNeverTheLast) {
    StartSinglePlayerMatch();
    EmptyPiles();
    EmptyHand(Black());
    for (const char* bridge : {"PELUDUDA", "PELUTAVA", "DUDAJOJO", "DUDARONI"})
        Bridge(bridge).ShowStick("black", true);
    CardAI& first = Give(Black(), "PELU");
    CardAI& last = Give(Black(), "DUDA");
    WhitePasses();
    ASSERT_TRUE(RunUntilWhiteMoves());
    EXPECT_EQ(first.CardStatus, "Discarded");
    EXPECT_EQ(last.CardStatus, "PlayerCard");
    EXPECT_EQ(Black().NrOfCards(), 1);
    RunFor(10);
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

// A relevancy profile that is short or holds something other than whole numbers.
class DamagedProfile : public ComputerTurn, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedProfile, TheComputerStillFinishesItsTurn) {
    StartSinglePlayerMatch();
    Black().AIProfileRelevancies = GetParam();
    LogRecorder log(true);
    WhitePasses();
    ASSERT_TRUE(RunUntilWhiteMoves());
    EXPECT_TRUE(Rules().ActionDone);
    EXPECT_TRUE(log.Mentions(std::string("\"") + GetParam() + "\""));
}

INSTANTIATE_TEST_SUITE_P(Profiles, DamagedProfile,
                         ::testing::Values("", "3,5", "1,2,x,4,5,6,7,8,9,10,11,4",
                                           "1.5,2,3,4,5,6,7,8,9,10,11,4"),
                         [](const auto& test) { return CaseName("Profile", test.param); });

}  // namespace
}  // namespace pelumo::test
