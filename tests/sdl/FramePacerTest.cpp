// The window's pace: drawing what changed at once, the ambient life at its own rate, and sleeping
// until the next thing due while nothing moves.
#include <gtest/gtest.h>

#include "frontend/sdl/FramePacer.h"

namespace pelumo {
namespace {

constexpr double kFrame = 1.0 / 60;

// Feeds the pacer one frame at `now` and returns whether it was drawn.
bool Frame(FramePacer& pacer, double now, LookChange change, bool mustDraw = false,
           bool busy = false, bool awake = false) {
    FrameFacts facts;
    facts.now = now;
    facts.change = change;
    facts.mustDraw = mustDraw;
    facts.rendererBusy = busy;
    facts.keepAwake = awake;
    return pacer.ShouldDraw(facts);
}

TEST(FramePacer, AChangeIsDrawnWithAFewFramesToSettleThenTheWindowSleepsUntilTheIdleTick) {
    PaceRates rates;
    FramePacer pacer(rates);
    EXPECT_TRUE(Frame(pacer, 0, LookChange::None, true)) << "the first picture";
    double t = kFrame;
    EXPECT_TRUE(Frame(pacer, t, LookChange::Shown));
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(t, -1), t + kFrame);
    for (int i = 0; i < rates.settleFrames; ++i) {
        t += kFrame;
        EXPECT_TRUE(Frame(pacer, t, LookChange::None)) << "settling frame " << i;
    }
    t += kFrame;
    EXPECT_FALSE(Frame(pacer, t, LookChange::None));
    EXPECT_FALSE(pacer.Moving());
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(t, -1), t + rates.idle);
}

TEST(FramePacer, TheNextThingDueWakesTheWindowButNeverSoonerThanAFrameOfTheFullRate) {
    PaceRates rates;
    FramePacer pacer(rates);
    Frame(pacer, 0, LookChange::None);
    const double t = 10;
    EXPECT_FALSE(Frame(pacer, t, LookChange::None));
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(t, t + 0.1), t + 0.1);
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(t, t + 5), t + rates.idle);
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(t, t + 0.001), t + kFrame);
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(t, t - 1), t + kFrame) << "something overdue";
}

TEST(FramePacer, TheAmbientLifeAloneIsDrawnAtItsOwnRate) {
    PaceRates rates;
    FramePacer pacer(rates);
    Frame(pacer, 0, LookChange::None);
    int drawn = 0;
    double t = 1;
    // Frames at the full rate (a routine polling every frame) for two seconds.
    for (; t < 3; t += kFrame)
        drawn += Frame(pacer, t, LookChange::Ambient) ? 1 : 0;
    EXPECT_NEAR(drawn, 2 / rates.ambient, 1);
    EXPECT_FALSE(pacer.Moving());
    // Asleep, it wakes for the next ambient picture.
    EXPECT_TRUE(Frame(pacer, t + rates.ambient, LookChange::Ambient));
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(t + rates.ambient, -1), t + 2 * rates.ambient);
    // Anything else that moves is drawn at once, whatever the ambient rate.
    EXPECT_TRUE(Frame(pacer, t + rates.ambient + kFrame, LookChange::Shown));
}

TEST(FramePacer, AFlashStepIsDrawnAloneAndTheWindowSleepsUntilTheNextStep) {
    PaceRates rates;
    FramePacer pacer(rates);
    Frame(pacer, 0, LookChange::None);
    const double t = 5;
    EXPECT_TRUE(Frame(pacer, t, LookChange::Pulse));
    EXPECT_FALSE(pacer.Moving()) << "a new colour needs no frames to settle";
    const double nextStep = t + 0.04;
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(t, nextStep), nextStep);
    EXPECT_FALSE(Frame(pacer, t + kFrame, LookChange::None)) << "input between two steps";
    EXPECT_TRUE(Frame(pacer, nextStep, LookChange::Pulse));
    // The ambient life moving meanwhile is drawn with the steps, not at a rate of its own.
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(nextStep, nextStep + 0.03), nextStep + 0.03);
}

TEST(FramePacer, FramesDrawnOnlyForAFlashOrTheAmbientLifeTellHowLongNothingElseChanged) {
    PaceRates rates;
    FramePacer pacer(rates);
    const double shown = 2;
    EXPECT_TRUE(Frame(pacer, shown, LookChange::Shown));
    EXPECT_DOUBLE_EQ(pacer.LivelyOnlyFor(), 0);
    double t = shown;
    for (int i = 0; i < rates.settleFrames; ++i) {
        t += kFrame;
        Frame(pacer, t, LookChange::Pulse);
        EXPECT_DOUBLE_EQ(pacer.LivelyOnlyFor(), 0) << "settling frame " << i;
    }
    const double lastSettled = t;
    EXPECT_TRUE(Frame(pacer, t + 0.5, LookChange::Pulse));
    EXPECT_DOUBLE_EQ(pacer.LivelyOnlyFor(), t + 0.5 - lastSettled);
    EXPECT_TRUE(Frame(pacer, t + 1.5, LookChange::Ambient));
    EXPECT_DOUBLE_EQ(pacer.LivelyOnlyFor(), t + 1.5 - lastSettled);
    // Anything else starts the count again.
    EXPECT_TRUE(Frame(pacer, t + 2, LookChange::Shown));
    EXPECT_DOUBLE_EQ(pacer.LivelyOnlyFor(), 0);
    EXPECT_TRUE(Frame(pacer, t + 2 + kFrame, LookChange::Pulse));
    EXPECT_DOUBLE_EQ(pacer.LivelyOnlyFor(), 0) << "a frame to settle";
}

TEST(FramePacer, PicturesStillBeingMadeAreDrawnAsTheyComeAndAClockWatcherKeepsTheFrames) {
    PaceRates rates;
    rates.settleFrames = 0;
    FramePacer pacer(rates);
    EXPECT_TRUE(Frame(pacer, 0, LookChange::None, false, true));
    EXPECT_TRUE(pacer.Moving());
    EXPECT_FALSE(Frame(pacer, kFrame, LookChange::None, false, false, true));
    EXPECT_TRUE(pacer.Moving()) << "the built-in player acts by the clock every frame";
    EXPECT_DOUBLE_EQ(pacer.NextFrameBy(kFrame, -1), 2 * kFrame);
    EXPECT_TRUE(Frame(pacer, 2 * kFrame, LookChange::None, true)) << "the window was uncovered";
}

}  // namespace
}  // namespace pelumo
