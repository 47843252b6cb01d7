// Routines: eager start, waits in game time, deterministic order, awaiting, shutdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/headless/HeadlessEngine.h"
#include "frontend/headless/LogRecorder.h"
#include "platform/Log.h"

namespace pelumo {
namespace {

using Trace = std::vector<std::string>;

// The name comes by value, so the coroutine keeps its own copy across the wait; the trace is a
// bare pointer and must outlive the routine.
Routine Sleeper(Trace* trace, std::string name, double seconds) {
    trace->push_back(name + ":start");
    co_await Wait(seconds);
    trace->push_back(name + ":end");
}

Routine Chain(Trace* trace) {
    trace->push_back("chain:start");
    // The inner call runs up to its own wait before this routine suspends, which is why
    // "inner:start" is in the trace before any frame.
    co_await Sleeper(trace, "inner", 1.0);
    trace->push_back("chain:after");
}

Routine Counter(int* count, int times) {
    for (int i = 0; i < times; ++i) {
        co_await Wait(0.5);
        ++*count;
    }
}

Routine Thrower(Trace* trace) {
    co_await Wait(0.1);
    trace->push_back("thrower:before");
    // Thrown after a resume, so the exception surfaces inside a frame of the engine and not at the
    // call that started the routine.
    throw std::runtime_error("boom");
}

Routine ZeroWaiter(Trace* trace, int* frame, int steps) {
    for (int i = 0; i < steps; ++i) {
        trace->push_back("zero@" + std::to_string(*frame));
        co_await Wait(0);
    }
}

Routine WaitsForever(bool* destroyed) {
    // A local of the coroutine, so its destructor tells when the suspended frame itself is
    // destroyed; the wait below is far too long to end by itself.
    struct Flag {
        bool* f;
        ~Flag() { *f = true; }
    } flag{destroyed};
    co_await Wait(1e9);
}

TEST(Routine, RunsAtOnceUpToItsFirstWait) {
    HeadlessEngine f;
    Trace trace;
    Routine r = Sleeper(&trace, "a", 1.0);
    EXPECT_EQ(trace, (Trace{"a:start"}));
    EXPECT_FALSE(r.Done());
    // Two steps of 0.5 add up to exactly 1.0 in binary, so the second frame lands on the wake time
    // itself, and a wait due exactly now is resumed.
    f.engine.Frame(0.5);
    EXPECT_EQ(trace.size(), 1u);
    f.engine.Frame(0.5);
    EXPECT_EQ(trace, (Trace{"a:start", "a:end"}));
    EXPECT_TRUE(r.Done());
}

TEST(Routine, ResumesByWakeTimeThenBySleepOrder) {
    HeadlessEngine f;
    Trace trace;
    // The returned Routine is dropped at once, yet the coroutine goes on to its end: the handle
    // does not keep it alive.
    Sleeper(&trace, "late", 2.0);
    Sleeper(&trace, "first", 1.0);
    Sleeper(&trace, "second", 1.0);
    f.engine.Frame(5.0);
    EXPECT_EQ(trace, (Trace{"late:start", "first:start", "second:start", "first:end", "second:end",
                            "late:end"}));
}

TEST(Routine, AwaitingAnotherContinuesWhenItEnds) {
    HeadlessEngine f;
    Trace trace;
    Routine r = Chain(&trace);
    EXPECT_EQ(trace, (Trace{"chain:start", "inner:start"}));
    f.engine.Frame(1.0);
    EXPECT_EQ(trace, (Trace{"chain:start", "inner:start", "inner:end", "chain:after"}));
    EXPECT_TRUE(r.Done());
}

TEST(Routine, WaitsLandAtTheRightGameTimeWhenTheClockJumps) {
    HeadlessEngine f;
    int count = 0;
    Counter(&count, 4);
    // The four waits end at 0.5, 1.0, 1.5 and 2.0, so two are over at 1.0, the one on the boundary
    // included.
    f.engine.RunUntil(1.0);
    EXPECT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(f.engine.Time(), 1.0);
    f.engine.RunUntil(10.0);
    EXPECT_EQ(count, 4);
}

TEST(Routine, AZeroWaitMeansTheNextFrameNotTheSamePass) {
    HeadlessEngine f;
    Trace trace;
    int frame = 0;
    ZeroWaiter(&trace, &frame, 3);
    // The routine reads this loop variable through its pointer. The call logs 0, frames 1 and 2
    // log their numbers, and frame 3 only ends the last wait.
    for (frame = 1; frame <= 3; ++frame)
        f.engine.Frame(0);
    EXPECT_EQ(trace, (Trace{"zero@0", "zero@1", "zero@2"}));
}

TEST(Routine, AnExceptionIsLoggedAndTheLoopGoesOn) {
    HeadlessEngine f;
    LogRecorder log;
    Trace trace;
    Routine bad = Thrower(&trace);
    Routine good = Sleeper(&trace, "good", 0.2);
    // One frame covers both wake times, 0.1 and 0.2, so the second routine must still be resumed
    // after the first has thrown.
    f.engine.Frame(1.0);
    EXPECT_TRUE(bad.Done());
    EXPECT_TRUE(good.Done());
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string& line = log.lines[0].message;
    EXPECT_NE(line.find("Thrower"), std::string::npos) << line;
    EXPECT_NE(line.find("boom"), std::string::npos);
}

TEST(Routine, ShutdownDestroysSuspendedFramesOnly) {
    bool destroyed = false;
    Trace trace;
    {
        HeadlessEngine f;
        WaitsForever(&destroyed);
        Sleeper(&trace, "done", 0.1);
        f.engine.Frame(1.0);
        EXPECT_EQ(f.engine.Routines().LiveCount(), 1u);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(trace.back(), "done:end");
}

}  // namespace
}  // namespace pelumo

namespace pelumo {
namespace {

TEST(Routines, EachOfTwoEnginesKeepsTheRoutinesItsFramesAndCallsStart) {
    HeadlessEngine first;
    HeadlessEngine second;  // made last: routines started outside any frame join it
    int firstCount = 0, secondCount = 0;
    {
        // New routines join the first engine while this guard lives; the closing brace ends that
        // before the second counter starts.
        const Scheduler::Use routines(first.engine.Routines());
        Counter(&firstCount, 2);
    }
    Counter(&secondCount, 2);
    EXPECT_EQ(first.engine.Routines().LiveCount(), 1u);
    EXPECT_EQ(second.engine.Routines().LiveCount(), 1u);
    // Both counters need 1.0 second of their own engine's time, so the second stays at 0 however
    // far the first clock runs.
    first.engine.RunUntil(2);
    EXPECT_EQ(firstCount, 2);
    EXPECT_EQ(secondCount, 0);
    second.engine.RunUntil(2);
    EXPECT_EQ(secondCount, 2);
}

}  // namespace
}  // namespace pelumo
