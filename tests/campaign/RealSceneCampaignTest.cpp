// The campaign in the real scene: the dialog that greets a fresh install, its twelve characters
// from the content, and the play button that starts the match against the chosen one.
#include <gtest/gtest.h>

#include "board/IslandAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "campaign/OpponentSet.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "support/GameFixture.h"
#include "ui/DialogTitleAI.h"

namespace pelumo::test {
namespace {

class RealCampaign : public GameFixture {
  protected:
    // The campaign opens from the title menu's single-player button.
    void SetUp() override {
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
    EXPECT_EQ(Campaign().PreviousSelectedCharacter, &Character(0));
    EXPECT_EQ(Campaign().Rating->text, "[ccff55]" + Game().Localize("Rating") + " 15");
    PlayerAI& computer = Player("black");
    EXPECT_EQ(computer.AIProfileName, Campaign().Characters[0]->Name().substr(2));
    EXPECT_EQ(computer.AIProfileActions, "2,4,0,1,1");
    EXPECT_FALSE(computer.ProfileName.empty());
}

TEST_F(RealCampaign, EveryCharacterIsNamedAfterAnIslandOfTheBoard) {
    for (size_t i = 0; i < 12; ++i) {
        const std::string& name = Campaign().Characters[i]->Name();
        EXPECT_EQ(name.substr(0, 2), (i < 9 ? "0" : "") + std::to_string(i + 1));
        EXPECT_NE(Island(name.substr(2)).Object().Tag(), "") << name;
    }
}

TEST_F(RealCampaign, PlayStartsTheMatchAgainstTheSelectedCharacter) {
    GetEngine().GetSettings().SetString("CampaignScore", "2,1,0,0,0,0,0,0,0,0,0,0");
    Campaign().Hide();
    Campaign().Show();
    EXPECT_EQ(Campaign().CurrentAIOpponent, 2);
    Button& play =
        *Campaign().Object().Find("Container/Panel/PlayCampaign")->GetComponent<Button>();
    ASSERT_TRUE(play.Press());
    RunUntilIdle();
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    EXPECT_EQ(Game().Tasks.count(kTaskCampaign), 0u);
    EXPECT_EQ(Player("black").Rating, 110);
    EXPECT_EQ(Player("black").AIReach, 2);
    EXPECT_EQ(Player("black").AIPatience, 3);
    EXPECT_FALSE(Game().Paused);
}

TEST_F(RealCampaign, TheGradedOpponentsBringTheirOwnProfilesAndRatings) {
    GetEngine().GetSettings().SetString("CampaignScore", "3,3,3,3,3,3,3,3,3,3,3,0");
    StoreOpponentSet(GetEngine().GetSettings(), OpponentSet::Graded);
    Campaign().Hide();
    Campaign().Show();
    ASSERT_EQ(Campaign().CurrentAIOpponent, 11);
    const CharacterProfile& graded = Character(11).GradedProfile;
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
    Campaign().Hide();
    Campaign().Show();
    EXPECT_EQ(computer.AIProfileActions, Character(11).Profile.actions);
    EXPECT_FALSE(computer.AIGraded);
    EXPECT_EQ(computer.AIWeightScale, 100);
    EXPECT_FALSE(computer.AIConquerFirst);
    EXPECT_EQ(computer.Rating, 850);
}

TEST_F(RealCampaign, ATouchOnALockedCharacterSaysWhoToBeatToOpenIt) {
    GetEngine().GetSettings().SetString("CampaignScore", "2,0,0,0,0,0,0,0,0,0,0,0");
    Campaign().Hide();
    Campaign().Show();
    ASSERT_TRUE(Character(2).Locked);
    EXPECT_TRUE(game.Press(*Character(2).Button_))
        << "the locked character's button takes the touch";
    game.Step(0.1);
    EXPECT_EQ(Campaign().CurrentAIOpponent, 1) << "the touch chose nobody";
    Label& banner = *GetEngine().GetScene().Find("LabelMessage")->GetComponent<Label>();
    EXPECT_NE(banner.text.find(Game().Localize(Character(1).OriginalProfileName)),
              std::string::npos)
        << banner.text;
}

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
