// The round-score and end-of-match dialogs: the labels, the winner line, the way from round to
// round and on to the end of the match, and the hand-over to the campaign.
#include <gtest/gtest.h>

#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"
#include "support/HandBuiltBoard.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {
namespace {

// The base class is built before the members, so the scene exists when the three dialogs are added
// to it, and the members are built in the order written. The references point to parts of that
// scene.
struct Dialogs : HandBuiltScene {
    DialogScoreAI& score = AddScoreDialog();
    DialogEndGameAI& end = AddEndDialog();
    DialogCampaignAI& campaign = AddCampaign();

    // The body runs after all three dialogs are in the scene, so that when they start they can
    // find their own parts and each other.
    Dialogs() { Start(); }
    ShowHideAI& ScorePanel() { return *score.Object().GetComponent<ShowHideAI>(); }
    ShowHideAI& EndPanel() { return *end.Object().GetComponent<ShowHideAI>(); }
    // Gives the records of the rounds played their points, as the scoring would.
    void SetRounds(std::vector<std::pair<int, int>> whiteBlack) {
        for (size_t i = 0; i < whiteBlack.size(); ++i) {
            // Rounds count from 1 and the list from 0. Only as many records are filled as there
            // are pairs given; later rounds keep what they had.
            ResultAI& r = Result(static_cast<int>(i) + 1);
            r.ScorePlayerWhite = whiteBlack[i].first;
            r.ScorePlayerBlack = whiteBlack[i].second;
            r.Outcome = r.ScorePlayerWhite > r.ScorePlayerBlack   ? "WhiteWon"
                        : r.ScorePlayerBlack > r.ScorePlayerWhite ? "BlackWon"
                                                                  : "Draw";
        }
        // The totals are kept apart from the records, so they are worked out again after the
        // records change.
        results->UpdateTotalScore();
    }
};

TEST(ScoreDialog, FindsItsPartsAndStartsHidden) {
    Dialogs d;
    EXPECT_NE(d.score.AvatarSpriteBlack, nullptr);
    EXPECT_NE(d.score.AvatarTextureBlack, nullptr);
    EXPECT_NE(d.score.AvatarTextureWhite, nullptr);
    EXPECT_NE(d.score.EndOfRound, nullptr);
    EXPECT_NE(d.score.ProfileName, nullptr);
    EXPECT_NE(d.score.PointsWhite, nullptr);
    // Hidden means that the Container below the dialog is switched off, which is why the child is
    // checked and not the dialog's own object.
    EXPECT_FALSE(d.score.Object().FindChild("Container")->ActiveSelf());
    EXPECT_NE(d.end.ButtonNext, nullptr);
    EXPECT_NE(d.end.TotalPointsWhite, nullptr);
    // The end dialog has to find the very campaign that was added above, as its Next button hands
    // the match over to it.
    EXPECT_EQ(d.end.DialogCampaign, &d.campaign);
    EXPECT_FALSE(d.end.Object().FindChild("Container")->ActiveSelf());
}

struct RoundCase {
    int round;
    // Who holds each island, "neutral" for nobody; such an island counts for neither side.
    std::vector<std::string> holders;
    std::string islandsWhite, islandsBlack, pointsWhite, pointsBlack, winner;
};

class RoundScore : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundScore, ShowsTheRoundsIslandsPointsAndWinner) {
    const RoundCase& c = GetParam();
    Dialogs d;
    // Set before ShowScore, as the round number enters both the heading and the points.
    d.game->CurrentRound = c.round;
    d.SetIslands(c.holders);
    d.score.ShowScore();
    EXPECT_EQ(d.score.IslandsWhite->text, c.islandsWhite);
    EXPECT_EQ(d.score.IslandsBlack->text, c.islandsBlack);
    EXPECT_EQ(d.score.PointsWhite->text, c.pointsWhite);
    EXPECT_EQ(d.score.PointsBlack->text, c.pointsBlack);
    EXPECT_EQ(d.score.EndOfRound->text, "Round " + std::to_string(c.round));
    EXPECT_EQ(d.score.ProfileName->text, c.winner);
    EXPECT_EQ(d.ScorePanel().State, "Shown");
    // The open dialog holds the match with one task; a second one would leave the match held after
    // a single answer.
    EXPECT_EQ(d.Count(DialogTask("DialogScore")), 1);
    EXPECT_NE(d.game->ScoreSound, 0u);
}

// The side with more islands gets the points: 2 to 1 in round 1 gives a margin of 1, 0 to 2 in
// round 2 gives black 2, 3 to 0 in round 3 gives white 3, and 1 to 1 gives nobody any. White is
// the player and appears as "YOU", black under the opponent's name.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundScore,
    testing::Values(RoundCase{1, {"white", "white", "black"}, "2", "1", "1", "0", "YOU"},
                    RoundCase{2, {"black", "neutral", "black"}, "0", "2", "0", "2", "FISHERMAN"},
                    RoundCase{3, {"white", "white", "white"}, "3", "0", "3", "0", "YOU"},
                    RoundCase{2, {"white", "black", "neutral"}, "1", "1", "0", "0", "Nobody wins"}),
    [](const auto& test) {
        // The holders are part of the name because round 2 occurs twice in the table.
        return CaseName("Round", test.param.round, Joined(test.param.holders));
    });

TEST(ScoreDialog, WinnerNamesAreUpperCasedWithTheirAccents) {
    Dialogs d;
    d.black->ProfileName = "Élodie à l'île";
    d.SetIslands({"black", "black", "neutral"});
    d.score.ShowScore();
    // In UTF-8 the accented letters take more than one byte, so upper-casing byte by byte would
    // leave them small.
    EXPECT_EQ(d.score.ProfileName->text, "ÉLODIE À L'ÎLE");
}

TEST(ScoreDialog, AScoreAskedForWhileTheDialogIsUpHoldsTheMatchOnceAndOneAnswerLetsItGo) {
    Dialogs d;
    d.SetIslands({"white", "white", "black"});
    d.score.ShowScore();
    // The round moves on under the dialog (an online match's next round arriving) and its end
    // is asked to be scored before the first score has been answered.
    d.game->CurrentRound = 2;
    d.SetIslands({"black", "black", "black"});
    // The second request must change nothing: the dialog keeps round 1 with white's single point,
    // although black now holds all three islands.
    d.score.ShowScore();
    EXPECT_EQ(d.Count(DialogTask("DialogScore")), 1);
    EXPECT_EQ(d.score.EndOfRound->text, "Round 1");
    EXPECT_EQ(d.score.PointsWhite->text, "1");
    d.game->Mode = GameMode::MultiPlayer;  // the next round comes from the other player
    // With one task held, one answer is enough; had the second request added another, the count
    // would stay at 1 after the dialog closed.
    d.score.NextRound();
    d.RunFor(1);
    EXPECT_EQ(d.ScorePanel().State, "Hidden");
    EXPECT_EQ(d.Count(DialogTask("DialogScore")), 0) << "one answer lets the match go";
}

TEST(ScoreDialog, AfterTheLastRoundTheEndOfMatchDialogFollowsAfterTwoAndAHalfSeconds) {
    Dialogs d;
    d.game->CurrentRound = 3;
    // Round 3 already has its 2 points here, and ShowScore scores the same round again. The
    // expected total of 3 shows that the record is replaced and not added to, which would give 5.
    d.SetRounds({{1, 0}, {0, 2}, {2, 0}});
    d.SetIslands({"white", "white", "neutral"});
    d.score.ShowScore();
    uint64_t scoreSound = d.game->ScoreSound;
    // Taken directly after ShowScore, while the score sound is still the last one played.
    SoundHandle handle = d.audio.played.back().handle;
    d.settings.SetString("AutoSave", "a saved match");
    d.score.NextRound();
    EXPECT_EQ(d.ScorePanel().State, "Hidden");
    EXPECT_FLOAT_EQ(d.audio.VolumeOf(handle), 0);  // the score sound is silenced
    EXPECT_NE(scoreSound, 0u);
    // This task holds the match during the pause between the two dialogs, when neither of them is
    // up.
    EXPECT_EQ(d.Count(kTaskNextRound), 1);
    // 2.4 seconds is just short of the wait and 0.2 more is just past it, so the two checks
    // together pin it near 2.5.
    d.RunFor(2.4);
    EXPECT_EQ(d.EndPanel().State, "Hidden");
    d.RunFor(0.2);
    EXPECT_EQ(d.EndPanel().State, "Shown");
    EXPECT_EQ(d.Count(kTaskNextRound), 0);
    // Round 3 is worth the margin of two islands: 1 + 2 for white, 2 for black.
    EXPECT_EQ(d.end.TotalPointsWhite->text, "3");
    EXPECT_EQ(d.end.TotalPointsBlack->text, "2");
    EXPECT_EQ(d.end.ColorWon, "white");
    // A finished match must not be offered for resuming at the title.
    EXPECT_FALSE(d.settings.Has("AutoSave"));
}

TEST(ScoreDialog, APrematureEndingInRoundTwoLeadsStraightToTheEndWithRoundTwoTotals) {
    Dialogs d;
    d.game->CurrentRound = 2;
    d.SetRounds({{0, 1}});
    d.SetIslands({"black", "black", "black"});
    // Black's margin is 3 islands but round 2 gives only 2 points; with the 1 from the first round
    // that makes the 3 expected below.
    d.score.ShowScore();  // round 2: black 2 more points, 3 in all
    // With this flag set NextRound goes on to the end of the match, although round 3 has not been
    // played.
    d.score.TotalDefeat = true;
    d.score.NextRound();
    d.RunFor(2.6);
    EXPECT_EQ(d.EndPanel().State, "Shown");
    EXPECT_EQ(d.end.TotalPointsBlack->text, "3");
    EXPECT_EQ(d.end.TotalPointsWhite->text, "0");
    EXPECT_EQ(d.end.ProfileName->text, "FISHERMAN");
    EXPECT_EQ(d.end.ColorWon, "black");
    // The word is seen from white, the player: black's win is a loss.
    EXPECT_EQ(d.end.ResultWord(), "loss");
}

TEST(ScoreDialog, InAnOnlineMatchWithoutReplayTheNextRoundWaitsForTheOpponent) {
    Dialogs d;
    d.game->Mode = GameMode::MultiPlayer;
    d.game->CurrentRound = 1;
    d.score.ShowScore();
    d.score.NextRound();
    // Longer than the two and a half seconds before an end dialog, so one started by mistake would
    // be up by now.
    d.RunFor(3);
    EXPECT_EQ(d.game->CurrentRound, 1);
    EXPECT_EQ(d.EndPanel().State, "Hidden");
    // The score's own task is gone and no other took its place, so nothing on this side holds up
    // the opponent's next move.
    EXPECT_TRUE(d.game->Tasks.empty());
}

TEST(ScoreDialog, ResetClearsTheEarlyEnd) {
    Dialogs d;
    // A flag left over from one match would end the next one after its first round.
    d.score.TotalDefeat = true;
    d.score.Reset();
    EXPECT_FALSE(d.score.TotalDefeat);
}

struct EndCase {
    int white, black;
    // The winner as shown on the dialog, the winning colour, and the result as seen from white.
    std::string winner, colorWon, word;
};

class EndOfMatch : public testing::TestWithParam<EndCase> {};

TEST_P(EndOfMatch, ShowsTotalsAndWinnerAndRemovesTheSavedMatch) {
    const EndCase& c = GetParam();
    Dialogs d;
    d.game->CurrentRound = 3;
    // All points sit in the third record, so the totals must equal the case's own two numbers.
    d.SetRounds({{0, 0}, {0, 0}, {c.white, c.black}});
    d.settings.SetString("AutoSave", "a saved match");
    // A value no match can produce: Show has to overwrite it in every case, also when nobody wins.
    d.end.ColorWon = "stale";
    // Switched off beforehand to prove that Show switches it on again; otherwise the player could
    // not leave the dialog.
    d.end.ButtonNext->SetEnabled(false);
    d.end.Show();
    EXPECT_TRUE(d.end.ButtonNext->IsEnabled());
    EXPECT_FALSE(d.settings.Has("AutoSave"));
    EXPECT_EQ(d.end.TotalPointsWhite->text, std::to_string(c.white));
    EXPECT_EQ(d.end.TotalPointsBlack->text, std::to_string(c.black));
    EXPECT_EQ(d.end.ProfileName->text, c.winner);
    EXPECT_EQ(d.end.ColorWon, c.colorWon);
    EXPECT_EQ(d.end.ResultWord(), c.word);
    EXPECT_EQ(d.EndPanel().State, "Shown");
    EXPECT_NE(d.game->EndGameSound, 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, EndOfMatch,
                         testing::Values(EndCase{4, 1, "YOU", "white", "win"},
                                         EndCase{1, 3, "FISHERMAN", "black", "loss"},
                                         EndCase{2, 2, "Nobody wins", "", "tie"}),
                         [](const auto& test) {
                             return CaseName(test.param.word, test.param.white, test.param.black);
                         });

TEST(EndOfMatch, NextAfterASinglePlayerMatchRecordsTheStarsAndOpensTheCampaign) {
    Dialogs d;
    d.game->CurrentRound = 3;
    // White wins by 1 + 2 = 3 to 1. In the stored campaign score the first entry becomes 2 and the
    // others stay 0.
    d.SetRounds({{1, 0}, {2, 0}, {0, 1}});
    d.end.Show();
    // Lets the dialog finish opening before its button is pressed.
    d.RunFor(1);
    // Set to something other than the theme, so that the change to 0 below can only come from the
    // press.
    d.audio.musicClip = 1;  // the match's beach music
    EXPECT_TRUE(d.end.ButtonNext->Press());
    EXPECT_EQ(d.settings.GetString("CampaignScore"), "2,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(d.Count(kTaskCampaign), 1);
    EXPECT_EQ(d.audio.musicClip, 0);  // the theme
    EXPECT_EQ(d.EndPanel().State, "Hidden");
    // The state reads "Hidden" at once, but the Container is switched off and the dialog's task
    // given back only when the closing is over, within this half second.
    d.RunFor(0.5);
    EXPECT_FALSE(d.end.Object().FindChild("Container")->ActiveSelf());
    EXPECT_EQ(d.Count(DialogTask("DialogEndGame")), 0);
}

TEST(EndOfMatch, AvatarsAreMirroredOntoBothDialogs) {
    Dialogs d;
    d.score.SetAvatarPicture("avatars/BOLO", "black");
    // Black's picture can be a sprite or a texture; setting one shows it and hides the other, so
    // the two do not appear together.
    EXPECT_EQ(d.score.AvatarSpriteBlack->spriteName, "avatars/BOLO");
    EXPECT_TRUE(d.score.AvatarSpriteBlack->Object().ActiveSelf());
    EXPECT_FALSE(d.score.AvatarTextureBlack->Object().ActiveSelf());
    d.score.SetAvatarPicture("avatars/none", "white");
    // The request was for white, so black's sprite must keep its name.
    EXPECT_EQ(d.score.AvatarSpriteBlack->spriteName, "avatars/BOLO");

    d.end.SetAvatarPhoto("photo-7", "black");
    // The opposite way round on the other dialog: a photo goes to the texture and hides the
    // sprite.
    EXPECT_FALSE(d.end.AvatarSpriteBlack->Object().ActiveSelf());
    EXPECT_TRUE(d.end.AvatarTextureBlack->Object().ActiveSelf());
    EXPECT_EQ(d.end.AvatarTextureBlack->textureName, "photo-7");
    d.end.SetAvatarPhoto("", "black");
    EXPECT_EQ(d.end.AvatarTextureBlack->textureName, "photo-7");
    d.end.SetAvatarPhoto("me", "white");
    EXPECT_EQ(d.end.AvatarTextureWhite->textureName, "me");
}

}  // namespace
}  // namespace pelumo::test
