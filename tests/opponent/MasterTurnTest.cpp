// The master at the table: it plays its turns through the touches of a player and hands the turn
// back, it thinks beside the frames when told to, and a thought that comes back to a match that
// has moved on is let go rather than played.
#include <gtest/gtest.h>

#include <string>

#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "campaign/OpponentSet.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/ButtonEndTurnAI.h"
#include "match/PauseTasks.h"
#include "opponent/ComputerFixture.h"
#include "opponent/MasterAI.h"
#include "simulator/MatchRunner.h"
#include "ui/DialogInGameOptionsAI.h"

namespace pelumo::test {
namespace {

class MasterTurn : public ComputerFixture {
  protected:
    MasterAI& Master() { return *Game().Master; }
    // Starts a match against the master, thinking quickly, and hands it the turn.
    void MasterToMove(bool inBackground) {
        GetEngine().GetSettings().SetString("CampaignScore", "3,3,3,3,3,3,3,3,3,3,3,3");
        StartSinglePlayerMatch();
        ASSERT_NE(Game().DialogCampaign->Master, nullptr);
        Game().DialogCampaign->Select(&Game().DialogCampaign->Master->Object(), false);
        ASSERT_TRUE(MasterAI::IsMaster(Black()));
        Master().Settings.playouts = 30;
        Master().ThinksInBackground = inBackground;
        Game().ButtonEndTurn->TurnsPassed = 1;
        Game().ButtonEndTurn->EndTurn();
        ASSERT_EQ(Game().CurrentPlayer, &Black());
    }
    bool RunUntilWhiteMoves(double limit = 60) {
        const double until = GetEngine().Time() + limit;
        while (GetEngine().Time() < until) {
            RunFor(0.5);
            if (Game().CurrentPlayer == &White() && !Game().Paused)
                return true;
        }
        return false;
    }
};

TEST_F(MasterTurn, PlaysItsTurnThroughTheTableAndHandsItBack) {
    MasterToMove(false);
    ASSERT_TRUE(RunUntilWhiteMoves());
    EXPECT_GT(Master().NrActionsChosen, 0);
    EXPECT_EQ(Master().NrActionsDropped, 0);
    // The table shows what the rules hold: the master's moves went through its operations.
    EXPECT_EQ(static_cast<int>(Black().Cards().size()),
              static_cast<int>(Game().State.Player(rules::Side::Black).hand.size()));
    EXPECT_TRUE(Game().Tasks.empty());
}

TEST_F(MasterTurn, AThoughtForAPositionThatHasMovedOnIsLetGo) {
    MasterToMove(true);
    // Until the master begins to think.
    for (int frame = 0; frame < 400 && !Game().Tasks.count(kTaskMasterThinks); ++frame)
        game.Step(0.02);
    ASSERT_EQ(Game().Tasks.count(kTaskMasterThinks), 1u);
    const size_t blackBefore = Rules().GetOccupiedBridges("black").size();
    // The match moves on while it thinks (here the button's count, which its choice reads).
    ++Game().State.turnsPassed;
    const rules::MatchState movedOn = Game().State;
    for (int frame = 0; frame < 2000 && Master().NrActionsDropped == 0; ++frame)
        game.Step(0.02);
    // The thought for the old position is let go without a touch, and the master thinks again
    // about the position as it stands.
    EXPECT_EQ(Master().NrActionsDropped, 1);
    EXPECT_EQ(Master().NrActionsChosen, 0);
    EXPECT_EQ(Rules().GetOccupiedBridges("black").size(), blackBefore);
    EXPECT_TRUE(Game().State == movedOn);
    EXPECT_TRUE(RunUntilWhiteMoves());
    EXPECT_GT(Master().NrActionsChosen, 0);
}

TEST_F(MasterTurn, AThoughtThatComesBackAfterTheMatchEndedIsLetGo) {
    MasterToMove(true);
    for (int frame = 0; frame < 400 && !Game().Tasks.count(kTaskMasterThinks); ++frame)
        game.Step(0.02);
    ASSERT_EQ(Game().Tasks.count(kTaskMasterThinks), 1u);
    // The player gives the match up (and says so again) while the master thinks.
    Game().InGameOptions->GiveUpConfirmed();
    RunFor(3);
    EXPECT_EQ(Master().NrActionsChosen, 0);
    EXPECT_EQ(Game().Tasks.count(kTaskMasterThinks), 0u);
    EXPECT_EQ(Game().Mode, GameMode::None);
}

TEST_F(MasterTurn, ThinkingBesideTheFramesMakesTheActionItWouldMakeWithinThem) {
    MasterToMove(true);
    for (int frame = 0; frame < 400 && !Game().Tasks.count(kTaskMasterThinks); ++frame)
        game.Step(0.02);
    ASSERT_EQ(Game().Tasks.count(kTaskMasterThinks), 1u);
    const rules::MasterChoice expected = rules::ChooseMasterAction(
        *Game().Board, Game().State, rules::Side::Black, Master().Settings);
    for (int frame = 0; frame < 2000 && Master().NrActionsChosen == 0; ++frame)
        game.Step(0.02);
    ASSERT_EQ(Master().NrActionsChosen, 1);
    ASSERT_EQ(Master().LastAction.count, expected.action.count);
    for (size_t m = 0; m < expected.action.count; ++m)
        EXPECT_TRUE(Master().LastAction.moves[m] == expected.action.moves[m]) << "move " << m;
    EXPECT_TRUE(RunUntilWhiteMoves());
}

TEST(MasterMatch, AWholeMatchAgainstTheMasterEndsWithoutABreach) {
    HeadlessGame game(5);
    std::string error;
    ASSERT_TRUE(game.Build(error)) << error;
    game.GetSettings().SetInt("Tips", 0);
    game.Start();
    MatchSetup setup;
    setup.seed = 5;
    setup.blackComputer = kMasterProfileNumber;
    setup.masterPlayouts = 20;
    const MatchSummary m = PlayMatch(game, setup);
    EXPECT_EQ(m.breach, "");
    EXPECT_FALSE(m.winner.empty());
    EXPECT_GT(game.Game().Master->NrActionsChosen, 10);
    EXPECT_EQ(game.Game().Master->NrActionsDropped, 0);
}

}  // namespace
}  // namespace pelumo::test
