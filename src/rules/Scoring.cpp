// Scoring rounds and matches.
#include "rules/Scoring.h"

namespace pelumo::rules {

void ScoreRound(const BoardLayout& layout, MatchState& state) {
    // Rounds count from 1, so round 1 lies in results[0]; the round must be valid before the call.
    RoundResult& result = state.results[static_cast<size_t>(state.round - 1)];
    result.round = state.round;
    result.islands = {IslandsHeld(layout, state, Side::White),
                      IslandsHeld(layout, state, Side::Black)};
    const int32_t white = result.islands[0], black = result.islands[1];
    result.outcome = white > black   ? Outcome::WhiteWon
                     : black > white ? Outcome::BlackWon
                                     : Outcome::Draw;
    // The winner's points; the loser's (and both of a draw) stay as they were, none before.
    const int32_t points =
        state.round <= 2 ? state.round : (white > black ? white - black : black - white);
    // The first two rounds give their own number as points; a third round of 7 islands to 4 gives
    // 3.
    if (result.outcome == Outcome::WhiteWon)
        result.points[0] = points;
    if (result.outcome == Outcome::BlackWon)
        result.points[1] = points;
    // Summed anew from zero, so scoring a round again does not add its points twice.
    std::array<int32_t, 2> sums{};
    for (RoundResult& round : state.results) {
        sums[0] += round.points[0];
        sums[1] += round.points[1];
        round.totals = sums;
    }
}

bool RoundScored(const MatchState& state) {
    // Relies on the outcome staying None until the round is scored.
    return LastResult(state).outcome != Outcome::None;
}

const RoundResult& LastResult(const MatchState& state) {
    return state.results[static_cast<size_t>(state.round - 1)];
}

std::optional<Side> MatchWinner(const MatchState& state) {
    const RoundResult& last = LastResult(state);
    // Reads stored totals, so the round must be scored or loaded first. Equal totals give no
    // winner.
    if (last.totals[0] > last.totals[1])
        return Side::White;
    if (last.totals[1] > last.totals[0])
        return Side::Black;
    return std::nullopt;
}

}  // namespace pelumo::rules
