// The request thread: one request at a time, a wait that grows while the server is away.
#include "frontend/network/RequestQueue.h"

#include <algorithm>
#include <chrono>

#include "frontend/network/MainThreadInbox.h"

namespace pelumo {

namespace {
// The first and the longest wait before a request is sent again.
constexpr auto kFirstRetry = std::chrono::milliseconds(500);
constexpr auto kLongestRetry = std::chrono::seconds(8);
}  // namespace

// The worker starts as the last member to be built, because Work uses the mutex, the condition and
// the deque at once.
RequestQueue::RequestQueue(MainThreadInbox& inbox, Reachable reachable)
    : inbox_(inbox), reachable_(std::move(reachable)), worker_([this] { Work(); }) {}

RequestQueue::~RequestQueue() {
    {
        // Requests still queued are dropped without an answer. The join then waits for a send
        // under way to return.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        requests_.clear();
    }
    changed_.notify_all();
    worker_.join();
}

void RequestQueue::Add(std::string address, Send send, Answer answer, bool again) {
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({std::move(address), std::move(send), std::move(answer), again});
    }
    changed_.notify_all();
}

size_t RequestQueue::Waiting() const {
    std::lock_guard lock(mutex_);
    return requests_.size() + underWay_;
}

void RequestQueue::Work() {
    bool reachable = true;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_)
            return;
        Request request = std::move(requests_.front());
        requests_.pop_front();
        ++underWay_;
        lock.unlock();
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kFirstRetry);
        ServerReply reply;
        for (;;) {
            // Only the worker touches link_, so it needs no lock; requests to the same address
            // share one link.
            if (!link_ || link_->Address() != request.address)
                link_ = std::make_unique<ServerLink>(request.address);
            reply = request.send(*link_);
            if (!reply.TryAgain() || !request.again)
                break;
            // Told once per outage, not at every failed try. A 5xx or 429 reply counts too, since
            // TryAgain covers them.
            if (reachable) {
                reachable = false;
                inbox_.Post([this] { reachable_(false); });
            }
            lock.lock();
            // Add also signals changed_, but the predicate looks only at stopping_, so a new
            // request does not shorten the wait.
            const bool stop = changed_.wait_for(lock, wait, [this] { return stopping_; });
            lock.unlock();
            if (stop)
                return;
            // The waits run 500, 1000, 2000, 4000 and then 8000 ms for every later try.
            wait = std::min(wait * 2,
                            std::chrono::duration_cast<std::chrono::milliseconds>(kLongestRetry));
        }
        if (reply.reached && !reachable) {
            reachable = true;
            inbox_.Post([this] { reachable_(true); });
        }
        // Posted before underWay_ drops, so a request leaves the count of Waiting only once its
        // answer is in the inbox.
        inbox_.Post([answer = std::move(request.answer), reply] { answer(reply); });
        lock.lock();
        --underWay_;
    }
}

}  // namespace pelumo
