// The end of a match against the computer says what it earned on the campaign: the stars won,
// the character it opened, the rating points; a loss says that stars come with a win.
#include <gtest/gtest.h>

#include <string>

#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "match/MatchFixture.h"
#include "ui/DialogEndGameAI.h"

namespace pelumo::test {
namespace {

class MatchEarnings : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch();
    }
    // Ends the match with these round outcomes for white ("WhiteWon", "BlackWon", "Draw") and
    // these totals.
    void EndWith(const std::vector<std::string>& outcomes, int white, int black) {
        for (int round = 1; round <= 3; ++round) {
            ResultAI* result = Game().ResultsController->Result(round);
            result->Outcome = outcomes[static_cast<size_t>(round - 1)];
            result->TotalScorePlayerWhite = white;
            result->TotalScorePlayerBlack = black;
        }
        Game().CurrentRound = 3;
        End().Show();
        RunFor(1);
    }
    DialogEndGameAI& End() { return *Object("DialogEndGame").GetComponent<DialogEndGameAI>(); }
};

TEST_F(MatchEarnings, AFirstWinNamesItsStarsTheCharacterItOpensAndTheRatingPoints) {
    EndWith({"WhiteWon", "BlackWon", "WhiteWon"}, 4, 2);
    ASSERT_NE(End().Earned, nullptr);
    EXPECT_EQ(End().Earned->text,
              "Stars won against Pip: 2 of 3\nNow open: Nana Duda\nRating points: +16");
}

TEST_F(MatchEarnings, AWinBelowTheBestSaysTheBestStays) {
    game.GetSettings().SetString("CampaignScore", "3,0,0,0,0,0,0,0,0,0,0,0");
    EndWith({"WhiteWon", "BlackWon", "BlackWon"}, 3, 2);
    EXPECT_EQ(End().Earned->text,
              "Stars won against Pip: 1 of 3, your best stays 3\nRating points: +16");
}

TEST_F(MatchEarnings, ALossOrADrawEarnsNoStarsAndSaysHowToEarnThem) {
    EndWith({"BlackWon", "BlackWon", "WhiteWon"}, 2, 5);
    EXPECT_EQ(End().Earned->text, Game().Localize("EndNoStars"));
    EXPECT_EQ(game.GetSettings().GetString("CampaignScore"), "0,0,0,0,0,0,0,0,0,0,0,0");
}

// The campaign that opens after the match shows no top bar of the match that is over (no "is
// thinking", no points) above it.
TEST_F(MatchEarnings, TheCampaignAfterTheMatchHasNoTopBarOfTheMatchAboveIt) {
    EndWith({"BlackWon", "BlackWon", "BlackWon"}, 0, 6);
    ASSERT_TRUE(game.Press(*End().ButtonNext));
    RunFor(1);
    ASSERT_TRUE(Object("DialogCampaign").Child(0)->ActiveSelf());
    EXPECT_FALSE(Object("Hud").ActiveSelf());
}

}  // namespace
}  // namespace pelumo::test
