// The dialogs in the real scene: from round to round through the score dialog's button, to the
// end of the match, and back to the campaign with the stars recorded.
#include <gtest/gtest.h>

#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "support/GameFixture.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {
namespace {

// Runs the score dialog and the end dialog in the complete game scene, driven by their own
// buttons. The tests start a single-player match, open a dialog by calling its controller, let
// game time pass and press the dialog's Next button, then read the results from the game, the
// settings and the panels' states. The helpers look objects up by name on each call, so a renamed
// object or a moved ButtonNext path breaks them.
class RealDialogs : public GameFixture {
  protected:
    DialogScoreAI& Score() { return *Object("DialogScore").GetComponent<DialogScoreAI>(); }
    DialogEndGameAI& End() { return *Object("DialogEndGame").GetComponent<DialogEndGameAI>(); }
    ShowHideAI& Panel(const std::string& name) { return *Object(name).GetComponent<ShowHideAI>(); }
    Button& Next(const std::string& dialog) {
        return *Object(dialog).Find("Container/Panel/ButtonNext")->GetComponent<Button>();
    }
};

TEST_F(RealDialogs, TheScoreDialogsButtonStartsRoundsTwoAndThree) {
    StartSinglePlayerMatch();
    // Stops at round 2, because Next after round 3 leads to the end dialog instead of another
    // round.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_EQ(Game().CurrentRound, round);
        Score().ShowScore();
        EXPECT_EQ(Score().EndOfRound->text, Game().Localize("Round") + " " + std::to_string(round));
        RunFor(1);
        // Press returns false on a disabled button; the assertion stops here, since the checks
        // below mean nothing without the press.
        ASSERT_TRUE(Next("DialogScore").Press());
        RunUntilIdle();
        EXPECT_EQ(Game().CurrentRound, round + 1);
        EXPECT_EQ(Panel("DialogScore").State, "Hidden");
        EXPECT_EQ(Panel("DialogEndGame").State, "Hidden");
    }
}

TEST_F(RealDialogs, AfterRoundThreeTheEndDialogLeadsBackToTheCampaignWithTheStars) {
    StartSinglePlayerMatch();
    // Stored so that its absence after Show proves a removal.
    GetEngine().GetSettings().SetString("AutoSave", "a saved match");
    Game().CurrentRound = 3;
    auto* results = Game().ResultsController;
    // White takes all three rounds with 1, 2 and 3 points, 6 in all; the first campaign entry
    // still becomes 3, not 6.
    for (int n = 1; n <= 3; ++n) {
        results->Result(n)->Outcome = "WhiteWon";
        results->Result(n)->ScorePlayerWhite = n;
    }
    // The records were written directly, so the totals are brought up to date before Show works
    // out the winner.
    results->UpdateTotalScore();
    End().Show();
    EXPECT_FALSE(GetEngine().GetSettings().Has("AutoSave"));
    EXPECT_EQ(End().ColorWon, "white");
    EXPECT_TRUE(Next("DialogEndGame").IsEnabled());
    RunFor(1);
    ASSERT_TRUE(Next("DialogEndGame").Press());
    RunFor(1);
    EXPECT_EQ(GetEngine().GetSettings().GetString("CampaignScore"), "3,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Game().Tasks.count(kTaskCampaign), 1u);
    // The beaten first character opens the second, which is now selected.
    DialogCampaignAI& campaign = *Game().DialogCampaign;
    // Opponents count from zero, so 1 is the second.
    EXPECT_EQ(campaign.CurrentAIOpponent, 1);
    EXPECT_EQ(campaign.Rating->text, "[ccff55]" + Game().Localize("Rating") + " 65");
}

TEST_F(RealDialogs, ThePlayersAvatarsReachTheDialogs) {
    StartSinglePlayerMatch();
    const std::string& sprite =
        Game().DialogCampaign->PreviousSelectedCharacter->Picture->spriteName;
    EXPECT_EQ(Score().AvatarSpriteBlack->spriteName, sprite);
    EXPECT_EQ(End().AvatarSpriteBlack->spriteName, sprite);
}

TEST_F(RealDialogs, WhileARoundsOrTheMatchsScoreIsUpTheTurnIndicatorNamesNobody) {
    StartSinglePlayerMatch();
    const Label& indicator = *Object("TurnIndicator").FindChild("Text")->GetComponent<Label>();
    RunFor(0.5);
    // Without text here, the later check for an empty indicator would pass for nothing.
    ASSERT_FALSE(indicator.text.empty());
    Score().ShowScore();
    RunFor(1);
    EXPECT_EQ(indicator.text, "") << "a turn is shown under the round's score";
    ASSERT_TRUE(Next("DialogScore").Press());
    RunUntilIdle();
    EXPECT_FALSE(indicator.text.empty()) << "the next round shows whose turn it is again";
    End().Show();
    RunFor(1);
    EXPECT_EQ(indicator.text, "") << "a turn is shown under the match's score";
}

}  // namespace
}  // namespace pelumo::test
