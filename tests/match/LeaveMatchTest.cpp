// Leaving a match for the title menu, by the in-game options or the back key, and starting afresh.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {
namespace {

// The tests press real buttons or the back key, let game time run so that panels can open or
// close, and then read the panels' states, the mode and the open pause tasks.
class LeaveMatch : public test::GameFixture {
  protected:
    std::string PanelState(const char* dialog) {
        return Object(dialog).GetComponent<ShowHideAI>()->State;
    }
    Button& OptionsButton(const char* name) {
        // Searches only below the options dialog, so a button of the same name elsewhere cannot be
        // picked up.
        return *Object("DialogInGameOptions").FindDescendant(name)->GetComponent<Button>();
    }

    // The checks do not stop at the first failure, so one run reports everything that the match
    // left behind.
    void ExpectAtTheTitleMenu() {
        EXPECT_EQ(Game().Mode, GameMode::None);
        EXPECT_EQ(PanelState("DialogTitle"), "Shown");
        EXPECT_EQ(PanelState("DialogInGameOptions"), "Hidden");
        // The title dialog's own task must be the only one: a single task left over from the match
        // would make the count 2.
        EXPECT_EQ(Game().Tasks.size(), 1u);
        EXPECT_EQ(Game().Tasks.count(DialogTask("DialogTitle")), 1u);
        for (CardAI* card : AllCards())
            EXPECT_EQ(card->CardStatus, "Deck") << card->Object().Name();
        EXPECT_EQ(game.Audio().musicClip, 0);  // the title music
    }
};

TEST_F(LeaveMatch, TheMenuButtonOpensTheOptionsWhoseBackLeadsToTheTitleAndANewMatchStartsClean) {
    StartSinglePlayerMatch();
    // Checked first so that the pause found later is known to come from the options.
    ASSERT_FALSE(Game().Paused);
    auto* menu = Object("ButtonMenu").GetComponent<Button>();
    ASSERT_TRUE(menu->IsEnabled());
    EXPECT_TRUE(game.Press(*menu));
    RunFor(1);
    EXPECT_EQ(PanelState("DialogInGameOptions"), "Shown");
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    EXPECT_TRUE(Game().Paused);  // the open options hold the match

    EXPECT_TRUE(game.Press(OptionsButton("ButtonBackToMenu")));
    RunFor(2);
    ExpectAtTheTitleMenu();

    // The second match starts in the same game. Three cards in each hand and white to move show
    // that nothing of the first was carried over; cards left in a hand would raise the count.
    StartSinglePlayerMatch();
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    EXPECT_FALSE(Game().Paused);
    EXPECT_EQ(Player("white").NrOfCards(), 3);
    EXPECT_EQ(Player("black").NrOfCards(), 3);
    EXPECT_EQ(Game().CurrentPlayer, &Player("white"));
}

TEST_F(LeaveMatch, ContinueClosesTheOptionsAndTheMatchGoesOn) {
    StartSinglePlayerMatch();
    game.Press(*Object("ButtonMenu").GetComponent<Button>());
    RunFor(1);
    EXPECT_TRUE(game.Press(OptionsButton("ButtonContinue")));
    RunFor(1);
    EXPECT_EQ(PanelState("DialogInGameOptions"), "Hidden");
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    EXPECT_FALSE(Game().Paused);
}

TEST_F(LeaveMatch, TheBackKeyClosesOpenOptionsAndLeavesOnlyBetweenMoves) {
    StartSinglePlayerMatch();
    // Opened directly and followed by the back key with no time run between, so the key has to
    // work on options that were only just told to show.
    Game().InGameOptions->Show();
    game.PressBack();
    RunFor(1);
    EXPECT_EQ(PanelState("DialogInGameOptions"), "Hidden");
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);

    // An open pause task makes the match count as busy. The back key then leaves the mode alone,
    // and the same key leads to the title once the task is removed.
    Game().AddPauseTask("a move under way");
    game.PressBack();
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    Game().RemovePauseTask("a move under way");
    game.PressBack();
    RunFor(2);
    ExpectAtTheTitleMenu();
    // From a match the back key goes to the title and must not also quit the program.
    EXPECT_EQ(game.Device().quits, 0);
}

TEST_F(LeaveMatch, TheBackKeyClosesTheSavedStatePanelAndTheMatchGoesOn) {
    StartSinglePlayerMatch();
    // Sets the input flag directly; the panel opens only when the game runs on and reads it.
    GetEngine().Input().statePanelDown = true;
    RunFor(1);
    ASSERT_EQ(PanelState("DialogGameState"), "Shown");
    game.PressBack();
    RunFor(1);
    EXPECT_EQ(PanelState("DialogGameState"), "Hidden");
    // A back key that also left the match would bring up the title, so its staying hidden shows
    // that one press closed one panel.
    EXPECT_EQ(PanelState("DialogTitle"), "Hidden");
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    EXPECT_FALSE(Game().Paused);
}

TEST_F(LeaveMatch, TheMenuButtonIsGreyedWhileTheComputerMoves) {
    StartSinglePlayerMatch();
    // Black is left to the computer here, and half a second later its turn is still under way,
    // which the next check makes sure of before the button is read.
    Game().ButtonEndTurn->EndTurn();
    RunFor(0.5);
    ASSERT_EQ(Game().CurrentPlayer->Color, "black");
    EXPECT_FALSE(Object("ButtonMenu").GetComponent<Button>()->IsEnabled());
}

}  // namespace
}  // namespace pelumo
