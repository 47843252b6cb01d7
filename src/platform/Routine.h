// Cooperative routines: C++20 coroutines that start at once and wait in game time.
//
// A routine runs from its call up to its first wait, then the caller goes on. Its frame belongs
// to the scheduler until it ends; the Routine value the caller keeps is only a way to await it.
// Take parameters by value: a reference parameter dangles after the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <source_location>
#include <string>

namespace pelumo {

class Scheduler;

// A running or finished routine; awaiting it waits for its end.
class Routine {
  public:
    // What a routine and its awaiters share.
    struct State {
        bool done = false;
        std::coroutine_handle<> continuation;
    };

    // The coroutine promise: registers the frame with the scheduler that is current.
    struct promise_type {
        promise_type(std::source_location where = std::source_location::current());
        ~promise_type();
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;

        Routine get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> h) noexcept {
                    std::shared_ptr<State> state = h.promise().state;
                    state->done = true;
                    std::coroutine_handle<> next = state->continuation;
                    h.destroy();
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception();

        std::shared_ptr<State> state = std::make_shared<State>();
        Scheduler* scheduler = nullptr;
        std::source_location where;
        uint64_t id = 0;
    };

    // An empty routine that counts as finished.
    Routine() : state_(std::make_shared<State>(State{true, {}})) {}
    // Returns whether the routine has ended.
    bool Done() const { return state_->done; }

    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept {
        state_->continuation = awaiting;
    }
    void await_resume() const noexcept {}

  private:
    explicit Routine(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// Awaitable: resumes the routine after `seconds` of game time (zero or less: the next frame).
struct Wait {
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
    double seconds;
};

// Awaitable: resumes the routine in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

}  // namespace pelumo
