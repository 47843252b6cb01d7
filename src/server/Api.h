// The server's HTTP API under /v1: players and their tokens, matches (open, join by code,
// quick match, the list, the long poll for the next turn, turns, finishing and leaving),
// achievements and leaderboards. Every refusal is a 4xx answer {"error": "what is wrong"}.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "server/GameStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace pelumo::server {

class MatchSignals;

// The largest request body accepted (a turn's data with its JSON around it).
inline constexpr size_t kMaxBodyBytes = 256 * 1024;
// The longest a client may ask a long poll to wait, in seconds.
inline constexpr int kMaxWaitSeconds = 30;
// The places a leaderboard shows.
inline constexpr int64_t kBoardSize = 50;

class Api {
  public:
    // The API on `store`; `check` looks at every turn before it is accepted (none: every turn
    // of the player to move is).
    Api(GameStore& store, MatchSignals& signals, TurnCheck check, std::string storageKind);

    // Adds the routes, the error answers and the limits to `server`.
    void Mount(httplib::Server& server);
    // Answers every long poll at once, for a server that stops.
    void Stop();

  private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    // --- Players ---
    void AddPlayer(const Request& request, Response& response);
    void GetPlayer(const Request& request, Response& response);

    // --- Matches ---
    void OpenMatch(const Request& request, Response& response);
    void JoinMatch(const Request& request, Response& response);
    void QuickMatch(const Request& request, Response& response);
    void ListMatches(const Request& request, Response& response);
    void GetMatch(const Request& request, Response& response);
    void AddTurn(const Request& request, Response& response);
    void FinishMatch(const Request& request, Response& response);
    void LeaveMatch(const Request& request, Response& response);

    // --- Achievements, scores and the rest ---
    void AddAchievement(const Request& request, Response& response);
    void ListAchievements(const Request& request, Response& response);
    void AddScore(const Request& request, Response& response);
    void GetLeaderboard(const Request& request, Response& response);
    void Health(const Request& request, Response& response);

    // Returns the player whose token the request carries; else answers 401 and returns none.
    std::optional<int64_t> Caller(const Request& request, Response& response);
    // Answers a refused change of a match with its status code.
    static void AnswerRefusal(const MatchAnswer& answer, Response& response);

    GameStore& store_;
    MatchSignals& signals_;
    TurnCheck check_;
    std::string storageKind_;
    std::atomic<bool> stopping_{false};
};

}  // namespace pelumo::server
