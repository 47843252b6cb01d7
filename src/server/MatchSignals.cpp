// A slot per group of matches, each with its own lock and count of changes.
#include "server/MatchSignals.h"

namespace pelumo::server {

// Lets threads sleep until a match's slot counts a change. A caller takes Now, reads the match,
// then passes that mark to WaitForChange; Changed and AllChanged raise the count under the slot's
// lock before notifying.
size_t MatchSignals::SlotOf(int64_t match) {
    return static_cast<size_t>(static_cast<uint64_t>(match) % kSlots);
}

MatchSignals::Mark MatchSignals::Now(int64_t match) {
    const size_t at = SlotOf(match);
    std::lock_guard lock(slots_[at].mutex);
    return {at, slots_[at].changes};
}

bool MatchSignals::WaitForChange(const Mark& mark, Clock::time_point until) {
    Slot& slot = slots_[mark.slot];
    std::unique_lock lock(slot.mutex);
    // The count is tested before sleeping, so a change made since the mark returns true at once;
    // spurious wake-ups sleep on.
    return slot.changed.wait_until(lock, until, [&] { return slot.changes != mark.changes; });
}

void MatchSignals::Changed(int64_t match) {
    Slot& slot = slots_[SlotOf(match)];
    {
        std::lock_guard lock(slot.mutex);
        ++slot.changes;
    }
    slot.changed.notify_all();
}

void MatchSignals::AllChanged() {
    for (Slot& slot : slots_) {
        {
            std::lock_guard lock(slot.mutex);
            ++slot.changes;
        }
        slot.changed.notify_all();
    }
}

}  // namespace pelumo::server
