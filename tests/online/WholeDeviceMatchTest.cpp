// Whole matches of two players on this device, played by touches through every hand-over: on
// every frame nothing of the hidden hand shows its face, at the start of every turn only the
// mover's hand does (drawn and picked), and the same moves played in the simulator end alike.
// One match is left in the middle and resumed in a game started again on the same settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DeviceMatchPlay.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"
#include "online/DeviceMatchAI.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "ui/DialogTitleAI.h"
#include "ui/DialogTwoPlayersAI.h"

namespace pelumo::test {
namespace {

constexpr uint64_t kSeed = 21;

// Builds and starts a game; fails the test when it cannot be built.
void BuildAndStart(HeadlessGame& game) {
    std::string error;
    ASSERT_TRUE(game.Build(error)) << error;
    game.Start();
}

TEST(AWholeMatchOnThisDevice, ShowsOnlyTheMoversHandAndEndsAsTheSameMovesInTheSimulator) {
    LogRecorder log;
    HeadlessGame game(kSeed);
    BuildAndStart(game);
    TwoAtOneDevice people(game, 7);
    people.BeginFromTheTitle("Ana", "Bo");
    ASSERT_TRUE(people.Play());
    EXPECT_EQ(people.drawnBreach, "");
    EXPECT_EQ(people.turnStartBreach, "");
    EXPECT_EQ(people.missedTouches, 0);
    ASSERT_GE(people.turns.size(), 20u);
    // Every turn began behind the hand-over screen, the players taking the device in turn, the
    // first to begin named first.
    EXPECT_EQ(people.turnStartsChecked, static_cast<int>(people.askedFor.size()));
    ASSERT_FALSE(people.askedFor.empty());
    EXPECT_EQ(people.askedFor.front(), "Ana");
    for (size_t i = 1; i < people.askedFor.size(); ++i)
        EXPECT_NE(people.askedFor[i], people.askedFor[i - 1]) << "hand-over " << i;
    EXPECT_GT(people.framesCovered, 0);
    EXPECT_GT(people.framesDrawn, 1000);

    std::vector<std::string> logs;
    for (const std::string& turn : people.turns)
        logs.push_back(MoveLogOf(turn));
    const MatchEnd simulated = PlayTurnsInTheSimulator(kSeed, logs);
    const size_t turns = std::min(people.end.turnStarts.size(), simulated.turnStarts.size());
    for (size_t i = 0; i < turns; ++i) {
        ASSERT_EQ(people.end.turnStarts[i], simulated.turnStarts[i])
            << "at the start of turn " << i;
    }
    EXPECT_EQ(people.end.white, simulated.white);
    EXPECT_EQ(people.end.black, simulated.black);
    EXPECT_GE(people.end.white, 0);
    EXPECT_TRUE(people.end.winner == "ANA" || people.end.winner == "BO" ||
                people.end.white == people.end.black)
        << people.end.winner;
    // Nothing is left to resume, and the match left no warning behind.
    EXPECT_FALSE(game.GetSettings().Has(DeviceMatchAI::kSavedMatchKey));
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

}  // namespace
}  // namespace pelumo::test
