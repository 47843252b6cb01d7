// The counting of a finished match when its end dialog is left, and the campaign's achievements:
// stars, clean sweeps, the comeback and the bridges of the run.
#include <gtest/gtest.h>

#include "AchievementsFixture.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/ComputerPlayer.h"
#include "campaign/DialogCampaignAI.h"
#include "match/GameTypes.h"
#include "platform/MemorySettings.h"
#include "ui/DialogEndGameAI.h"

namespace pelumo::test {
namespace {

class MatchEnd : public AchievementsFixture {
  protected:
    void SetUp() override {
        AchievementsFixture::SetUp();
        Begin();
    }
    DialogEndGameAI& End() { return *Object("DialogEndGame").GetComponent<DialogEndGameAI>(); }
    // Makes the campaign's character of that profile the computer's.
    void PlayAgainst(int profile) {
        Game().DialogCampaign->Select(Object("Characters").Child(profile), false);
    }
    Button& Next() {
        return *Object("DialogEndGame").Find("Container/Panel/ButtonNext")->GetComponent<Button>();
    }
    // Plays a match to its end dialog with the given outcomes of the three rounds ("WhiteWon",
    // "BlackWon" or "Draw") and leaves the dialog; against the character of `profile` when one
    // is given.
    void FinishMatch(std::initializer_list<const char*> outcomes, int profile = -1) {
        ShowEnd(outcomes, profile);
        ASSERT_TRUE(Next().Press());
        RunFor(1);
    }
    // Plays a match to its end dialog as FinishMatch does, and leaves the dialog open.
    void ShowEnd(std::initializer_list<const char*> outcomes, int profile = -1) {
        StartMatch();
        if (profile >= 0)
            PlayAgainst(profile);
        Game().CurrentRound = 3;
        ResultsAI& results = *Game().ResultsController;
        int n = 1;
        for (const char* outcome : outcomes) {
            ResultAI& r = *results.Result(n);
            r.Outcome = outcome;
            r.ScorePlayerWhite = r.Outcome == "WhiteWon" ? n : 0;
            r.ScorePlayerBlack = r.Outcome == "BlackWon" ? n : 0;
            ++n;
        }
        results.UpdateTotalScore();
        End().Show();
        RunFor(1);
    }
    // The number of writes the stored settings have taken.
    int32_t Writes() { return dynamic_cast<MemorySettings&>(game.GetSettings()).Writes(); }
};

// A game that stops while "Match over" is up keeps the match: it is recorded when the dialog
// opens, in one write with the removal of its autosave, and counted once however often the
// dialog shows (a board taken whole shows it once per rule check) or its button is pressed.
TEST_F(MatchEnd, AMatchIsRecordedOnceInOneWriteTheMomentItsEndShows) {
    StartMatch();
    ASSERT_TRUE(game.GetSettings().Has("AutoSave"));
    Game().CurrentRound = 3;
    ResultsAI& results = *Game().ResultsController;
    for (int n = 1; n <= 3; ++n) {
        results.Result(n)->Outcome = "WhiteWon";
        results.Result(n)->ScorePlayerWhite = n;
    }
    results.UpdateTotalScore();
    const int32_t writesBefore = Writes();
    End().Show();
    EXPECT_EQ(Writes(), writesBefore + 1);
    const Settings& stored = game.GetSettings();
    EXPECT_FALSE(stored.Has("AutoSave"));
    EXPECT_EQ(stored.GetString("CampaignScore"), "3,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(stored.GetInt("ac3ac4ac5", -1), 1);
    EXPECT_EQ(stored.GetInt("ac9ac10ac11", -1), 1);
    EXPECT_EQ(StoredList(), EarnedList({23, 25}));

    End().Show();
    RunFor(1);
    ASSERT_TRUE(Next().Press());
    RunFor(1);
    EXPECT_EQ(stored.GetInt("ac3ac4ac5", -1), 1);
    EXPECT_EQ(Ach().NrGamesSinglePlayer, 1);
    EXPECT_EQ(stored.GetString("CampaignScore"), "3,0,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(MatchEnd, AWinCountsTheMatchAndTheStreakAndStoresThem) {
    FinishMatch({"BlackWon", "WhiteWon", "WhiteWon"});
    EXPECT_EQ(Ach().NrGamesSinglePlayer, 1);
    EXPECT_EQ(Ach().NrGamesWonSinglePlayer, 1);
    EXPECT_EQ(game.GetSettings().GetInt("ac3ac4ac5", -1), 1);
    EXPECT_EQ(game.GetSettings().GetInt("ac9ac10ac11", -1), 1);
    EXPECT_EQ(Ach().NrGamesMultiPlayer, 0);
}

TEST_F(MatchEnd, ALossOrADrawStartsTheStreakAgainButCountsTheMatch) {
    for (const char* last : {"BlackWon", "Draw"}) {
        SCOPED_TRACE(last);
        // Set again in each pass, because the first one has already brought the streak down to 0.
        Ach().NrGamesWonSinglePlayer = 3;
        // Taken in each pass, since the count goes on from the match before.
        const int32_t games = Ach().NrGamesSinglePlayer;
        if (std::string(last) == "Draw") {
            FinishMatch({"Draw", "Draw", "Draw"});
        } else {
            FinishMatch({"BlackWon", "BlackWon", "BlackWon"});
        }
        EXPECT_EQ(Ach().NrGamesWonSinglePlayer, 0);
        EXPECT_EQ(Ach().NrGamesSinglePlayer, games + 1);
        Game().ReturnToMenus();
    }
}

TEST_F(MatchEnd, TheTenthMatchEarnsItsAchievementAndTheEleventhFindsItEarned) {
    Ach().NrGamesSinglePlayer = 9;
    // Stored too, because a Reset puts the stored counters back over changes held only in memory,
    // and the 9 would be lost.
    Ach().CryptOut();
    FinishMatch({"BlackWon", "BlackWon", "BlackWon"});
    EXPECT_EQ(Ach().NrGamesSinglePlayer, 10);
    EXPECT_TRUE(Ach().Earned(3));
    Game().ReturnToMenus();
    FinishMatch({"BlackWon", "BlackWon", "BlackWon"});
    EXPECT_EQ(Ach().NrGamesSinglePlayer, 11);
    // The eleventh match must leave the list as the tenth wrote it, with number 3 and nothing
    // else.
    EXPECT_EQ(StoredList(), EarnedList({3}));
}

TEST_F(MatchEnd, FiveWinsInARowEarnTheStreakAchievementUnlessADrawComesBetween) {
    for (int i = 0; i < 4; ++i) {
        FinishMatch({"BlackWon", "WhiteWon", "WhiteWon"});
        Game().ReturnToMenus();
    }
    // Comes after four wins: eight wins in all would be enough, but the streak counts only the
    // four since this draw. The win after them is the fifth in a row.
    FinishMatch({"Draw", "Draw", "Draw"});
    Game().ReturnToMenus();
    for (int i = 0; i < 4; ++i) {
        FinishMatch({"BlackWon", "WhiteWon", "WhiteWon"});
        Game().ReturnToMenus();
    }
    EXPECT_EQ(Ach().NrGamesWonSinglePlayer, 4);
    EXPECT_FALSE(Ach().Earned(9));
    FinishMatch({"BlackWon", "WhiteWon", "WhiteWon"});
    EXPECT_TRUE(Ach().Earned(9));
}

TEST_F(MatchEnd, PressingTheButtonTwiceCountsTheMatchOnce) {
    StartMatch();
    Game().CurrentRound = 3;
    End().Show();
    RunFor(1);
    ASSERT_TRUE(Next().Press());
    // The second press is refused while the dialog is closing, so the match is counted once.
    EXPECT_FALSE(Next().Press());
    RunFor(1);
    EXPECT_EQ(Ach().NrGamesSinglePlayer, 1);
}

TEST_F(MatchEnd, ATwoPlayerMatchCountsInItsOwnCounters) {
    StartMatch();
    // The mode is switched and the winner set by hand, so that CheckAchievements can be tested
    // without playing a match for two.
    Game().Mode = GameMode::MultiPlayer;
    Ach().NrGamesMultiPlayer = 9;
    Ach().NrGamesWonMultiPlayer = 4;
    End().ColorWon = "white";
    End().CheckAchievements();
    EXPECT_EQ(Ach().NrGamesMultiPlayer, 10);
    EXPECT_EQ(Ach().NrGamesWonMultiPlayer, 5);
    EXPECT_EQ(Ach().NrGamesSinglePlayer, 0);
    // The tenth match earns number 6 and the fifth win in a row number 12, both in the same call.
    EXPECT_TRUE(Ach().Earned(6));
    EXPECT_TRUE(Ach().Earned(12));
    EXPECT_EQ(game.GetSettings().GetInt("ac6ac7ac8", -1), 10);
    EXPECT_EQ(game.GetSettings().GetInt("ac12ac13ac14", -1), 5);
}

// How a single-player match was won, and what the campaign checks for it.
struct WayOfWinningCase {
    const char* name;
    std::vector<const char*> outcomes;
    int32_t profile;
    int32_t bridgesDestroyed;
    // Which of the five achievements checked in the test are expected; the others are left out of
    // the comparison.
    std::vector<int> earned;
};

class WayOfWinning : public MatchEnd, public ::testing::WithParamInterface<WayOfWinningCase> {};

TEST_P(WayOfWinning, EarnsTheCampaignsAchievements) {
    const WayOfWinningCase& c = GetParam();
    // Can be set before StartMatch because the bridges destroyed belong to the run and are not
    // cleared by a new match.
    Ach().BridgesDestroyedInGame = c.bridgesDestroyed;
    StartMatch();
    PlayAgainst(c.profile);
    Game().CurrentRound = 3;
    ResultsAI& results = *Game().ResultsController;
    for (int n = 1; n <= 3; ++n) {
        ResultAI& r = *results.Result(n);
        // The outcomes count from 0 and the rounds from 1.
        r.Outcome = c.outcomes[static_cast<size_t>(n - 1)];
        r.ScorePlayerWhite = r.Outcome == "WhiteWon" ? n : 0;
        // Black gets a single point per round won, so white wins whenever it takes the last round:
        // the comeback ends 3 to 1, and the case with a won first round 4 to 1.
        r.ScorePlayerBlack = r.Outcome == "BlackWon" ? 1 : 0;
    }
    results.UpdateTotalScore();
    Game().DialogCampaign->UpdateScore();
    for (int nr : {18, 23, 24, 25, 26}) {
        bool expected = std::find(c.earned.begin(), c.earned.end(), nr) != c.earned.end();
        EXPECT_EQ(Ach().Earned(nr), expected) << nr;
    }
}

// A clean sweep earns 18 against profile 7 and 23 against another character. No bridge destroyed
// adds 25 and ten destroyed add 26, while three add neither. The comeback needs a win without a
// round won before the last: losing, drawing and winning earns 24, but winning, losing and winning
// does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, WayOfWinning,
    ::testing::Values(
        WayOfWinningCase{"CleanSweepAgainstMako", {"WhiteWon", "WhiteWon", "WhiteWon"}, 7, 3, {18}},
        WayOfWinningCase{
            "CleanSweepAgainstAnother", {"WhiteWon", "WhiteWon", "WhiteWon"}, 2, 3, {23}},
        WayOfWinningCase{
            "CleanSweepWithoutDestroying", {"WhiteWon", "WhiteWon", "WhiteWon"}, 0, 0, {23, 25}},
        WayOfWinningCase{
            "CleanSweepAfterTenDestroyed", {"WhiteWon", "WhiteWon", "WhiteWon"}, 7, 10, {18, 26}},
        WayOfWinningCase{"Comeback", {"BlackWon", "Draw", "WhiteWon"}, 0, 0, {24}},
        WayOfWinningCase{
            "NoComebackAfterAWonRound", {"WhiteWon", "BlackWon", "WhiteWon"}, 0, 0, {}},
        WayOfWinningCase{"Lost", {"BlackWon", "BlackWon", "BlackWon"}, 7, 0, {}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(MatchEnd, TheCampaignCountsItsStarsWhenItListsItsCharacters) {
    // One entry for each character: four times 3 makes 12 stars, enough for number 15 but not for
    // number 16.
    game.GetSettings().SetString("CampaignScore", "3,3,3,3,0,0,0,0,0,0,0,0");
    Game().DialogCampaign->Show();
    EXPECT_EQ(Ach().NrStarsCollected, 12);
    EXPECT_TRUE(Ach().Earned(15));
    EXPECT_FALSE(Ach().Earned(16));
}

TEST_F(MatchEnd, RecordingAMatchCountsTheStarsHeldBeforeIt) {
    game.GetSettings().SetString("CampaignScore", "3,3,3,3,3,3,3,2,0,0,0,0");
    // Profile 7 is the eighth entry, the one that holds 2. Winning all three rounds raises it to
    // 3, which makes the sum 24.
    FinishMatch({"WhiteWon", "WhiteWon", "WhiteWon"}, 7);
    // 23 stars before the match: inside the first range only; the campaign then lists 24.
    EXPECT_TRUE(Ach().Earned(15));
    EXPECT_TRUE(Ach().Earned(16)) << "the list after the match holds 24 stars";
    EXPECT_EQ(Ach().NrStarsCollected, 24);
}

}  // namespace
}  // namespace pelumo::test
