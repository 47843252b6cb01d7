// Checks the synthesiser's building blocks: tuning, wrapping, reverb and the generator.
#include <gtest/gtest.h>

#include <vector>

#include "sound/ClipMeasures.h"
#include "sound/Dsp.h"

namespace pelumo::synth {
namespace {

// Pitch offset in cents at which a voice has the most energy, searched in 2-cent steps.
double TuningCents(const std::vector<float>& v, double hz) {
    const std::vector<double> x(v.begin(), v.end());
    // Starting below zero lets the first candidate win even with no energy. A silent voice
    // therefore comes out as -40 cents and fails the tuning test instead of passing as 0.
    double best = 0.0, bestEnergy = -1.0;
    // 1200 cents make an octave, so for 440 Hz the search reaches up to about 450.3 Hz. A voice
    // further out is reported near the edge of the range.
    for (int cents = -40; cents <= 40; cents += 2) {
        const double e =
            test::EnergyAt(x, 0, x.size(), hz * std::pow(2.0, static_cast<double>(cents) / 1200.0));
        if (e > bestEnergy) {
            bestEnergy = e;
            best = cents;
        }
    }
    return best;
}

TEST(Voices, PlucksAndBarsAreInTune) {
    const double notes[] = {110.0, 261.63, 440.0, 659.26, 987.77};
    for (double hz : notes) {
        SCOPED_TRACE(hz);
        // A new generator for each note keeps its result independent of the notes before it.
        Rng rng(3);
        // Four cents are two search steps, about 0.25 Hz at 110 Hz.
        EXPECT_LE(std::fabs(TuningCents(Pluck(hz, 1.0, 0.5f, rng), hz)), 4.0);
        EXPECT_LE(std::fabs(TuningCents(Marimba(hz, 1.0, 0.4), hz)), 4.0);
    }
}

TEST(Voices, NoteNumbersGiveConcertPitch) {
    EXPECT_NEAR(NoteHz(69), 440.0, 1e-9);
    EXPECT_NEAR(NoteHz(60), 261.6256, 1e-3);
    EXPECT_NEAR(NoteHz(81), 880.0, 1e-9);
}

TEST(Mixing, LoopsWrapWhatRunsPastTheEndAndOneShotsDropIt) {
    const std::vector<float> voice(100, 1.0f);
    for (bool loop : {true, false}) {
        Stereo s = Stereo::Silent(0.01, loop);  // 441 frames
        // The voice covers frames 400 to 499 of 441. Its first 41 samples fit, and the other 59
        // land on frames 0 to 58 in a loop or are dropped, so frame 10 tells the two apart and
        // frame 100 stays silent in both.
        Mix(s, voice, 400.0 / kRate, 1.0f, 0.0f);
        EXPECT_GT(s.left[420], 0.5f);
        EXPECT_EQ(s.left[10] > 0.5f, loop);
        EXPECT_EQ(s.left[100], 0.0f);
        // Centre pan shares the voice equally at equal power.
        EXPECT_NEAR(s.left[420], s.right[420], 1e-6);
        EXPECT_NEAR(s.left[420] * s.left[420] + s.right[420] * s.right[420], 1.0f, 1e-5);
    }
}

TEST(Mixing, LoopReverbRingsOnPastTheJoin) {
    Stereo loop = Stereo::Silent(2.0, true);
    Stereo once = Stereo::Silent(2.0, false);
    // Only 200 frames before the end, so nearly all of the ringing has to cross the join to be
    // heard.
    const size_t nearEnd = loop.Frames() - 200;
    loop.left[nearEnd] = once.left[nearEnd] = 1.0f;
    Reverb(loop, 0.5f, 0.8f, 0.3f);
    Reverb(once, 0.5f, 0.8f, 0.3f);
    std::vector<double> head(loop.left.begin(), loop.left.begin() + 22050);
    EXPECT_GT(test::Rms(head, 0, head.size()), 1e-3);
    std::vector<double> onceHead(once.left.begin(), once.left.begin() + 22050);
    // Exactly zero: without a loop, nothing may sound before the impulse.
    EXPECT_EQ(test::Rms(onceHead, 0, onceHead.size()), 0.0);
}

TEST(Generator, IsRepeatableAndStaysInRange) {
    Rng a(42), b(42), c(43);
    bool differs = false;
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float u = a.Unit();
        EXPECT_EQ(u, b.Unit());
        differs = differs || u != c.Unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        sum += u;
    }
    EXPECT_TRUE(differs);
    EXPECT_NEAR(sum / 10000.0, 0.5, 0.02);
    // A seed of zero must not leave the generator stuck at zero.
    Rng zero(0);
    EXPECT_NE(zero.Next(), 0u);
}

TEST(Levels, NormaliseAndFadeShapeTheBuffer) {
    Stereo s = Stereo::Silent(0.1, false);
    for (size_t i = 0; i < s.Frames(); ++i) {
        s.left[i] = 0.2f;
        s.right[i] = -0.1f;
    }
    // One gain serves both channels, set by the louder: 0.2 rises to 10^(-6/20) = 0.5012, and the
    // right follows by the same factor of 2.506, which keeps the balance.
    Normalize(s, -6.0);
    EXPECT_NEAR(s.left[2000], 0.5012f, 1e-3);
    EXPECT_NEAR(s.right[2000], -0.2506f, 1e-3);
    FadeEdges(s, 0.01, 0.01);
    EXPECT_EQ(s.left.front(), 0.0f);
    EXPECT_NEAR(s.left.back(), 0.0f, 1e-3);
    // The fade lasts 441 frames, so frame 220 is halfway and has half the level.
    EXPECT_NEAR(s.left[220], 0.25f, 0.01f);
}

}  // namespace
}  // namespace pelumo::synth
