// The round robin plays every pair on the same seeds with either entrant as white, gives the
// same tallies on one thread or many, and its report ranks the entrants as their results do.
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "simulator/Ladder.h"

namespace pelumo {
namespace {

LadderPlan PlanOf(int entrants, int matches, int threads) {
    LadderPlan plan;
    for (int i = 0; i < entrants; ++i)
        plan.entrants.push_back({std::to_string(i), "E" + std::to_string(i), 100 * (i + 1)});
    plan.matchesPerPair = matches;
    plan.firstSeed = 40;
    plan.threads = threads;
    return plan;
}

// The stronger entrant (higher index) wins, but white wins on every third seed and draws on
// every fifth: a result that depends on who is white and on the seed.
LadderOutcome Rigged(size_t white, size_t black, uint64_t seed) {
    if (seed % 5 == 0)
        return {0.5, ""};
    if (seed % 3 == 0)
        return {1.0, ""};
    return {white > black ? 1.0 : 0.0, ""};
}

TEST(Ladder, EveryPairPlaysEachSeedOnceWithEitherAsWhite) {
    std::mutex lock;
    std::multiset<std::tuple<size_t, size_t, uint64_t>> played;
    const LadderPlan plan = PlanOf(3, 6, 3);
    const LadderResults results =
        PlayRoundRobin(plan, [&](size_t white, size_t black, uint64_t seed) {
            std::lock_guard<std::mutex> guard(lock);
            played.insert({white, black, seed});
            return Rigged(white, black, seed);
        });
    EXPECT_EQ(played.size(), 3u * 6u);
    for (size_t a = 0; a < 3; ++a) {
        for (size_t b = 0; b < 3; ++b) {
            for (uint64_t seed = 40; seed < 43; ++seed)
                EXPECT_EQ(played.count({a, b, seed}), a == b ? 0u : 1u) << a << b << seed;
            if (a != b) {
                EXPECT_EQ(results.tallies[a][b].games, 3);
            }
        }
    }
}

TEST(Ladder, ManyThreadsGiveWhatOneGives) {
    const LadderResults one = PlayRoundRobin(PlanOf(5, 30, 1), Rigged);
    const LadderResults many = PlayRoundRobin(PlanOf(5, 30, 4), Rigged);
    for (size_t a = 0; a < 5; ++a) {
        for (size_t b = 0; b < 5; ++b) {
            EXPECT_EQ(one.tallies[a][b].games, many.tallies[a][b].games);
            EXPECT_EQ(one.tallies[a][b].whitePoints, many.tallies[a][b].whitePoints);
        }
    }
    EXPECT_EQ(one.whiteWins, many.whiteWins);
    EXPECT_EQ(one.draws, many.draws);
}

TEST(Ladder, SharesCountBothColours) {
    // The two shares of a pair make one whole, and the stronger takes more than half.
    const LadderResults r = PlayRoundRobin(PlanOf(2, 30, 2), Rigged);
    const double strong = ShareAgainst(r.tallies, 1, 0);
    EXPECT_NEAR(strong + ShareAgainst(r.tallies, 0, 1), 1.0, 1e-12);
    EXPECT_GT(strong, 0.5);
    // Outright wins leave the draws out: of seeds 40 to 54, 40, 45 and 50 are drawn.
    const double drawn = 3.0 / 15.0;
    EXPECT_NEAR(WinsAgainst(r.tallies, 1, 0) + WinsAgainst(r.tallies, 0, 1) + drawn, 1.0, 1e-12);
    EXPECT_NEAR(WinsAgainst(r.tallies, 1, 0), strong - drawn / 2, 1e-12);
    EXPECT_TRUE(std::isnan(ShareAgainst(PairingTallies(2, std::vector<PairingTally>(2)), 0, 1)));
}

TEST(Ladder, TheReportRanksByTheFitAndNamesEveryBreach) {
    const LadderPlan plan = PlanOf(4, 40, 2);
    const LadderResults results =
        PlayRoundRobin(plan, [](size_t white, size_t black, uint64_t seed) {
            LadderOutcome o = Rigged(white, black, seed);
            if (white == 2 && black == 0 && seed == 41)
                o.breach = "seed 41: a bridge held twice";
            return o;
        });
    const FittedRatings fit = FitRatings(results.tallies);
    ASSERT_TRUE(fit.converged);
    const std::string report = LadderReport("test", plan, results, fit);
    EXPECT_NE(report.find("strongest first: 3 2 1 0"), std::string::npos) << report;
    EXPECT_NE(report.find("Spearman of the fitted ratings against the stated ones (4 entrants): "
                          "1.000"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("BREACH seed 41: a bridge held twice"), std::string::npos) << report;
    EXPECT_NE(report.find("breaches 1"), std::string::npos) << report;
}

}  // namespace
}  // namespace pelumo
