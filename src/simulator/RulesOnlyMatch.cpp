// The rules-only match loop.
#include "simulator/RulesOnlyMatch.h"

#include <string>

#include "rules/Apply.h"
#include "rules/MatchState.h"
#include "rules/RandomPlayer.h"
#include "rules/Scoring.h"

namespace pelumo {

namespace {
// More actions than any match takes: a match that needs them never ends.
constexpr int kMostActions = 20000;
}  // namespace

MatchSummary PlayRulesOnlyMatch(const rules::BoardLayout& layout, const MatchSetup& setup) {
    using rules::Side;
    MatchSummary summary;
    auto fail = [&](const std::string& what) {
        if (summary.breach.empty())
            summary.breach = "seed " + std::to_string(setup.seed) + ", move " +
                             std::to_string(summary.moves) + ": " + what;
    };
    rules::MatchState state = rules::NewMatchState(layout, setup.seed);
    rules::Events events;
    rules::StartMatch(layout, state, events);
    // The players' own streams, seeded as the scene simulator seeds them.
    rules::Random players[2] = {rules::Random(setup.seed * 2 + 1),
                                rules::Random(setup.seed * 2 + 2)};
    while (state.ended == rules::MatchEnd::None) {
        if (summary.moves >= kMostActions) {
            fail("the match did not end within " + std::to_string(kMostActions) + " actions");
            break;
        }
        const Side side = state.toMove;
        const rules::Action action =
            rules::ChooseRandomAction(layout, state, players[rules::Index(side)]);
        ++summary.moves;
        if (action.Empty()) {
            fail(std::string(rules::SideName(side)) + " found no move");
            break;
        }
        for (const rules::Move& move : action) {
            events.clear();
            rules::Apply(layout, state, move, events);
            if (!events.empty() && events.back().kind == rules::EventKind::MoveRefused) {
                fail("the rules refused " + std::string(rules::SideName(side)) +
                     "'s move: " + rules::Describe(layout, state, move));
                break;
            }
        }
        if (!summary.breach.empty())
            break;
    }
    for (const std::string& problem : rules::CheckMatchState(layout, state))
        fail(problem);
    for (int32_t r = 1; r <= state.round; ++r) {
        const rules::RoundResult& result = state.results[static_cast<size_t>(r - 1)];
        summary.rounds.push_back({result.round, result.islands[0], result.islands[1],
                                  result.points[0], result.points[1]});
    }
    const rules::RoundResult& last = rules::LastResult(state);
    summary.totalWhite = last.totals[0];
    summary.totalBlack = last.totals[1];
    const std::optional<Side> winner = rules::MatchWinner(state);
    summary.winner = !winner ? "draw" : winner == Side::White ? "white" : "black";
    return summary;
}

}  // namespace pelumo
