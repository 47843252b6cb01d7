// Ratings fitted to the results of a round robin: a logistic model of how often white scores,
// with a term for the first move, fitted by maximum likelihood; and the rank correlation that
// compares two orders of the same players.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pelumo {

// The matches one player played as white against another as black.
struct PairingTally {
    int games = 0;
    // White's points: a win 1, a draw one half.
    double whitePoints = 0;
    // The drawn matches among them.
    int draws = 0;
};

// The tallies of a round robin: tallies[w][b] for w as white against b as black.
using PairingTallies = std::vector<std::vector<PairingTally>>;

// The fitted ratings, on the Elo scale: white of rating Rw scores against black of rating Rb
// with the chance 1 / (1 + 10^(-(Rw - Rb + A) / 400)), A being the white advantage.
struct FittedRatings {
    // One per player; their mean is 0.
    std::vector<double> ratings;
    // The standard error of each rating, relative to the field's mean, from the observed
    // information at the fit.
    std::vector<double> errors;
    double whiteAdvantage = 0;
    double whiteAdvantageError = 0;
    double logLikelihood = 0;
    int iterations = 0;
    // False when the likelihood has no finite maximum even with the prior (a player who met
    // nobody, or a field split in two that never met).
    bool converged = false;
    // True when one virtual draw per pairing had to be added, because a player won or lost
    // every match and its plain maximum lies at infinity.
    bool priorUsed = false;
};

// Fits the ratings of the players of a tally table by Newton's method; the ratings' mean is held
// at 0.
FittedRatings FitRatings(const PairingTallies& tallies);

// Returns Spearman's rank correlation of two series of the same length (ties take their mean
// rank); NaN for fewer than two values or a series without spread.
double Spearman(const std::vector<double>& a, const std::vector<double>& b);

// Returns the chance that white scores, under the model, for a difference Rw - Rb + A.
double WhiteScoreChance(double difference);

// Describes the model and the fit in one line, for the tables that print fitted ratings.
std::string DescribeFit(const FittedRatings& fit);

}  // namespace pelumo
