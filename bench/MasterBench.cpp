// master_bench: how long the master takes to choose one action on one core. It plays seeded
// matches on the rules core, the master against the strongest classic character with either
// colour, keeps every position in which the master was to choose, and then times its choice in
// each of them at the strength it plays with, one after another on this one thread.
//
//   master_bench [--matches N] [--seed S] [--playouts P]
//
// Prints the number of positions and the median, 90th and 99th percentile and longest time of a
// choice in milliseconds.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "content/BoardData.h"
#include "platform/CommandLine.h"
#include "rules/Apply.h"
#include "rules/ComputerTurn.h"
#include "rules/Master.h"
#include "rules/MatchState.h"
#include "simulator/RulesOnlyMatch.h"

namespace {

using namespace pelumo;

struct Options {
    int matches = 20;
    uint64_t seed = 1;
    int32_t playouts = rules::MasterSettings{}.playouts;
    bool help = false;
};

// Plays one match, the master as `masterSide` against the strongest classic character, and adds
// the states in which the master chose to `positions`.
void CollectPositions(const BoardData& board, uint64_t seed, rules::Side masterSide,
                      std::vector<rules::MatchState>& positions) {
    const rules::BoardLayout& layout = *board.layout;
    rules::MatchState state = rules::NewMatchState(layout, seed);
    rules::Events events;
    rules::StartMatch(layout, state, events);
    // The positions come from a quicker master; the choices are timed at full strength.
    rules::MasterSettings quick;
    quick.playouts = 60;
    quick.rollout = MasterRolloutProfile(board);
    rules::ComputerTurn opponent(layout, rules::Opponent(masterSide), quick.rollout);
    std::optional<rules::Side> moving;
    for (int steps = 0; state.ended == rules::MatchEnd::None && steps < 4000; ++steps) {
        const rules::Side side = state.toMove;
        rules::Action action;
        if (side == masterSide) {
            positions.push_back(state);
            action = rules::ChooseMasterAction(layout, state, side, quick).action;
        } else {
            if (moving != side)
                opponent.Begin();
            action = opponent.Next(state);
        }
        moving = side;
        if (action.Empty())
            break;
        for (const rules::Move& move : action) {
            events.clear();
            rules::Apply(layout, state, move, events);
        }
    }
}

double Percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty())
        return 0;
    const auto at =
        static_cast<size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
    return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CommandLine line("master_bench", "[options]");
    line.Number("--matches", "N", "matches to take positions from (default 20)", o.matches, 1,
                100000);
    line.Number("--seed", "S", "the first match's seed (default 1)", o.seed, uint64_t{0},
                uint64_t{1} << 62);
    line.Number("--playouts", "P", "imagined matches per choice (default: the master's own)",
                o.playouts, 1, 1'000'000);
    line.Flag({"--help", "-h"}, "print this text and exit", [&o] { o.help = true; });
    if (std::string error = line.Read(argc, argv); !error.empty())
        return RefuseCommandLine(line, error);
    if (o.help) {
        std::fputs(line.Usage().c_str(), stdout);
        return 0;
    }
    BoardData board;
    std::string error;
    if (!LoadBoardData(PELUMO_SOURCE_CONTENT_DIR, board, error)) {
        std::fprintf(stderr, "master_bench: %s\n", error.c_str());
        return 1;
    }
    std::vector<rules::MatchState> positions;
    for (int m = 0; m < o.matches; ++m) {
        const rules::Side side = m % 2 == 0 ? rules::Side::Black : rules::Side::White;
        CollectPositions(board, o.seed + static_cast<uint64_t>(m / 2), side, positions);
    }
    rules::MasterSettings settings;
    settings.playouts = o.playouts;
    settings.rollout = MasterRolloutProfile(board);
    std::vector<double> ms;
    ms.reserve(positions.size());
    for (const rules::MatchState& position : positions) {
        const auto start = std::chrono::steady_clock::now();
        const rules::MasterChoice choice =
            rules::ChooseMasterAction(*board.layout, position, position.toMove, settings);
        const auto end = std::chrono::steady_clock::now();
        if (choice.action.Empty())
            std::fprintf(stderr, "master_bench: a position without an action\n");
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double t : ms)
        sum += t;
    std::printf(
        "master_bench: %zu positions from %d matches, %d imagined matches a choice, one core\n"
        "choice time in ms: median %.1f  p90 %.1f  p99 %.1f  longest %.1f  mean %.1f\n",
        ms.size(), o.matches, o.playouts, Percentile(sorted, 0.5), Percentile(sorted, 0.9),
        Percentile(sorted, 0.99), sorted.empty() ? 0.0 : sorted.back(),
        ms.empty() ? 0.0 : sum / static_cast<double>(ms.size()));
    return 0;
}
