// Setting matches up on the real scene: the local player, the deal of a single-player match, and
// the resets that gather every card back into the draw pile.
#include <gtest/gtest.h>

#include "board/BridgesControllerAI.h"
#include "match/MatchFixture.h"
#include "match/PauseTasks.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "ui/DialogScoreAI.h"

namespace pelumo::test {
namespace {

// The tests call Game() directly and then read what it changed: card status, the card's parent in
// the scene, the two player roles, the round and the replay log. Tests that need a dealt match
// call StartMatch first; the others work on the scene as the base fixture leaves it. Two helpers
// describe the resting states, all cards gathered and freshly dealt, and the reset tests check
// them right after the call and again after simulated time has run.
class MatchSetup : public MatchFixture {
  protected:
    GameHubAI& Hub() { return *Game().GameHub; }
    // Every card lies in the draw pile with the status "Deck".
    void ExpectEveryCardInTheDeck() {
        for (CardAI* card : AllCards()) {
            SCOPED_TRACE(card->Object().Name());
            EXPECT_EQ(card->CardStatus, "Deck");
            // Status and parent are set separately, so a card may have the right status and still
            // hang under a player; both must hold.
            EXPECT_EQ(card->Object().Parent(), &Game().Deck->Object());
        }
        EXPECT_EQ(Game().Deck->NrOfCards(), static_cast<int>(AllCards().size()));
    }
    void ExpectDealt() {
        EXPECT_EQ(White().NrOfCards(), 3);
        EXPECT_EQ(Black().NrOfCards(), 3);
        EXPECT_EQ(Game().OpenCards->NrOpenCards(), 3);
        // Three cards each for white, black and the open row make the nine that left the pile.
        EXPECT_EQ(Game().Deck->NrOfCards(), static_cast<int>(AllCards().size()) - 9);
    }
};

TEST_F(MatchSetup, DetermineMeAtTheMenusTakesWhiteAndNamesItYou) {
    ASSERT_EQ(Game().Mode, GameMode::None);
    Hub().LocalPlayerId = "local-7";
    White().ProfileName = "Someone";
    const std::string blackName = Black().ProfileName;
    // Cleared so that the check below proves the call set it.
    Game().Me = nullptr;

    Game().DetermineMe();
    EXPECT_EQ(Game().Me, &White());
    EXPECT_EQ(White().PlayerID, "local-7");
    EXPECT_EQ(White().ProfileName, Game().Localize("YOU"));
    EXPECT_EQ(Black().ProfileName, blackName);
}

TEST_F(MatchSetup, DetermineMeOnlineWithoutTheLocalIdKeepsMe) {
    Game().Mode = GameMode::MultiPlayer;
    Hub().LocalPlayerId = "local-7";
    White().PlayerID = "someone-else";
    Black().PlayerID = "remote";
    // Neither player has the local id, so there is nothing to match and the earlier choice stands.
    // Black is used because a fallback to white, the result at the menus, would then show.
    Game().Me = &Black();
    Game().DetermineMe();
    EXPECT_EQ(Game().Me, &Black());

    White().PlayerID = "local-7";
    Game().DetermineMe();
    EXPECT_EQ(Game().Me, &White());
}

TEST_F(MatchSetup, ASceneWithBothPlayersGetsNoNewOnes) {
    // Starts with the wrong player on the move, so the roles checked below must come from the
    // call.
    Game().CurrentPlayer = &Black();
    Game().CreatePlayers();
    EXPECT_EQ(Object("Players").ChildCount(), 2);
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_EQ(Game().OtherPlayer, &Black());
}

TEST_F(MatchSetup, ASinglePlayerMatchDealsThreeEachAndWhiteMovesFirst) {
    StartMatch();
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    ExpectDealt();
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_EQ(Game().OtherPlayer, &Black());
    EXPECT_EQ(Game().Me, &White());
    EXPECT_EQ(Game().CurrentRound, 1);
    EXPECT_EQ(White().ProfileName, Game().Localize("YOU"));
    // The leading space is part of the label's text.
    EXPECT_EQ(Object("RoundNumber").GetComponent<Label>()->text, " 1");
    for (CardAI* card : White().Cards())
        EXPECT_EQ(card->CardStatus, "PlayerCard");
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Game().OpenCards->Card(i), nullptr);
        EXPECT_EQ(Game().OpenCards->Card(i)->CardStatus, "OpenCard");
    }
}

TEST_F(MatchSetup, ANewMatchAfterAnEndedOneStartsAfresh) {
    StartMatch();
    // End the first match early: white passes in round 2 with no black bridge on the board.
    Game().CurrentRound = 2;
    Bridge("DUDAJOJO").ShowStick("white", true);
    // Round 2 with the final move already made lets the coming EndTurn lead to the score instead
    // of to black's turn.
    White().MadeFinalMove = true;
    RunUntilIdle();
    Game().ButtonEndTurn->EndTurn();
    RunFor(8);
    ASSERT_TRUE(ScoreShown());
    // The match is left through two dialogs in order, score and then end of game. The four seconds
    // between the presses let the second dialog come up, so that its button takes the press.
    ASSERT_TRUE(game.Press(
        *Object("DialogScore").Find("Container/Panel/ButtonNext")->GetComponent<Button>()));
    RunFor(4);
    ASSERT_TRUE(game.Press(
        *Object("DialogEndGame").Find("Container/Panel/ButtonNext")->GetComponent<Button>()));
    RunFor(1);

    StartMatch();
    // The first match left round 2, a final move and a white bridge behind, so a value carried
    // over would show in the checks below.
    ExpectDealt();
    EXPECT_EQ(Game().CurrentRound, 1);
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_FALSE(Game().DialogScore->TotalDefeat);
    EXPECT_FALSE(White().MadeFinalMove);
    EXPECT_EQ(Bridge("DUDAJOJO").State, "sleep");
    EXPECT_TRUE(Game().Tasks.empty());
    EXPECT_EQ(Game().ReplaySteps, "");
    // The pass that ended the last match does not count against the first turn of this one.
    Game().ButtonEndTurn->EndTurn();
    // An accepted pass shows in two ways: the banner does not ask to wait, and black is on the
    // move.
    EXPECT_NE(Banner(), Game().Localize("WaitTurn"));
    EXPECT_EQ(Game().CurrentPlayer, &Black());
}

TEST_F(MatchSetup, AResetWithoutADealLeavesEveryCardInTheDeck) {
    StartMatch();
    // Drawing and building first makes the state differ from a fresh match in roles, cards,
    // bridges and log, so the reset has something to undo.
    WhiteDrawsAnOpenCard();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    Bridge("DUDAJOJO").ShowStick("white", true);
    RunUntilIdle();

    Game().Reset(false);
    ExpectEveryCardInTheDeck();
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_EQ(Game().OtherPlayer, &Black());
    EXPECT_EQ(Game().CurrentRound, 1);
    EXPECT_TRUE(Game().NewGame);
    EXPECT_EQ(Game().ReplaySteps, "");
    EXPECT_EQ(Game().HistoryText->text, "");
    EXPECT_EQ(Bridge("DUDAJOJO").State, "sleep");
    // Ten more seconds show that the deal was left out and not merely delayed.
    RunFor(10);
    ExpectEveryCardInTheDeck();
}

TEST_F(MatchSetup, AResetWithADealGathersFirstAndDealsLater) {
    StartMatch();
    WhiteDrawsAnOpenCard();
    Game().Reset();
    // No time has run since the call, so the gathering is immediate in status and parent; the
    // cards are dealt while time runs.
    ExpectEveryCardInTheDeck();
    RunUntilIdle();
    ExpectDealt();
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

TEST_F(MatchSetup, AResetShowsTheReadyBannerAtOneAndAHalfSecondsALine) {
    StartMatch();
    const std::string ready = Game().Localize("Ready");
    const size_t bar = ready.find('|');
    ASSERT_NE(bar, std::string::npos) << ready;
    Game().Reset();
    EXPECT_EQ(Banner(), ready.substr(0, bar));
    // The change is caught between two moments: at 1.4 seconds the first line must still stand,
    // and at 1.4 + 0.2 = 1.6 the second must have come.
    RunFor(1.4);
    EXPECT_EQ(Banner(), ready.substr(0, bar));
    RunFor(0.2);
    // The second line lies between the first two bars. For "A|BC|D", bar is 1 and the next bar is
    // at 4, so substr(2, 2) gives "BC". With no further bar, find returns npos and substr runs to
    // the end of the text.
    EXPECT_EQ(Banner(), ready.substr(bar + 1, ready.find('|', bar + 1) - bar - 1));
}

TEST_F(MatchSetup, AResetOnlineKeepsTheRolesButMPResetRestoresThem) {
    StartMatch();
    Game().Mode = GameMode::MultiPlayer;
    Hub().LocalPlayerId = "local";
    White().PlayerID = "local";
    Black().PlayerID = "remote";
    // The roles are swapped so that keeping them and restoring them give different results.
    Game().CurrentPlayer = &Black();
    Game().OtherPlayer = &White();

    Game().Reset(false);
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    EXPECT_EQ(Game().OtherPlayer, &White());
    EXPECT_EQ(Game().Me, &White());

    Game().MPReset();
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_EQ(Game().OtherPlayer, &Black());
}

TEST_F(MatchSetup, MPResetClearsTheBoardWithoutABannerOrADeal) {
    StartMatch();
    WhiteDrawsAnOpenCard();
    Bridge("SEBANUFA").ShowStick("black", true);
    Game().CurrentRound = 2;
    RunUntilIdle();
    // An empty log here would make the later check for an empty log prove nothing.
    ASSERT_FALSE(Game().ReplaySteps.empty());
    // Reset(false) leaves this flag true, so clearing it first shows that MPReset does not touch
    // it.
    Game().NewGame = false;

    Game().MPReset();
    ExpectEveryCardInTheDeck();
    EXPECT_EQ(Game().CurrentRound, 1);
    EXPECT_EQ(Game().ReplaySteps, "");
    EXPECT_FALSE(Game().NewGame);
    // A banner would hold the match under this task.
    EXPECT_EQ(Task(kTaskConverse), 0);
    EXPECT_EQ(Bridge("SEBANUFA").State, "sleep");
    EXPECT_EQ(Game().CurrentPlayer, &White());

    // The cards fly back onto the pile, face down, at their heights.
    RunFor(1.1);
    for (CardAI* card : AllCards()) {
        SCOPED_TRACE(card->Object().Name());
        const Vec3 p = card->Object().GetTransform().Position();
        EXPECT_NEAR(p.x, -2, 1e-3);
        EXPECT_NEAR(p.z, -6.15, 1e-3);
        EXPECT_NEAR(card->Object().GetTransform().LocalEulerAngles().y, 180, 1e-3);
        // A card may have no mask, so the pointer is tested first.
        if (card->Mask) {
            EXPECT_FALSE(card->Mask->ActiveSelf());
        }
    }
    RunFor(10);
    ExpectEveryCardInTheDeck();
}

TEST_F(MatchSetup, ASelectionDoesNotSurviveTheReturnToTheMenusIntoTheNextMatch) {
    StartMatch();
    // The dealt hand is not chosen by the test. Touching a second card either joins the first or
    // replaces it, so something stays selected, but how many is open; hence the check for more
    // than zero.
    for (CardAI* card : White().Cards())
        Game().CardTouched(card->Front());
    ASSERT_GT(White().NrSelectedCards, 0);

    Game().MPReset();
    RunUntilIdle();
    StartMatch();
    // All cards are checked, not just white's hand, because a card selected before may now lie in
    // the pile, the open row or black's hand.
    for (CardAI* card : AllCards()) {
        SCOPED_TRACE(card->Object().Name());
        EXPECT_FALSE(card->Selected);
    }
    EXPECT_EQ(White().NrSelectedCards, 0);
    EXPECT_EQ(Game().ReplaySteps, "");
}

TEST_F(MatchSetup, ShowMultiPlayersWithoutARemoteIdNamesTheOpponent) {
    Hub().LocalPlayerId = "local";
    Hub().RemotePlayerId = "";
    // Only the local id has an alias, so black's name below cannot come from this table.
    Hub().AliasTable["local"] = "Ana";

    Game().ShowMultiPlayers();
    EXPECT_EQ(White().PlayerID, "local");
    EXPECT_EQ(White().ProfileName, "Ana");
    EXPECT_EQ(Black().PlayerID, "");
    EXPECT_EQ(Black().ProfileName, "Opponent");
    EXPECT_EQ(Game().CurrentPlayer, &White());
    EXPECT_EQ(Game().OtherPlayer, &Black());
}

}  // namespace
}  // namespace pelumo::test
