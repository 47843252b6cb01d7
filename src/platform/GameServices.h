// The game services of the platform the game runs on: who is signed in, the names and pictures
// of players, turn-based online matches, achievements and the rating leaderboard. The game
// reaches them only through its hub (online/GameHubAI), and the hub only through this interface,
// so that a service can be put behind it without touching the game.
//
// Every answer and event reaches the game on the main thread, through the listener: a service
// that works on threads of its own hands its answers over at the start of a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelumo {

// A player as the services know them.
struct ServicesPlayer {
    // The services' lasting id of the player.
    std::string id;
    // The name that other players see.
    std::string userName;
};

// One turn-based online match as the services hold it.
struct OnlineMatch {
    // The services' id of the match.
    std::string id;
    // The participants' player ids, the local player among them.
    std::vector<std::string> participants;
    // The id of the participant to move; "" when nobody is (the match has ended or still looks
    // for an opponent).
    std::string currentParticipant;
    // How the match stands for the local player, in the games list's words: "it is your turn",
    // "waiting for turn", "invited", "matching", "open", "game over" or "unknown".
    std::string status;
    // The data the last turn left: the game's turn text as UTF-8 bytes; empty in a new match.
    std::vector<unsigned char> data;
    // The code that the local player tells a friend so that they join this match; "" when the
    // match has no code (a quick match, or one that has its opponent).
    std::string inviteCode;
};

// A place on a leaderboard.
struct LeaderboardPlace {
    int32_t rank = 0;
    std::string playerId;
    std::string name;
    int64_t score = 0;
};

// A leaderboard as the services showed it: its top places and the local player's own.
struct LeaderboardView {
    std::string id;
    std::vector<LeaderboardPlace> top;
    // The local player's place; rank 0 when they have no score on it yet.
    LeaderboardPlace own;
};

// How an online match ended for the local player.
enum class MatchOutcome { Won, Lost, Tied };

// Who hears the services' answers and events: the hub.
class GameServicesListener {
  public:
    virtual ~GameServicesListener() = default;
    // A sign-in ended; on success the local user is known.
    virtual void SignedIn(bool success) = 0;
    // The profiles asked for with LoadProfiles have arrived (those the services know).
    virtual void ProfilesLoaded(const std::vector<ServicesPlayer>& profiles) = 0;
    // A match was opened for the game: one the player picked in the services' own screens, one
    // whose turn has just arrived, or a new one (`isNew`) whose first turn is the local
    // player's.
    virtual void MatchLoaded(const OnlineMatch& match, bool isNew) = 0;
    // A match has ended at the services (the opponent left it, or its last turn was played).
    virtual void MatchEnded(const OnlineMatch& match) = 0;
    // The opponent has joined a match that was looking for one.
    virtual void OtherPlayerJoined(const OnlineMatch& match) = 0;
    // The invited opponent has declined the match.
    virtual void MatchDeclined(const OnlineMatch& match) = 0;
    // The player asked the services' screens for the score of the current match.
    virtual void ScoreAsked() = 0;
    // A leaderboard asked for with ShowLeaderboard has arrived, for the game to show (services
    // without screens of their own send it).
    virtual void LeaderboardLoaded(const LeaderboardView& /*board*/) {}
    // The local player's matches (Matches) have changed: a turn or an opponent arrived.
    virtual void MatchesChanged() {}
    // The services lost their connection (they go on trying) or have it again.
    virtual void ConnectionChanged(bool /*connected*/) {}
    // No match waits for the invite code that JoinMatchByCode was given.
    virtual void JoinRefused(const std::string& /*code*/) {}
};

// The platform's game services.
class GameServices {
  public:
    virtual ~GameServices() = default;

    // Sets who hears the answers and events (none: nobody).
    virtual void SetListener(GameServicesListener* listener) = 0;
    // Hands the answers and events that arrived on the services' own threads to the listener;
    // the engine calls it at the start of every frame. Returns whether it handed any.
    virtual bool HandOver() { return false; }

    // --- Sign-in and the local user ---
    // Starts signing the local player in; the answer comes as SignedIn.
    virtual void SignIn() = 0;
    // Returns whether a player is signed in.
    virtual bool IsSignedIn() const = 0;
    // Returns the signed-in player (empty fields when none).
    virtual ServicesPlayer LocalUser() const = 0;
    // Returns whether the services can reach their server now (services without one always can).
    virtual bool IsConnected() const { return true; }

    // --- Profiles and pictures ---
    // Asks for the profiles of these player ids; the answer comes as ProfilesLoaded.
    virtual void LoadProfiles(const std::vector<std::string>& playerIds) = 0;
    // Returns the name under which the front end draws the player's picture, or "" while it is
    // still on its way: the first question starts fetching it.
    virtual std::string PictureOf(const std::string& playerId) = 0;

    // --- Turn-based matches ---
    // Opens the services' own list of the player's matches.
    virtual void ShowMatchInbox() = 0;
    // Opens the services' own screen for inviting an opponent to a new match.
    virtual void InviteOpponent() = 0;
    // Starts a new match with whichever opponent the services find.
    virtual void FindQuickMatch() = 0;
    // Joins the match that a friend opened, by the invite code they read out.
    virtual void JoinMatchByCode(const std::string& /*code*/) {}
    // Returns the local player's matches, for the games list.
    virtual std::vector<OnlineMatch> Matches() const = 0;
    // Makes a match of the list the current one.
    virtual void SelectMatch(const std::string& matchId) = 0;
    // Returns whether the local player is to move in the current match.
    virtual bool IsLocalPlayersTurn() const = 0;
    // Returns the participant who moves after the local player in the current match ("" when
    // none: no match, or no opponent yet).
    virtual std::string NextParticipant() const = 0;
    // Sends the finished turn's data and hands the current match to `nextParticipant`.
    virtual void TakeTurn(const std::vector<unsigned char>& data,
                          const std::string& nextParticipant) = 0;
    // Ends the current match with the local player's result; `endedEarly` when it ended before
    // its rounds were played out (a side left without a bridge).
    virtual void FinishMatch(MatchOutcome outcome, bool endedEarly) = 0;
    // Takes the local player out of the current match (resigning it).
    virtual void LeaveMatch() = 0;

    // --- Achievements and the leaderboard ---
    // Marks an achievement, by the services' id, as earned.
    virtual void UnlockAchievement(const std::string& achievementId) = 0;
    // Opens the services' own screen of achievements.
    virtual void ShowAchievements() = 0;
    // Adds `amount` to the local player's score on a leaderboard.
    virtual void IncreaseScore(const std::string& leaderboardId, int32_t amount) = 0;
    // Opens the services' own screen of a leaderboard.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

// The game services the game ships with: none. Nobody is ever signed in, no match is ever
// begun or received, and what the game reports goes nowhere.
class InertGameServices final : public GameServices {
  public:
    // Returns the one instance, for front ends and engines that are given no services.
    static InertGameServices& Shared();

    void SetListener(GameServicesListener* /*listener*/) override {}
    void SignIn() override {}
    bool IsSignedIn() const override { return false; }
    ServicesPlayer LocalUser() const override { return {}; }
    void LoadProfiles(const std::vector<std::string>& /*playerIds*/) override {}
    std::string PictureOf(const std::string& /*playerId*/) override { return ""; }
    void ShowMatchInbox() override {}
    void InviteOpponent() override {}
    void FindQuickMatch() override {}
    std::vector<OnlineMatch> Matches() const override { return {}; }
    void SelectMatch(const std::string& /*matchId*/) override {}
    bool IsLocalPlayersTurn() const override { return false; }
    std::string NextParticipant() const override { return ""; }
    void TakeTurn(const std::vector<unsigned char>& /*data*/,
                  const std::string& /*nextParticipant*/) override {}
    void FinishMatch(MatchOutcome /*outcome*/, bool /*endedEarly*/) override {}
    void LeaveMatch() override {}
    void UnlockAchievement(const std::string& /*achievementId*/) override {}
    void ShowAchievements() override {}
    void IncreaseScore(const std::string& /*leaderboardId*/, int32_t /*amount*/) override {}
    void ShowLeaderboard(const std::string& /*leaderboardId*/) override {}
};

}  // namespace pelumo
