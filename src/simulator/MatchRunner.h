// Plays one whole single-player match headless, from the campaign's play button to the end of
// the match dialog: random players or the computer move, dialogs are answered as a player would,
// and the board is checked after every move.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/RandomPlayer.h"

namespace pelumo {

class GameAI;
class HeadlessGame;

// One round as the score dialog showed it.
struct RoundSummary {
    int32_t round = 0;
    int32_t islandsWhite = 0, islandsBlack = 0;
    int32_t pointsWhite = 0, pointsBlack = 0;
};

// How a match went.
struct MatchSummary {
    std::vector<RoundSummary> rounds;
    int32_t totalWhite = 0, totalBlack = 0;
    // "white", "black" or "draw".
    std::string winner;
    int moves = 0;
    // The first broken rule, with the move at which it broke; empty when none broke.
    std::string breach;
    // Touches of white that did not land on the object aimed at.
    int missedTouches = 0;
    // Wall-clock seconds the computer spent choosing its moves, and how many it chose.
    double computerSeconds = 0;
    int computerMoves = 0;
};

// What plays each side.
struct MatchSetup {
    uint64_t seed = 1;
    // The campaign profile (0 to 11) of the computer playing black, or none for a random black.
    std::optional<int> blackComputer;
    // White touches the screen where things show instead of calling the game's operations.
    bool whiteTouches = false;
    // The dialogs are answered a moment after they open (1.2 s), as by a player who clicks
    // through, instead of once nothing else holds the match.
    bool quickAnswers = false;
    // Game time after which a match counts as stuck.
    double timeLimit = 3600;
    // Called before each move of a random player, with its colour (tools that study positions).
    std::function<void(GameAI&, const std::string&)> beforeMove;
};

// Plays a match on an already started headless game.
MatchSummary PlayMatch(HeadlessGame& game, const MatchSetup& setup);

}  // namespace pelumo
