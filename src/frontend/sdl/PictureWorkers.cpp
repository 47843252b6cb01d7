// The rasterising threads: a queue under one lock, jobs made in the order they were queued.
#include "frontend/sdl/PictureWorkers.h"

#include <SDL.h>

#include <algorithm>

namespace pelumo {

// Queues picture jobs, makes their surfaces on threads and hands each surface over once. Add
// starts the threads with the first job; Work and Take both make a queued job through Run,
// whichever reaches it first. One mutex guards the queue, the job states and the byte count, and
// is released while a picture is made. Finished surfaces count against a byte limit until Take
// collects them; a job destroyed before that frees its own surface.
PictureWorkers::Job::~Job() {
    if (surface)
        SDL_FreeSurface(surface);
}

namespace {

size_t BytesOf(const SDL_Surface* surface) {
    return surface ? static_cast<size_t>(surface->h) * static_cast<size_t>(surface->pitch) : 0;
}

}  // namespace

PictureWorkers::PictureWorkers(int threads, size_t readyBytes)
    : threads_(std::max(0, threads)), readyLimit_(readyBytes) {}

// Queued jobs are dropped, but one already running is finished before join returns.
PictureWorkers::~PictureWorkers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    for (std::thread& thread : running_)
        thread.join();
}

int PictureWorkers::ThreadsFor(unsigned cores) {
    // An unknown core count of 0 still gives one thread; 4 cores give 3, and 8 give 4.
    return std::clamp(static_cast<int>(cores) - 1, 1, 4);
}

std::shared_ptr<PictureWorkers::Job> PictureWorkers::Add(Make make) {
    auto job = std::make_shared<Job>();
    job->make = std::move(make);
    if (threads_ == 0)
        return job;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
        if (running_.empty()) {
            for (int i = 0; i < threads_; ++i)
                running_.emplace_back([this] { Work(); });
        }
    }
    queued_.notify_one();
    return job;
}

bool PictureWorkers::Done(const Job& job) {
    std::lock_guard lock(mutex_);
    return job.state == Job::State::Done;
}

SDL_Surface* PictureWorkers::Take(Job& job) {
    std::unique_lock lock(mutex_);
    // With no threads, this is where jobs are made.
    if (job.state == Job::State::Queued)
        Run(job, lock);
    done_.wait(lock,
               [&] { return job.state == Job::State::Done || job.state == Job::State::Taken; });
    if (job.state == Job::State::Taken)
        return nullptr;
    job.state = Job::State::Taken;
    SDL_Surface* surface = job.surface;
    job.surface = nullptr;
    readyBytes_ -= BytesOf(surface);
    queued_.notify_all();
    return surface;
}

void PictureWorkers::Run(Job& job, std::unique_lock<std::mutex>& lock) {
    // Set before the lock is released, so no other thread starts the same job.
    job.state = Job::State::Running;
    Make make = std::move(job.make);
    lock.unlock();
    SDL_Surface* surface = make ? make() : nullptr;
    lock.lock();
    job.surface = surface;
    job.state = Job::State::Done;
    readyBytes_ += BytesOf(surface);
    done_.notify_all();
}

void PictureWorkers::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The limit is checked before a job starts, so jobs under way can carry the count past it.
        queued_.wait(lock,
                     [this] { return stop_ || (!queue_.empty() && readyBytes_ < readyLimit_); });
        if (stop_) {
            // SDL keeps per-thread data (its error text) that only its own threads free.
            lock.unlock();
            SDL_TLSCleanup();
            return;
        }
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        // The frame may have made it already.
        if (job->state == Job::State::Queued)
            Run(*job, lock);
    }
}

}  // namespace pelumo
