// Game services for tests: every request the game makes of them is written down, and the test
// plays the services' side: it completes a sign-in, knows the profiles and pictures, opens
// matches and delivers the turns that another device sent.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameServices.h"

namespace pelumo {

// The recording game services.
class RecordingGameServices final : public GameServices {
  public:
    void SetListener(GameServicesListener* listener) override { listener_ = listener; }
    void SignIn() override;
    bool IsSignedIn() const override { return signedIn; }
    bool IsConnected() const override { return connected; }
    ServicesPlayer LocalUser() const override;
    void LoadProfiles(const std::vector<std::string>& playerIds) override;
    std::string PictureOf(const std::string& playerId) override;
    void ShowMatchInbox() override { calls.push_back("ShowMatchInbox"); }
    void InviteOpponent() override { calls.push_back("InviteOpponent"); }
    void FindQuickMatch() override { calls.push_back("FindQuickMatch"); }
    void JoinMatchByCode(const std::string& code) override {
        calls.push_back("JoinMatchByCode " + code);
    }
    std::vector<OnlineMatch> Matches() const override { return matches; }
    void SelectMatch(const std::string& matchId) override;
    bool IsLocalPlayersTurn() const override;
    std::string NextParticipant() const override;
    void TakeTurn(const std::vector<unsigned char>& data,
                  const std::string& nextParticipant) override;
    void FinishMatch(MatchOutcome outcome, bool endedEarly) override;
    void LeaveMatch() override { calls.push_back("LeaveMatch"); }
    void UnlockAchievement(const std::string& achievementId) override;
    void ShowAchievements() override { calls.push_back("ShowAchievements"); }
    void IncreaseScore(const std::string& leaderboardId, int32_t amount) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

    // --- What the game asked ---
    // Every request, in order: its name and its arguments, separated by spaces
    // ("IncreaseScore pelumo_rating 63").
    std::vector<std::string> calls;
    // Returns how many requests begin with `request` (a name, or a name and its arguments).
    int Count(std::string_view request) const;
    // A turn the game sent: its data and whom it went to.
    struct SentTurn {
        std::vector<unsigned char> data;
        std::string nextParticipant;
    };
    std::vector<SentTurn> turns;
    // Whether a listener hears the services now.
    bool HasListener() const { return listener_ != nullptr; }
    // How often the game asked who moves next.
    mutable int nextParticipantQuestions = 0;

    // --- The services' side, played by the test ---
    // The player whom a sign-in signs in.
    ServicesPlayer localUser;
    bool signedIn = false;
    // Whether the services reach their server.
    bool connected = true;
    // The profiles the services know, by player id.
    std::map<std::string, ServicesPlayer> profiles;
    // The players' picture names, by player id; a missing one is still on its way.
    std::map<std::string, std::string> pictures;
    // The local player's matches.
    std::vector<OnlineMatch> matches;
    // The match being played, once one is opened.
    std::optional<OnlineMatch> current;
    // Whether LoadProfiles is answered at once (else AnswerProfiles answers it).
    bool answerProfilesAtOnce = true;

    // Ends a sign-in: on success the local user is signed in.
    void CompleteSignIn(bool success);
    // Answers the last LoadProfiles with the profiles known among those asked for.
    void AnswerProfiles();
    // Opens a match for the game: it becomes the current one.
    void OpenMatch(const OnlineMatch& match, bool isNew);
    // The opponent's turn has arrived in the current match: its data, and the local player is
    // to move.
    void ReceiveTurn(const std::vector<unsigned char>& data);
    // The current match has ended at the services.
    void EndCurrentMatch();
    // The local player's matches have changed (a turn or an opponent arrived): `matches` holds
    // them now.
    void ChangeMatches(std::vector<OnlineMatch> now);
    // The connection to the server is lost, or back.
    void Reach(bool reachable);

  private:
    GameServicesListener* listener_ = nullptr;
    std::vector<std::string> askedProfiles_;
};

}  // namespace pelumo
