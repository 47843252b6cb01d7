// Whole matches of two players on this device, played by touches through every hand-over: on
// every frame nothing of the hidden hand shows its face, at the start of every turn only the
// mover's hand does (drawn and picked), and the same moves played in the simulator end alike.
// One match is left in the middle and resumed in a game started again on the same settings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "DeviceMatchPlay.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"
#include "online/DeviceMatchAI.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "ui/DialogQuestionAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/DialogTwoPlayersAI.h"

namespace pelumo::test {
namespace {

constexpr uint64_t kSeed = 21;

// Builds and starts a game; fails the test when it cannot be built.
void BuildAndStart(HeadlessGame& game) {
    std::string error;
    ASSERT_TRUE(game.Build(error)) << error;
    game.Start();
}

TEST(AWholeMatchOnThisDevice, ShowsOnlyTheMoversHandAndEndsAsTheSameMovesInTheSimulator) {
    LogRecorder log;
    HeadlessGame game(kSeed);
    BuildAndStart(game);
    TwoAtOneDevice people(game, 7);
    people.BeginFromTheTitle("Ana", "Bo");
    ASSERT_TRUE(people.Play());
    EXPECT_EQ(people.drawnBreach, "");
    EXPECT_EQ(people.turnStartBreach, "");
    EXPECT_EQ(people.missedTouches, 0);
    ASSERT_GE(people.turns.size(), 20u);
    // Every turn began behind the hand-over screen, the players taking the device in turn, the
    // first to begin named first.
    EXPECT_EQ(people.turnStartsChecked, static_cast<int>(people.askedFor.size()));
    ASSERT_FALSE(people.askedFor.empty());
    EXPECT_EQ(people.askedFor.front(), "Ana");
    for (size_t i = 1; i < people.askedFor.size(); ++i)
        EXPECT_NE(people.askedFor[i], people.askedFor[i - 1]) << "hand-over " << i;
    EXPECT_GT(people.framesCovered, 0);
    EXPECT_GT(people.framesDrawn, 1000);
    // Round 3 ran out of cards: each player was asked for their last move while they held the
    // device, never while the other did.
    EXPECT_GE(people.lastMoveBanners, 1);
    EXPECT_EQ(people.lastMoveBannersToTheOther, 0);

    std::vector<std::string> logs;
    for (const std::string& turn : people.turns)
        logs.push_back(MoveLogOf(turn));
    const MatchEnd simulated = PlayTurnsInTheSimulator(kSeed, logs);
    const size_t turns = std::min(people.end.turnStarts.size(), simulated.turnStarts.size());
    for (size_t i = 0; i < turns; ++i) {
        ASSERT_EQ(people.end.turnStarts[i], simulated.turnStarts[i])
            << "at the start of turn " << i;
    }
    EXPECT_EQ(people.end.white, simulated.white);
    EXPECT_EQ(people.end.black, simulated.black);
    std::string error;
    const MatchEnd ruled = PlayTurnsOnTheRules(kSeed, logs, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(people.end.white, ruled.white);
    EXPECT_EQ(people.end.black, ruled.black);
    EXPECT_GE(people.end.white, 0);
    EXPECT_TRUE(people.end.winner == "ANA" || people.end.winner == "BO" ||
                people.end.white == people.end.black)
        << people.end.winner;
    // Nothing is left to resume, and the match left no warning behind.
    EXPECT_FALSE(game.GetSettings().Has(DeviceMatchAI::kSavedMatchKey));
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

// A settings file of its own, removed with its folder at the end.
class SettingsFolder {
  public:
    SettingsFolder()
        : folder_(std::filesystem::temp_directory_path() /
                  ("pelumo-device-match-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~SettingsFolder() { std::filesystem::remove_all(folder_); }
    std::string File() const { return (folder_ / "settings.db").string(); }

  private:
    std::filesystem::path folder_;
};

TEST(AMatchOnThisDevice, LeftInTheMiddleAndResumedAfterAStartAgainEndsAsIfNeverLeft) {
    LogRecorder log;
    constexpr uint64_t kPlayers = 11;
    MatchEnd whole;
    {
        HeadlessGame game(kSeed);
        BuildAndStart(game);
        TwoAtOneDevice people(game, kPlayers);
        people.BeginFromTheTitle("Ana", "Bo");
        ASSERT_TRUE(people.Play());
        whole = people.end;
    }
    ASSERT_GE(whole.turnStarts.size(), 30u);

    SettingsFolder folder;
    // A match against the computer waits to be resumed, and the campaign has its stars: the
    // match on this device leaves both as they are.
    const std::string campaignMatch = "a saved match against the computer";
    const std::string stars = "3,2,1,0,0,0,0,0,0,0,0,0";
    std::vector<std::string> before;
    {
        HeadlessGame game(kSeed, folder.File());
        BuildAndStart(game);
        game.GetSettings().SetString("AutoSave", campaignMatch);
        game.GetSettings().SetString("CampaignScore", stars);
        TwoAtOneDevice people(game, kPlayers);
        people.BeginFromTheTitle("Ana", "Bo");
        // Left in round 2, in the middle of a turn, after its first move.
        GameAI& match = game.Game();
        ASSERT_TRUE(people.Play([&] {
            return people.turns.size() >= 25 && !match.Replaying && match.Me &&
                   match.CurrentPlayer == match.Me && !match.ReplaySteps.empty() && !match.Paused;
        }));
        ASSERT_EQ(people.drawnBreach, "");
        before = people.end.turnStarts;
    }
    {
        // Another seed: what the match draws comes from its saved state.
        HeadlessGame game(kSeed + 100, folder.File());
        BuildAndStart(game);
        TwoAtOneDevice people(game, kPlayers);
        people.OpenOnThisDevice();
        auto* question =
            game.GetEngine().GetScene().FindComponent<DialogQuestionAI>("DialogQuestion");
        ASSERT_TRUE(question && question->IsOpen());
        EXPECT_EQ(question->Shown().details, "Ana and Bo, in round 2");
        ASSERT_TRUE(people.PressWhenShown(*question->ButtonNegative));
        ASSERT_TRUE(people.Play());
        EXPECT_EQ(people.drawnBreach, "");
        EXPECT_EQ(people.turnStartBreach, "");
        // The turn that was left begins again from its hand-over; from there on the match goes
        // exactly as the one that was never left.
        std::vector<std::string> resumed(before.begin(), before.end() - 1);
        resumed.insert(resumed.end(), people.end.turnStarts.begin(), people.end.turnStarts.end());
        for (size_t i = 0; i < std::min(resumed.size(), whole.turnStarts.size()); ++i)
            ASSERT_EQ(resumed[i], whole.turnStarts[i]) << "at the start of turn " << i;
        ASSERT_EQ(resumed.size(), whole.turnStarts.size());
        EXPECT_EQ(people.end.white, whole.white);
        EXPECT_EQ(people.end.black, whole.black);
        EXPECT_EQ(people.end.winner, whole.winner);
        Settings& settings = game.GetSettings();
        EXPECT_EQ(settings.GetString("AutoSave"), campaignMatch);
        EXPECT_EQ(settings.GetString("CampaignScore"), stars);
        EXPECT_FALSE(settings.Has(DeviceMatchAI::kSavedMatchKey));
    }
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

}  // namespace
}  // namespace pelumo::test
