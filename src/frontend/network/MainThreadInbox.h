// Where the services' threads leave what the game must hear: the main thread takes it all at
// the start of a frame, so that the game is only ever called on its own thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace pelumo {

class MainThreadInbox {
  public:
    // Leaves `call` for the main thread (any thread), and wakes the main thread when it sleeps.
    void Post(std::function<void()> call) {
        std::function<void()> wake;
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
            wake = wake_;
        }
        if (wake)
            wake();
    }
    // Sets what wakes the main thread (any thread may call it); none: it does not sleep.
    void SetWaker(std::function<void()> wake) {
        std::lock_guard lock(mutex_);
        wake_ = std::move(wake);
    }
    // Runs everything left so far, in the order it came (the main thread); returns how many.
    size_t RunAll() {
        std::vector<std::function<void()>> calls;
        {
            std::lock_guard lock(mutex_);
            calls.swap(calls_);
        }
        for (auto& call : calls)
            call();
        return calls.size();
    }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
    std::function<void()> wake_;
};

}  // namespace pelumo
