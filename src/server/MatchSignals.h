// The wake-up calls of the long polls: a request that waits for a match's next turn sleeps
// here until that match changes (on this server, or on another one that told this server),
// or until its time runs out. Matches share a fixed number of slots, so that nothing grows
// with the number of matches; a waiter woken by another match of its slot looks and sleeps
// again.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace pelumo::server {

class MatchSignals {
  public:
    using Clock = std::chrono::steady_clock;

    // The count of changes of a match's slot, read before looking at the match, so that a
    // change between the look and the wait is not slept through.
    struct Mark {
        size_t slot = 0;
        uint64_t changes = 0;
    };

    // Returns the match's mark as it stands now.
    Mark Now(int64_t match);
    // Sleeps until the match's slot has changed since `mark`, or until `until`; returns whether
    // it changed.
    bool WaitForChange(const Mark& mark, Clock::time_point until);
    // Tells that a match changed: wakes everyone waiting for it.
    void Changed(int64_t match);
    // Tells that any match may have changed: wakes everyone.
    void AllChanged();

  private:
    static constexpr size_t kSlots = 1024;
    struct Slot {
        std::mutex mutex;
        std::condition_variable changed;
        uint64_t changes = 0;
    };
    static size_t SlotOf(int64_t match);

    std::array<Slot, kSlots> slots_;
};

}  // namespace pelumo::server
