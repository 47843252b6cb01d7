// The round robin: the matches spread over threads, then the tallies, the table and the fit.
#include "simulator/Ladder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <numeric>
#include <thread>

namespace pelumo {

namespace {

// One match of the schedule.
struct Fixture {
    // Positions in plan.entrants, which also index the tallies.
    size_t white, black;
    uint64_t seed;
};

// Every pair meets on the seeds firstSeed, firstSeed + 1, ...: each seed once with either of
// the two as white, so that the deal and the first move favour neither. An odd count gives the
// last seed to the first of the pair as white only.
std::vector<Fixture> Schedule(const LadderPlan& plan) {
    std::vector<Fixture> fixtures;
    const size_t n = plan.entrants.size();
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = a + 1; b < n; ++b) {
            for (int k = 0; k < plan.matchesPerPair; ++k) {
                // Two matches in a row share a seed: with firstSeed 10 and 4 matches a pair, k = 0
                // to 3 gives seeds 10, 10, 11, 11, with a, b, a, b as white.
                const uint64_t seed = plan.firstSeed + static_cast<uint64_t>(k / 2);
                if (k % 2 == 0)
                    fixtures.push_back({a, b, seed});
                else
                    fixtures.push_back({b, a, seed});
            }
        }
    }
    return fixtures;
}

// Writes a number with a fixed count of decimals (never "-0").
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    // A minus sign before nothing but zeros is dropped: -0.04 with one decimal prints "-0.0" and
    // becomes "0.0", while "-0.1" keeps its sign.
    if (written.front() == '-' && written.find_first_not_of("-0.") == std::string::npos)
        written.erase(0, 1);
    return written;
}

// Right-aligns by adding spaces in front; a longer text is returned uncut and pushes its row out
// of line. The width counts bytes, not characters.
std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

// Plays the schedule first and adds up afterwards. `match` is called from several threads at once
// when plan.threads is above 1, so it must bear that. The tallies are built on the calling thread
// in schedule order, so the order in which matches finish changes neither the sums nor the order
// of the breaches.
LadderResults PlayRoundRobin(const LadderPlan& plan, const LadderMatch& match) {
    const std::vector<Fixture> fixtures = Schedule(plan);
    std::vector<LadderOutcome> outcomes(fixtures.size());
    const auto started = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The shared counter gives each index to one thread, which writes only that slot of a
        // vector sized beforehand, so no lock is needed. A thread ends when its index is past the
        // last fixture, which leaves long matches from holding up the others' work.
        for (size_t i = next++; i < fixtures.size(); i = next++)
            outcomes[i] = match(fixtures[i].white, fixtures[i].black, fixtures[i].seed);
    };
    // Zero or a negative count still plays, on the calling thread alone.
    const int threads = std::max(1, plan.threads);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread plays too: 4 threads means 3 in the pool.
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    // Every outcome must be written before the sums below read them.
    for (std::thread& t : pool)
        t.join();

    LadderResults results;
    results.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const size_t n = plan.entrants.size();
    // Indexed [white][black], so a pair has two cells, one for each colouring; the diagonal stays
    // empty.
    results.tallies.assign(n, std::vector<PairingTally>(n));
    results.needlessDiscards.assign(n, 0);
    for (size_t i = 0; i < fixtures.size(); ++i) {
        const LadderOutcome& o = outcomes[i];
        PairingTally& t = results.tallies[fixtures[i].white][fixtures[i].black];
        ++t.games;
        t.whitePoints += o.whitePoints;
        // Comparing with 0.5 exactly is sound, as a double holds that value without rounding; the
        // comparison adds 1 or 0.
        t.draws += o.whitePoints == 0.5;
        results.whiteWins += o.whitePoints > 0.5;
        results.blackWins += o.whitePoints < 0.5;
        results.draws += o.whitePoints == 0.5;
        if (!o.breach.empty())
            results.breaches.push_back(o.breach);
        // Discards are counted per entrant, whichever colour it played.
        results.needlessDiscards[fixtures[i].white] += o.whiteNeedlessDiscards;
        results.needlessDiscards[fixtures[i].black] += o.blackNeedlessDiscards;
    }
    return results;
}

// Joins both colourings of a pair into a's share of the points, from 0 to 1, or NaN when they have
// not met. Say a scores 2.5 in 3 games as white, and b scores 1.5 in 3 as white: a gets 2.5 + (3 -
// 1.5) = 4 of 6, about 0.667.
double ShareAgainst(const PairingTallies& tallies, size_t a, size_t b) {
    const PairingTally& asWhite = tallies[a][b];
    const PairingTally& asBlack = tallies[b][a];
    const int games = asWhite.games + asBlack.games;
    if (games == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // The tally keeps White's points only; a game is worth one point in all, so Black's are the
    // games less White's.
    const double points = asWhite.whitePoints + (asBlack.games - asBlack.whitePoints);
    return points / games;
}

// Like ShareAgainst, but draws count for nothing. With the same scores and one draw in each
// colouring, a has 2.5 - 0.5 = 2 wins as white and 3 - 1.5 - 0.5 = 1 as black, so 3 of 6, or 0.5.
double WinsAgainst(const PairingTallies& tallies, size_t a, size_t b) {
    const PairingTally& asWhite = tallies[a][b];
    const PairingTally& asBlack = tallies[b][a];
    const int games = asWhite.games + asBlack.games;
    if (games == 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double wins = (asWhite.whitePoints - 0.5 * asWhite.draws) +
                        (asBlack.games - asBlack.whitePoints - 0.5 * asBlack.draws);
    return wins / games;
}

// Builds the text from top to bottom: totals and breaches, the table of shares, the fit, then the
// ratings and the order of strength. `fit.ratings` must follow the order of plan.entrants, since
// both are read with the same index.
std::string LadderReport(const std::string& title, const LadderPlan& plan,
                         const LadderResults& results, const FittedRatings& fit) {
    const std::vector<Entrant>& entrants = plan.entrants;
    const size_t n = entrants.size();
    std::string out;
    char line[512];
    const int total = results.whiteWins + results.blackWins + results.draws;
    const unsigned long long firstSeed = plan.firstSeed;
    // Two matches use up one seed, and an odd last match takes one more: 4 matches a pair end at
    // firstSeed + 1, 5 at firstSeed + 2. The max keeps a negative count from wrapping around when
    // cast to unsigned.
    const unsigned long long lastSeed =
        firstSeed + static_cast<unsigned long long>(std::max(0, (plan.matchesPerPair - 1) / 2));
    std::snprintf(line, sizeof line,
                  "ladder %s: %zu entrants, %d matches a pair (seeds %llu to %llu, each with "
                  "either as white), %d matches in %.1f s on %d threads (%.0f matches/s)\n",
                  title.c_str(), n, plan.matchesPerPair, firstSeed, lastSeed, total,
                  results.seconds, std::max(1, plan.threads),
                  results.seconds > 0 ? total / results.seconds : 0.0);
    out += line;
    std::snprintf(line, sizeof line, "white won %d, black %d, draws %d; breaches %zu\n",
                  results.whiteWins, results.blackWins, results.draws, results.breaches.size());
    out += line;
    for (const std::string& breach : results.breaches)
        out += "BREACH " + breach + "\n";

    // The table: the row's share of the points against the column, in percent.
    size_t width = 6;
    // A column fits the longest label plus a space, and at least "100.0" plus a space, which is
    // the starting 6.
    for (const Entrant& e : entrants)
        width = std::max(width, e.label.size() + 1);
    out += "\npoints of the row against the column, in percent (both colours)\n";
    out += Padded("", width);
    for (const Entrant& e : entrants)
        out += Padded(e.label, width);
    out += Padded("all", width + 1) + "\n";
    for (size_t a = 0; a < n; ++a) {
        out += Padded(entrants[a].label, width);
        double points = 0;
        int games = 0;
        for (size_t b = 0; b < n; ++b) {
            const double share = a == b ? std::numeric_limits<double>::quiet_NaN()
                                        : ShareAgainst(results.tallies, a, b);
            // NaN stands for the diagonal and for pairs without games; both print as "-".
            out += Padded(std::isnan(share) ? "-" : Fixed(100 * share, 1), width);
            if (a != b) {
                const PairingTally& w = results.tallies[a][b];
                const PairingTally& bl = results.tallies[b][a];
                // The "all" column sums points and games and divides once, so a pair without games
                // adds nothing instead of turning the row into NaN.
                points += w.whitePoints + (bl.games - bl.whitePoints);
                games += w.games + bl.games;
            }
        }
        out += Padded(games ? Fixed(100 * points / games, 1) : "-", width + 1) + "\n";
    }

    // The fitted ratings, shifted so that their mean over the entrants with a stated rating is
    // that of the stated ratings (else 0), which puts the two columns side by side.
    out += "\n" + DescribeFit(fit) + "\n";
    std::snprintf(line, sizeof line, "white advantage A = %.1f +- %.1f\n", fit.whiteAdvantage,
                  fit.whiteAdvantageError);
    out += line;
    // Everything below looks up a rating for each entrant, so a fit without exactly one apiece
    // ends the report here.
    if (fit.ratings.size() != n)
        return out;
    double shift = 0;
    std::vector<double> stated, fitted;
    for (size_t i = 0; i < n; ++i) {
        if (entrants[i].statedRating) {
            stated.push_back(*entrants[i].statedRating);
            fitted.push_back(fit.ratings[i]);
        }
    }
    if (!stated.empty()) {
        // Stated 1000 and 1200 with fitted -80 and 100 give (2200 - 20) / 2 = 1090. Entrants
        // without a stated rating do not affect the shift but are moved by it too, so the
        // differences between ratings stay as fitted.
        shift = (std::accumulate(stated.begin(), stated.end(), 0.0) -
                 std::accumulate(fitted.begin(), fitted.end(), 0.0)) /
                static_cast<double>(stated.size());
        out += "ratings shifted by " + Fixed(shift, 1) +
               " so that their mean is the stated ratings' mean\n";
    }
    std::vector<size_t> byStrength(n);
    std::iota(byStrength.begin(), byStrength.end(), size_t{0});
    // Sorts positions, not entrants, strongest first; equal ratings keep the plan's order.
    std::stable_sort(byStrength.begin(), byStrength.end(),
                     [&fit](size_t a, size_t b) { return fit.ratings[a] > fit.ratings[b]; });
    std::vector<int> rank(n);
    // Turns the order into a rank per entrant: byStrength 2, 0, 1 gives entrant 2 rank 1, entrant
    // 0 rank 2 and entrant 1 rank 3.
    for (size_t r = 0; r < n; ++r)
        rank[byStrength[r]] = static_cast<int>(r + 1);
    out += "\n" + Padded("entrant", width + 2) + Padded("name", 12) + Padded("stated", 8) +
           Padded("rating", 8) + Padded("+-", 6) + Padded("rank", 6) + Padded("discards", 10) +
           "  points against the one before\n";
    for (size_t i = 0; i < n; ++i) {
        const Entrant& e = entrants[i];
        // "The one before" is the neighbour in the plan's order, not in rank; the first entrant
        // has none, and its column stays blank.
        const double previous = i == 0 ? std::numeric_limits<double>::quiet_NaN()
                                       : ShareAgainst(results.tallies, i, i - 1);
        out +=
            Padded(e.label, width + 2) + Padded(e.name, 12) +
            Padded(e.statedRating ? std::to_string(*e.statedRating) : "-", 8) +
            Padded(Fixed(fit.ratings[i] + shift, 0), 8) + Padded(Fixed(fit.errors[i], 0), 6) +
            Padded(std::to_string(rank[i]), 6) +
            Padded(i < results.needlessDiscards.size() ? std::to_string(results.needlessDiscards[i])
                                                       : "-",
                   10) +
            (std::isnan(previous) ? std::string()
                                  : "  " + Fixed(100 * previous, 1) + "% (won " +
                                        Fixed(100 * WinsAgainst(results.tallies, i, i - 1), 1) +
                                        "%) against " + entrants[i - 1].label) +
            "\n";
    }
    out += "(discards: while a card of the hand could have taken a free bridge)\n";
    out += "strongest first:";
    for (size_t i : byStrength)
        out += " " + entrants[i].label;
    out += "\n";
    // A rank correlation needs at least two entrants. The fitted ratings go in unshifted, as
    // adding a constant to all of them leaves their order alone.
    if (stated.size() >= 2) {
        std::snprintf(line, sizeof line,
                      "Spearman of the fitted ratings against the stated ones (%zu entrants): "
                      "%.3f\n",
                      stated.size(), Spearman(stated, fitted));
        out += line;
    }
    return out;
}

}  // namespace pelumo
