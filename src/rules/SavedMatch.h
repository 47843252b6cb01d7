// A saved-state text read into the match state: the records of the controller, the players, the
// cards, the bridges, the islands, the draw pile and the round results, checked against the board
// and against each other, so that a text that disagrees with itself (an island's counters against
// its bridges, a hand's selection against its count) is refused. A server that checks an online
// turn reads the turn's state with it and replays the turn's move log on it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rules/BoardLayout.h"
#include "rules/Events.h"
#include "rules/MatchState.h"

namespace pelumo::rules {

// What a saved state holds besides the rules' state, as the text writes it.
struct SavedMatchInfo {
    // The move log before the "$", when the text holds one.
    std::optional<std::string> moveLog;
    // The controller's "Mode" ("SinglePlayer", "MultiPlayer", "None"), "NewGame" and "MatchID".
    std::string mode;
    bool newGame = false;
    std::string matchId;
    // White's and black's object names ("1White", "2Black"), "PlayerID" and "ProfileName".
    std::array<std::string, 2> playerObjects;
    std::array<std::string, 2> playerIds;
    std::array<std::string, 2> profileNames;
    // Whether the text says where the match's random stream stands (older texts do not; the
    // state then keeps the stream it had).
    bool randomStateSaved = false;
};

// Reads a saved-state text of a match on `layout` into `state` and `info`. False, with the
// first fault in `error` and `state` unchanged, for a text that lacks a record the match needs,
// holds a value that cannot be read, names what the board lacks, or disagrees with itself.
bool ReadSavedMatch(const BoardLayout& layout, std::string_view text, MatchState& state,
                    SavedMatchInfo& info, std::string& error);

// Plays a move log ("C", "H", "D" and "E" steps joined by commas; empty steps are skipped) on
// `state`, each step read as the table reads a replayed step and applied, appending what
// happened to `events`. False, with the step and why in `error`, at the first step that names
// nothing the mover may touch or that the rules refuse; the steps before it stay applied.
bool ReplayMoveLog(const BoardLayout& layout, MatchState& state, std::string_view log,
                   Events& events, std::string& error);

}  // namespace pelumo::rules
