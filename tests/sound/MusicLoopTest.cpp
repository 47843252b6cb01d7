// Checks that both music loops join without a click and that the match music stays calm.
#include <gtest/gtest.h>

#include <algorithm>

#include "sound/ClipMeasures.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

using test::Channel;
using test::GameClips;
using test::Rms;

// The largest step between neighbouring samples, ignoring the rarest 0.1 %.
double TypicalLargeStep(const std::vector<double>& x) {
    std::vector<double> steps;
    steps.reserve(x.size());
    for (size_t i = 1; i < x.size(); ++i) {
        steps.push_back(std::fabs(x[i] - x[i - 1]));
    }
    const size_t k = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
    return steps[k];
}

class MusicLoop : public ::testing::TestWithParam<int> {};

TEST_P(MusicLoop, JoinsWithoutAClick) {
    const SoundClip& clip = GameClips()[static_cast<size_t>(GetParam())];
    for (int ch = 0; ch < 2; ++ch) {
        SCOPED_TRACE(ch);
        const auto x = Channel(clip, ch);
        // Going from the last sample back to the first is no bigger a step than the music makes.
        EXPECT_LE(std::fabs(x.back() - x.front()), TypicalLargeStep(x));
        // Neither end is faded: the loop sounds on through the join.
        const double whole = Rms(x, 0, x.size());
        const size_t w = 2205;
        const double head = Rms(x, 0, w);
        const double tail = Rms(x, x.size() - w, x.size());
        EXPECT_GT(head, 0.25 * whole);
        EXPECT_GT(tail, 0.25 * whole);
        EXPECT_LT(std::max(head, tail) / std::min(head, tail), 4.0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLoops, MusicLoop, ::testing::Values(0, 1),
                         [](const auto& test) { return test::CaseName("Clip", test.param); });

// The biggest rise in loudness from one 50 ms window to the next.
double SharpestAttack(const std::vector<double>& x) {
    const size_t w = 2205;
    double sharpest = 0.0;
    double prev = Rms(x, 0, w);
    for (size_t at = w; at + w <= x.size(); at += w) {
        const double cur = Rms(x, at, at + w);
        sharpest = std::max(sharpest, cur / std::max(prev, 1e-4));
        prev = cur;
    }
    return sharpest;
}

TEST(MusicLoop, MatchMusicIsQuieterAndSofterThanTheTitleTheme) {
    const auto theme = Channel(GameClips()[0], 0);
    const auto beach = Channel(GameClips()[1], 0);
    EXPECT_LT(Rms(beach, 0, beach.size()), Rms(theme, 0, theme.size()));
    EXPECT_LT(SharpestAttack(beach), 1.6);
    EXPECT_LT(3.0 * SharpestAttack(beach), SharpestAttack(theme));
}

}  // namespace
}  // namespace pelumo
