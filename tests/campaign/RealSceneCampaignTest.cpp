// The campaign in the real scene: the dialog that greets a fresh install, its twelve characters
// from the content, and the play button that starts the match against the chosen one.
#include <gtest/gtest.h>

#include "board/IslandAI.h"
#include "board/ResultAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "campaign/OpponentSet.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "opponent/MasterAI.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "ui/DialogTitleAI.h"

namespace pelumo::test {
namespace {

// Runs the campaign dialog inside the full game scene and checks what it does to the computer
// player, the black PlayerAI. Most tests write a score string to the settings, one star count per
// character in ladder order, then hide and show the dialog so that it takes the new values up. The
// dialog works out who is locked, selects an opponent and copies that opponent's profile into the
// black player, which is where the tests look for the result. The last tests press locked buttons
// and read the banner, or feed match results back in as stars.
class RealCampaign : public GameFixture {
  protected:
    // The campaign opens from the title menu's single-player button.
    void SetUp() override {
        // The base fixture goes first, since Game() is used on the very next line.
        GameFixture::SetUp();
        Game().DialogTitle->StartSinglePlayer();
        RunFor(0.5);
    }
    DialogCampaignAI& Campaign() { return *Game().DialogCampaign; }
    CharacterAI& Character(size_t i) {
        return *Campaign().Characters[i]->GetComponent<CharacterAI>();
    }
};

TEST_F(RealCampaign, AFreshInstallGreetsWithTheFirstCharacterOpenAndSelected) {
    ASSERT_EQ(Campaign().Characters.size(), 12u);
    EXPECT_EQ(Game().Tasks.count(kTaskCampaign), 1u);
    EXPECT_FALSE(Character(0).Locked);
    for (size_t i = 1; i < 12; ++i)
        EXPECT_TRUE(Character(i).Locked) << i;
    // Compares addresses, so the selection must be this very component and not one that looks
    // alike.
    EXPECT_EQ(Campaign().PreviousSelectedCharacter, &Character(0));
    EXPECT_EQ(Campaign().Rating->text, "[ccff55]" + Game().Localize("Rating") + " 15");
    PlayerAI& computer = Player("black");
    // Character names start with a two-digit order number, which substr(2) drops to leave the
    // profile name.
    EXPECT_EQ(computer.AIProfileName, Campaign().Characters[0]->Name().substr(2));
    EXPECT_EQ(computer.AIProfileActions, "2,4,0,1,1");
    EXPECT_FALSE(computer.ProfileName.empty());
}

TEST_F(RealCampaign, EveryCharacterIsNamedAfterAnIslandOfTheBoard) {
    for (size_t i = 0; i < 12; ++i) {
        const std::string& name = Campaign().Characters[i]->Name();
        // Pads to two digits: i = 0 gives "01", i = 8 gives "09", and i = 9 gives "10" without the
        // extra zero.
        EXPECT_EQ(name.substr(0, 2), (i < 9 ? "0" : "") + std::to_string(i + 1));
        EXPECT_NE(Island(name.substr(2)).Object().Tag(), "") << name;
    }
}

TEST_F(RealCampaign, PlayStartsTheMatchAgainstTheSelectedCharacter) {
    // Stars on the first two characters open the third, so the selection lands on index 2, the
    // furthest one open.
    GetEngine().GetSettings().SetString("CampaignScore", "2,1,0,0,0,0,0,0,0,0,0,0");
    // The score was written behind the back of an open dialog. Reopening it makes the change show
    // in the selection.
    Campaign().Hide();
    Campaign().Show();
    EXPECT_EQ(Campaign().CurrentAIOpponent, 2);
    Button& play =
        *Campaign().Object().Find("Container/Panel/PlayCampaign")->GetComponent<Button>();
    ASSERT_TRUE(play.Press());
    // The match start takes game time, so the mode, the task and the pause state are checked once
    // things have settled.
    RunUntilIdle();
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    EXPECT_EQ(Game().Tasks.count(kTaskCampaign), 0u);
    EXPECT_EQ(Player("black").Rating, 110);
    EXPECT_EQ(Player("black").AIReach, 2);
    EXPECT_EQ(Player("black").AIPatience, 3);
    EXPECT_FALSE(Game().Paused);
}

TEST_F(RealCampaign, TheGradedOpponentsBringTheirOwnProfilesAndRatings) {
    // Eleven beaten characters open the twelfth, index 11. Its own count of 0 keeps the master
    // shut, so the selection stops at 11.
    GetEngine().GetSettings().SetString("CampaignScore", "3,3,3,3,3,3,3,3,3,3,3,0");
    StoreOpponentSet(GetEngine().GetSettings(), OpponentSet::Graded);
    Campaign().Hide();
    Campaign().Show();
    ASSERT_EQ(Campaign().CurrentAIOpponent, 11);
    const CharacterProfile& graded = Character(11).GradedProfile;
    // Stops here if the character has no graded profile, because the comparisons below would then
    // prove nothing.
    ASSERT_TRUE(graded.graded);
    PlayerAI& computer = Player("black");
    EXPECT_EQ(computer.AIProfileActions, graded.actions);
    EXPECT_EQ(computer.AIProfileRelevancies, graded.relevancies);
    EXPECT_TRUE(computer.AIGraded);
    EXPECT_EQ(computer.AIWeightScale, graded.weightScale);
    EXPECT_EQ(computer.AIConquerFirst, graded.conquerFirst);
    EXPECT_EQ(computer.AINoise, graded.noise);
    EXPECT_EQ(computer.Rating, graded.rating);
    EXPECT_EQ(Campaign().Rating->text,
              "[ccff55]" + Game().Localize("Rating") + " " + std::to_string(graded.rating));
    // Back to the classic ladder: the same character plays as it always has, without knobs.
    StoreOpponentSet(GetEngine().GetSettings(), OpponentSet::Classic);
    // The same PlayerAI served the graded opponent a moment ago, so reopening has to put the scale
    // back to 100 and clear the flags, not merely load other actions.
    Campaign().Hide();
    Campaign().Show();
    EXPECT_EQ(computer.AIProfileActions, Character(11).Profile.actions);
    EXPECT_FALSE(computer.AIGraded);
    EXPECT_EQ(computer.AIWeightScale, 100);
    EXPECT_FALSE(computer.AIConquerFirst);
    EXPECT_EQ(computer.Rating, 850);
}

// One row of the table: a label for the case, the score string to store, and whether the master
// should be open with it.
struct MasterLockCase {
    const char* name;
    const char* score;
    bool open;
};

class MasterSlot : public RealCampaign, public testing::WithParamInterface<MasterLockCase> {};

TEST_P(MasterSlot, OpensWithThreeStarsAgainstTheLastCharacter) {
    GetEngine().GetSettings().SetString("CampaignScore", GetParam().score);
    Campaign().Hide();
    Campaign().Show();
    CharacterAI* master = Campaign().Master;
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->Locked, !GetParam().open);
    PlayerAI& computer = Player("black");
    // A shut master ends the test here, as the checks below hold for an open one.
    if (!GetParam().open) {
        EXPECT_NE(Campaign().PreviousSelectedCharacter, master);
        EXPECT_FALSE(MasterAI::IsMaster(computer));
        return;
    }
    // Open, it is the last one open, and chosen.
    EXPECT_EQ(Campaign().PreviousSelectedCharacter, master);
    // The master stands outside the twelve entries of Characters and has a profile number of its
    // own.
    EXPECT_EQ(Campaign().CurrentAIOpponent, kMasterProfileNumber);
    EXPECT_TRUE(MasterAI::IsMaster(computer));
    EXPECT_EQ(computer.Rating, master->Profile.rating);
    EXPECT_EQ(Campaign().Rating->text, "[ccff55]" + Game().Localize("Rating") + " " +
                                           std::to_string(master->Profile.rating));
    EXPECT_NE(computer.ProfileName.find("MIRA"), std::string::npos) << computer.ProfileName;
    // A character chosen after it plays as a character again.
    Campaign().Select(Campaign().Characters[11], false);
    // Selecting a character has to clear the master's mark on the shared computer player, or it
    // would go on playing as the master.
    EXPECT_FALSE(MasterAI::IsMaster(computer));
    EXPECT_EQ(computer.AIProfileNumber, 11);
}

// One star is enough to open the next character, so "1,1,...,1,3" opens the whole ladder and, with
// three stars at the end, the master. Two stars at the end are too few, even with threes before
// them. In the last row the 0 in third place shuts everything after it, so the final 3 doesn't
// count.
INSTANTIATE_TEST_SUITE_P(
    Scores, MasterSlot,
    testing::Values(MasterLockCase{"AFreshInstall", "0,0,0,0,0,0,0,0,0,0,0,0", false},
                    MasterLockCase{"TwoStarsAgainstTheLast", "3,3,3,3,3,3,3,3,3,3,3,2", false},
                    MasterLockCase{"ThreeStarsAgainstTheLast", "1,1,1,1,1,1,1,1,1,1,1,3", true},
                    // Damaged data: the last character holds three stars while it is shut.
                    MasterLockCase{"ThreeStarsOnAShutLadder", "1,1,0,1,1,1,1,1,1,1,1,3", false}),
    test::NamedCase());

TEST_F(RealCampaign, ATouchOnTheShutMasterNamesTheCharacterToBeatAndTheMaster) {
    CharacterAI* master = Campaign().Master;
    ASSERT_NE(master, nullptr);
    ASSERT_TRUE(master->Locked);
    // The locked button still has to accept the press, since that is how the player gets to the
    // message.
    EXPECT_TRUE(game.Press(*master->Button_));
    game.Step(0.1);
    const std::string banner =
        GetEngine().GetScene().Find("LabelMessage")->GetComponent<Label>()->text;
    // On a fresh install the banner names the twelfth character, although ten others are still
    // locked before it.
    EXPECT_NE(banner.find(Game().Localize(Character(11).OriginalProfileName)), std::string::npos)
        << banner;
    EXPECT_NE(banner.find(Game().Localize(master->OriginalProfileName)), std::string::npos)
        << banner;
    EXPECT_NE(Campaign().PreviousSelectedCharacter, master);
}

TEST_F(RealCampaign, TheStarsAgainstTheMasterAreKeptApartAndNeverLowered) {
    const std::string score = "3,3,3,3,3,3,3,3,3,3,3,3";
    GetEngine().GetSettings().SetString("CampaignScore", score);
    Campaign().Hide();
    Campaign().Show();
    ASSERT_EQ(Campaign().CurrentAIOpponent, kMasterProfileNumber);
    // Plays the end of a match without a match: it writes the outcomes into the result rows in
    // child order, then has the dialog score them. At least three rows must exist, because the
    // totals go into the third.
    auto end = [this](std::vector<std::string> outcomes, int white, int black) {
        std::vector<ResultAI*> results;
        for (GameObject* child : Campaign().Results->Children())
            results.push_back(child->GetComponent<ResultAI>());
        for (size_t i = 0; i < outcomes.size(); ++i)
            results[i]->Outcome = outcomes[i];
        results[2]->TotalScorePlayerWhite = white;
        results[2]->TotalScorePlayerBlack = black;
        Campaign().UpdateScore();
    };
    end({"WhiteWon", "BlackWon", "WhiteWon"}, 4, 1);
    Settings& settings = GetEngine().GetSettings();
    // Two won rounds give two stars. The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(settings.GetInt(kMasterScoreKey, -1), 2);
    // The master's stars have their own key, so the twelve-entry string must come through
    // unchanged.
    EXPECT_EQ(settings.GetString("CampaignScore"), score);
    // A match with one won round, and then a lost one, must leave the stored 2 standing.
    end({"WhiteWon", "BlackWon", "BlackWon"}, 1, 0);
    EXPECT_EQ(settings.GetInt(kMasterScoreKey, -1), 2);
    end({"BlackWon", "BlackWon", "BlackWon"}, 0, 5);
    EXPECT_EQ(settings.GetInt(kMasterScoreKey, -1), 2);
    // The medallion shows them the next time the campaign opens.
    Campaign().Hide();
    Campaign().Show();
    EXPECT_TRUE(Campaign().Master->Star2On->ActiveSelf());
    EXPECT_FALSE(Campaign().Master->Star3On->ActiveSelf());
}

TEST_F(RealCampaign, ATouchOnALockedCharacterSaysWhoToBeatToOpenIt) {
    GetEngine().GetSettings().SetString("CampaignScore", "2,0,0,0,0,0,0,0,0,0,0,0");
    Campaign().Hide();
    Campaign().Show();
    ASSERT_TRUE(Character(2).Locked);
    EXPECT_TRUE(game.Press(*Character(2).Button_))
        << "the locked character's button takes the touch";
    game.Step(0.1);
    // The single beaten character leaves index 1 selected, and the touch on index 2 must not move
    // that.
    EXPECT_EQ(Campaign().CurrentAIOpponent, 1) << "the touch chose nobody";
    Label& banner = *GetEngine().GetScene().Find("LabelMessage")->GetComponent<Label>();
    EXPECT_NE(banner.text.find(Game().Localize(Character(1).OriginalProfileName)),
              std::string::npos)
        << banner.text;
}

// With a fresh score, index 5 is shut behind several others. The banner must name index 0, which
// can be played now, and not its direct neighbour, index 4, which is locked as well.
TEST_F(RealCampaign, ATouchOnACharacterFurtherUpTheLadderNamesTheOneToBeatFirst) {
    ASSERT_TRUE(Character(1).Locked);
    ASSERT_TRUE(Character(5).Locked);
    game.Press(*Character(5).Button_);
    game.Step(0.1);
    Label& banner = *GetEngine().GetScene().Find("LabelMessage")->GetComponent<Label>();
    // Only the first character is open: beating it is the way up.
    EXPECT_NE(banner.text.find(Game().Localize(Character(0).OriginalProfileName)),
              std::string::npos)
        << banner.text;
}

}  // namespace
}  // namespace pelumo::test
