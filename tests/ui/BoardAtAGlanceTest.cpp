// The board at a glance: the held islands beside the points, and the note on the island under
// the pointer, where the player sees the island.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/IslandAI.h"
#include "match/MatchFixture.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "ui/BoardAtAGlance.h"
#include "ui/DialogInGameOptionsAI.h"

namespace pelumo::test {
namespace {

class BoardAtAGlanceTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch();
    }
    BoardAtAGlance& Glance() { return *Object("Hud").GetComponent<BoardAtAGlance>(); }
    Label& LabelOf(const char* name) { return *Object(name).GetComponent<Label>(); }
    // Rests the pointer on a screen point for a frame, as a mouse does.
    void PointAt(Vec2 at) {
        GetEngine().Input().pointer = at;
        RunFor(0.05);
    }
};

TEST_F(BoardAtAGlanceTest, TheTopBarCountsTheIslandsEachPlayerHolds) {
    RunFor(0.1);
    EXPECT_EQ(LabelOf("PlayerwhiteIslands").text, "Islands 0");
    Island("ZOKI").Highlight(kWhite, false);
    Island("NUFA").Highlight(kWhite, false);
    Island("PELU").Highlight(kBlack, false);
    RunFor(0.1);
    EXPECT_EQ(LabelOf("PlayerwhiteIslands").text, "Islands 2");
    EXPECT_EQ(LabelOf("PlayerblackIslands").text, "Islands 1");
}

// ZOKI's three bridges: white holds one, black one, one is free; two of them take it.
TEST_F(BoardAtAGlanceTest, TheIslandUnderThePointerTellsWhoHoldsItAndWhatItNeeds) {
    Bridge("NUFAZOKI").ShowStick(kWhite, true);
    Bridge("LIRAZOKI").ShowStick(kBlack, true);
    Game().ReadStateFromTable();
    RunUntilIdle();
    IslandAI& zoki = Island("ZOKI");
    const Vec2 shown = game.ScreenPointOf(zoki.Object());
    EXPECT_EQ(Glance().IslandAt(shown), &zoki);
    PointAt(shown);
    Label& note = LabelOf("IslandInfo");
    ASSERT_TRUE(note.Object().ActiveInHierarchy());
    EXPECT_EQ(note.text, "ZOKI is free\nBridges: you 1, PIP 1, free 1\n2 of its 3 bridges take it");
    // The note stands beside the island, not over it.
    const Vec2 at = note.ScreenCenter(GetEngine().ScreenWidth(), GetEngine().ScreenHeight());
    EXPECT_GT(std::fabs(at.y - shown.y), note.ScreenSize().y / 2);

    Island("ZOKI").Highlight(kBlack, false);
    PointAt(shown);
    EXPECT_EQ(note.text.substr(0, note.text.find('\n')), "ZOKI belongs to PIP");

    // Away from every island, or under a dialog, no note shows.
    PointAt({2, 2});
    EXPECT_FALSE(note.Object().ActiveInHierarchy());
    Game().InGameOptions->Show();
    RunFor(1);
    PointAt(shown);
    EXPECT_FALSE(note.Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace pelumo::test
