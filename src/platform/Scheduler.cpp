// Routine frames, their sleep queue and their resumption.
#include "platform/Scheduler.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace pelumo {

namespace {
// Each thread has its own: the simulator plays matches on several threads at once, each on an
// engine of its own.
thread_local Scheduler* gCurrent = nullptr;

std::string RoutineName(const std::source_location& where) {
    return std::string(where.function_name()) + " (" + where.file_name() + ":" +
           std::to_string(where.line()) + ")";
}
}  // namespace

// Joins the scheduler current on this thread at creation. With none, the routine stays
// unregistered, and a Wait suspends it without queuing a wake-up.
Routine::promise_type::promise_type(std::source_location loc) : where(loc) {
    scheduler = Scheduler::Current();
    if (scheduler) {
        id = scheduler->Register(std::coroutine_handle<promise_type>::from_promise(*this));
    }
}

Routine::promise_type::~promise_type() {
    if (scheduler)
        scheduler->Unregister(id);
}

Routine Routine::promise_type::get_return_object() {
    return Routine(state);
}

// Logs and swallows the exception, so it does not reach the caller of ResumeDue and the other
// sleepers still get their turn.
void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Warn("routine " + RoutineName(where) + " stopped by an exception: " + what);
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    if (Scheduler* s = h.promise().scheduler)
        s->Sleep(h, seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    if (Scheduler* s = h.promise().scheduler)
        s->Sleep(h, 0);
}

Scheduler::Scheduler() : previous_(gCurrent) {
    gCurrent = this;
}

Scheduler::~Scheduler() {
    Shutdown();
    if (gCurrent == this)
        gCurrent = previous_;
}

Scheduler* Scheduler::Current() {
    return gCurrent;
}

Scheduler::Use::Use(Scheduler& scheduler) : previous_(gCurrent) {
    gCurrent = &scheduler;
}

Scheduler::Use::~Use() {
    gCurrent = previous_;
}

void Scheduler::BeginFrame(double now) {
    now_ = now;
    frameFirstSequence_ = nextSequence_;
}

size_t Scheduler::ResumeDue() {
    size_t resumed = 0;
    while (!stopped_ && !queue_.empty()) {
        const Sleeper& top = queue_.top();
        // With frameFirstSequence_ at 10, a routine resumed at time 5 that waits 0 seconds is
        // queued as wake 5, sequence 10, and stops the loop until the next frame. No due sleeper
        // is missed: whatever sleeps after BeginFrame wakes at now_ or later, so it sorts behind
        // the older due ones.
        if (top.wake > now_ || top.sequence >= frameFirstSequence_)
            break;
        // Copied before the pop, which ends the life of the entry that top refers to.
        Sleeper due = top;
        queue_.pop();
        // A frame destroyed while asleep leaves its entry in the queue with a dangling handle; ids
        // are not reused, so this lookup tells.
        if (live_.count(due.id)) {
            due.handle.resume();
            ++resumed;
        }
    }
    return resumed;
}

double Scheduler::NextWakeTime() const {
    return queue_.empty() ? -1.0 : queue_.top().wake;
}

void Scheduler::Sleep(std::coroutine_handle<Routine::promise_type> h, double seconds) {
    if (stopped_)
        return;
    // Zero, negative and NaN waits all count as 0.
    double wake = now_ + (seconds > 0 ? seconds : 0);
    queue_.push(Sleeper{wake, nextSequence_++, h, h.promise().id});
}

uint64_t Scheduler::Register(std::coroutine_handle<Routine::promise_type> h) {
    uint64_t id = nextId_++;
    live_.emplace(id, h);
    return id;
}

void Scheduler::Unregister(uint64_t id) {
    live_.erase(id);
}

void Scheduler::Shutdown() {
    // Set first, so that a Sleep during the teardown queues nothing and a ResumeDue in progress
    // ends its loop.
    stopped_ = true;
    while (!queue_.empty())
        queue_.pop();
    // Destroying a frame unregisters it; take one at a time from a copy.
    while (!live_.empty()) {
        auto it = live_.begin();
        auto handle = it->second;
        // Keeps the promise's destructor from calling Unregister, as the entry is erased here.
        it->second.promise().scheduler = nullptr;
        live_.erase(it);
        handle.destroy();
    }
}

}  // namespace pelumo
