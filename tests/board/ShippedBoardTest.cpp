// The board pieces on the shipped scene: counters from the board files and highlights there.
#include <gtest/gtest.h>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "match/GameAI.h"
#include "support/GameFixture.h"

namespace pelumo::test {
namespace {

// The fixture supplies the real scene, so these tests depend on the shipped board data: adding or
// renaming an island or bridge there means changing the numbers and names here.
class ShippedBoard : public GameFixture {};

TEST_F(ShippedBoard, EveryIslandCountsTheBridgesThatTouchIt) {
    IslandsControllerAI& islands = *Game().IslandsController;
    ASSERT_EQ(islands.IslandsAI.size(), 12u);
    int ends = 0;
    for (const IslandAI* island : islands.IslandsAI) {
        int touching = 0;
        for (const BridgeAI* bridge : Game().BridgesController->Bridges())
            touching += (bridge->Island1 == island->Name) + (bridge->Island2 == island->Name);
        EXPECT_EQ(island->NrTotalBridges(), touching) << island->Name;
        EXPECT_EQ(island->NrFreeBridges(), island->NrTotalBridges()) << island->Name;
        EXPECT_EQ(island->Name, island->Object().Name());
        ends += touching;
    }
    // A bridge has two ends, so 44 ends stand for 22 bridges.
    EXPECT_EQ(ends, 44);
}

TEST_F(ShippedBoard, OneCardOfPeluLightsItsTwoFreeBridges) {
    StartSinglePlayerMatch();
    Bridge("PELUDUDA").ShowStick("black", true);
    // The table is read after the stick is placed and before highlighting, so the highlight works
    // from the occupied bridge.
    Game().ReadStateFromTable();
    Game().BridgesController->HighlightOne("PELU");
    EXPECT_EQ(Bridge("PELUTAVA").GetHighlight()->State, "occupy");
    EXPECT_EQ(Bridge("PELUDUDA").GetHighlight()->State, "sleep");
    // Counting over the whole board also catches a light on a bridge that does not touch PELU.
    int lit = 0;
    for (const BridgeAI* bridge : Game().BridgesController->Bridges())
        lit += bridge->GetHighlight()->State != "sleep";
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(Island("PELU").NrBridgesBlack(), 1);
    EXPECT_EQ(Island("DUDA").NrBridgesBlack(), 1);
}

}  // namespace
}  // namespace pelumo::test
