// The game-services hub: the game's one point of contact with the platform's game services.
// It keeps who the local and the remote player are, their names and pictures, hands finished
// online turns over, reports achievements, results and leaderboard scores, and mails issue
// reports. It reaches the services only through the GameServices interface of the platform; the
// services the game ships with answer nothing, so no player is ever signed in and no online
// match is begun or received. A match of two players at this device runs through services of
// its own (PlayThrough): its turns take exactly the way of online turns, while achievements and
// the leaderboard stay with the game's own services.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "online/HubEvent.h"
#include "platform/Component.h"
#include "platform/GameServices.h"
#include "platform/Routine.h"

namespace pelumo {

class GameAI;

// On the object "GameHub".
class GameHubAI : public Component, public GameServicesListener {
  public:
    // How many achievements the game has, numbered from 0.
    static constexpr int32_t kAchievementCount = 27;

    ~GameHubAI() override;
    void Awake() override;
    // Asks the services to sign the player in (the game's own services start no sign-in).
    void Start() override;

    // --- Whose services carry the matches ---
    // Plays the matches through `services` (two players at this device) until PlayOnline: the
    // hub listens to them, its local player is theirs, and both players' names are asked for.
    // The online services are not heard meanwhile; their matches wait in the games list.
    void PlayThrough(GameServices& services);
    // Plays the matches through the game's own services again and catches up with what they
    // did while they were not heard: a sign-in that completed, the connection's state, and the
    // matches (fetched again; a turn that arrived meanwhile waits in the games list).
    void PlayOnline();
    // Returns whether the matches go through services other than the game's own.
    bool OnThisDevice() const { return services_ != online_; }

    // --- Events; subscribers add and remove themselves ---
    HubEvent OnAuthenticationComplete;
    HubEvent OnExistingMatchLoaded;
    HubEvent OnNewMatchLoaded;
    HubEvent OnMatchEnded;
    HubEvent OnPicturesLoaded;
    HubEvent OnShowScore;
    HubEvent OnOtherPlayerJoined;
    HubEvent OnMatchDeclined;
    // A sign-in failed (the services refused it or could not be asked).
    HubEvent OnSignInFailed;
    // The leaderboard asked for has arrived (LoadedLeaderboard).
    HubEvent OnLeaderboardLoaded;
    // The player's online matches have changed.
    HubEvent OnMatchesChanged;
    // The connection to the services was lost or is back (Connected).
    HubEvent OnConnectionChanged;
    // No match waits for the invite code given (RefusedCode).
    HubEvent OnJoinRefused;

    // --- Identity ---
    // Display names by player id, filled at sign-in.
    std::map<std::string, std::string> AliasTable;
    // Pictures (the names the front end draws them by): the signed-in player's under its id,
    // every loaded profile's under its user name.
    std::map<std::string, std::string> PhotoTable;
    // The services' ids of the achievements, in the order of the game's achievement numbers.
    std::vector<std::string> achievementsMapping2;
    // The services' id of the rating leaderboard.
    std::string leaderBoardID;
    // The local player's id at the services ("" when not signed in).
    std::string LocalPlayerId;
    // The online opponent's id ("" when none).
    std::string RemotePlayerId;
    // Whether the local player has closed the end of the current online match.
    bool MPGameEnded = false;
    // Whether an online match is under way; cleared when the title menu opens.
    bool MultiPlayerGameRunning = false;
    // The online match the services opened last, with the data of its last turn.
    OnlineMatch LoadedMatch;
    // The leaderboard that arrived last.
    LeaderboardView LoadedLeaderboard;
    // Whether the services can reach their server.
    bool Connected = true;
    // The invite code that was refused last.
    std::string RefusedCode;
    // Where issue reports are mailed; set with the scene.
    std::string IssueAddress;
    GameAI* Game = nullptr;

    // --- Sign-in and players ---
    // Asks the services to sign the player in now (with the name and server of the options).
    void SignIn();
    // Takes the result of a sign-in: the local player's id, name and picture, then its profile.
    void OnAuthenticated(bool success);
    // Asks for the profiles of these players (their names and pictures).
    void LoadPlayers(const std::vector<std::string>& playerIds);
    // Takes loaded profiles: their names go into AliasTable, their pictures are waited for.
    void OnPlayerDataLoaded(std::vector<ServicesPlayer> profiles);
    // Waits, frame by frame, until every profile's picture has arrived, then files them under
    // the profiles' user names and tells OnPicturesLoaded.
    Routine WaitForImages(std::vector<ServicesPlayer> profiles);
    // Forgets both players' ids and asks for the profiles of nobody.
    void DeterminePlayerData();
    // Returns whether a player is signed in (then LocalPlayerId and AliasTable hold them).
    bool isAuthenticated() const;
    // Returns whether the game's own services reach their server now, also while a match of
    // two players on this device keeps the hub from hearing them.
    bool OnlineConnected() const;

    // --- Online matches ---
    // Returns whether the local player is to move in the current online match.
    bool IsCurrentPlayersTurn() const;
    // Returns the id of the player who moves after the local one ("" when none).
    std::string DetermineNextPlayer() const;
    // Opens the services' list of the player's matches.
    void StartInbox();
    // Opens the services' invitation of an opponent to a new match.
    void StartInvite();
    // Starts a new match with any opponent the services find.
    void StartQuickMatch();
    // Joins a friend's match by the invite code they read out.
    void StartJoin(const std::string& code);
    // Returns the local player's online matches.
    std::vector<OnlineMatch> Matches() const;
    // Makes one of the local player's matches the current one.
    void SelectMatch(const std::string& matchId);
    // Returns the turn data of the match opened last as the game's text.
    std::string LoadedTurnData() const;
    // Sends a finished turn (the turn data as UTF-8 bytes) to the player to move next.
    void TakeTurn(const std::vector<unsigned char>& matchData, const std::string& pendingPlayerId);
    // Leaves the online match for the local player.
    void QuitGame();

    // --- Results, achievements and the leaderboard ---
    // Reports an earned achievement (0 to 26).
    void GetAchievement(int32_t achievementNr);
    // Reports the end of an online match: "win", "loss" or "tie" for the local player, and
    // whether it ended before its rounds were played out.
    void ProcessResultsMultiPlayer(const std::string& result, bool totalDefeat);
    // Reports the end of a match against the computer: a win adds to the leaderboard score, the
    // more the stronger the character (its rating).
    void ProcessResultsSinglePlayer(const std::string& result, int32_t rating);
    // Returns what a win against a character of that rating adds to the leaderboard score.
    static int32_t ScoreForWin(int32_t rating) { return rating / 10 + 15; }
    // Adds to the player's rating score on the leaderboard.
    void IncreaseScore(int32_t amount);
    // Opens the services' own screen of achievements.
    void ShowAchievements();
    // Opens the services' own leaderboard screen.
    void ShowLeaderboard();

    // Mails an issue report: a picture of the screen as "myImage.png" and the report as
    // "myIssue.txt" in the game's folder, then a mail to the issue address; a banner tells the
    // player where the two files lie.
    void SendIssueMail(const std::string& text);

    // --- What the services report ---
    void SignedIn(bool success) override;
    void ProfilesLoaded(const std::vector<ServicesPlayer>& profiles) override;
    void MatchLoaded(const OnlineMatch& match, bool isNew) override;
    void MatchEnded(const OnlineMatch& match) override;
    void OtherPlayerJoined(const OnlineMatch& match) override;
    void MatchDeclined(const OnlineMatch& match) override;
    void ScoreAsked() override;
    void LeaderboardLoaded(const LeaderboardView& board) override;
    void MatchesChanged() override;
    void ConnectionChanged(bool connected) override;
    void JoinRefused(const std::string& code) override;

  private:
    Routine MailIssue(std::string text);
    // Returns whether the picture of one of the profiles has not arrived yet.
    bool PictureMissing(const std::vector<ServicesPlayer>& profiles) const;
    // Takes a match the services opened as the current one.
    void TakeMatch(const OnlineMatch& match);
    // Takes what the game's own services did while another's were heard.
    void CatchUpWithTheOnlineServices();

    // The game's own services, and those that carry the matches now.
    GameServices* online_ = nullptr;
    GameServices* services_ = nullptr;
    // The online local player, kept while the matches go through other services.
    std::string onlineLocalId_;
    bool signedIn_ = false;
};

}  // namespace pelumo
