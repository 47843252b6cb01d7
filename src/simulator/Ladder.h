// A round robin of computer opponents: every pair meets in colour-balanced matches played on
// several threads at once, and the table of scores, the fitted ratings and their agreement with
// the ratings the game states are printed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simulator/RatingFit.h"

namespace pelumo {

// One opponent of a round robin, as the match player knows it.
struct Entrant {
    // How it is written on the command line and in the table ("11", "master", "random").
    std::string label;
    // The character's name, or a word for the others.
    std::string name;
    // The rating the game shows for it, when it has one.
    std::optional<int32_t> statedRating;
};

// How one match of the round robin ended.
struct LadderOutcome {
    // White's points: 1 for a win, one half for a draw, 0 for a loss.
    double whitePoints = 0;
    // A broken rule, empty when none broke.
    std::string breach;
    // Discards of white and of black while a card of the hand could have taken a free bridge.
    int whiteNeedlessDiscards = 0, blackNeedlessDiscards = 0;
};

// Plays one match between two entrants (by their index) from a seed. Called on several threads
// at once: it must build everything it changes itself.
using LadderMatch = std::function<LadderOutcome(size_t white, size_t black, uint64_t seed)>;

// What a round robin plays.
struct LadderPlan {
    std::vector<Entrant> entrants;
    // Matches per pair; each seed is played twice, once with either entrant as white.
    int matchesPerPair = 200;
    uint64_t firstSeed = 1;
    // Threads that play side by side.
    int threads = 1;
};

// What a round robin found.
struct LadderResults {
    PairingTallies tallies;
    // Wins of white and of black, and draws, over all matches.
    int whiteWins = 0, blackWins = 0, draws = 0;
    std::vector<std::string> breaches;
    double seconds = 0;
    // Each entrant's discards while a card of its hand could have taken a free bridge.
    std::vector<int> needlessDiscards;
};

// Plays every pair of the plan's entrants against each other.
LadderResults PlayRoundRobin(const LadderPlan& plan, const LadderMatch& match);

// Returns the share of points (0 to 1) that entrant `a` took from its matches against `b`, both
// colours together; NaN when they never met.
double ShareAgainst(const PairingTallies& tallies, size_t a, size_t b);

// Returns the share of its matches against `b` (both colours) that entrant `a` won outright; NaN
// when they never met.
double WinsAgainst(const PairingTallies& tallies, size_t a, size_t b);

// Writes the report of a round robin: the matches played, the table of scores, the fit, the
// ratings with their errors and each entrant's share against the one before it, and Spearman's
// correlation of the fitted ratings with the stated ones.
std::string LadderReport(const std::string& title, const LadderPlan& plan,
                         const LadderResults& results, const FittedRatings& fit);

}  // namespace pelumo
