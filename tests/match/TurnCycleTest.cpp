// The hand-over in a real match: the premature ending, the end-turn refusal, the last-move phase
// of round 3, the round number, and how rounds end on the last draw.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/PauseTasks.h"
#include "online/GameHubAI.h"
#include "opponent/RulesAI.h"
#include "support/CaseNames.h"
#include "ui/DialogScoreAI.h"

namespace pelumo::test {
namespace {

// The score of a round shows once its last move has played out (the draw, the hand-over's layout
// of the hands) and the board has stood still for DialogScoreAI::kSeenSeconds.
constexpr double kScoreShowsWithin = 5;

// Checks when a turn passes from one player to the other, when it is refused, and when a round or
// the match ends instead. Tests set the round, the bridges and the piles by hand, then end the
// turn with the button or by drawing the last card, and run the game clock to see what follows.
// The current player changes within the call to EndTurn, while banners, the computer's moves and
// most scores come later, so many checks look once at once and again after a wait. White keeps its
// dealt hand here and is first to move.
class TurnCycle : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch();
        ASSERT_EQ(Game().CurrentPlayer, &White());
    }
    ButtonEndTurnAI& EndTurn() { return *Game().ButtonEndTurn; }
    // White draws, then black ends its turn with the button: white is to move with a button
    // press just behind it.
    void BlackPassesBackToWhite() {
        // White has to draw rather than press: a draw hands the turn over without the button, so
        // black's press that follows is the first in a row and is accepted.
        WhiteDrawsAnOpenCard();
        ASSERT_EQ(Game().CurrentPlayer, &Black());
        EndTurn().EndTurn();
        RunUntilIdle();
        ASSERT_EQ(Game().CurrentPlayer, &White());
        ASSERT_EQ(EndTurn().TurnsPassed, 0);
    }
};

TEST_F(TurnCycle, RoundTwoWithoutBlackBridgesEndsTheMatchEarly) {
    Game().CurrentRound = 2;
    Bridge("DUDAJOJO").ShowStick("white", true);
    RunUntilIdle();
    ASSERT_TRUE(Game().Rules->GetOccupiedBridges("black").empty());
    const std::string bannerBefore = Banner();
    // Makes sure the announcement is not already showing, or the comparisons below would prove
    // nothing.
    ASSERT_NE(bannerBefore, Game().Localize("PrematureEnding"));

    EndTurn().EndTurn();
    EXPECT_EQ(Task(kTaskPrematureEnding), 1);
    EXPECT_TRUE(Game().DialogScore->TotalDefeat);
    // Brackets the two delays after the press: no banner at 3.9 s but one at 4.1 s, no score at
    // 6.9 s but one at 7.1 s. So the banner comes about 4 s after the press and the score about 3
    // s after that.
    RunFor(3.9);
    EXPECT_EQ(Banner(), bannerBefore);
    RunFor(0.2);
    EXPECT_EQ(Banner(), Game().Localize("PrematureEnding"));
    RunFor(2.8);
    EXPECT_FALSE(ScoreShown());
    RunFor(0.2);
    EXPECT_TRUE(ScoreShown());
    EXPECT_EQ(Task(kTaskPrematureEnding), 0);

    // No turn was handed over, and none follows.
    RunFor(10);
    // A premature ending replaces the hand-over, so both players keep their roles even long after
    // the score has shown.
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_EQ(Game().OtherPlayer, &Black());
    EXPECT_TRUE(Game().DialogScore->TotalDefeat);
}

TEST_F(TurnCycle, ThePrematureEndingIsAnnouncedEvenWhenTheComputerEndsItsTurn) {
    WhiteDrawsAnOpenCard();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    // The round is raised only after white's draw. That draw is handed over in round 1, where a
    // board without black bridges does not end the match.
    Game().CurrentRound = 2;
    Bridge("DUDAJOJO").ShowStick("white", true);
    RunUntilIdle();
    ASSERT_TRUE(Game().ComputerIsPlaying());

    EndTurn().EndTurn();
    EXPECT_TRUE(Game().DialogScore->TotalDefeat);
    RunFor(4.1);
    EXPECT_EQ(Banner(), Game().Localize("PrematureEnding"));
    RunFor(3);
    EXPECT_TRUE(ScoreShown());
    EXPECT_EQ(Game().CurrentPlayer, &Black());
}

// An empty board is the normal start of round 1, so a player without bridges ends the match early
// only in a later round.
TEST_F(TurnCycle, RoundOneWithAnEmptyBoardHandsTheTurnOver) {
    ASSERT_TRUE(Game().Rules->GetOccupiedBridges("white").empty());
    EndTurn().EndTurn();
    EXPECT_EQ(Task(kTaskPrematureEnding), 0);
    EXPECT_FALSE(Game().DialogScore->TotalDefeat);
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    RunUntilIdle();
    EXPECT_FALSE(ScoreShown());
    EXPECT_TRUE(Game().FirstTurnPlayed);
}

TEST_F(TurnCycle, RoundTwoWithBothColoursOnTheBoardHandsTheTurnOver) {
    Game().CurrentRound = 2;
    Bridge("DUDAJOJO").ShowStick("white", true);
    Bridge("SEBANUFA").ShowStick("black", true);
    RunUntilIdle();
    EndTurn().EndTurn();
    EXPECT_FALSE(Game().DialogScore->TotalDefeat);
    // Read without running the clock: the player changes inside EndTurn itself.
    EXPECT_EQ(Game().CurrentPlayer, &Black());
}

TEST_F(TurnCycle, ASecondButtonPressInARowIsRefusedWithAPlayableCardAndCardsToDraw) {
    BlackPassesBackToWhite();
    // Together with piles that still hold cards, this is what makes the second press refusable. If
    // either condition fails, the pass is accepted.
    ASSERT_FALSE(Game().Rules->CannotPlayACard(&White()));
    const std::string steps = Game().ReplaySteps;

    EndTurn().EndTurn();
    EXPECT_EQ(Banner(), Game().Localize("WaitTurn"));
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_EQ(Game().ReplaySteps, steps);
    RunUntilIdle();
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

// White's press is accepted and writes the single "E". Black's press comes right behind it, so it
// is refused, stays out of the replay and leaves black to move.
TEST_F(TurnCycle, TheComputersRefusedPassLeavesTheTurnWithBlack) {
    EndTurn().EndTurn();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    EndTurn().EndTurn();
    RunUntilIdle();
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    EXPECT_EQ(Game().ReplaySteps, "E");
}

// One way each to make a second press in a row acceptable: nothing to play, or nothing to draw.
struct AcceptedPass {
    const char* name;
    bool emptyHand;
    bool emptyPiles;
};

class TurnCycleAcceptedPass : public TurnCycle,
                              public ::testing::WithParamInterface<AcceptedPass> {};

TEST_P(TurnCycleAcceptedPass, ASecondButtonPressInARowIsAccepted) {
    BlackPassesBackToWhite();
    if (GetParam().emptyHand)
        EmptyHand(White());
    if (GetParam().emptyPiles)
        EmptyPiles();

    EndTurn().EndTurn();
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    // Compares the last two characters, so the pass must have been added behind earlier steps.
    // White's draw and black's pass have already written some, which keeps the size above 2.
    EXPECT_EQ(Game().ReplaySteps.substr(Game().ReplaySteps.size() - 2), ",E");
    EXPECT_EQ(EndTurn().TurnsPassed, 0);
    // Only a pass with nothing left to draw counts as the final move.
    EXPECT_EQ(White().MadeFinalMove, GetParam().emptyPiles);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnCycleAcceptedPass,
                         ::testing::Values(AcceptedPass{"NoPlayableCard", true, false},
                                           AcceptedPass{"NothingToDraw", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TurnCycle, APressWhileAPauseTaskIsOpenIsRefused) {
    Game().AddPauseTask("Test: Hold");
    EndTurn().EndTurn();
    EXPECT_EQ(Game().CurrentPlayer, &White());
    // A refused press must leave no trace: no step in the replay, and the first turn still counts
    // as not played.
    EXPECT_EQ(Game().ReplaySteps.find('E'), std::string::npos);
    EXPECT_FALSE(Game().FirstTurnPlayed);
    Game().RemovePauseTask("Test: Hold");
}

// A replay has to get through its recorded turns whatever holds the match, so the same press that
// is refused above goes through once Replaying is set.
TEST_F(TurnCycle, APressWhilePausedIsAcceptedDuringAReplay) {
    Game().AddPauseTask("Test: Hold");
    Game().Replaying = true;
    EndTurn().EndTurn();
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    EXPECT_TRUE(Game().FirstTurnPlayed);
    Game().Replaying = false;
    Game().RemovePauseTask("Test: Hold");
}

TEST_F(TurnCycle, RoundThreeWithEmptyPilesAsksForTheLastMoveThenShowsTheScore) {
    Game().CurrentRound = 3;
    Bridge("DUDAJOJO").ShowStick("white", true);
    Bridge("SEBANUFA").ShowStick("black", true);
    RunUntilIdle();
    EndTurn().EndTurn();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    // Emptied only after white's first pass, so that pass does not count as white's final move and
    // white still has one to make.
    EmptyPiles();

    // Black passes with nothing left to draw: its final move; white's turn asks for white's.
    EndTurn().EndTurn();
    EXPECT_TRUE(Black().MadeFinalMove);
    EXPECT_FALSE(White().MadeFinalMove);
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_EQ(Banner(), Game().Localize("LastMove"));
    RunUntilIdle();
    EXPECT_FALSE(ScoreShown());

    // White's pass completes both final moves: the next turn begins with the score.
    EndTurn().EndTurn();
    EXPECT_TRUE(White().MadeFinalMove);
    // Two final moves bring the score up within the same call; no wait is needed here, unlike
    // after a last draw. The round stays at 3.
    EXPECT_TRUE(ScoreShown());
    EXPECT_EQ(Game().CurrentRound, 3);
}

TEST_F(TurnCycle, TheComputerDoesNotMoveBehindTheScoreOfTheLastRound) {
    Game().ComputerControlsBlack = true;
    Game().CurrentRound = 3;
    Bridge("DUDAJOJO").ShowStick("white", true);
    Bridge("SEBANUFA").ShowStick("black", true);
    RunUntilIdle();
    EmptyPiles();
    // Set by hand so that white's single pass completes both final moves and brings the score
    // while the turn goes to black.
    Black().MadeFinalMove = true;

    EndTurn().EndTurn();
    RunFor(kScoreShowsWithin);
    ASSERT_TRUE(ScoreShown());
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    // The replay and the size of black's hand are noted while the score is open. Both must be the
    // same after the dialogs, which shows that the computer, although in charge of black, made no
    // move.
    const std::string steps = Game().ReplaySteps;
    const int blackCards = Black().NrOfCards();
    RunFor(3);
    ASSERT_TRUE(game.Press(
        *Object("DialogScore").Find("Container/Panel/ButtonNext")->GetComponent<Button>()));
    RunFor(20);
    EXPECT_EQ(Object("DialogEndGame").GetComponent<ShowHideAI>()->State, "Shown");
    EXPECT_EQ(Game().ReplaySteps, steps);
    EXPECT_EQ(Black().NrOfCards(), blackCards);
    EXPECT_EQ(Bridge("SEBANUFA").State, "black");
}

TEST_F(TurnCycle, RoundThreeOnlineAsksForNoLastMove) {
    Game().CurrentRound = 3;
    Bridge("DUDAJOJO").ShowStick("white", true);
    Bridge("SEBANUFA").ShowStick("black", true);
    RunUntilIdle();
    Game().Mode = GameMode::MultiPlayer;
    // White carries the same id as the local player and black a different one, which makes black
    // the remote side.
    Game().GameHub->LocalPlayerId = "local";
    White().PlayerID = "local";
    Black().PlayerID = "remote";
    Game().Me = &White();
    Game().Replaying = true;  // black's moves arrive as a replay
    EndTurn().EndTurn();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    EmptyPiles();
    const std::string banner = Banner();

    EndTurn().EndTurn();
    Game().Replaying = false;
    EXPECT_TRUE(Black().MadeFinalMove);
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_EQ(Banner(), banner);
    // The unchanged banner alone would not be enough if it had held the last-move text from
    // before, so that is ruled out as well.
    EXPECT_NE(Banner(), Game().Localize("LastMove"));
    EXPECT_FALSE(ScoreShown());
}

TEST_F(TurnCycle, TheComputersTurnHoldsBothButtonsAndHandsTheTurnBack) {
    Game().ComputerControlsBlack = true;
    // Old text is put in so that its removal at the start of the computer's turn can be seen.
    Game().HistoryText->text = "old line\n";
    EndTurn().EndTurn();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    RunFor(0.1);
    EXPECT_FALSE(EndTurnButton().IsEnabled());
    EXPECT_FALSE(MenuButton().IsEnabled());
    EXPECT_EQ(Game().HistoryText->text, "");

    // Waits at most 120 times 0.5 s, or 60 s, for the computer. The player is checked again after
    // each wait, because the turn may come back within that half second and the button may then be
    // enabled.
    for (int i = 0; i < 120 && Game().CurrentPlayer != &White(); ++i) {
        RunFor(0.5);
        if (Game().CurrentPlayer == &Black()) {
            EXPECT_FALSE(EndTurnButton().IsEnabled());
        }
    }
    ASSERT_EQ(Game().CurrentPlayer, &White());
    RunUntilIdle();
    EXPECT_TRUE(EndTurnButton().IsEnabled());
    EXPECT_TRUE(MenuButton().IsEnabled());
    // The computer's turn ended once: the turn stays with white.
    RunFor(10);
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

TEST_F(TurnCycle, PostConditionsRunAfterElevenWaitsEvenWhileTheMatchIsHeld) {
    EndTurn().EndTurn();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    Game().AddPauseTask("Test: Hold");
    // Serves as a marker: the post-conditions clear the history, so the text disappearing shows
    // that they ran. It is still there at 5.4 s and gone at 5.6 s, which fits eleven waits of half
    // a second, and the hold does not stretch them.
    Game().HistoryText->text = "still here\n";
    RunFor(5.4);
    EXPECT_EQ(Game().HistoryText->text, "still here\n");
    RunFor(0.2);
    EXPECT_EQ(Game().HistoryText->text, "");
    Game().RemovePauseTask("Test: Hold");
}

TEST_F(TurnCycle, TheEndTurnButtonEndsTheTurnAndIsGreyWhileTheMatchIsHeld) {
    Game().AddPauseTask("Test: Hold");
    EXPECT_FALSE(EndTurnButton().IsEnabled());
    game.Press(EndTurnButton());
    EXPECT_EQ(Game().CurrentPlayer, &White());
    Game().RemovePauseTask("Test: Hold");

    ASSERT_TRUE(game.Press(EndTurnButton()));
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    // Exactly one "E" means that the press on the grey button wrote nothing.
    EXPECT_EQ(Game().ReplaySteps, "E");
}

TEST_F(TurnCycle, ARemoteTurnWaitsForTheOpponentWithTheEndTurnButtonGrey) {
    Game().Mode = GameMode::MultiPlayer;
    Game().GameHub->LocalPlayerId = "local";
    White().PlayerID = "local";
    Black().PlayerID = "remote";
    Game().Me = &White();
    EndTurn().EndTurn();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    // A remote turn differs from the computer's: the history shows a waiting text instead of being
    // empty, and the menu button stays usable.
    EXPECT_EQ(Game().HistoryText->text, Game().Localize("WaitingForOpponent") + "\n");
    EXPECT_FALSE(EndTurnButton().IsEnabled());
    EXPECT_TRUE(MenuButton().IsEnabled());
}

TEST_F(TurnCycle, ShowRoundWritesTheRoundAfterASpace) {
    Game().CurrentRound = 2;
    Game().ShowRound();
    EXPECT_EQ(Object("RoundNumber").GetComponent<Label>()->text, " 2");
}

// Whole turns against the computer, on several shuffles.
class TurnsAgainstTheComputer : public MatchFixture,
                                public ::testing::WithParamInterface<uint64_t> {
  protected:
    // The parameter is the seed of the shuffle. GoogleTest sets it before the fixture is built, so
    // GetParam can be used this early.
    TurnsAgainstTheComputer() : MatchFixture(GetParam()) {}
};

TEST_P(TurnsAgainstTheComputer, EachWhiteTurnGetsOneComputerTurnBack) {
    StartSinglePlayerMatch();
    for (int turn = 0; turn < 5; ++turn) {
        // Adds the turn number to any failure message from inside the loop.
        SCOPED_TRACE(turn);
        ASSERT_EQ(Game().CurrentPlayer, &White());
        // White draws while the hand has room, else passes.
        if (White().NrOfCards() < 5) {
            ASSERT_NE(Game().OpenCards->Card(0), nullptr);
            Game().CardTouched(Game().OpenCards->Card(0)->Front());
        } else {
            Game().ButtonEndTurn->EndTurn();
        }
        // Long enough for white's draw to be handed over, yet short enough that the computer is
        // still on its turn for the check that follows.
        RunFor(1.5);
        ASSERT_EQ(Game().CurrentPlayer, &Black());
        for (int i = 0; i < 120 && Game().CurrentPlayer != &White(); ++i)
            RunFor(0.5);
        ASSERT_EQ(Game().CurrentPlayer, &White());
        RunUntilIdle();
        EXPECT_TRUE(Game().Tasks.empty());
        EXPECT_TRUE(EndTurnButton().IsEnabled());
        // The computer keeps to the same limit of five cards as white does above.
        EXPECT_LE(Black().NrOfCards(), 5);
        EXPECT_FALSE(ScoreShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TurnsAgainstTheComputer, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const auto& test) { return CaseName("Seed", test.param); });

class RoundEnd : public TurnCycle, public ::testing::WithParamInterface<int> {};

TEST_P(RoundEnd, TheLastDrawEndsRoundsOneAndTwoButNotThree) {
    const int round = GetParam();
    Game().CurrentRound = round;
    // Leaves a single open card, so that drawing it empties the piles.
    EmptyPiles(1);
    CardAI* last = Game().OpenCards->Card(0);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(Game().OpenCards->NrOpenCards(), 1);

    Game().CardTouched(last->Front());
    EXPECT_EQ(last->CardStatus, "PlayerCard");
    RunFor(kScoreShowsWithin);
    // The same wait brings the score in rounds 1 and 2 but not in round 3, where running out of
    // cards opens the last-move phase instead.
    EXPECT_EQ(ScoreShown(), round <= 2);
}

INSTANTIATE_TEST_SUITE_P(Rounds, RoundEnd, ::testing::Values(1, 2, 3),
                         [](const auto& test) { return CaseName("Round", test.param); });

TEST_F(TurnCycle, AfterTheLastDrawOfRoundOneTheOtherPlayerOpensRoundTwo) {
    EmptyPiles(1);
    Game().CardTouched(Game().OpenCards->Card(0)->Front());
    RunFor(kScoreShowsWithin);
    ASSERT_TRUE(ScoreShown());
    // The last draw still hands the turn over before the score appears, and that is why black
    // opens the next round. The round number rises only with the press on the dialog's button.
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    EXPECT_EQ(Game().CurrentRound, 1);

    Button& next =
        *Object("DialogScore").Find("Container/Panel/ButtonNext")->GetComponent<Button>();
    ASSERT_TRUE(game.Press(next));
    RunUntilIdle();
    EXPECT_EQ(Game().CurrentRound, 2);
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    EXPECT_FALSE(ScoreShown());
    // The new round must have cards to draw again; either pile is enough.
    EXPECT_TRUE(Game().Deck->CardsLeft() || Game().OpenCards->CardsLeft());
}

TEST_F(TurnCycle, StartNewRoundRaisesTheRoundClearsTheFinalMovesAndShowsTheBanner) {
    // Both flags are set first so that their being cleared by the new round can be seen.
    White().MadeFinalMove = true;
    Black().MadeFinalMove = true;
    Game().StartNewRound();
    EXPECT_EQ(Game().CurrentRound, 2);
    EXPECT_FALSE(White().MadeFinalMove);
    EXPECT_FALSE(Black().MadeFinalMove);
    EXPECT_EQ(Object("RoundNumber").GetComponent<Label>()->text, " 2");
    // The banner may show only the beginning of the text, so the text is cut to the banner's
    // length before the two are compared.
    EXPECT_EQ(Banner(), Game().Localize("Ready").substr(0, Banner().size()));
    EXPECT_EQ(Task(kTaskStartNewRound), 0);
    RunUntilIdle();
}

}  // namespace
}  // namespace pelumo::test
