// Engine load: many routines sleeping and waking, and many animations running at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "frontend/headless/HeadlessEngine.h"

namespace pelumo {
namespace {

// Sleeps a few short random times, as the game's pollers and pauses do.
Routine Napper(Random* random, int naps, int* woken) {
    for (int i = 0; i < naps; ++i) {
        // The random part spreads the wake-ups over different frames, so that the routines do not
        // all resume together.
        co_await Wait(0.01 + 0.2 * random->Value());
        ++*woken;
    }
}

// Each pass builds an engine, starts `count` routines and steps it until they have all finished.
// Building and tearing down the engine is part of the measured time.
void BM_RoutinesWaitingAndResuming(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    int64_t resumes = 0;
    for (auto _ : state) {
        HeadlessEngine f;
        f.engine.Start();
        // Every routine writes through a pointer to this counter, so it is declared before the
        // vector and destroyed after it.
        int woken = 0;
        std::vector<Routine> routines;
        routines.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            routines.push_back(Napper(&f.engine.LooksRandom(), 4, &woken));
        // There is no frame limit: the loop ends only when the engine counts no live routine.
        while (f.engine.Routines().LiveCount() > 0)
            f.engine.Frame(1.0 / 60);
        benchmark::DoNotOptimize(woken);
        // With 10000 routines of 4 naps each, one pass adds 40000, so the reported rate is
        // wake-ups per second, not routines.
        resumes += woken;
    }
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_RoutinesWaitingAndResuming)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TweensOverASecondOfFrames(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held on the heap so that reset() can destroy the engine while the clock is stopped; a
        // local object would be destroyed after ResumeTiming.
        auto f = std::make_unique<HeadlessEngine>();
        f->engine.Start();
        std::vector<GameObject*> cards;
        for (int i = 0; i < count; ++i)
            cards.push_back(&f->engine.GetScene().Create("Card"));
        state.ResumeTiming();
        Tweens& tweens = f->engine.Animations();
        for (int i = 0; i < count; ++i) {
            float x = static_cast<float>(i % 100);
            // The three kinds share the load almost evenly: of 10000 objects 3334 move, 3333
            // rotate and 3333 scale.
            switch (i % 3) {
                case 0:
                    tweens.Move(*cards[static_cast<size_t>(i)], {x, 1, 2}, 1.0)
                        .SetEase(Ease::EaseInOutSine);
                    break;
                case 1:
                    tweens.RotateAxis(*cards[static_cast<size_t>(i)], 1, -183, 1.0)
                        .SetEase(Ease::EaseOutBack);
                    break;
                default:
                    tweens.Scale(*cards[static_cast<size_t>(i)], {1.3f, 1.3f, 1.3f}, 0.25)
                        .SetRepeat(4, LoopType::PingPong);
                    break;
            }
        }
        for (int frame = 0; frame < 60; ++frame)
            f->engine.Frame(1.0 / 60);
        // Sixty steps of 1/60 can add up to slightly less than 1.0 in floating point, hence the
        // extra step.
        f->engine.Frame(0.01);  // past the end: every tween lands and goes
        frames += 61;
        benchmark::DoNotOptimize(cards.back()->GetTransform().LocalScale());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    // kAvgIterations divides the sum by the number of passes, so the counter shows 61 however
    // often the loop ran.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(static_cast<int64_t>(count) * state.iterations());
}
BENCHMARK(BM_TweensOverASecondOfFrames)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelumo
