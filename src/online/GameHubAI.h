// The game-services hub as far as the game reaches it: who the local and remote players are,
// the hand-over of an online turn (inert: this program starts no online match) and the issue
// report's mail.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class GameAI;

// On the object "GameHub".
class GameHubAI : public Component {
  public:
    void Awake() override;

    // The local player's id at the game services ("" when not signed in).
    std::string LocalPlayerId;
    // The online opponent's id ("" when none).
    std::string RemotePlayerId;
    // Display names by player id.
    std::map<std::string, std::string> AliasTable;
    // Whether a player is signed in.
    bool isAuthenticated = false;
    // Whether a two-player match is under way; cleared when the title menu opens.
    bool MultiPlayerGameRunning = false;

    // Leaves the online match for the local player (the game services do the rest).
    void QuitGame() {}
    // Opens the game services' own leaderboard screen (the services do the rest).
    void ShowLeaderboard() {}
    // Leaves for the title menu with its music.
    void BackToMenu();

    // Reports an earned achievement (0 to 26) to the game services. No service is connected
    // yet, so the report goes nowhere; the game calls it all the same.
    void GetAchievement(int32_t achievementNr) { (void)achievementNr; }
    // Where issue reports are mailed; set with the scene.
    std::string IssueAddress;
    GameAI* Game = nullptr;

    // Returns the player to move after the local one; none while no online match runs.
    std::string DetermineNextPlayer() const { return ""; }
    // Hands a finished turn to the services; no online match runs, so it goes nowhere.
    void TakeTurn(const std::vector<unsigned char>& /*matchData*/,
                  const std::string& /*pendingPlayerId*/) {}
    // Mails an issue report: a picture of the screen as "myImage.png" and the report as
    // "myIssue.txt" in the game's folder, then a mail to the issue address; a banner tells the
    // player where the two files lie.
    void SendIssueMail(const std::string& text);

  private:
    Routine MailIssue(std::string text);
};

}  // namespace pelumo
