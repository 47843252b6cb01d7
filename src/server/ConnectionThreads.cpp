// A pool that grows with the connections up to its limit.
#include "server/ConnectionThreads.h"

namespace pelumo::server {

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // A woken thread counts as idle until it runs again, so the idle ones are weighed against all
    // queued jobs: one idle thread and two jobs start another.
    if (idle_ >= jobs_.size() || threads_.size() >= limit_) {
        ready_.notify_one();
        return;
    }
    threads_.emplace_back([this] { Work(); });
}

void ConnectionThreads::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // The threads are joined outside the lock, because Work needs the mutex to end.
        threads.swap(threads_);
    }
    ready_.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void ConnectionThreads::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        // On a stop the queued jobs are still run; a thread ends only once the queue is empty.
        if (jobs_.empty())
            return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace pelumo::server
