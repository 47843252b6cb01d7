// The pause-task table in a real match: counting per name, the buttons on the last close, the
// end-turn pulse, and the controller's small text services.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/PauseTaskHold.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"

namespace pelumo::test {
namespace {

// Tasks maps each open name to the number of times it was opened, NrPauseTasks counts the names,
// and Paused holds while a name is open. The last close resumes the match and sets the end-turn
// and menu buttons by whose turn it is, and it may also start the end-turn pulse. SetUp leaves
// white on the move with nothing held, so a test that wants other buttons changes the roles before
// it closes its task.
class PauseTasks : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch();
        ASSERT_FALSE(Game().Paused);
        ASSERT_EQ(Game().CurrentPlayer, &White());
    }
    void ExpectButtons(bool endTurn, bool menu) {
        EXPECT_EQ(EndTurnButton().IsEnabled(), endTurn);
        EXPECT_EQ(MenuButton().IsEnabled(), menu);
    }
};

TEST_F(PauseTasks, OneNameOpenedTwiceNeedsTwoCloses) {
    Game().AddPauseTask("Test: Twice");
    Game().AddPauseTask("Test: Twice");
    // Opening a name again raises its own count to 2 but adds no second name, so this number stays
    // 1.
    EXPECT_EQ(Game().NrPauseTasks, 1);
    EXPECT_EQ(Task("Test: Twice"), 2);
    ExpectButtons(false, false);

    Game().RemovePauseTask("Test: Twice");
    EXPECT_TRUE(Game().Paused);
    EXPECT_EQ(Game().NrPauseTasks, 1);
    EXPECT_EQ(Task("Test: Twice"), 1);
    ExpectButtons(false, false);

    Game().RemovePauseTask("Test: Twice");
    EXPECT_FALSE(Game().Paused);
    EXPECT_EQ(Game().NrPauseTasks, 0);
    EXPECT_TRUE(Game().Tasks.empty());
    ExpectButtons(true, true);
}

// A hold closes its task on every way out of its scope, also when the work inside returns early.
TEST_F(PauseTasks, AHoldClosesItsTaskOnEveryWayOutOfItsScope) {
    auto work = [this](bool early) {
        // The hold opens its task when constructed and closes it when destroyed, so a return needs
        // no closing call.
        const PauseTaskHold hold(Game(), "Test: Hold");
        EXPECT_EQ(Task("Test: Hold"), 1);
        ExpectButtons(false, false);
        if (early)
            return;
        // This hold shares the name of the outer one. At the end of the block the inner is
        // destroyed first, and the count goes from 2 through 1 to 0.
        const PauseTaskHold inner(Game(), "Test: Hold");
        EXPECT_EQ(Task("Test: Hold"), 2);
    };
    for (bool early : {true, false}) {
        SCOPED_TRACE(early ? "returning early" : "running to the end");
        work(early);
        EXPECT_EQ(Task("Test: Hold"), 0);
        EXPECT_FALSE(Game().Paused);
        ExpectButtons(true, true);
    }
}

TEST_F(PauseTasks, TwoNamesCountTwiceAndTheMatchWaitsForBoth) {
    Game().AddPauseTask("Test: A");
    Game().AddPauseTask("Test: B");
    EXPECT_EQ(Game().NrPauseTasks, 2);

    Game().RemovePauseTask("Test: A");
    EXPECT_EQ(Game().NrPauseTasks, 1);
    EXPECT_TRUE(Game().Paused);
    ExpectButtons(false, false);

    Game().RemovePauseTask("Test: B");
    EXPECT_FALSE(Game().Paused);
    ExpectButtons(true, true);
}

TEST_F(PauseTasks, ClosingANameThatIsNotOpenKeepsTheOthersOpen) {
    Game().AddPauseTask("Test: A");
    // A wrong name must not lower the count of another task, or the match would resume while A
    // still holds it.
    Game().RemovePauseTask("Test: Never");
    EXPECT_TRUE(Game().Paused);
    EXPECT_EQ(Game().NrPauseTasks, 1);
    EXPECT_EQ(Task("Test: A"), 1);
    ExpectButtons(false, false);
}

TEST_F(PauseTasks, ClosingANeverOpenedNameOnAnEmptyTableResumesForTheHuman) {
    // The held state is made by hand with no task in the table, so the changes below must come
    // from the close itself.
    EndTurnButton().SetEnabled(false);
    MenuButton().SetEnabled(false);
    Game().Paused = true;

    Game().RemovePauseTask("Test: Never");
    EXPECT_FALSE(Game().Paused);
    EXPECT_EQ(Game().NrPauseTasks, 0);
    ExpectButtons(true, true);
}

TEST_F(PauseTasks, TheLastCloseDuringTheComputersTurnKeepsBothButtonsDisabled) {
    Game().CurrentPlayer = &Black();
    Game().OtherPlayer = &White();
    // This holds although StartMatch has cleared ComputerControlsBlack; black being on the move in
    // a single-player match is enough.
    ASSERT_TRUE(Game().ComputerIsPlaying());
    Game().AddPauseTask("Test: A");
    Game().RemovePauseTask("Test: A");
    EXPECT_FALSE(Game().Paused);
    ExpectButtons(false, false);
}

TEST_F(PauseTasks, TheLastCloseDuringARemoteTurnEnablesOnlyTheMenu) {
    // The mode, the ids and the swapped roles together make this a remote turn; the local player
    // can still reach the menu but cannot end the other's turn.
    Game().Mode = GameMode::MultiPlayer;
    Game().GameHub->LocalPlayerId = "local";
    White().PlayerID = "local";
    Black().PlayerID = "remote";
    Game().CurrentPlayer = &Black();
    Game().OtherPlayer = &White();
    ASSERT_TRUE(Game().IsRemoteTurn());

    Game().AddPauseTask("Test: A");
    Game().RemovePauseTask("Test: A");
    ExpectButtons(false, true);

    // Back on the local player's turn both come back.
    Game().CurrentPlayer = &White();
    Game().OtherPlayer = &Black();
    // The buttons are set on the last close, so a pair of open and close is needed to have them
    // follow the new roles.
    Game().AddPauseTask("Test: A");
    Game().RemovePauseTask("Test: A");
    ExpectButtons(true, true);
}

TEST_F(PauseTasks, ResetTasksDropsEveryTaskAtOnce) {
    Game().AddPauseTask("Test: A");
    // One name is open twice and another once, so neither a leftover count nor a leftover name can
    // go unnoticed.
    Game().AddPauseTask("Test: A");
    Game().AddPauseTask("Test: B");
    Game().ResetTasks();
    EXPECT_TRUE(Game().Tasks.empty());
    EXPECT_EQ(Game().NrPauseTasks, 0);
    EXPECT_FALSE(Game().Paused);
    ExpectButtons(true, true);
    // A routine that still closes its task later leaves the table empty.
    Game().RemovePauseTask("Test: A");
    EXPECT_TRUE(Game().Tasks.empty());
}

TEST_F(PauseTasks, TheEndTurnPulseStartsOnlyWithNoOpenCardAndAnEmptyHand) {
    ASSERT_FALSE(Game().endTurnAnimationId.has_value());
    // Cards still in the hand: no pulse.
    EmptyPiles();
    Game().AddPauseTask("Test: A");
    Game().RemovePauseTask("Test: A");
    EXPECT_FALSE(Game().endTurnAnimationId.has_value());

    EmptyHand(White());
    // With the piles emptied above and the hand now empty too, the next last close finds no card
    // to play or draw.
    Game().AddPauseTask("Test: A");
    Game().RemovePauseTask("Test: A");
    ASSERT_TRUE(Game().endTurnAnimationId.has_value());
    TweenId first = Game().endTurnAnimationId.value();
    EXPECT_TRUE(GetEngine().Animations().IsRunning(first));
    RunFor(0.19);
    // Shortly into the pulse the button has grown by more than five percent, which gives the
    // restart below something to undo.
    EXPECT_GT(EndTurnButton().Object().GetTransform().LocalScale().x, 1.05f);

    // A second pulse replaces the first from the normal size.
    Game().AddPauseTask("Test: A");
    Game().RemovePauseTask("Test: A");
    ASSERT_TRUE(Game().endTurnAnimationId.has_value());
    EXPECT_NE(Game().endTurnAnimationId.value(), first);
    EXPECT_FALSE(GetEngine().Animations().IsRunning(first));
    // The size is back to exactly 1 before the new pulse has run; otherwise a pulse restarted half
    // way would begin from an enlarged button.
    EXPECT_FLOAT_EQ(EndTurnButton().Object().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(PauseTasks, NoPulseWhileAnOpenCardIsLeft) {
    EmptyHand(White());
    ASSERT_TRUE(Game().OpenCards->CardsLeft());
    Game().AddPauseTask("Test: A");
    Game().RemovePauseTask("Test: A");
    EXPECT_FALSE(Game().endTurnAnimationId.has_value());
}

TEST_F(PauseTasks, LocalizeOfTheEmptyKeyIsEmpty) {
    EXPECT_EQ(Game().Localize(""), "");
    EXPECT_EQ(Game().Localize("WaitTurn"), GetEngine().Text().Get("WaitTurn"));
    // Without this check the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(Game().Localize("WaitTurn").empty());
}

TEST_F(PauseTasks, ShortMessagesAppendEachOnItsOwnLine) {
    Game().HistoryText->text.clear();
    Game().ShowShortMessage("Waiting");
    // The same text twice shows that a message is neither replaced nor merged with an equal one
    // before it.
    Game().ShowShortMessage("Waiting");
    EXPECT_EQ(Game().HistoryText->text, "Waiting\nWaiting\n");
}

}  // namespace
}  // namespace pelumo::test
