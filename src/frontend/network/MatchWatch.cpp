// The long poll's thread.
#include "frontend/network/MatchWatch.h"

#include <algorithm>
#include <chrono>

#include "frontend/network/MainThreadInbox.h"

namespace pelumo {

namespace {
// How long the server is asked to wait for a turn, and how long the answer may then take.
constexpr int kWaitSeconds = 25;
// With a wait of 25 seconds this is 35, so an answer sent at the very end of the server's wait
// still has time to arrive.
constexpr auto kAnswerWithin = std::chrono::seconds(kWaitSeconds + 10);
// The pause doubles from here after each failed try: 500, 1000, 2000, 4000, then 8000 ms from
// there on. A good answer sets it back to 500.
constexpr auto kFirstRetry = std::chrono::milliseconds(500);
constexpr auto kLongestRetry = std::chrono::milliseconds(8000);
// After a refusal (the match gone, the token no longer valid) the watch rests this long.
constexpr auto kAfterRefusal = std::chrono::seconds(10);
}  // namespace

// The thread starts within the initialiser list, and members are initialised in the order the
// class declares them, so worker_ has to be declared after everything Work uses.
MatchWatch::MatchWatch(MainThreadInbox& inbox, Heard heard, Reachable reachable)
    : inbox_(inbox),
      heard_(std::move(heard)),
      reachable_(std::move(reachable)),
      worker_([this] { Work(); }) {}

MatchWatch::~MatchWatch() {
    std::shared_ptr<ServerLink> link;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Copied under the lock and interrupted after it is released; the shared pointer keeps the
        // link alive meanwhile. Without the interruption, join could wait for a whole long poll.
        link = link_;
    }
    changed_.notify_all();
    if (link)
        link->Interrupt();
    worker_.join();
}

void MatchWatch::Watch(std::string address, std::string token, std::string matchId, int64_t after,
                       std::string status) {
    std::shared_ptr<ServerLink> link;
    {
        std::lock_guard lock(mutex_);
        // Compared before the moves below overwrite the old target. For the same match `after`
        // never goes back: holding 7 and given 5, it stays 7.
        const bool same = target_.matchId == matchId && target_.address == address;
        target_.address = std::move(address);
        target_.token = std::move(token);
        target_.matchId = std::move(matchId);
        target_.after = same ? std::max(target_.after, after) : after;
        target_.status = std::move(status);
        // A new generation ends the worker's pause after a failure or refusal, even when the match
        // is the same.
        ++target_.generation;
        // A question about another match is ended at once.
        if (!same)
            link = link_;
    }
    changed_.notify_all();
    if (link)
        link->Interrupt();
}

// Neither interrupts the running question nor raises the generation; the higher version counts
// from the next question on.
void MatchWatch::Known(const std::string& matchId, int64_t version) {
    std::lock_guard lock(mutex_);
    if (target_.matchId == matchId)
        target_.after = std::max(target_.after, version);
}

// Holds the mutex except during the request itself, so Watch, Known and the destructor are not
// blocked while the server waits.
void MatchWatch::Work() {
    bool reachable = true;
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kFirstRetry);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !target_.matchId.empty(); });
        if (stopping_)
            return;
        // The request works on a copy, since Watch and Known may change target_ while the mutex is
        // released.
        const Target target = target_;
        if (!link_ || link_->Address() != target.address)
            link_ = std::make_shared<ServerLink>(target.address);
        std::shared_ptr<ServerLink> link = link_;
        lock.unlock();
        const std::string path = "/v1/matches/" + target.matchId +
                                 "?after=" + std::to_string(target.after) +
                                 "&wait=" + std::to_string(kWaitSeconds) +
                                 (target.status.empty() ? "" : "&status=" + target.status);
        ServerReply reply = link->Get(path, target.token, kAnswerWithin);
        lock.lock();
        if (stopping_)
            return;
        // Drops an answer about a match that is no longer watched. When Watch only named the same
        // match again, the answer still counts.
        if (target_.generation != target.generation && target_.matchId != target.matchId)
            continue;
        if (reply.Ok() && reply.body.contains("version")) {
            wait = std::chrono::duration_cast<std::chrono::milliseconds>(kFirstRetry);
            const int64_t version = reply.body["version"].get<int64_t>();
            // Known may have moved on during the request: with 9 known by now, an answer of
            // version 8 leaves 9.
            target_.after = std::max(target_.after, version);
            target_.status = reply.body.value("status", "");
            // Reported only on a change, and posted before the match so that the main thread hears
            // of the connection first.
            if (!reachable) {
                reachable = true;
                inbox_.Post([this] { reachable_(true); });
            }
            inbox_.Post([this, match = reply.body] { heard_(match); });
            // A match that is over has nothing more to wait for.
            if (reply.body.value("status", "") == "finished")
                target_.matchId.clear();
            continue;
        }
        if (reply.TryAgain()) {
            // A server that was reached but wants another try is not reported as unreachable; it
            // only leads to the pause.
            if (reachable && !reply.reached) {
                reachable = false;
                inbox_.Post([this] { reachable_(false); });
            }
            changed_.wait_for(lock, wait,
                              [&] { return stopping_ || target_.generation != target.generation; });
            wait = std::min(wait * 2, kLongestRetry);
            continue;
        }
        // Refused: the match or the token is not this player's any more.
        changed_.wait_for(lock, kAfterRefusal,
                          [&] { return stopping_ || target_.generation != target.generation; });
    }
}

}  // namespace pelumo
