// The title menu: where the game opens, the way into a single-player game with or without a saved
// match, leaving a match for it, the two-player button's rest, and the back key at the title.
#include <gtest/gtest.h>

#include "frontend/headless/HeadlessGame.h"

#include "MenusFixture.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/DialogQuestionAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/DialogTwoPlayersAI.h"
#include "ui/MessageAI.h"

namespace pelumo::test {
namespace {

class TitleMenu : public MenusFixture {
  protected:
    DialogTitleAI& Title() { return *Game().DialogTitle; }
};

TEST_F(TitleMenu, TheGameOpensOnItWithNoMatchAndTheLeaderboardWaitingForASignIn) {
    EXPECT_EQ(Game().Mode, GameMode::None);
    EXPECT_EQ(PanelState("DialogTitle"), "Shown");
    EXPECT_FALSE(CampaignOpen());
    EXPECT_EQ(Game().Tasks.size(), 1u);
    EXPECT_EQ(Task(DialogTask("DialogTitle")), 1);
    EXPECT_TRUE(Title().ButtonSinglePlayer->IsEnabled());
    EXPECT_TRUE(Title().ButtonRules->IsEnabled());
    // The games list opens without a sign-in too, to say that online matches need one.
    EXPECT_TRUE(Title().ButtonTwoPlayers->IsEnabled());
    EXPECT_FALSE(Title().ButtonScore->IsEnabled());
    Game().OnAuthenticationComplete();
    EXPECT_TRUE(Title().ButtonTwoPlayers->IsEnabled());
    EXPECT_TRUE(Title().ButtonScore->IsEnabled());
}

// The greyed leaderboard says, under the pointer, what opens it; once signed in it is a button
// like the others and says nothing of the kind.
TEST_F(TitleMenu, TheGreyedLeaderboardSaysWhyUnderThePointerUntilASignIn) {
    Button& score = *Title().ButtonScore;
    Engine& engine = GetEngine();
    engine.Input().pointer = score.ScreenCenter(engine.ScreenWidth(), engine.ScreenHeight());
    RunFor(0.05);
    ASSERT_EQ(engine.GreyedButtonUnderPointer(), &score);
    EXPECT_EQ(engine.HoveredButton(), nullptr);
    EXPECT_EQ(score.whyOff, Game().Localize("LeaderboardNeedsSignIn"));
    EXPECT_NE(score.whyOff.find("Options"), std::string::npos) << score.whyOff;
    Game().OnAuthenticationComplete();
    RunFor(0.05);
    EXPECT_EQ(engine.GreyedButtonUnderPointer(), nullptr);
    EXPECT_EQ(engine.HoveredButton(), &score);
}

TEST_F(TitleMenu, WithoutASavedMatchTheCampaignOpensAndTheTitleClosesAfterFourTenths) {
    EXPECT_TRUE(game.Press(*Title().ButtonSinglePlayer));
    EXPECT_TRUE(CampaignOpen());
    EXPECT_EQ(game.Device().alertsShown, 0);
    RunFor(0.35);
    EXPECT_EQ(PanelState("DialogTitle"), "Shown");
    RunFor(0.1);
    EXPECT_EQ(PanelState("DialogTitle"), "Hidden");
    RunFor(1);
    EXPECT_EQ(Game().Tasks.size(), 1u);
    EXPECT_EQ(Task(kTaskCampaign), 1);
}

// The question is the game's own: it names the opponent and the round of the saved match, and
// the answer a hurried Return or Escape gives keeps the saved match.
TEST_F(TitleMenu, WithASavedMatchTheSinglePlayerButtonAsksToResumeItInsteadOfOpeningTheCampaign) {
    StartSinglePlayerMatch();
    const std::string picture = Game().PlayerOfColor(kBlack)->AIProfileSpriteName;
    Game().InGameOptions->BackToMenu();
    RunFor(1);
    ASSERT_TRUE(game.GetSettings().Has("AutoSave"));
    EXPECT_TRUE(game.Press(*Title().ButtonSinglePlayer));
    RunFor(1);
    const Question* question = game.OpenQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(game.Device().alertsShown, 0) << "the game draws its own question";
    EXPECT_EQ(question->title, Game().Localize("ResumeTitle"));
    EXPECT_EQ(question->details, "Against Pip, in round 1");
    EXPECT_EQ(question->picture, picture);
    EXPECT_FALSE(picture.empty());
    EXPECT_EQ(question->message, Game().Localize("Do you want to resume the game?"));
    EXPECT_EQ(question->positive, Game().Localize("NewGame"));
    EXPECT_EQ(question->negative, Game().Localize("Resume"));
    EXPECT_EQ(question->cautious, Device::Cautious::Negative);
    EXPECT_FALSE(CampaignOpen());
    EXPECT_EQ(PanelState("DialogTitle"), "Shown");
    EXPECT_EQ(PanelState("DialogQuestion"), "Shown");

    game.PressBack();
    RunFor(3);
    EXPECT_EQ(game.OpenQuestion(), nullptr);
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer) << "Escape resumed the saved match";
    EXPECT_EQ(PanelState("DialogTitle"), "Hidden");
}

TEST_F(TitleMenu, TheResumeQuestionSpeaksThePlayersLanguage) {
    StartSinglePlayerMatch();
    Game().InGameOptions->BackToMenu();
    RunFor(1);
    GetEngine().Text().SetLanguage("Deutsch");
    Title().StartSinglePlayer();
    ASSERT_NE(game.OpenQuestion(), nullptr);
    EXPECT_EQ(game.OpenQuestion()->message, "Möchtest du das Spiel fortsetzen?");
    EXPECT_EQ(game.OpenQuestion()->details, "Gegen Pip, in Runde 1");
    EXPECT_EQ(game.OpenQuestion()->positive, "Neues Spiel");
}

TEST_F(TitleMenu, ASaveThatCannotBeReadIsStillOfferedWithoutItsOpponent) {
    game.GetSettings().SetString("AutoSave", "a saved match");
    LogRecorder warnings;
    Title().StartSinglePlayer();
    const Question* question = game.OpenQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->details, "");
    EXPECT_EQ(question->picture, "");
    EXPECT_TRUE(warnings.Mentions("cannot be read for the question"));
    EXPECT_TRUE(game.AnswerQuestion(Game().Localize("NewGame")));
    EXPECT_TRUE(CampaignOpen());
}

TEST_F(TitleMenu, OpeningItDuringAMatchEndsTheMatchAndEveryTaskAlsoThoseOfRunningRoutines) {
    StartSinglePlayerMatch();
    Game().AddPauseTask("a held move");
    Game().AddPauseTask("a held move");
    // A banner is a routine that holds its own task until its last line has been shown.
    Game().Message->Converse("one|two|three", 1);
    ASSERT_GT(Task(kTaskConverse), 0);
    Title().Show();
    EXPECT_EQ(Game().Mode, GameMode::None);
    EXPECT_EQ(Game().Tasks.size(), 1u);
    EXPECT_EQ(Task(DialogTask("DialogTitle")), 1);
    // The banner closes its task later; that leaves only the title's.
    RunFor(5);
    EXPECT_EQ(Game().Tasks.size(), 1u);
    EXPECT_EQ(Task(DialogTask("DialogTitle")), 1);
    for (CardAI* card : AllCards())
        EXPECT_EQ(card->CardStatus, "Deck") << card->Object().Name();
}

TEST_F(TitleMenu, ASecondTapOnTheTwoPlayerButtonWithinASecondFindsItDisabled) {
    Game().OnAuthenticationComplete();
    Button& twoPlayers = *Title().ButtonTwoPlayers;
    EXPECT_TRUE(game.Press(twoPlayers));
    RunFor(0.9);
    EXPECT_FALSE(twoPlayers.IsEnabled());
    EXPECT_FALSE(twoPlayers.Press());
    RunFor(0.2);
    EXPECT_TRUE(twoPlayers.IsEnabled());
}

TEST_F(TitleMenu, TheTwoPlayerButtonOffersThisDeviceAndOnlineAndOnlineLeadsToTheSignInFirst) {
    EXPECT_TRUE(game.Press(*Title().ButtonTwoPlayers));
    RunFor(0.5);
    EXPECT_EQ(PanelState("DialogTwoPlayers"), "Shown");
    DialogTwoPlayersAI& choice = *Title().DialogTwoPlayers;
    EXPECT_TRUE(choice.ButtonOnThisDevice->Object().ActiveInHierarchy());
    EXPECT_TRUE(game.Press(*choice.ButtonOnline));
    RunFor(1.5);
    EXPECT_EQ(PanelState("DialogTwoPlayers"), "Hidden");
    EXPECT_EQ(PanelState("DialogOnlineSignIn"), "Shown");
    EXPECT_EQ(PanelState("DialogGamesList"), "Hidden");
    EXPECT_EQ(Game().Mode, GameMode::None);
    // Once signed in, online leads straight to the games list.
    game.Online().localUser = {"p-1", "Ana"};
    game.Call([&] { game.Online().CompleteSignIn(true); });
    game.Call([&] { choice.ChooseOnline(); });
    RunFor(1.5);
    EXPECT_EQ(PanelState("DialogGamesList"), "Shown");
}

TEST_F(TitleMenu, TheTwoPlayerChoiceClosesByItsBackButtonAndByTheBackKeyLeavingTheTitleUp) {
    for (bool byKey : {false, true}) {
        EXPECT_TRUE(game.Press(*Title().ButtonTwoPlayers));
        RunFor(1.5);
        ASSERT_EQ(PanelState("DialogTwoPlayers"), "Shown") << "by key " << byKey;
        if (byKey) {
            game.PressBack();
        } else {
            EXPECT_TRUE(game.Press(*Title().DialogTwoPlayers->ButtonBack));
        }
        RunFor(1);
        EXPECT_EQ(PanelState("DialogTwoPlayers"), "Hidden") << "by key " << byKey;
        EXPECT_EQ(PanelState("DialogTitle"), "Shown") << "by key " << byKey;
        EXPECT_EQ(game.Device().quits, 0) << "by key " << byKey;
    }
}

TEST_F(TitleMenu, CollectAndResetGivesADisabledTwoPlayerButtonBackDisabled) {
    Title().ButtonTwoPlayers->SetEnabled(false);
    Title().CollectAndReset();
    RunFor(2);
    EXPECT_FALSE(Title().ButtonTwoPlayers->IsEnabled());
    EXPECT_EQ(Game().Mode, GameMode::None);
}

TEST_F(TitleMenu, TheCampaignsBackButtonReturnsToIt) {
    Title().StartSinglePlayer();
    RunFor(1);
    ASSERT_EQ(PanelState("DialogTitle"), "Hidden");
    EXPECT_TRUE(game.Press(*Game().DialogCampaign->ButtonBack));
    RunFor(1);
    EXPECT_EQ(PanelState("DialogTitle"), "Shown");
    EXPECT_FALSE(CampaignOpen());
    EXPECT_EQ(game.Device().quits, 0);
}

TEST_F(TitleMenu, ItsQuitButtonEndsTheProgram) {
    EXPECT_TRUE(game.Press(ButtonOf("DialogTitle", "ButtonQuit")));
    EXPECT_EQ(game.Device().quits, 1);
}

// Each page opened from the title closes with the back key, and only the page; with none open
// the back key quits.
class TitleBackKey : public TitleMenu, public ::testing::WithParamInterface<const char*> {};

TEST_P(TitleBackKey, ClosesTheOpenPageOnly) {
    const std::string page = GetParam();
    const std::string button = page == "DialogTutorial"          ? "ButtonRules"
                               : page == "DialogAbout"           ? "ButtonAbout"
                               : page == "DialogAchievementList" ? "ButtonAchievements"
                                                                 : "ButtonOptions";
    EXPECT_TRUE(game.Press(ButtonOf("DialogTitle", button)));
    RunFor(1);
    ASSERT_EQ(PanelState(page), "Shown");
    game.PressBack();
    RunFor(1);
    EXPECT_EQ(PanelState(page), "Hidden");
    EXPECT_EQ(PanelState("DialogTitle"), "Shown");
    EXPECT_EQ(game.Device().quits, 0);
    game.PressBack();
    EXPECT_EQ(game.Device().quits, 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, TitleBackKey,
                         ::testing::Values("DialogTutorial", "DialogAbout", "DialogGameOptions",
                                           "DialogAchievementList"),
                         [](const auto& page) { return std::string(page.param); });

// In the campaign the back key closes the achievements opened from it, then goes back to the
// title menu: it never quits the game from there.
TEST_F(TitleMenu, TheBackKeyLeavesTheCampaignForTheTitleInsteadOfQuitting) {
    EXPECT_TRUE(game.Press(*Title().ButtonSinglePlayer));
    RunFor(1);
    ASSERT_TRUE(CampaignOpen());
    EXPECT_TRUE(game.Press(ButtonOf("DialogCampaign", "AchievementsCampaign")));
    RunFor(1);
    ASSERT_EQ(PanelState("DialogAchievementList"), "Shown");
    game.PressBack();
    RunFor(1);
    EXPECT_EQ(PanelState("DialogAchievementList"), "Hidden");
    EXPECT_TRUE(CampaignOpen());
    game.PressBack();
    RunFor(1);
    EXPECT_FALSE(CampaignOpen());
    EXPECT_EQ(Task(kTaskCampaign), 0);
    EXPECT_EQ(PanelState("DialogTitle"), "Shown");
    EXPECT_EQ(game.Device().quits, 0);
    game.PressBack();
    EXPECT_EQ(game.Device().quits, 1);
}

// After a match the campaign opens with the match's mode still set; the back key works there as
// it does before a match: the achievements close, then the campaign leaves for the title menu.
TEST_F(TitleMenu, AfterAMatchTheBackKeyLeavesTheAchievementsAndTheCampaignAsBefore) {
    StartSinglePlayerMatch();
    auto* end = GetEngine().GetScene().FindComponent<DialogEndGameAI>("DialogEndGame");
    Game().CurrentRound = 3;
    end->Show();
    RunFor(1);
    EXPECT_TRUE(game.Press(*end->ButtonNext));
    RunFor(1);
    ASSERT_TRUE(CampaignOpen());
    EXPECT_TRUE(game.Press(ButtonOf("DialogCampaign", "AchievementsCampaign")));
    RunFor(1);
    ASSERT_EQ(PanelState("DialogAchievementList"), "Shown");
    game.PressBack();
    RunFor(1);
    EXPECT_EQ(PanelState("DialogAchievementList"), "Hidden");
    EXPECT_TRUE(CampaignOpen());
    game.PressBack();
    RunFor(1);
    EXPECT_FALSE(CampaignOpen());
    EXPECT_EQ(PanelState("DialogTitle"), "Shown");
    EXPECT_EQ(Game().Mode, GameMode::None);
    EXPECT_EQ(game.Device().quits, 0);
}

}  // namespace
}  // namespace pelumo::test

namespace pelumo::test {
namespace {

// The rules tell a player with a mouse to click and a player on a touch screen to touch, in
// every language.
TEST(RulesPages, SayClickWithAMouseAndTouchOnATouchScreen) {
    for (bool touch : {false, true}) {
        HeadlessGame game(1);
        game.Device().touch = touch;
        std::string error;
        ASSERT_TRUE(game.Build(error)) << error;
        game.Start();
        game.RunFor(0.5);
        for (const std::string& language : Localization::Languages()) {
            game.GetEngine().Text().SetLanguage(language);
            game.Game().LocalizeFixedTexts();
            for (const char* key : {"RulesText3", "RulesText4"}) {
                const Label* page = nullptr;
                for (Label* label : game.GetEngine().GetScene().FindObjectsOfType<Label>()) {
                    if (label->key == key)
                        page = label;
                }
                ASSERT_NE(page, nullptr) << key;
                const std::string forMouse = game.Game().Localize(std::string(key) + "Click");
                const std::string forTouch = game.Game().Localize(key);
                ASSERT_NE(forMouse, forTouch) << key << " in " << language;
                EXPECT_EQ(page->text, touch ? forTouch : forMouse) << key << " in " << language;
            }
        }
        game.GetEngine().Text().SetLanguage("English");
        const std::string english = game.Game().Localize("RulesText3Click");
        EXPECT_NE(english.find("Click"), std::string::npos);
        EXPECT_EQ(english.find("Touch"), std::string::npos);
        // The tips that say what to press follow the same way.
        for (const char* tip : {"Tip1D", "Tip2D", "Tip3D"}) {
            const std::string shown = game.Game().LocalizeForThePointer(tip);
            const std::string key = touch ? std::string(tip) : std::string(tip) + "Click";
            EXPECT_EQ(shown, game.Game().Localize(key)) << tip;
            EXPECT_EQ(shown.find(touch ? "lick" : "ouch"), std::string::npos) << shown;
        }
    }
}

}  // namespace
}  // namespace pelumo::test
