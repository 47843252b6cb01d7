// Islands and bridges: the counter rule, restoring without side effects, the holder's markers and
// effects, the computer's rating of a bridge, and the highlight markers.
#include <gtest/gtest.h>

#include <cmath>

#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "cards/PlayerAI.h"
#include "platform/ClipTable.h"
#include "platform/GameObject.h"
#include "support/CaseNames.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// Three islands joined in a ring give each island two bridges, and each bridge leaves one island
// untouched. The tests use this to check both ends of a change and, on the third island, that
// nothing else moved. Most of them drive a bridge or island directly through ShowStick, HideStick,
// Highlight or Reset, whose flag chooses between a move in play, with sound and effects, and a
// silent restore.
SmallBoard Triangle() {
    return SmallBoard({"PELU", "QUAR", "RENO"},
                      {{"PELU", "QUAR"}, {"QUAR", "RENO"}, {"PELU", "RENO"}});
}

// The brace lists in the tests depend on this field order: {1, 0, 1, 1} means one white, no black,
// one free and one occupied.
struct Counters {
    int white, black, free, occupied;
};
// Takes a snapshot by value, so it keeps the old numbers while the island changes.
Counters Of(const IslandAI& i) {
    return {i.NrBridgesWhite(), i.NrBridgesBlack(), i.NrFreeBridges(), i.NrOccupiedBridges()};
}
// EXPECT is used rather than ASSERT, so one run reports each counter that differs, with the
// island's name beside it.
void ExpectCounters(const IslandAI& i, Counters c) {
    EXPECT_EQ(i.NrBridgesWhite(), c.white) << i.Name;
    EXPECT_EQ(i.NrBridgesBlack(), c.black) << i.Name;
    EXPECT_EQ(i.NrFreeBridges(), c.free) << i.Name;
    EXPECT_EQ(i.NrOccupiedBridges(), c.occupied) << i.Name;
}

// Each island touches two of the three bridges, and an untouched bridge counts as free.
TEST(IslandsAndBridges, CountersStartFromTheBridgesTouchingEachIsland) {
    SmallBoard board = Triangle();
    for (const char* name : {"PELU", "QUAR", "RENO"}) {
        ExpectCounters(board.Island(name), {0, 0, 2, 0});
        EXPECT_EQ(board.Island(name).State, "neutral");
    }
}

class CounterRule : public ::testing::TestWithParam<std::string> {};

// On each touched island free and occupied must add up to two throughout: 2 and 0 at first, 1 and
// 1 while the stick stands, then 2 and 0 again.
TEST_P(CounterRule, OccupyingAndFreeingChangeBothIslandsAndReverseExactly) {
    const std::string color = GetParam();
    SmallBoard board = Triangle();
    BridgeAI& bridge = board.Bridge("PELUQUAR");
    bridge.ShowStick(color, true);
    // Sync follows each change and comes before the counters are read.
    board.Sync();
    EXPECT_EQ(bridge.State, color);
    const Counters occupied = color == "white" ? Counters{1, 0, 1, 1} : Counters{0, 1, 1, 1};
    ExpectCounters(board.Island("PELU"), occupied);
    ExpectCounters(board.Island("QUAR"), occupied);
    // RENO is not an end of PELUQUAR, so its counters must stay as they started.
    ExpectCounters(board.Island("RENO"), {0, 0, 2, 0});
    // The sticks are looked up by object name here and through the bridge's fields further down,
    // so both routes must lead to the marker of the right colour.
    EXPECT_TRUE(
        bridge.Object().FindChild(color == "white" ? "StickWhite" : "StickBlack")->ActiveSelf());
    EXPECT_FALSE(
        bridge.Object().FindChild(color == "white" ? "StickBlack" : "StickWhite")->ActiveSelf());

    bridge.HideStick(true);
    board.Sync();
    EXPECT_EQ(bridge.State, "sleep");
    ExpectCounters(board.Island("PELU"), {0, 0, 2, 0});
    ExpectCounters(board.Island("QUAR"), {0, 0, 2, 0});
    EXPECT_FALSE(bridge.StickWhite->ActiveSelf());
    EXPECT_FALSE(bridge.StickBlack->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(BothColours, CounterRule, ::testing::Values("white", "black"),
                         ValueName());

// Smoke is checked before and after HideStick, because a count of one at the end would not show
// which of the two calls started it.
TEST(IslandsAndBridges, OccupyingPlaysTheBridgeSoundAndSplashAndDestroyingTheSmoke) {
    SmallBoard board = Triangle();
    board.Bridge("QUARRENO").ShowStick("black", true);
    EXPECT_EQ(board.audio.TimesOf(ClipId::Bridge).size(), 1u);
    EXPECT_EQ(board.Playing("splash"), 1);
    EXPECT_EQ(board.Playing("smoke"), 0);
    board.Bridge("QUARRENO").HideStick(true);
    EXPECT_EQ(board.Playing("smoke"), 1);
}

// With false, the calls must still set the state and the markers; what they leave out is sound and
// effects. The board is new, so an empty sound record also shows that building it made no sound.
TEST(IslandsAndBridges, RestoringShowsMarkersWithoutSoundOrEffects) {
    SmallBoard board = Triangle();
    board.Bridge("PELUQUAR").ShowStick("white", false);
    board.Bridge("QUARRENO").ShowStick("black", false);
    board.Island("PELU").Highlight("white", false);
    // This bridge was free already, so hiding its stick covers a restore that has nothing to
    // clear.
    board.Bridge("PELURENO").HideStick(false);

    EXPECT_TRUE(board.Bridge("PELUQUAR").StickWhite->ActiveSelf());
    EXPECT_TRUE(board.Bridge("QUARRENO").StickBlack->ActiveSelf());
    EXPECT_TRUE(board.Island("PELU").StoneWhite->ActiveSelf());
    EXPECT_EQ(board.Island("PELU").State, "white");
    EXPECT_TRUE(board.audio.played.empty());
    for (const char* kind : {"splash", "poof", "thunderbolt", "smoke"})
        EXPECT_EQ(board.Playing(kind), 0) << kind;
}

TEST(IslandsAndBridges, AConquestShowsTheStoneWithPoofSoundAndAHalfTurn) {
    SmallBoard board = Triangle();
    IslandAI& island = board.Island("RENO");
    island.Highlight("black", true);
    EXPECT_EQ(island.State, "black");
    EXPECT_TRUE(island.StoneBlack->ActiveSelf());
    EXPECT_FALSE(island.StoneWhite->ActiveSelf());
    EXPECT_EQ(board.Playing("poof"), 1);
    EXPECT_EQ(board.audio.TimesOf(ClipId::WinningStone).size(), 1u);
    // The island is turned by 180 degrees at the moment of conquest and then swings back to its
    // resting angle, which it must reach within 2.5 s.
    EXPECT_NEAR(island.Object().GetTransform().LocalEulerAngles().y, 180, 1e-3);
    board.RunFor(2.5);
    const float y = island.Object().GetTransform().LocalEulerAngles().y;
    // The angle is wrapped so that a full turn counts as rest: 360 becomes 720, and its remainder
    // by 360 is 0.
    EXPECT_NEAR(std::fmod(y + 360.0f, 360.0f), 0, 1e-2);
}

// Going neutral through Reset must stay quiet, unlike the loss during play in the next test,
// although both hide the stone.
TEST(IslandsAndBridges, ResetOfAHeldIslandHidesItsStoneWithoutThunderbolt) {
    SmallBoard board = Triangle();
    IslandAI& island = board.Island("PELU");
    board.Occupy("PELUQUAR", "white");
    island.Highlight("white", false);
    island.Reset();
    EXPECT_EQ(island.State, "neutral");
    EXPECT_FALSE(island.StoneWhite->ActiveSelf());
    EXPECT_EQ(board.Playing("thunderbolt"), 0);
}

// No bridge is occupied here, so Highlight takes the holder it is given and does not work it out
// from the counters.
TEST(IslandsAndBridges, LosingTheHolderDuringPlayStrikesTheThunderbolt) {
    SmallBoard board = Triangle();
    IslandAI& island = board.Island("PELU");
    island.Highlight("white", false);
    island.Highlight("neutral", true);
    EXPECT_FALSE(island.StoneWhite->ActiveSelf());
    EXPECT_EQ(board.Playing("thunderbolt"), 1);
    // Already neutral: no second strike.
    island.Highlight("neutral", true);
    EXPECT_EQ(board.Playing("thunderbolt"), 1);
}

struct RelevancyCase {
    std::string state;
    float expected;
};
class Relevancy : public ::testing::TestWithParam<RelevancyCase> {};

// The sum is 0.5 + 2 - 0.25 = 2.25 on a free or white bridge. On a black one the result must be 0
// and not the 0.5 set beforehand, so updating clears an older rating as well as refusing the new
// amounts.
TEST_P(Relevancy, AddsUpOnFreeAndWhiteBridgesAndStaysZeroOnBlack) {
    SmallBoard board = Triangle();
    BridgeAI& bridge = board.Bridge("PELUQUAR");
    // The state is set directly because ShowStick would clear the rating, as the
    // OccupyingClearsTheRating test shows.
    bridge.State = GetParam().state;
    bridge.Relevancy = 0.5f;
    bridge.UpdateRelevancy(2);
    bridge.UpdateRelevancy(-0.25f);
    EXPECT_FLOAT_EQ(bridge.Relevancy, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, Relevancy,
                         ::testing::Values(RelevancyCase{"sleep", 2.25f},
                                           RelevancyCase{"white", 2.25f},
                                           RelevancyCase{"black", 0}),
                         [](const auto& test) { return CaseName(test.param.state); });

TEST(IslandsAndBridges, OccupyingClearsTheRating) {
    SmallBoard board = Triangle();
    BridgeAI& bridge = board.Bridge("PELURENO");
    bridge.UpdateRelevancy(7);
    bridge.ShowStick("black", true);
    EXPECT_EQ(bridge.Relevancy, 0);
}

// Reset changes the bridge alone and leaves the islands' numbers stale until something else
// refreshes them. The comparison is therefore made with no Sync after Reset.
TEST(IslandsAndBridges, BridgeResetFreesWithoutTouchingCountersOrEffects) {
    SmallBoard board = Triangle();
    board.Occupy("PELUQUAR", "white");
    const Counters before = Of(board.Island("PELU"));
    board.Bridge("PELUQUAR").Reset();
    EXPECT_EQ(board.Bridge("PELUQUAR").State, "sleep");
    EXPECT_FALSE(board.Bridge("PELUQUAR").StickWhite->ActiveSelf());
    ExpectCounters(board.Island("PELU"), before);
    EXPECT_EQ(board.Playing("smoke"), 0);
}

// The three words lead to different markers: "occupy" lights yellow, "destroy" lights red and
// "sleep" hides both and stops the turning. Changing from one lit state to the other must put out
// the first marker.
TEST(IslandsAndBridges, HighlightMarkersFollowTheStateAndSpinWhileLit) {
    SmallBoard board = Triangle();
    HighlightAI& h = *board.Bridge("PELUQUAR").GetHighlight();
    board.Bridge("PELUQUAR").Highlight("occupy");
    EXPECT_TRUE(h.HighlightYellow->ActiveSelf());
    EXPECT_FALSE(h.HighlightRed->ActiveSelf());
    EXPECT_TRUE(h.Rotate);
    board.Bridge("PELUQUAR").Highlight("destroy");
    EXPECT_FALSE(h.HighlightYellow->ActiveSelf());
    EXPECT_TRUE(h.HighlightRed->ActiveSelf());
    const float before = h.Object().GetTransform().LocalEulerAngles().y;
    // A single frame of half a second turns the marker by 15 degrees, a speed of 30 degrees a
    // second.
    board.engine.Frame(0.5);
    EXPECT_NEAR(h.Object().GetTransform().LocalEulerAngles().y - before, 15, 1e-3);
    board.Bridge("PELUQUAR").Highlight("sleep");
    EXPECT_FALSE(h.HighlightYellow->ActiveSelf());
    EXPECT_FALSE(h.HighlightRed->ActiveSelf());
    EXPECT_FALSE(h.Rotate);
    EXPECT_EQ(h.State, "sleep");
}

}  // namespace
}  // namespace pelumo::test
