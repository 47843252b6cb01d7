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

// Adds up the game time its updates are handed.
class Spinner : public Component {
  public:
    void Update(float dt) override {
        turned += dt;
        ++updates;
    }
    double turned = 0;
    int updates = 0;
};

// What a scripted stretch of play saw: each routine wake with its time and where the cards stood,
// and each step of a number's animation.
struct Play {
    std::vector<std::string> seen;
    GameObject* card = nullptr;
    GameObject* other = nullptr;
};

std::string Seen(const char* what, double time, const Vec3& a, const Vec3& b) {
    return std::string(what) + " " + std::to_string(time) + " " + std::to_string(a.x) + "," +
           std::to_string(a.y) + " " + std::to_string(b.x) + "," + std::to_string(b.z);
}

// Waits of every kind (long pauses, a wake at an animation's end, one in the same frame's next
// frame), starting delayed moves, a number's animation and a sound-like object that goes away.
Routine Director(Play* play, Engine* engine) {
    Tweens& tweens = engine->Animations();
    const double waits[] = {0.3, 1.7, 0.05, 2.5, 0.6, 0.0, 4.0, 0.25, 1.0, 3.3};
    for (int i = 0; i < 10; ++i) {
        co_await Wait(waits[i]);
        play->seen.push_back(Seen("wake", engine->Time(), play->card->GetTransform().Position(),
                                  play->other->GetTransform().Position()));
        const float k = static_cast<float>(i + 1);
        tweens.Move(*play->card, {k, -k, 0}, 0.4 + 0.1 * i).SetDelay(0.2 * (i % 3));
        tweens.MoveAxis(*play->other, 2, k * 2, 0.6).SetDelay(0.15);
        if (i == 2)  // ends when the next wake comes
            tweens.RotateAxis(*play->card, 1, 90, 0.3);
        if (i == 4) {
            tweens.Value(0, 1, 0.5, [play, engine](float v) {
                play->seen.push_back("value " + std::to_string(engine->Time()) + " " +
                                     std::to_string(v));
            });
        }
        if (i == 6) {
            GameObject& sound = engine->GetScene().Create("Sound");
            auto gone = [](Scene* scene, uint64_t order) -> Routine {
                co_await Wait(1.25);
                if (GameObject* o = scene->FindByOrder(order))
                    scene->Destroy(*o);
            };
            gone(&engine->GetScene(), sound.Order());
        }
    }
}

// Plays the script on an unseen scene with one way of stepping; between steps the player moves
// a card by hand once the fourth wake has come, as the simulator's players act between frames.
Play PlayScript(bool toNextChange, uint64_t& frames, uint64_t& withoutFrames, double& turned) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Play play;
    play.card = &scene.Create("Card");
    play.other = &scene.Create("Other");
    auto& spinner = scene.Create("Spinner").AddComponent<Spinner>();
    scene.SetSeen(false);
    f.engine.Start();
    Routine director = [&] {
        const Scheduler::Use routines(f.engine.Routines());
        return Director(&play, &f.engine);
    }();
    bool moved = false;
    while (!director.Done() && f.engine.Time() < 100) {
        if (!moved && play.seen.size() >= 4) {
            const Scheduler::Use routines(f.engine.Routines());
            play.other->GetTransform().SetPosition({7, 7, 7});
            f.engine.Animations().MoveAxis(*play.card, 0, -3, 0.35);
            moved = true;
        }
        if (toNextChange) {
            f.engine.StepToNextChange(0.5);
        } else {
            f.engine.StepToNextEvent(0.5);
        }
    }
    f.engine.RunUntil(f.engine.Time() + 5);
    play.seen.push_back(Seen("rest", 0, play.card->GetTransform().Position(),
                             play.other->GetTransform().Position()));
    play.seen.push_back("angle " + std::to_string(play.card->GetTransform().LocalEulerAngles().y));
    play.seen.push_back("objects " + std::to_string(scene.Size()));
    frames = f.engine.FrameCount();
    withoutFrames = f.engine.MovesWithoutFrames();
    turned = spinner.turned;
    return play;
}

// The unseen scene's way of stepping passes moments at which only animations move things
// without a frame: every routine still wakes at its time and finds everything where it found
// it before, a number's animation steps as before, and the updates are handed all the time.
TEST(Engine, StepsToTheNextChangeSeeWhatFrameByFrameStepsSee) {
    uint64_t eventFrames = 0, changeFrames = 0, eventSkipped = 0, changeSkipped = 0;
    double eventTurned = 0, changeTurned = 0;
    const Play byEvent = PlayScript(false, eventFrames, eventSkipped, eventTurned);
    const Play byChange = PlayScript(true, changeFrames, changeSkipped, changeTurned);
    EXPECT_EQ(byChange.seen, byEvent.seen);
    EXPECT_NEAR(changeTurned, eventTurned, 1e-5);
    EXPECT_LT(changeFrames, eventFrames);
    EXPECT_EQ(eventSkipped, 0u);
    EXPECT_GT(changeSkipped, 5u);
    EXPECT_GE(byEvent.seen.size(), 12u);
}

// While the scene is seen, every event gets its frame.
TEST(Engine, ASceneThatIsSeenStepsFromEventToEvent) {
    HeadlessEngine f;
    f.engine.Start();
    GameObject& card = f.engine.GetScene().Create("Card");
    f.engine.Animations().Move(card, {1, 0, 0}, 1.0).SetDelay(0.5);
    Trace trace;
    Routine r = Waker(&trace, 3.0);
    f.engine.Frame(0);
    while (!r.Done())
        f.engine.StepToNextChange(0.5);
    // Frames at 0, the start at 0.5, then 1.0, the end at 1.5, 2.0, 2.5 and the wake at 3.0.
    EXPECT_EQ(f.engine.FrameCount(), 7u);
    EXPECT_EQ(f.engine.MovesWithoutFrames(), 0u);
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
