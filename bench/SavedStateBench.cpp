// How long saving and loading take: the saved-state text of a match in the middle of its
// second round written, and read back into the game.
#include <benchmark/benchmark.h>

#include <string>

#include "autoplay/RandomPlayer.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "simulator/MatchRunner.h"
#include "state/GameStateManagerAI.h"

namespace {

using namespace pelumo;

// Plays a seeded match against the computer until white's turn in the second round.
bool MidGame(HeadlessGame& game, std::string& error) {
    if (!game.Build(error))
        return false;
    game.Start();
    MatchSetup setup;
    setup.seed = 4;
    setup.blackComputer = 6;
    MatchDriver driver(game, setup, RandomPlayer(kWhite, 9), RandomPlayer(kBlack, 10));
    if (!driver.Begin())
        return false;
    GameAI& g = game.Game();
    // The predicate is asked with the colour to move and stops the run at white's first turn of
    // round 2.
    driver.Run([&g](const std::string& color) { return color == kWhite && g.CurrentRound == 2; });
    // The run can also end without the predicate having held, so the round is tested again before
    // the position is used.
    if (g.CurrentRound != 2) {
        error = "the match did not reach its second round";
        return false;
    }
    return true;
}

// The match is played once, before the loop, so only writing the text and freeing it is timed.
void BM_SaveMidGame(benchmark::State& state) {
    HeadlessGame game(4);
    std::string error;
    if (!MidGame(game, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameStateManagerAI& manager = *game.Game().GameStateManager;
    size_t bytes = 0;
    for (auto _ : state) {
        bool whole = false;
        std::string text = manager.WriteState(whole);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveMidGame)->Unit(benchmark::kMicrosecond);

// Every pass loads the same text into the same game, so from the second pass on a load replaces
// the state that the one before it left. The text is written once, outside the timing.
void BM_LoadMidGame(benchmark::State& state) {
    HeadlessGame game(4);
    std::string error;
    if (!MidGame(game, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameStateManagerAI& manager = *game.Game().GameStateManager;
    bool whole = false;
    const std::string text = manager.WriteState(whole);
    for (auto _ : state) {
        // The slot is filled again before each load, so no pass depends on what the last one left
        // there. This copy of the text is part of the measured time.
        manager.IssueSlot = text;
        bool loaded = manager.Load();
        benchmark::DoNotOptimize(loaded);
    }
    manager.IssueSlot.clear();
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadMidGame)->Unit(benchmark::kMicrosecond);

}  // namespace
