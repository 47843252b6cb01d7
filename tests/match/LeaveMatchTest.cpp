// Leaving a match for the menus, by the menu button or the back key, and starting afresh.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace pelumo {
namespace {

class LeaveMatch : public test::GameFixture {
  protected:
    bool CampaignOpen() { return Object("DialogCampaign").Child(0)->ActiveSelf(); }

    void ExpectBackAtTheMenus() {
        EXPECT_EQ(Game().Mode, GameMode::None);
        EXPECT_TRUE(CampaignOpen());
        EXPECT_EQ(Game().Tasks.size(), 1u);
        EXPECT_EQ(Game().Tasks.count("DIALOGCAMPAIGNAI"), 1u);
        for (CardAI* card : AllCards())
            EXPECT_EQ(card->CardStatus, "Deck") << card->Object().Name();
        EXPECT_EQ(game.Audio().musicClip, 0);  // the title music
    }
};

TEST_F(LeaveMatch, TheMenuButtonLeavesForTheCampaignAndANewMatchStartsClean) {
    StartSinglePlayerMatch();
    ASSERT_FALSE(Game().Paused);
    auto* menu = Object("ButtonMenu").GetComponent<Button>();
    ASSERT_TRUE(menu->IsEnabled());
    EXPECT_TRUE(game.Press(*menu));
    RunFor(2);
    ExpectBackAtTheMenus();

    StartSinglePlayerMatch();
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    EXPECT_FALSE(Game().Paused);
    EXPECT_EQ(Player("white").NrOfCards(), 3);
    EXPECT_EQ(Player("black").NrOfCards(), 3);
    EXPECT_EQ(Game().CurrentPlayer, &Player("white"));
}

TEST_F(LeaveMatch, TheBackKeyLeavesOnlyBetweenMoves) {
    StartSinglePlayerMatch();
    Game().AddPauseTask("a move under way");
    game.PressBack();
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    Game().RemovePauseTask("a move under way");
    game.PressBack();
    RunFor(2);
    ExpectBackAtTheMenus();
    EXPECT_FALSE(game.Device().quitRequested);
}

TEST_F(LeaveMatch, TheMenuButtonIsGreyedWhileTheComputerMoves) {
    StartSinglePlayerMatch();
    Game().ButtonEndTurn->EndTurn();
    RunFor(0.5);
    ASSERT_EQ(Game().CurrentPlayer->Color, "black");
    EXPECT_FALSE(Object("ButtonMenu").GetComponent<Button>()->IsEnabled());
}

}  // namespace
}  // namespace pelumo
