// The game-services hub as far as the match reads it: who the local and remote players are.
// Sign-in and online matches are not started by this program.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/Component.h"

namespace pelumo {

// On the object "GameHub".
class GameHubAI : public Component {
  public:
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
    // Leaves for the title menu with its music.
    void BackToMenu();

    // Reports an earned achievement (0 to 26) to the game services. No service is connected
    // yet, so the report goes nowhere; the game calls it all the same.
    void GetAchievement(int32_t achievementNr) { (void)achievementNr; }
};

}  // namespace pelumo
