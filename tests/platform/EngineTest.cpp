// The frame loop: the order of its steps, running to a time and the next event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/headless/HeadlessEngine.h"
#include "platform/Widgets.h"

namespace pelumo {
namespace {

using Trace = std::vector<std::string>;

class Updater : public Component {
  public:
    explicit Updater(Trace* trace) : trace_(trace) {}
    void Update(float) override { trace_->push_back("update"); }

  private:
    Trace* trace_;
};

Routine Waker(Trace* trace, double seconds) {
    co_await Wait(seconds);
    trace->push_back("routine");
}

Routine Ticker(std::vector<double>* times, Engine* engine, double seconds, int count) {
    for (int i = 0; i < count; ++i) {
        co_await Wait(seconds);
        times->push_back(engine->Time());
    }
}

TEST(Engine, AFrameRunsTheInterfaceThenUpdateThenRoutinesThenAnimations) {
    HeadlessEngine f;
    Trace trace;
    Scene& scene = f.engine.GetScene();
    scene.Create("Thing").AddComponent<Updater>(&trace);
    Button& button = scene.Create("Button").AddComponent<Button>();
    button.width = button.height = 100;
    button.SetAction([&] { trace.push_back("press"); });
    f.engine.Start();
    Routine r = Waker(&trace, 0.25);
    f.engine.Animations().Value(0, 1, 0.1, [&](float) { trace.push_back("tween"); });

    f.engine.Input().pointerDown = true;
    f.engine.Input().pointer = {568, 320};
    f.engine.Frame(0.5);
    EXPECT_EQ(trace, (Trace{"press", "update", "routine", "tween"}));
    EXPECT_TRUE(r.Done());
}

TEST(Engine, RunUntilStopsAtTheTargetAndWakesRoutinesOnTheirTimes) {
    HeadlessEngine f;
    f.engine.Start();
    std::vector<double> times;
    Routine r = Ticker(&times, &f.engine, 0.3, 10);
    f.engine.Animations().Value(0, 1, 5.0, [](float) {});
    f.engine.RunUntil(1.0);
    EXPECT_EQ(f.engine.Time(), 1.0);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_DOUBLE_EQ(times[0], 0.3);
    EXPECT_DOUBLE_EQ(times[1], 0.6);
    EXPECT_DOUBLE_EQ(times[2], 0.9);
    EXPECT_FALSE(r.Done());
    f.engine.RunUntil(2.5);
    EXPECT_EQ(f.engine.Time(), 2.5);
    EXPECT_EQ(times.size(), 8u);
    f.engine.RunUntil(2.0);  // already past: nothing happens
    EXPECT_EQ(f.engine.Time(), 2.5);
}

TEST(Engine, RunUntilJumpsFromEventToEvent) {
    HeadlessEngine f;
    f.engine.Start();
    std::vector<double> times;
    Routine r = Ticker(&times, &f.engine, 10.0, 2);
    f.engine.RunUntil(100.0);
    EXPECT_EQ(f.engine.Time(), 100.0);
    EXPECT_EQ(times, (std::vector<double>{10.0, 20.0}));
    // At most a second a frame: 100 frames, not one per 60th of a second.
    EXPECT_LE(f.engine.FrameCount(), 101u);
}

TEST(Engine, RunUntilKeepsTheClockGoingPastRoutinesThatWaitEveryFrame) {
    HeadlessEngine f;
    f.engine.Start();
    Trace trace;
    int frame = 0;
    auto poll = [](int* frames) -> Routine {
        for (;;) {
            ++*frames;
            co_await NextFrame{};
        }
    };
    Routine r = poll(&frame);
    f.engine.RunUntil(0.5);
    EXPECT_EQ(f.engine.Time(), 0.5);
    EXPECT_GT(frame, 1);
}

TEST(Engine, EventToEventStepsNeverStallOnAnAnimationEnd) {
    HeadlessEngine f;
    f.engine.Start();
    GameObject& card = f.engine.GetScene().Create("Card");
    // Animations started one after another at the end of the one before, as cards fly in turn.
    int started = 0;
    std::function<void()> next = [&] {
        if (++started < 40)
            f.engine.Animations().Move(card, {0, 0, started * 0.1f}, 0.1).OnComplete(next);
    };
    next();
    while (f.engine.Animations().Count() > 0 && f.engine.FrameCount() < 1000)
        f.engine.StepToNextEvent(0.5);
    EXPECT_EQ(started, 40);
    EXPECT_EQ(f.engine.ClockNudges(), 0u);
    // One frame for each end (the completion starts the next move), no empty frames between.
    EXPECT_LE(f.engine.FrameCount(), 41u);
}

TEST(Engine, NextEventTimeIsTheEarliestWakeOrAnimationEvent) {
    HeadlessEngine f;
    f.engine.Start();
    EXPECT_LT(f.engine.NextEventTime(), 0);
    GameObject& card = f.engine.GetScene().Create("Card");
    f.engine.Animations().Move(card, {1, 0, 0}, 1.0).SetDelay(0.5);
    EXPECT_DOUBLE_EQ(f.engine.NextEventTime(), 0.5);
    Trace trace;
    Routine r = Waker(&trace, 0.2);
    EXPECT_DOUBLE_EQ(f.engine.NextEventTime(), 0.2);
    f.engine.RunUntil(0.2);
    EXPECT_DOUBLE_EQ(f.engine.NextEventTime(), 0.5);
    f.engine.RunUntil(0.5);
    EXPECT_DOUBLE_EQ(f.engine.NextEventTime(), 1.5);
    f.engine.RunUntil(1.5);
    EXPECT_LT(f.engine.NextEventTime(), 0);
    EXPECT_EQ(card.GetTransform().Position(), (Vec3{1, 0, 0}));
}

}  // namespace
}  // namespace pelumo
