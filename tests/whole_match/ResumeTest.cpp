// Leaving the game in the middle of a single-player match and starting it again: the title menu
// offers the match, "Resume" lays it out again as it stood at the start of white's turn, and
// "NewGame" drops it for the campaign.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "ui/DialogTitleAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {
namespace {

// A settings file of its own, removed afterwards.
class SettingsFile {
  public:
    SettingsFile() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = (std::filesystem::temp_directory_path() /
                 (std::string("pelumo-resume-") + info->name() + ".db"))
                    .string();
        std::filesystem::remove(path_);
    }
    ~SettingsFile() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

std::unique_ptr<HeadlessGame> StartGame(const std::string& path, uint64_t seed) {
    auto game = std::make_unique<HeadlessGame>(seed, path);
    std::string error;
    EXPECT_TRUE(game->Build(error)) << error;
    game->Start();
    return game;
}

void RunUntilWhiteMayMove(HeadlessGame& game, double limit = 120) {
    for (double t = 0; t < limit; t += 0.5) {
        GameAI& g = game.Game();
        if (!g.Paused && g.CurrentPlayer && g.CurrentPlayer->Color == "white")
            return;
        game.RunFor(0.5);
    }
    ADD_FAILURE() << "white never got the move";
}

std::vector<std::string> Names(const std::vector<CardAI*>& cards) {
    std::vector<std::string> names;
    for (const CardAI* card : cards)
        names.push_back(card->Object().Name());
    std::sort(names.begin(), names.end());
    return names;
}

// What a player sees of the match: the board, the hands, the piles and the scores.
std::vector<std::string> MatchAsSeen(HeadlessGame& game) {
    GameAI& g = game.Game();
    Scene& scene = game.GetEngine().GetScene();
    std::vector<std::string> seen;
    seen.push_back("round " + std::to_string(g.CurrentRound));
    seen.push_back("to move " + (g.CurrentPlayer ? g.CurrentPlayer->Color : std::string("none")));
    for (GameObject* o : scene.FindAllWithTag("Bridge")) {
        if (auto* bridge = o->GetComponent<BridgeAI>())
            seen.push_back(o->Name() + " " + bridge->State);
    }
    for (GameObject* o : scene.FindAllWithTag("Island")) {
        if (auto* island = o->GetComponent<IslandAI>())
            seen.push_back(o->Name() + " held by " + island->State);
    }
    for (const char* color : {"white", "black"}) {
        for (const std::string& card : Names(g.PlayerOfColor(color)->Cards()))
            seen.push_back(std::string(color) + " holds " + card);
    }
    for (GameObject* o : scene.FindAllWithTag("Card")) {
        auto* card = o->GetComponent<CardAI>();
        if (card && card->CardStatus != "PlayerCard")
            seen.push_back(o->Name() + " " + card->CardStatus);
    }
    if (ResultAI* result = g.ResultsController->Result(g.CurrentRound)) {
        seen.push_back("points white " + std::to_string(result->TotalScorePlayerWhite));
        seen.push_back("points black " + std::to_string(result->TotalScorePlayerBlack));
    }
    std::sort(seen.begin(), seen.end());
    return seen;
}

// Plays a few turns: white takes an open card each time and the computer answers.
void PlayAFewTurns(HeadlessGame& game, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        RunUntilWhiteMayMove(game);
        CardAI* open = game.Game().OpenCards->Card(0);
        ASSERT_NE(open, nullptr);
        game.Game().CardTouched(open->Front());
        game.RunFor(1);
    }
    RunUntilWhiteMayMove(game);
    // The autosave of this turn waits for the match to be free; let it write.
    game.RunFor(1);
}

void StartFromTheTitle(HeadlessGame& game) {
    Button& single =
        *game.GetEngine().GetScene().Find("ButtonSinglePlayer")->GetComponent<Button>();
    ASSERT_TRUE(game.Press(single));
}

TEST(Resume, QuittingInAMatchAndResumingGivesBackTheSameMatch) {
    SettingsFile file;
    std::vector<std::string> left;
    {
        auto first = StartGame(file.Path(), 7);
        StartFromTheTitle(*first);
        first->RunFor(0.5);
        first->GetEngine().GetScene().Find("PlayCampaign")->GetComponent<Button>()->Press();
        PlayAFewTurns(*first, 3);
        ASSERT_TRUE(first->GetSettings().Has("AutoSave"));
        left = MatchAsSeen(*first);
        // Quitting: the window closes with the match under way.
    }
    auto second = StartGame(file.Path(), 99);
    StartFromTheTitle(*second);
    HeadlessDevice& device = second->Device();
    ASSERT_EQ(device.alertsShown, 1);
    ASSERT_TRUE(device.AnswerAlert(second->Game().Localize("Resume")));
    // The match is laid out behind a sea-blue fade; the title closes a second later.
    auto* fader = second->GetEngine().GetScene().FindObjectOfType<ScreenFader>();
    auto* title = second->GetEngine().GetScene().Find("DialogTitle")->GetComponent<ShowHideAI>();
    second->RunFor(0.6);
    EXPECT_FLOAT_EQ(fader->color.a, 1);
    EXPECT_FLOAT_EQ(fader->color.r, 0.12f);
    EXPECT_FLOAT_EQ(fader->color.g, 0.42f);
    EXPECT_FLOAT_EQ(fader->color.b, 0.63f);
    EXPECT_EQ(title->State, "Shown");
    second->RunFor(0.5);
    EXPECT_EQ(title->State, "Hidden");
    EXPECT_EQ(second->Audio().musicClip, 1);  // the beach music of a match
    second->RunFor(2);
    EXPECT_FLOAT_EQ(fader->color.a, 0);
    EXPECT_EQ(second->Game().Mode, GameMode::SinglePlayer);
    EXPECT_EQ(second->GetEngine().GetScene().Find("DialogTitle")->GetComponent<ShowHideAI>()->State,
              "Hidden");
    RunUntilWhiteMayMove(*second);
    EXPECT_EQ(MatchAsSeen(*second), left);
}

TEST(Resume, AnsweringNewGameLeavesNoSaveAndOpensTheCampaign) {
    SettingsFile file;
    {
        auto first = StartGame(file.Path(), 7);
        StartFromTheTitle(*first);
        first->RunFor(0.5);
        first->GetEngine().GetScene().Find("PlayCampaign")->GetComponent<Button>()->Press();
        PlayAFewTurns(*first, 1);
        ASSERT_TRUE(first->GetSettings().Has("AutoSave"));
    }
    auto second = StartGame(file.Path(), 99);
    StartFromTheTitle(*second);
    ASSERT_TRUE(second->Device().AnswerAlert(second->Game().Localize("NewGame")));
    second->RunFor(1);
    EXPECT_FALSE(second->GetSettings().Has("AutoSave"));
    EXPECT_TRUE(second->GetEngine().GetScene().Find("DialogCampaign")->Child(0)->ActiveSelf());
    EXPECT_EQ(second->Game().Mode, GameMode::None);
    // A third start goes straight to the campaign.
    second.reset();
    auto third = StartGame(file.Path(), 5);
    StartFromTheTitle(*third);
    EXPECT_EQ(third->Device().alertsShown, 0);
    EXPECT_TRUE(third->GetEngine().GetScene().Find("DialogCampaign")->Child(0)->ActiveSelf());
}

}  // namespace
}  // namespace pelumo
