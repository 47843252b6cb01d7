// A few threads that rasterise pictures ahead of the frames that show them. The frame that needs
// a picture takes it from its job: made already, made by the frame itself when no worker has
// started it, or waited for when one has.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace pelumo {

// The rasterising threads and their queue of jobs.
class PictureWorkers {
  public:
    // Makes a surface (or none when the picture cannot be drawn); runs on any thread.
    using Make = std::function<SDL_Surface*()>;
    // One picture on its way; frees its surface if nobody took it.
    class Job {
      public:
        ~Job();

      private:
        friend class PictureWorkers;
        enum class State { Queued, Running, Done, Taken };
        Make make;
        State state = State::Queued;
        SDL_Surface* surface = nullptr;
    };

    // Rasterises on `threads` threads, started with the first job; none makes every picture on
    // the thread that takes it. The threads pause while finished pictures of more than
    // `readyBytes` wait to be taken, so that the queue does not pile up in memory.
    explicit PictureWorkers(int threads, size_t readyBytes = 2'000'000);
    // Finishes the job being made, drops the queue and stops the threads.
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    // Returns the threads a machine of this many cores rasterises on (a few, leaving one free).
    static int ThreadsFor(unsigned cores);
    // Returns the number of threads.
    int Threads() const { return threads_; }

    // Queues `make`; the job is taken later with Take (every finished job is to be taken, or the
    // threads wait for room).
    std::shared_ptr<Job> Add(Make make);
    // Returns whether the job's surface can be taken without waiting.
    bool Done(const Job& job);
    // Returns the job's surface, which the caller frees: made here when no worker has started
    // it, else waited for. A job is taken once.
    SDL_Surface* Take(Job& job);

  private:
    // A thread's loop: makes the queued jobs in order until stopped.
    void Work();
    // Makes `job` outside the lock and marks it done.
    void Run(Job& job, std::unique_lock<std::mutex>& lock);

    int threads_;
    size_t readyLimit_;
    // The bytes of the finished surfaces not taken yet.
    size_t readyBytes_ = 0;
    std::mutex mutex_;
    std::condition_variable queued_, done_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::thread> running_;
    bool stop_ = false;
};

}  // namespace pelumo
