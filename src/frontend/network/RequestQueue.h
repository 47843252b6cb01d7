// The services' requests, sent one after another on a thread of their own in the order the game
// made them (a turn before the end of its match). A request that finds the server unreachable
// waits and is sent again, and those after it wait with it, so nothing the player did is lost
// or reordered; the answers go to the main thread's inbox.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "frontend/network/ServerLink.h"

namespace pelumo {

class MainThreadInbox;

class RequestQueue {
  public:
    // Sends a request on `link` and returns the reply.
    using Send = std::function<ServerReply(ServerLink& link)>;
    // Takes the reply on the main thread.
    using Answer = std::function<void(const ServerReply& reply)>;
    // Hears, on the main thread, when the server could not be reached (false) and when it
    // could again (true).
    using Reachable = std::function<void(bool reachable)>;

    RequestQueue(MainThreadInbox& inbox, Reachable reachable);
    ~RequestQueue();
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;

    // Queues a request to `address`; `again` when it is sent again until the server is reached.
    void Add(std::string address, Send send, Answer answer, bool again = true);
    // Returns how many requests wait or are under way.
    size_t Waiting() const;

  private:
    struct Request {
        std::string address;
        Send send;
        Answer answer;
        bool again;
    };
    void Work();

    MainThreadInbox& inbox_;
    Reachable reachable_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> requests_;
    size_t underWay_ = 0;
    bool stopping_ = false;
    std::unique_ptr<ServerLink> link_;
    std::thread worker_;
};

}  // namespace pelumo
