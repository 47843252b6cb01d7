// The long poll of the match on the table: a thread of its own asks the server for the match's
// next version and waits for it (up to 25 seconds a question), so that the opponent's turn
// arrives the moment it is sent. What it hears goes to the main thread's inbox.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "frontend/network/ServerLink.h"

namespace pelumo {

class MainThreadInbox;

class MatchWatch {
  public:
    // Takes a match as the server sent it, on the main thread.
    using Heard = std::function<void(const nlohmann::json& match)>;
    // Hears, on the main thread, when the server could not be reached and when it could again.
    using Reachable = std::function<void(bool reachable)>;

    MatchWatch(MainThreadInbox& inbox, Heard heard, Reachable reachable);
    ~MatchWatch();
    MatchWatch(const MatchWatch&) = delete;
    MatchWatch& operator=(const MatchWatch&) = delete;

    // Watches the match `matchId` for versions after `after`, or for its status to leave
    // `status` (the opponent joins, the match ends); an empty id stops watching.
    void Watch(std::string address, std::string token, std::string matchId, int64_t after,
               std::string status);
    // Tells the watch that the version `version` is known already (the player's own turn).
    void Known(const std::string& matchId, int64_t version);

  private:
    struct Target {
        std::string address, token, matchId, status;
        int64_t after = 0;
        uint64_t generation = 0;
    };
    void Work();

    MainThreadInbox& inbox_;
    Heard heard_;
    Reachable reachable_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Target target_;
    bool stopping_ = false;
    // The link in use, so that stopping can end a question under way.
    std::shared_ptr<ServerLink> link_;
    std::thread worker_;
};

}  // namespace pelumo
