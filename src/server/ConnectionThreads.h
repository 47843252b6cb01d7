// The threads that serve connections. A connection keeps its thread while it stays open (a
// long poll may wait 30 seconds for a turn), so a fixed handful of threads would leave new
// players queued behind waiting ones: this pool starts threads as connections come, up to a
// limit, and keeps idle ones for the next connections.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pelumo::server {

class ConnectionThreads final : public httplib::TaskQueue {
  public:
    // At most `limit` threads serve at a time; further connections wait for one.
    explicit ConnectionThreads(size_t limit) : limit_(limit) {}
    ~ConnectionThreads() override;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;

  private:
    void Work();

    const size_t limit_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace pelumo::server
