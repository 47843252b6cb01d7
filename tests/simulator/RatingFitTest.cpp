// The ratings fitted to a round robin come back as the model put them in, with the errors the
// information gives, and stay finite when a player sweeps; Spearman's correlation ranks ties by
// their mean rank.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "simulator/RatingFit.h"

namespace pelumo {
namespace {

const double kScale = std::log(10.0) / 400.0;

// Tallies in which every pairing scored exactly what the model expects of the given ratings.
PairingTallies ExpectedTallies(const std::vector<double>& ratings, double advantage, int games) {
    const size_t n = ratings.size();
    PairingTallies tallies(n, std::vector<PairingTally>(n));
    for (size_t w = 0; w < n; ++w) {
        for (size_t b = 0; b < n; ++b) {
            if (w == b)
                continue;
            tallies[w][b].games = games;
            tallies[w][b].whitePoints =
                games * WhiteScoreChance(ratings[w] - ratings[b] + advantage);
        }
    }
    return tallies;
}

TEST(RatingFit, GivesBackTheRatingsAndTheWhiteAdvantageThatMadeTheResults) {
    // Their mean is 0, as the fit holds it.
    const std::vector<double> ratings = {-300, -40, 90, 250};
    const FittedRatings fit = FitRatings(ExpectedTallies(ratings, 70, 500));
    ASSERT_TRUE(fit.converged);
    EXPECT_FALSE(fit.priorUsed);
    ASSERT_EQ(fit.ratings.size(), ratings.size());
    for (size_t i = 0; i < ratings.size(); ++i)
        EXPECT_NEAR(fit.ratings[i], ratings[i], 1e-6) << "player " << i;
    EXPECT_NEAR(fit.whiteAdvantage, 70, 1e-6);
}

TEST(RatingFit, ErrorsComeFromTheInformationOfTheMatchesPlayed) {
    // Two even players, n matches with either as white: each rating is half the difference, and
    // the white advantage is measured apart from it.
    const int n = 100;
    const FittedRatings fit = FitRatings(ExpectedTallies({0, 0}, 0, n));
    ASSERT_TRUE(fit.converged);
    EXPECT_NEAR(fit.ratings[0], 0, 1e-9);
    EXPECT_NEAR(fit.errors[0], 1 / (kScale * std::sqrt(2.0 * n)), 1e-6);
    EXPECT_NEAR(fit.errors[1], fit.errors[0], 1e-9);
    EXPECT_NEAR(fit.whiteAdvantageError, std::sqrt(2.0) / (kScale * std::sqrt(n)), 1e-6);
    // Four times the matches halve the errors.
    const FittedRatings more = FitRatings(ExpectedTallies({0, 0}, 0, 4 * n));
    EXPECT_NEAR(more.errors[0], fit.errors[0] / 2, 1e-6);
}

TEST(RatingFit, APlayerWhoWinsEveryMatchStillGetsAFiniteRating) {
    PairingTallies tallies = ExpectedTallies({0, 0, 0}, 0, 50);
    tallies[0][1].whitePoints = 50;
    tallies[1][0].whitePoints = 0;
    tallies[0][2].whitePoints = 50;
    tallies[2][0].whitePoints = 0;
    const FittedRatings fit = FitRatings(tallies);
    ASSERT_TRUE(fit.converged);
    EXPECT_TRUE(fit.priorUsed);
    EXPECT_TRUE(std::isfinite(fit.ratings[0]));
    EXPECT_GT(fit.ratings[0], fit.ratings[1] + 400);
    EXPECT_NEAR(fit.ratings[1], fit.ratings[2], 1e-6);
    EXPECT_NE(DescribeFit(fit).find("virtual draw"), std::string::npos);
}

TEST(RatingFit, PlayersWhoNeverMetHaveNoFit) {
    PairingTallies tallies(4, std::vector<PairingTally>(4));
    tallies[0][1] = {10, 5};
    tallies[1][0] = {10, 5};
    tallies[2][3] = {10, 5};
    tallies[3][2] = {10, 5};
    EXPECT_FALSE(FitRatings(tallies).converged);
    EXPECT_NE(DescribeFit(FitRatings(tallies)).find("DID NOT CONVERGE"), std::string::npos);
}

struct SpearmanCase {
    std::string name;
    std::vector<double> a, b;
    double expected;
};

class SpearmanTest : public testing::TestWithParam<SpearmanCase> {};

TEST_P(SpearmanTest, RanksBothSeries) {
    const SpearmanCase& c = GetParam();
    const double r = Spearman(c.a, c.b);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(r)) << r;
    } else {
        EXPECT_NEAR(r, c.expected, 1e-9);
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Orders, SpearmanTest,
    testing::Values(SpearmanCase{"same order, other spacing", {15, 65, 110}, {-600, 0, 1}, 1.0},
                    SpearmanCase{"reversed", {1, 2, 3, 4}, {9, 7, 5, 3}, -1.0},
                    // Ranks 1, 2.5, 2.5, 4 against 1, 2, 3, 4: 4.5 / sqrt(4.5 * 5).
                    SpearmanCase{"a tie takes the mean rank",
                                 {1, 2, 2, 3},
                                 {1, 2, 3, 4},
                                 4.5 / std::sqrt(22.5)},
                    // Ranks 1 2 3 4 5 against 2 1 4 3 5: 1 - 6 * 4 / (5 * 24).
                    SpearmanCase{"two swaps", {1, 2, 3, 4, 5}, {20, 10, 40, 30, 50}, 0.8},
                    SpearmanCase{"no spread", {5, 5, 5}, {1, 2, 3}, kNaN},
                    SpearmanCase{"one value", {1}, {1}, kNaN},
                    SpearmanCase{"lengths differ", {1, 2}, {1, 2, 3}, kNaN}),
    test::NamedCase());

}  // namespace
}  // namespace pelumo
