// Reading a turn, rebuilding the server's copy of the match, and playing the turn's moves on it.
#include "server/TurnRules.h"

#include "rules/SavedMatch.h"

namespace pelumo::server {

namespace {
// A turn read: its state at the start and its moves.
struct ReadTurn {
    rules::MatchState start;
    rules::SavedMatchInfo info;
};

std::string Read(const rules::BoardLayout& layout, const std::string& data, ReadTurn& turn) {
    std::string error;
    if (!rules::ReadSavedMatch(layout, data, turn.start, turn.info, error))
        return "the turn's state cannot be read: " + error;
    if (!turn.info.moveLog)
        return "the turn's data has no move log before its \"$\"";
    return "";
}
}  // namespace

std::string TurnRules::Check(const MatchRow& before, const std::string& data) const {
    ReadTurn turn;
    if (std::string fault = Read(layout_, data, turn); !fault.empty())
        return fault;
    const rules::Side mover =
        before.turn && *before.turn == before.white ? rules::Side::White : rules::Side::Black;
    if (before.version > 0) {
        // The server's copy: the last turn's moves played on the state it began from.
        ReadTurn last;
        if (!Read(layout_, before.data, last).empty())
            return "the match's last turn cannot be read: it cannot be followed";
        rules::MatchState copy = last.start;
        rules::Events events;
        std::string error;
        if (!rules::ReplayMoveLog(layout_, copy, *last.info.moveLog, events, error))
            return "the match's last turn cannot be played: it cannot be followed";
        // The end-turn button's count is no part of a saved state.
        copy.turnsPassed = turn.start.turnsPassed;
        if (!(copy == turn.start))
            return "the turn does not start where the last turn left the match";
    }
    if (turn.start.ended != rules::MatchEnd::None)
        return "the match is over: there is no turn to play";
    if (turn.start.toMove != mover)
        return "the turn's state has the other side to move";
    rules::MatchState after = turn.start;
    rules::Events events;
    std::string error;
    if (!rules::ReplayMoveLog(layout_, after, *turn.info.moveLog, events, error))
        return "the turn breaks the rules: " + error;
    const bool handedOver = after.toMove != mover || after.round != turn.start.round ||
                            after.ended != rules::MatchEnd::None;
    if (!handedOver)
        return "the turn does not end: it needs a draw or the end-turn button";
    return "";
}

}  // namespace pelumo::server
