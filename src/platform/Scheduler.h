// Owns suspended routines and resumes them in a fixed order: wake time, then the order in which
// they went to sleep. Never pointer order, so a seeded run repeats exactly.
#pragma once

#include <coroutine>
#include <cstdint>
#include <map>
#include <queue>
#include <vector>

#include "platform/Routine.h"

namespace pelumo {

// The routine scheduler of one engine.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Returns the scheduler that new routines join: the one in use, else the one made last and
    // still alive.
    static Scheduler* Current();

    // Makes a scheduler the one that new routines join while it lives, so that several engines
    // in one program (two devices of an online match in a test) each keep their own routines.
    class Use {
      public:
        explicit Use(Scheduler& scheduler);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

      private:
        Scheduler* previous_;
    };

    // Returns the game time in seconds.
    double Now() const { return now_; }
    // Starts a new frame at game time `now`: routines put to sleep from here on are resumed in
    // a later frame at the earliest.
    void BeginFrame(double now);
    // Resumes every sleeping routine that is due and went to sleep before this frame; returns
    // how many it resumed.
    size_t ResumeDue();
    // Returns the earliest wake time of a sleeping routine, or a negative number when none sleeps.
    double NextWakeTime() const;
    // Returns the number of sleeping routines (not those waiting for another routine).
    size_t SleepingCount() const { return queue_.size(); }
    // Returns the number of routines alive (sleeping or awaiting another).
    size_t LiveCount() const { return live_.size(); }
    // Stops resuming and destroys every frame still suspended.
    void Shutdown();
    // Returns a number that grows whenever a routine starts or goes to sleep.
    uint64_t Changes() const { return nextId_ + nextSequence_; }

    // Puts a routine to sleep for `seconds` of game time.
    void Sleep(std::coroutine_handle<Routine::promise_type> h, double seconds);
    // Registers a new routine frame; returns its id.
    uint64_t Register(std::coroutine_handle<Routine::promise_type> h);
    // Forgets a frame that is being destroyed.
    void Unregister(uint64_t id);

  private:
    struct Sleeper {
        double wake;
        uint64_t sequence;
        std::coroutine_handle<Routine::promise_type> handle;
        uint64_t id;
        bool operator>(const Sleeper& o) const {
            return wake != o.wake ? wake > o.wake : sequence > o.sequence;
        }
    };

    std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>> queue_;
    std::map<uint64_t, std::coroutine_handle<Routine::promise_type>> live_;
    Scheduler* previous_ = nullptr;
    double now_ = 0;
    uint64_t nextSequence_ = 0;
    uint64_t frameFirstSequence_ = 0;
    uint64_t nextId_ = 1;
    bool stopped_ = false;
};

}  // namespace pelumo
