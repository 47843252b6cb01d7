// The rules core reads the game's own saved state: at the start of every turn of whole matches,
// against random players and computers, the text the game saves reads into the same match state
// as the table holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "match/SceneMatchState.h"
#include "rules/SavedMatch.h"
#include "simulator/MatchRunner.h"
#include "state/GameStateManagerAI.h"

namespace pelumo {
namespace {

TEST(CoreReadsTheSave, AtEveryTurnOfWholeMatches) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        HeadlessGame match(seed);
        std::string error;
        ASSERT_TRUE(match.Build(error)) << error;
        match.Start();
        MatchSetup setup;
        setup.seed = seed;
        if (seed % 2 == 0)
            setup.blackComputer = static_cast<int>(seed % 12);
        int turns = 0;
        setup.atTurnStart = [&turns](HeadlessGame& game, const std::string&) -> std::string {
            ++turns;
            GameAI& g = game.Game();
            bool whole = false;
            const std::string text = g.GameStateManager->WriteState(whole);
            if (!whole)
                return "the state was not written whole";
            rules::MatchState table, read;
            std::vector<std::string> problems;
            if (!ReadMatchState(g, *g.Board, table, problems))
                return "the table does not read: " + problems.front();
            rules::SavedMatchInfo info;
            std::string fault;
            if (!rules::ReadSavedMatch(*g.Board, text, read, info, fault))
                return "the save does not read: " + fault;
            // The end-turn button's count is no part of a save.
            read.turnsPassed = table.turnsPassed;
            if (!(read == table))
                return "the save reads into another state than the table's";
            if (info.playerObjects != std::array<std::string, 2>{"1White", "2Black"} ||
                info.mode != "SinglePlayer" || !info.randomStateSaved)
                return "the save's controller and players read wrong";
            return "";
        };
        const MatchSummary summary = PlayMatch(match, setup);
        EXPECT_EQ(summary.breach, "") << "seed " << seed;
        EXPECT_GT(turns, 10) << "seed " << seed;
    }
}

}  // namespace
}  // namespace pelumo
