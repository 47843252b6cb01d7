// The rules core alone on the shipped board: whole matches between the random players, as
// pelumo-sim --rules-only plays them, and the legal moves of positions in mid-match.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/BoardData.h"
#include "rules/Apply.h"
#include "rules/Queries.h"
#include "rules/RandomPlayer.h"
#include "simulator/RulesOnlyMatch.h"

namespace pelumo {
namespace {

const BoardData& ShippedBoardData() {
    static const BoardData board = [] {
        BoardData data;
        std::string error;
        if (!LoadBoardData(PELUMO_SOURCE_CONTENT_DIR, data, error))
            throw std::runtime_error(error);
        return data;
    }();
    return board;
}

const rules::BoardLayout& ShippedBoard() {
    return *ShippedBoardData().layout;
}

void BM_RandomMatchOnTheRules(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        MatchSetup setup;
        setup.seed = seed++;
        MatchSummary summary = PlayRulesOnlyMatch(ShippedBoardData(), setup);
        benchmark::DoNotOptimize(summary);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomMatchOnTheRules)->Unit(benchmark::kMicrosecond);

// A random white against the campaign computer of profile `range(0)` as black.
void BM_MatchAgainstTheComputerOnTheRules(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        MatchSetup setup;
        setup.seed = seed++;
        setup.blackComputer = static_cast<int>(state.range(0));
        MatchSummary summary = PlayRulesOnlyMatch(ShippedBoardData(), setup);
        benchmark::DoNotOptimize(summary);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchAgainstTheComputerOnTheRules)
    ->Arg(0)
    ->Arg(7)
    ->Arg(11)
    ->Unit(benchmark::kMicrosecond);

// Positions of a match between random players, one at the start of every action.
std::vector<rules::MatchState> Positions(const rules::BoardLayout& layout, uint64_t seed) {
    std::vector<rules::MatchState> positions;
    rules::MatchState state = rules::NewMatchState(layout, seed);
    rules::Events events;
    rules::StartMatch(layout, state, events);
    rules::Random players[2] = {rules::Random(seed * 2 + 1), rules::Random(seed * 2 + 2)};
    while (state.ended == rules::MatchEnd::None && positions.size() < 1000) {
        positions.push_back(state);
        for (const rules::Move& move :
             rules::ChooseRandomAction(layout, state, players[rules::Index(state.toMove)]))
            rules::Apply(layout, state, move, events);
    }
    return positions;
}

void BM_LegalMovesInMidMatch(benchmark::State& state) {
    const rules::BoardLayout& layout = ShippedBoard();
    const std::vector<rules::MatchState> positions = Positions(layout, 7);
    size_t next = 0;
    for (auto _ : state) {
        std::vector<rules::Move> moves = rules::LegalMoves(layout, positions[next]);
        benchmark::DoNotOptimize(moves);
        next = (next + 1) % positions.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LegalMovesInMidMatch);

}  // namespace
}  // namespace pelumo
