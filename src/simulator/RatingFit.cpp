// The maximum-likelihood fit of ratings with a white advantage, and Spearman's correlation.
#include "simulator/RatingFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <optional>

namespace pelumo {

namespace {

// The slope of the logistic model per rating point: 10^(x/400) = e^(kScale x).
const double kScale = std::log(10.0) / 400.0;
// Ratings beyond this distance from the mean count as running away to infinity.
constexpr double kRunaway = 5000;
// Newton's steps are cut to this length, so that a poor start cannot throw the fit far off.
constexpr double kLongestStep = 400;
constexpr int kMostIterations = 200;
constexpr double kSettled = 1e-9;

using Matrix = std::vector<std::vector<double>>;

// Solves m x = rhs in place by Gaussian elimination with partial pivoting; returns the inverse
// as well when asked. False when the matrix is singular.
bool Solve(Matrix m, std::vector<double>& rhs, Matrix* inverse) {
    const size_t n = m.size();
    Matrix inv(n, std::vector<double>(n, 0.0));
    for (size_t i = 0; i < n; ++i)
        inv[i][i] = 1;
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r) {
            if (std::abs(m[r][col]) > std::abs(m[pivot][col]))
                pivot = r;
        }
        if (std::abs(m[pivot][col]) < 1e-12)
            return false;
        std::swap(m[pivot], m[col]);
        std::swap(inv[pivot], inv[col]);
        std::swap(rhs[pivot], rhs[col]);
        const double p = m[col][col];
        for (size_t c = 0; c < n; ++c) {
            m[col][c] /= p;
            inv[col][c] /= p;
        }
        rhs[col] /= p;
        for (size_t r = 0; r < n; ++r) {
            if (r == col || m[r][col] == 0)
                continue;
            const double f = m[r][col];
            for (size_t c = 0; c < n; ++c) {
                m[r][c] -= f * m[col][c];
                inv[r][c] -= f * inv[col][c];
            }
            rhs[r] -= f * rhs[col];
        }
    }
    if (inverse)
        *inverse = std::move(inv);
    return true;
}

// The model's terms at the parameters x (n ratings, then the white advantage): the log
// likelihood, its gradient and the information (the Hessian's negative), bordered by the
// constraint that the ratings' mean is 0.
struct Terms {
    double logLikelihood = 0;
    std::vector<double> gradient;
    Matrix bordered;
};

Terms TermsAt(const PairingTallies& tallies, const std::vector<double>& x) {
    const size_t n = tallies.size();
    const size_t a = n;  // the white advantage's index
    Terms t;
    t.gradient.assign(n + 1, 0.0);
    t.bordered.assign(n + 2, std::vector<double>(n + 2, 0.0));
    Matrix& info = t.bordered;
    for (size_t w = 0; w < n; ++w) {
        for (size_t b = 0; b < n; ++b) {
            const PairingTally& tally = tallies[w][b];
            if (w == b || tally.games == 0)
                continue;
            const double p = WhiteScoreChance(x[w] - x[b] + x[a]);
            const double games = tally.games;
            const double s = tally.whitePoints;
            t.logLikelihood += s * std::log(p) + (games - s) * std::log1p(-p);
            const double g = kScale * (s - games * p);
            t.gradient[w] += g;
            t.gradient[b] -= g;
            t.gradient[a] += g;
            const double v = games * kScale * kScale * p * (1 - p);
            const size_t idx[3] = {w, b, a};
            const double sign[3] = {1, -1, 1};
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j)
                    info[idx[i]][idx[j]] += sign[i] * sign[j] * v;
            }
        }
    }
    // The border: the ratings sum to 0.
    for (size_t i = 0; i < n; ++i) {
        info[i][n + 1] = 1;
        info[n + 1][i] = 1;
    }
    return t;
}

// Newton's method from all ratings equal; false when it does not settle on finite ratings.
bool Newton(const PairingTallies& tallies, FittedRatings& fit) {
    const size_t n = tallies.size();
    std::vector<double> x(n + 1, 0.0);
    for (int it = 1; it <= kMostIterations; ++it) {
        Terms t = TermsAt(tallies, x);
        std::vector<double> rhs = t.gradient;
        const double sum = std::accumulate(x.begin(), x.begin() + static_cast<long>(n), 0.0);
        rhs.push_back(-sum);
        Matrix inverse;
        if (!Solve(t.bordered, rhs, &inverse))
            return false;
        double longest = 0;
        for (size_t i = 0; i <= n; ++i)
            longest = std::max(longest, std::abs(rhs[i]));
        const double cut = longest > kLongestStep ? kLongestStep / longest : 1.0;
        for (size_t i = 0; i <= n; ++i)
            x[i] += cut * rhs[i];
        fit.iterations = it;
        for (double value : x) {
            if (!std::isfinite(value) || std::abs(value) > kRunaway)
                return false;
        }
        if (longest < kSettled) {
            Terms at = TermsAt(tallies, x);
            std::vector<double> unused(n + 2, 0.0);
            if (!Solve(at.bordered, unused, &inverse))
                return false;
            fit.ratings.assign(x.begin(), x.begin() + static_cast<long>(n));
            fit.errors.resize(n);
            for (size_t i = 0; i < n; ++i)
                fit.errors[i] = std::sqrt(std::max(inverse[i][i], 0.0));
            fit.whiteAdvantage = x[n];
            fit.whiteAdvantageError = std::sqrt(std::max(inverse[n][n], 0.0));
            fit.logLikelihood = at.logLikelihood;
            return true;
        }
    }
    return false;
}

// The ranks of a series, 1 for the smallest; equal values share their mean rank.
std::vector<double> Ranks(const std::vector<double>& v) {
    std::vector<size_t> order(v.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&v](size_t a, size_t b) { return v[a] < v[b]; });
    std::vector<double> ranks(v.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]])
            ++j;
        const double mean = (static_cast<double>(i + j) / 2.0) + 1.0;
        for (size_t k = i; k <= j; ++k)
            ranks[order[k]] = mean;
        i = j + 1;
    }
    return ranks;
}

}  // namespace

double WhiteScoreChance(double difference) {
    return 1.0 / (1.0 + std::exp(-kScale * difference));
}

FittedRatings FitRatings(const PairingTallies& tallies) {
    FittedRatings fit;
    if (tallies.empty())
        return fit;
    fit.converged = Newton(tallies, fit);
    if (fit.converged)
        return fit;
    // A clean sweep has its maximum at infinity: one virtual draw in every pairing that was
    // played keeps it finite and moves the others by a fraction of a point.
    PairingTallies withPrior = tallies;
    for (auto& row : withPrior) {
        for (PairingTally& tally : row) {
            if (tally.games > 0) {
                tally.games += 1;
                tally.whitePoints += 0.5;
            }
        }
    }
    fit = FittedRatings();
    fit.priorUsed = true;
    fit.converged = Newton(withPrior, fit);
    return fit;
}

double Spearman(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.size() < 2)
        return std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> ra = Ranks(a), rb = Ranks(b);
    const double n = static_cast<double>(a.size());
    const double mean = (n + 1) / 2;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sab += (ra[i] - mean) * (rb[i] - mean);
        saa += (ra[i] - mean) * (ra[i] - mean);
        sbb += (rb[i] - mean) * (rb[i] - mean);
    }
    if (saa == 0 || sbb == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return sab / std::sqrt(saa * sbb);
}

std::string DescribeFit(const FittedRatings& fit) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "fit: maximum likelihood of P(white scores) = 1 / (1 + 10^(-(Rw - Rb + A) / "
                  "400)),\n     a draw half a point; Newton's method, %d steps, %s%s;\n     "
                  "errors from the observed information, relative to the field's mean",
                  fit.iterations, fit.converged ? "converged" : "DID NOT CONVERGE",
                  fit.priorUsed ? ", with one virtual draw per pairing (a clean sweep)" : "");
    return line;
}

}  // namespace pelumo
