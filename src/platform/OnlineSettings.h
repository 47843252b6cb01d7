// The stored settings of online play: the server's address and the player's name (both in the
// options), and what the first sign-in brought: the token, kept for the server it came from
// and never shown, and a turn and score reports still on their way to the server.
#pragma once

#include <string>

namespace pelumo {

class Settings;

// The stored settings' keys.
inline constexpr const char* kOnlineServerKey = "OnlineServer";
inline constexpr const char* kOnlineNameKey = "OnlineName";
inline constexpr const char* kOnlineTokenKey = "OnlineToken";
inline constexpr const char* kOnlineTokenServerKey = "OnlineTokenServer";
inline constexpr const char* kOnlinePendingTurnKey = "OnlinePendingTurn";
// The score reports that the server has not answered yet, each with its id and its server.
inline constexpr const char* kOnlinePendingScoresKey = "OnlinePendingScores";

// The server the game talks to when the player has chosen none: one on this computer.
inline constexpr const char* kDefaultServer = "127.0.0.1:7373";

// Returns the server address the player chose (or the default), as typed.
std::string OnlineServer(const Settings& settings);
// Returns the player's name for online play ("" when none was given).
std::string OnlineName(const Settings& settings);

}  // namespace pelumo
