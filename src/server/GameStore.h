// What the server keeps: players, their matches with the last turn of each, achievements and
// leaderboard scores. Every change of a match is one transaction that also checks what it
// relies on (whose turn, which version), so that two servers on one database never both accept
// a turn; the waiting requests are woken when it commits.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/MatchSignals.h"
#include "server/Secrets.h"
#include "server/Sql.h"

namespace pelumo::server {

// A player as others see them.
struct PlayerRow {
    int64_t id = 0;
    std::string name;
};

// A match as it is stored.
struct MatchRow {
    int64_t id = 0;
    // The invite code while it waits for the invited player; "" for a quick match.
    std::string code;
    bool quick = false;
    // "waiting", "active" or "finished".
    std::string status;
    // The player who opened the match and plays first, and the one who joined it.
    int64_t white = 0;
    std::optional<int64_t> black;
    // Who is to move; none when nobody is (an opened match whose first turn is played and
    // whose opponent has not come yet, or a match that is over).
    std::optional<int64_t> turn;
    // How many turns were accepted.
    int64_t version = 0;
    // The last turn's data ("" until the first turn, and in lists).
    std::string data;
    // When it last changed, in milliseconds since 1970.
    int64_t updated = 0;
    // How it ended for each player ("win", "loss", "tie"; "" while unknown), and how it ended:
    // "played" (a player reported the end) or "left" (a player left it).
    std::string whiteOutcome, blackOutcome, ended;

    // Returns whether the player takes part in the match.
    bool Has(int64_t player) const { return player == white || (black && player == *black); }
    // Returns the other player of the match, if it has one yet.
    std::optional<int64_t> OpponentOf(int64_t player) const;
};

// Why the store refused a change.
enum class Refusal {
    None,
    NoSuchMatch,
    NotInMatch,
    NotYourTurn,
    StaleVersion,
    MatchOver,
    NotWaiting,
    OwnMatch,
    BadNext,
    IllegalTurn,
};

// What a change of a match did: the match as it is now, or why nothing changed.
struct MatchAnswer {
    Refusal refusal = Refusal::None;
    // What is wrong, in words for the client ("" when nothing is).
    std::string why;
    MatchRow match;
    // For a quick match: whether the caller joined one that waited (else one was opened).
    bool joined = false;
};

// A place on a leaderboard.
struct BoardPlace {
    int64_t rank = 0;
    int64_t player = 0;
    std::string name;
    int64_t score = 0;
};

// A leaderboard's top and the asking player's own place.
struct Leaderboard {
    std::vector<BoardPlace> top;
    std::optional<BoardPlace> own;
};

// What a score report did.
struct ScoreAnswer {
    // The player's score on the leaderboard now.
    int64_t score = 0;
    // Whether the report was counted now; false when its id had been counted before.
    bool counted = false;
    // Whether the id had been counted before for another leaderboard or amount (nothing was
    // counted now).
    bool clash = false;
};

// Looks at a turn before it is accepted: returns "" when it may be played on `before`, else
// why not.
using TurnCheck = std::function<std::string(const MatchRow& before, const std::string& data)>;

class GameStore {
  public:
    // The store on an upgraded database; it wakes `signals` for every change of a match, and
    // hears the changes that other servers on the database make.
    GameStore(SqlDatabase& database, MatchSignals& signals);

    // --- Players ---
    // Adds a player and makes their token.
    IssuedToken AddPlayer(const std::string& name);
    // Returns the player whose token this is, or none.
    std::optional<int64_t> Authenticate(std::string_view token);
    std::optional<PlayerRow> FindPlayer(int64_t id);

    // --- Matches ---
    // Opens a match that waits for the player invited by its code; the opener moves first.
    MatchRow OpenMatch(int64_t player);
    // Joins the waiting match that has this invite code.
    MatchAnswer JoinMatch(const std::string& code, int64_t player);
    // Joins the oldest quick match that waits for an opponent, or opens one (or gives back the
    // one the player already opened).
    MatchAnswer QuickMatch(int64_t player);
    std::optional<MatchRow> FindMatch(int64_t id);
    // Returns the player's matches, the latest changed first, without their data.
    std::vector<MatchRow> MatchesOf(int64_t player);
    // Accepts a turn: `version` must be the match's, the player the one to move, `next` the
    // opponent or none (the opponent, or whoever joins), and `check` must pass it.
    MatchAnswer AddTurn(int64_t match, int64_t player, int64_t version, const std::string& data,
                        std::optional<int64_t> next, const TurnCheck& check);
    // Ends a match with the player's outcome ("win", "loss" or "tie").
    MatchAnswer Finish(int64_t match, int64_t player, const std::string& outcome);
    // Takes the player out of a match; it ends, the opponent winning it.
    MatchAnswer Leave(int64_t match, int64_t player);

    // --- Achievements and leaderboards ---
    // Marks an achievement as earned; returns whether it was new.
    bool AddAchievement(int64_t player, const std::string& achievement);
    // Returns the player's achievements in the order of their ids.
    std::vector<std::string> AchievementsOf(int64_t player);
    // Adds to the player's score on a leaderboard, once for each report id the player gives
    // (every time for the report without one, "").
    ScoreAnswer AddScore(const std::string& leaderboard, int64_t player, int64_t amount,
                         const std::string& report);
    // Returns the top `size` places of a leaderboard and the player's own place.
    Leaderboard Board(const std::string& leaderboard, int64_t player, int64_t size);

    // Returns the time now in milliseconds since 1970.
    static int64_t NowMillis();

  private:
    // Reads a match in a writing transaction, locking it against other servers' changes.
    std::optional<MatchRow> LockedMatch(SqlConnection& db, int64_t id);
    // Reads and locks a match of the player's; none, with the refusal in `refusal`, when there
    // is no such match or the player does not play in it.
    std::optional<MatchRow> PlayersMatch(SqlConnection& db, int64_t id, int64_t player,
                                         MatchAnswer& refusal);
    // Tells the other servers that a match changed (when the transaction commits).
    void Announce(SqlConnection& db, int64_t match);

    SqlDatabase& database_;
    MatchSignals& signals_;
    const bool postgres_;
    // The hashes of tokens already checked, so that a request costs no look-up for them.
    std::mutex knownMutex_;
    std::unordered_map<int64_t, std::string> knownHashes_;
};

}  // namespace pelumo::server
