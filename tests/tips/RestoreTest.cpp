// A resumed match tells the tips about its bridges and islands as they are restored, so that a
// player who stopped before a tip's moment still gets the tip.
#include <gtest/gtest.h>

#include <memory>

#include "TipsFixture.h"
#include "board/IslandAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "state/GameStateManagerAI.h"

namespace pelumo::test {
namespace {

class RestoredMatch : public TipsFixture {
  protected:
    // Saves the match as it stands and resumes it in a second run whose tips have reached
    // `shown`.
    void ResumeElsewhere(int shown) {
        GameStateManagerAI& manager = *Game().GameStateManager;
        RunUntilIdle();
        // The rules take the board as the test has set it on the table.
        Game().ReadStateFromTable();
        manager.AutoSave();
        const std::string saved = game.GetSettings().GetString("AutoSave");
        ASSERT_FALSE(saved.empty());
        resumed = std::make_unique<HeadlessGame>(7);
        std::string error;
        ASSERT_TRUE(resumed->Build(error)) << error;
        resumed->GetSettings().SetString("AutoSave", saved);
        resumed->GetSettings().SetString("TipStatus", Progress(shown));
        resumed->Start();
        ASSERT_TRUE(resumed->Game().GameStateManager->AutoLoad());
        resumed->RunFor(1);
    }
    TipsAI& ResumedTips() { return *resumed->Game().Tips; }

    std::unique_ptr<HeadlessGame> resumed;
};

TEST_F(RestoredMatch, AnOccupiedBridgeBringsTheBridgeTip) {
    Begin();
    StartMatch();
    Bridge("PELUDUDA").ShowStick("white", true);
    ResumeElsewhere(2);
    EXPECT_EQ(ResumedTips().TipStatus[2], "1");
}

TEST_F(RestoredMatch, AnIslandHeldByWhiteBringsTheIslandTip) {
    Begin();
    StartMatch();
    for (const char* bridge : {"PELUDUDA", "PELUTAVA"})
        Bridge(bridge).ShowStick("white", true);
    Island("PELU").Highlight("white", false);
    ResumeElsewhere(4);
    EXPECT_EQ(ResumedTips().TipStatus[5], "1");
}

TEST_F(RestoredMatch, ABoardWithoutFlagsBringsNoTip) {
    Begin();
    StartMatch();
    ResumeElsewhere(4);
    EXPECT_EQ(ResumedTips().TipStatus, Entries(Progress(4)));
}

}  // namespace
}  // namespace pelumo::test
