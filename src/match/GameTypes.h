// Words and numbers shared by the whole game: player colours, island holders, game modes.
#pragma once

#include <cstdint>
#include <string>

namespace pelumo {

// The kind of match running.
enum class GameMode : int32_t {
    Unset = 0,         // before the title menu first shows
    SinglePlayer = 1,  // against the computer
    MultiPlayer = 2,   // a turn-based online match
    None = 3,          // no match: the menus are up
};

// Colour and holder words, compared exactly.
inline const std::string kWhite = "white";
inline const std::string kBlack = "black";
inline const std::string kNeutral = "neutral";
inline const std::string kNobody = "nobody";
// The bridge state of a free bridge (and the highlight state of an unlit one).
inline const std::string kSleep = "sleep";

// Card statuses: where a card lies.
inline const std::string kStatusDeck = "Deck";
inline const std::string kStatusOpenCard = "OpenCard";
inline const std::string kStatusPlayerCard = "PlayerCard";
inline const std::string kStatusDiscarded = "Discarded";

// Returns the name of a game mode as a saved match writes it.
const char* GameModeName(GameMode mode);

}  // namespace pelumo
