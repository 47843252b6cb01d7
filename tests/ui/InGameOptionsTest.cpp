// The in-game options: back to the title, giving up, resigning a two-player match, and the
// answers to the game's questions.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/PauseTasks.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/DialogQuestionAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/PlayerSettings.h"

namespace pelumo::test {
namespace {

// Runs the whole game and leaves a match through the in-game options, then checks what stays
// behind: the game mode, the panels, the pause tasks and the AutoSave setting. Helpers start a
// single-player match, or turn one into a two-player match by overwriting its state, and a test
// then presses a button or calls the dialog directly. Questions are answered through the headless
// game, and RunFor gives the panels time to move before their state is read. The last tests follow
// the local player's name through a change of language.
class InGameOptions : public MenusFixture {
  protected:
    DialogInGameOptionsAI& Options() { return *Game().InGameOptions; }

    // A single-player match with its save, as the turn cycle keeps it.
    void StartSavedMatch() {
        // Starting the match already writes a real AutoSave, so the placeholder has to go in
        // afterwards. Tests compare its exact text to show that the save was neither dropped nor
        // rewritten.
        StartSinglePlayerMatch();
        game.GetSettings().SetString("AutoSave", "the match so far");
    }
    // A two-player match on the local player's turn (or the remote player's).
    void StartTwoPlayerMatch(bool firstTurnPlayed, bool localTurn) {
        // No online match is opened; a single-player match is started and its state changed by
        // hand. Whose turn it is follows from comparing the current player's PlayerID with the
        // hub's LocalPlayerId, so "local" means the local player's turn and "remote" the
        // opponent's.
        StartSinglePlayerMatch();
        Game().Mode = GameMode::MultiPlayer;
        Game().FirstTurnPlayed = firstTurnPlayed;
        Game().GameHub->LocalPlayerId = "local";
        Game().CurrentPlayer->PlayerID = localTurn ? "local" : "remote";
    }
    void ExpectAtTheTitle() {
        EXPECT_EQ(Game().Mode, GameMode::None);
        EXPECT_EQ(PanelState("DialogTitle"), "Shown");
        EXPECT_EQ(PanelState("DialogInGameOptions"), "Hidden");
    }
};

TEST_F(InGameOptions, GivingUpASinglePlayerMatchDropsTheSaveAndTheNextStartGoesToTheCampaign) {
    StartSavedMatch();
    Options().Show();
    RunFor(1);
    EXPECT_TRUE(game.Press(ButtonOf("DialogInGameOptions", "ButtonGiveUp")));
    // Asked once, with keeping on playing as the answer that Escape and Enter give.
    const Question* question = game.OpenQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title, Game().Localize("GiveUpTitle"));
    EXPECT_EQ(question->cautious, Device::Cautious::Negative);
    EXPECT_TRUE(game.AnswerQuestion(Game().Localize("UIGiveUp")));
    RunFor(1);
    ExpectAtTheTitle();
    EXPECT_FALSE(game.GetSettings().Has("AutoSave"));
    Game().DialogTitle->StartSinglePlayer();
    // With the save gone there is nothing to resume, so the start goes straight to the campaign.
    // While a save exists the same call asks first.
    EXPECT_EQ(game.OpenQuestion(), nullptr);
    EXPECT_TRUE(CampaignOpen());
}

TEST_F(InGameOptions, KeepingOnPlayingAfterTheGiveUpQuestionChangesNothing) {
    StartSavedMatch();
    Options().Show();
    RunFor(1);
    EXPECT_TRUE(game.Press(ButtonOf("DialogInGameOptions", "ButtonGiveUp")));
    ASSERT_NE(game.OpenQuestion(), nullptr);
    // The open question takes the back key before the options dialog beneath it does, which is why
    // that panel is still shown below.
    game.PressBack();
    RunFor(1);
    EXPECT_EQ(game.OpenQuestion(), nullptr) << "the back key gave the cautious answer";
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    EXPECT_EQ(PanelState("DialogInGameOptions"), "Shown");
    EXPECT_EQ(game.GetSettings().GetString("AutoSave"), "the match so far");
    // The question counts as a pause task while it is open; a count left over here would hold the
    // match after the answer.
    EXPECT_EQ(Task(DialogTask("DialogQuestion")), 0);
}

TEST_F(InGameOptions, LeavingWithBackKeepsTheSaveAndTheNextStartOffersToResume) {
    StartSavedMatch();
    Options().Show();
    RunFor(1);
    EXPECT_TRUE(game.Press(ButtonOf("DialogInGameOptions", "ButtonBackToMenu")));
    RunFor(1);
    ExpectAtTheTitle();
    EXPECT_EQ(game.GetSettings().GetString("AutoSave"), "the match so far");
    EXPECT_EQ(game.Audio().musicClip, 0);  // the title music
    Game().DialogTitle->StartSinglePlayer();
    EXPECT_NE(game.OpenQuestion(), nullptr);
    // The campaign has to wait for the answer, since the player may still choose to resume.
    EXPECT_FALSE(CampaignOpen());
}

TEST_F(InGameOptions, AnsweringNewGameDropsTheSaveClosesTheTitleAndOpensTheCampaign) {
    game.GetSettings().SetString("AutoSave", "the match so far");
    Game().DialogTitle->StartSinglePlayer();
    ASSERT_TRUE(game.AnswerQuestion(Game().Localize("NewGame")));
    RunFor(1);
    EXPECT_FALSE(game.GetSettings().Has("AutoSave"));
    EXPECT_EQ(PanelState("DialogTitle"), "Hidden");
    EXPECT_TRUE(CampaignOpen());
    // One entry in all, together with a count of 1 for the campaign, shows that the question's own
    // hold has been released.
    EXPECT_EQ(Game().Tasks.size(), 1u);
    EXPECT_EQ(Task(kTaskCampaign), 1);
}

TEST_F(InGameOptions, ADamagedSaveIsLoggedAndLeavesTheTitleMenuUpWithTheSaveKept) {
    game.GetSettings().SetString("AutoSave", "no saved state at all");
    // The recorder has to exist before the resume is tried, or the warning written during it would
    // be missed.
    LogRecorder warnings;
    Game().DialogTitle->StartSinglePlayer();
    ASSERT_TRUE(game.AnswerQuestion(Game().Localize("Resume")));
    RunFor(3);
    EXPECT_TRUE(warnings.Mentions("could not be resumed"));
    EXPECT_EQ(Game().Mode, GameMode::None);
    EXPECT_EQ(PanelState("DialogTitle"), "Shown");
    EXPECT_TRUE(game.GetSettings().Has("AutoSave"));
    // The player can still start afresh.
    Game().DialogTitle->StartSinglePlayer();
    ASSERT_TRUE(game.AnswerQuestion(Game().Localize("NewGame")));
    EXPECT_TRUE(CampaignOpen());
    EXPECT_FALSE(game.GetSettings().Has("AutoSave"));
}

// Before the first turn of a two-player match the way out is closed, whichever control is used.
class BeforeTheFirstTurn : public InGameOptions,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(BeforeTheFirstTurn, OnlyTheFinishTurnFirstBannerShows) {
    // It is the local player's turn, so only the unplayed first turn can be what closes the way
    // out.
    StartTwoPlayerMatch(false, true);
    if (std::string(GetParam()) == "Back") {
        Options().Back();
    } else {
        Options().GiveUp();
    }
    EXPECT_EQ(Banner(), Game().Localize("finishTurnFirst"));
    EXPECT_EQ(Game().Mode, GameMode::MultiPlayer);
    EXPECT_EQ(PanelState("DialogTitle"), "Hidden");
    EXPECT_EQ(game.OpenQuestion(), nullptr);
    // The two waits bracket the banner's length: its hold is still there after 2.9 s and gone
    // after 3.9 s.
    RunFor(2.9);
    EXPECT_EQ(Task(kTaskConverse), 1);
    RunFor(1);
    EXPECT_EQ(Task(kTaskConverse), 0);
}

// The control's name ends the test name, as in OnlyTheFinishTurnFirstBannerShows/GiveUp.
INSTANTIATE_TEST_SUITE_P(Controls, BeforeTheFirstTurn, ::testing::Values("Back", "GiveUp"),
                         [](const auto& control) { return std::string(control.param); });

TEST_F(InGameOptions, ResigningDuringTheOpponentsTurnShowsWaitingForTurnAndNoQuestion) {
    // The first turn counts as played here, so the refusal can only come from the turn being the
    // opponent's.
    StartTwoPlayerMatch(true, false);
    Options().PromptResign();
    EXPECT_EQ(Banner(), Game().Localize("WaitingForTurn"));
    EXPECT_EQ(game.OpenQuestion(), nullptr);
}

TEST_F(InGameOptions, GivingUpATwoPlayerMatchAsksAndNoThanksChangesNothing) {
    StartTwoPlayerMatch(true, true);
    // This save belongs to a single-player match, so a two-player match must leave it alone.
    game.GetSettings().SetString("AutoSave", "a single-player save");
    Options().Show();
    RunFor(1);
    // A copy, taken with the options open and before the question, so that the comparison below
    // would reveal a hold the question left behind.
    auto tasks = Game().Tasks;
    Options().GiveUp();
    const Question* question = game.OpenQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title, Game().Localize("Resign from match"));
    EXPECT_EQ(question->message, Game().Localize("Do you really want to resign from the match?"));
    EXPECT_EQ(question->positive, Game().Localize("No, thanks"));
    EXPECT_EQ(question->negative, Game().Localize("Yes, resign"));
    // The sides are swapped compared with the single-player question: staying in the match is the
    // positive answer here and the negative one there, so the cautious side has to change with it.
    EXPECT_EQ(question->cautious, Device::Cautious::Positive);
    ASSERT_TRUE(game.AnswerQuestion(Game().Localize("No, thanks")));
    RunFor(1);
    EXPECT_EQ(Game().Mode, GameMode::MultiPlayer);
    EXPECT_EQ(PanelState("DialogInGameOptions"), "Shown");
    EXPECT_EQ(Game().Tasks, tasks);
    EXPECT_TRUE(game.GetSettings().Has("AutoSave"));
}

TEST_F(InGameOptions, YesResignLeavesTheTwoPlayerMatchForTheTitle) {
    StartTwoPlayerMatch(true, true);
    Options().Show();
    RunFor(1);
    Options().PromptResign();
    ASSERT_TRUE(game.AnswerQuestion(Game().Localize("Yes, resign")));
    RunFor(1);
    ExpectAtTheTitle();
}

TEST_F(InGameOptions, ResignConfirmedOutsideATwoPlayerMatchDoesNothing) {
    StartSinglePlayerMatch();
    // Skips the question and calls the confirmed step itself, so only that step's own check of the
    // mode can keep the match going.
    Options().ResignConfirmed();
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    EXPECT_EQ(PanelState("DialogTitle"), "Hidden");
}

TEST_F(InGameOptions, ChangingTheLanguageInAMatchRenamesTheLocalPlayerAndKeepsTheComputersName) {
    StartSinglePlayerMatch();
    PlayerAI& white = Player(kWhite);
    PlayerAI& black = Player(kBlack);
    // Copied by value, because `black` refers to the live player and would show a changed name on
    // both sides of the comparison.
    const std::string character = black.ProfileName;
    ASSERT_EQ(white.ProfileName, Game().Localize("YOU"));
    SetLanguage(Game(), "Deutsch");
    EXPECT_EQ(white.ProfileName, Game().Localize("YOU"));
    // If the lookup merely gave back its key, the check above would still pass; this one would
    // not.
    EXPECT_NE(white.ProfileName, "YOU") << "the German name of the local player is another";
    EXPECT_EQ(Object("PlayerwhiteName").GetComponent<Label>()->text, white.ProfileName);
    EXPECT_EQ(black.ProfileName, character);
}

TEST_F(InGameOptions,
       AMatchSavedInAnotherLanguageResumesWithTheLocalPlayerNamedInTheLanguageShown) {
    StartSinglePlayerMatch();
    // This test needs the save the game wrote itself, with the player's name in the first
    // language, and not the placeholder text.
    ASSERT_TRUE(game.GetSettings().Has("AutoSave"));
    Options().BackToMenu();
    RunFor(1);
    // The next start shows another language.
    GetEngine().Text().SetLanguage("Français");
    Game().DialogTitle->StartSinglePlayer();
    ASSERT_TRUE(game.AnswerQuestion(Game().Localize("Resume")));
    RunFor(3);
    ASSERT_EQ(Game().Mode, GameMode::SinglePlayer);
    // The expected name is spelled out, so a lookup in the wrong language cannot make both sides
    // agree.
    EXPECT_EQ(Player(kWhite).ProfileName, "TOI");
    EXPECT_EQ(Object("PlayerwhiteName").GetComponent<Label>()->text, "TOI");
}

}  // namespace
}  // namespace pelumo::test
