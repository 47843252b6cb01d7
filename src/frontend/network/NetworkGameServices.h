// The game services of a pelumo-server: the player signs in with the name and the server of the
// options (the first sign-in makes the player and keeps their token in the settings), opens
// matches with an invite code, joins them by code or by a quick match, sends turns and hears the
// opponent's through the long poll, and reports achievements and scores. Requests go out on
// worker threads; every answer reaches the game on the main thread, in HandOver. A server out of
// reach is told as a lost connection and tried again, the requests kept in their order; a turn
// not yet delivered is kept in the settings and sent again at the next sign-in.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "frontend/network/MainThreadInbox.h"
#include "platform/GameServices.h"

namespace pelumo {

class MatchWatch;
class RequestQueue;
class Settings;
struct ServerReply;

class NetworkGameServices final : public GameServices {
  public:
    // The services on the game's stored settings (the server, the name, the token).
    explicit NetworkGameServices(Settings& settings);
    ~NetworkGameServices() override;
    NetworkGameServices(const NetworkGameServices&) = delete;
    NetworkGameServices& operator=(const NetworkGameServices&) = delete;

    void SetListener(GameServicesListener* listener) override { listener_ = listener; }
    bool HandOver() override;
    // Sets what wakes a main loop that sleeps until something happens, when an answer arrives;
    // it is called on the services' own threads.
    void SetWaker(std::function<void()> wake) { inbox_.SetWaker(std::move(wake)); }

    // Signs in with the token kept for the server of the options, or, without one, makes the
    // player with the name of the options; without a name nothing happens.
    void SignIn() override;
    bool IsSignedIn() const override { return signedIn_; }
    // Whether the server could be reached the last time it was asked.
    bool IsConnected() const override { return connected_; }
    ServicesPlayer LocalUser() const override;
    void LoadProfiles(const std::vector<std::string>& playerIds) override;
    // Every player shows the game's own silhouette: the server keeps no pictures.
    std::string PictureOf(const std::string& playerId) override;

    // Fetches the player's matches again (the game shows them in its own games list).
    void ShowMatchInbox() override;
    // Opens a match that waits for a friend with its invite code; it begins at once, the local
    // player moving first.
    void InviteOpponent() override;
    void FindQuickMatch() override;
    void JoinMatchByCode(const std::string& code) override;
    std::vector<OnlineMatch> Matches() const override;
    void SelectMatch(const std::string& matchId) override;
    bool IsLocalPlayersTurn() const override;
    std::string NextParticipant() const override;
    void TakeTurn(const std::vector<unsigned char>& data,
                  const std::string& nextParticipant) override;
    void FinishMatch(MatchOutcome outcome, bool endedEarly) override;
    void LeaveMatch() override;

    void UnlockAchievement(const std::string& achievementId) override;
    // The game shows its own achievements.
    void ShowAchievements() override {}
    void IncreaseScore(const std::string& leaderboardId, int32_t amount) override;
    // Fetches the leaderboard; it arrives as the listener's LeaderboardLoaded.
    void ShowLeaderboard(const std::string& leaderboardId) override;

    // --- For the tests and tools ---
    // Returns the id of the match on the table ("" when none).
    const std::string& CurrentMatch() const { return current_; }
    // Returns the version of the current match as the services know it.
    int64_t CurrentVersion() const;
    // Returns how many requests are still on their way.
    size_t Unsent() const;
    // Returns the version that the player's last turn taken by the server made (0: none yet).
    int64_t LastTurnTaken() const { return lastTaken_; }
    // Returns the version that the opponent's last turn handed to the game made (0: none yet).
    int64_t LastTurnHeard() const { return lastHeard_; }

  private:
    // A match as the services last heard of it from the server.
    struct Known {
        OnlineMatch match;
        int64_t version = 0;
        std::string serverStatus;
        std::string turn;
        std::string white, black;
        std::string ended;
        // How it ended for the local player ("win", "loss", "tie"; "" while unknown).
        std::string outcome;
        bool quick = false;
    };

    // --- Signing in ---
    void CheckToken(const std::string& address, const std::string& token);
    void SignUp(const std::string& address, const std::string& name);
    void SignedInAs(const std::string& address, const std::string& token, const std::string& id,
                    const std::string& name);
    void FailSignIn(const std::string& why);

    // --- Matches ---
    // Takes a match as the server sent it into what the services know; returns it (none for
    // an answer that is no match).
    Known* Learn(const nlohmann::json& match);
    // Returns the match on the table, if the services know it.
    Known* Current();
    const Known* Current() const;
    // Makes a match the one on the table and watches it for the opponent's turns.
    void MakeCurrent(const std::string& matchId);
    // Takes the match that the long poll brought.
    void Heard(const nlohmann::json& match);
    // Opens a match for the game the way its state asks: new, with a turn to play back, or
    // waiting for the opponent's first turn.
    void Open(const Known& known);
    // Fetches the player's matches and their latest turns.
    void RefreshMatches();
    // Sends the turn kept in the settings.
    void SendPendingTurn();
    // Sends a score report (leaderboard, amount and its id), kept in the settings until the
    // server has answered it: a report sent again is counted once by its id.
    void SendScore(const nlohmann::json& report);
    // Sends again the score reports kept for this server, and drops those of another.
    void SendPendingScores();
    // Keeps a score report in the settings, or lets go of the one with this id.
    void KeepScore(const nlohmann::json& report);
    void ForgetScore(const std::string& reportId);
    void TurnAnswered(const nlohmann::json& turn, const ServerReply& reply);
    // Returns a match in the games list's words, for the local player.
    std::string ListStatus(const Known& known) const;

    // Queues a request with the player's token.
    void Request(std::string method, std::string path, nlohmann::json body,
                 std::function<void(const ServerReply&)> answer, bool again = true);
    void Reachable(bool reachable);

    Settings& settings_;
    GameServicesListener* listener_ = nullptr;
    MainThreadInbox inbox_;
    std::unique_ptr<RequestQueue> requests_;
    std::unique_ptr<MatchWatch> watch_;

    bool signedIn_ = false;
    bool signingIn_ = false;
    bool connected_ = true;
    std::string address_;
    std::string token_;
    ServicesPlayer local_;
    std::map<std::string, std::string> names_;
    // The player's matches by id, the oldest first.
    std::map<int64_t, Known> matches_;
    // The matches whose end by the opponent's leaving the game has been told.
    std::vector<int64_t> endsTold_;
    // The match on the table, and the last version of it handed to the game.
    std::string current_;
    int64_t delivered_ = -1;
    int64_t lastTaken_ = 0;
    int64_t lastHeard_ = 0;
    std::chrono::steady_clock::time_point lastRefresh_;
};

}  // namespace pelumo
