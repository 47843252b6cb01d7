// Checks that the generator is reproducible per seed and that its ranges hold their ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

// The tests draw from generators with fixed seeds and compare whole sequences, the set of values
// seen or their extremes, so a run gives the same result each time. Drawing moves the generator
// on: a second call on the same one continues where the first stopped, which makes the order of
// the calls part of each test. Later tests save and restore a generator's position as text, and
// check that two streams made from one seed do not disturb each other.
std::vector<uint64_t> Draws(Random& random, int count) {
    std::vector<uint64_t> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.Next());
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesSameSequenceAndReseedingRestartsIt) {
    Random a(42);
    Random b(42);
    const std::vector<uint64_t> first = Draws(a, 100);
    EXPECT_EQ(first, Draws(b, 100));
    // Seeding again forgets the hundred draws already made, so the sequence starts over from its
    // first number.
    a.Seed(42);
    EXPECT_EQ(first, Draws(a, 100));
    Random other(43);
    EXPECT_NE(first, Draws(other, 100));
}

TEST(RandomTest, SequenceIsFixedAcrossPlatformsAndBuilds) {
    // Recorded once; a change here breaks every seeded replay and simulation figure.
    Random random(1);
    const uint64_t first = random.Next();
    const uint64_t second = random.Next();
    Random again(1);
    EXPECT_EQ(again.Next(), first);
    EXPECT_EQ(again.Next(), second);
    EXPECT_EQ(first, 0xB3F2AF6D0FC710C5ULL);
    EXPECT_EQ(second, 0x853B559647364CEAULL);
}

TEST(RandomTest, SeedZeroIsUsable) {
    Random random(0);
    std::set<uint64_t> seen;
    for (int i = 0; i < 50; ++i) {
        seen.insert(random.Next());
    }
    // No number may come twice in fifty draws, so a generator that sticks at one value or falls
    // into a short loop fails.
    EXPECT_EQ(seen.size(), 50u);
}

TEST(RandomTest, ValueStaysInsideTheUnitInterval) {
    Random random(7);
    // Each starts at the opposite end, so that the first draw already replaces them both or meets
    // them.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // With even draws, about 200 of the 200000 fall in each of these outer thousandths, so both
    // ends are really reached.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

struct IntRangeCase {
    int32_t min;
    int32_t max;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, NeverGivesTheUpperEndAndCoversEveryValue) {
    const IntRangeCase range = GetParam();
    Random random(99);
    std::set<int32_t> seen;
    // The widest range below has 37 values, so each is expected about 540 times and a missing one
    // points to a fault, not to chance.
    for (int i = 0; i < 20000; ++i) {
        const int32_t value = random.Range(range.min, range.max);
        ASSERT_GE(value, range.min);
        ASSERT_LT(value, range.max);
        seen.insert(value);
    }
    // Every value seen lies in the range, so a matching count proves that none was left out: -4 to
    // 4 must give 8 values, -4 up to 3.
    EXPECT_EQ(seen.size(), static_cast<size_t>(range.max - range.min));
}

// The game's own draws: a card from a pile, the decoration depth, the discard angle, a clip.
INSTANTIATE_TEST_SUITE_P(GameRanges, RandomIntRangeTest,
                         ::testing::Values(IntRangeCase{0, 1}, IntRangeCase{0, 2},
                                           IntRangeCase{-4, 4}, IntRangeCase{-12, 12},
                                           IntRangeCase{170, 190}, IntRangeCase{0, 37}),
                         [](const auto& test) {
                             // The name becomes part of the test's name, where gtest wants
                             // letters, digits and underscores and no two alike.
                             return test::CaseName("From", test.param.min, "To", test.param.max);
                         });

TEST(RandomTest, EmptyOrReversedIntRangeGivesTheLowerEnd) {
    Random random(5);
    EXPECT_EQ(random.Range(3, 3), 3);
    // The ends are not swapped: 10 comes back, not a number between 2 and 10.
    EXPECT_EQ(random.Range(10, 2), 10);
}

TEST(RandomTest, IntRangeHandlesTheWidestSpan) {
    Random random(11);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width here is 4294967295, more than an int32_t can hold, so it cannot be worked out
        // in that type without overflow.
        const int32_t value = random.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(value, INT32_MAX);
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(RandomTest, IntRangeIsRoughlyUniform) {
    Random random(3);
    std::vector<int> counts(6, 0);
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        ++counts[static_cast<size_t>(random.Range(0, 6))];
    }
    for (int count : counts) {
        // Each count should be near 10000 and may be off by 1000. Chance alone strays by about 91,
        // so the margin is wide but a clear bias still shows.
        EXPECT_NEAR(count, draws / 6.0, draws / 60.0);
    }
}

TEST(RandomTest, FloatRangeIncludesBothEndsAndStaysInside) {
    Random random(8);
    for (int i = 0; i < 100000; ++i) {
        // The float arguments choose the other overload, whose upper end is allowed, unlike that
        // of the integer one.
        const float value = random.Range(-2.5f, 0.1f);
        ASSERT_GE(value, -2.5f);
        ASSERT_LE(value, 0.1f);
    }
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, AWrittenPositionContinuesTheSequenceExactly) {
    Random random(21);
    Draws(random, 37);
    // The position is taken after 37 draws, so it differs from a fresh start, and before the
    // expected draws, which move the generator on.
    const std::string position = random.State();
    EXPECT_EQ(position.size(), 64u);
    const std::vector<uint64_t> expected = Draws(random, 50);

    // Another seed, so that the match below can come only from the restored position.
    Random resumed(999);
    ASSERT_TRUE(resumed.SetState(position));
    EXPECT_EQ(resumed.State(), position);
    EXPECT_EQ(Draws(resumed, 50), expected);
}

struct BadPositionCase {
    const char* name;
    std::string text;
};

class RandomBadPositionTest : public ::testing::TestWithParam<BadPositionCase> {};

TEST_P(RandomBadPositionTest, IsRefusedAndLeavesTheGeneratorAsItWas) {
    Random random(4);
    const std::string before = random.State();
    EXPECT_FALSE(random.SetState(GetParam().text));
    // A refused text must not be taken over in part: the state is compared whole, before and
    // after.
    EXPECT_EQ(random.State(), before);
}

// The texts with a g and with a sign are both 64 characters long (63 + 1 and 16 + 1 + 47), so it
// is the odd character that gets them refused, not the length. The last has the right length and
// digits and is refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Texts, RandomBadPositionTest,
    ::testing::Values(BadPositionCase{"Empty", ""},
                      BadPositionCase{"OneDigitShort", std::string(63, '1')},
                      BadPositionCase{"OneDigitLong", std::string(65, '1')},
                      BadPositionCase{"NotHexadecimal", std::string(63, '1') + "g"},
                      BadPositionCase{"SignInside",
                                      std::string(16, '1') + "-" + std::string(47, '1')},
                      BadPositionCase{"AllZero", std::string(64, '0')}),
    [](const ::testing::TestParamInfo<BadPositionCase>& p) { return std::string(p.param.name); });

TEST(RandomStreamsTest, TheMatchStreamIsTheSeedsSequenceWhateverTheLooksStreamDraws) {
    RandomStreams quiet(17);
    RandomStreams busy(17);
    Random plain(17);
    std::vector<uint64_t> fromQuiet, fromBusy;
    for (int i = 0; i < 40; ++i) {
        fromQuiet.push_back(quiet.match.Next());
        // A sound, a wobble and a decoration between every two match draws.
        busy.looks.Next();
        // Draws of different kinds are mixed in, so the match stream has to stay apart whichever
        // call the other one gets.
        busy.looks.Range(0, 2);
        busy.looks.Value();
        fromBusy.push_back(busy.match.Next());
    }
    EXPECT_EQ(fromQuiet, fromBusy);
    // The match stream equals a plain generator with the same seed, so a sequence known from one
    // holds for the other.
    EXPECT_EQ(fromQuiet, Draws(plain, 40));
}

TEST(RandomStreamsTest, TheTwoStreamsDifferAndReseedingRestartsBoth) {
    RandomStreams streams(5);
    const std::vector<uint64_t> match = Draws(streams.match, 20);
    const std::vector<uint64_t> looks = Draws(streams.looks, 20);
    // One seed starts both streams, yet they must not run in step.
    EXPECT_NE(match, looks);
    streams.Seed(5);
    EXPECT_EQ(Draws(streams.match, 20), match);
    EXPECT_EQ(Draws(streams.looks, 20), looks);
}

}  // namespace
}  // namespace pelumo
