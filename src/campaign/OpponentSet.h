// The two ladders of computer opponents the campaign offers: the classic characters, and the
// graded ones, who rise evenly from the first to the twelfth; the player's choice is stored.
// Above both stands the master.
#pragma once

namespace pelumo {

class Settings;

// Which profiles the campaign's characters play with.
enum class OpponentSet { Classic, Graded };

// The stored key of the choice, and its two stored values.
inline constexpr const char* kOpponentsKey = "Opponents";
inline constexpr const char* kOpponentsClassic = "classic";
inline constexpr const char* kOpponentsGraded = "graded";

// The profile number that stands for the master, above both ladders, in the campaign's choice
// and in the computer player: the thirteenth opponent, after the twelve characters 0 to 11.
inline constexpr int kMasterProfileNumber = 12;
// The stored key of the stars earned against the master.
inline constexpr const char* kMasterScoreKey = "MasterScore";

// Returns the stored value of a set.
const char* OpponentSetName(OpponentSet set);
// Returns the stored choice: classic when none is stored; a strange value is logged and counts
// as classic.
OpponentSet StoredOpponentSet(const Settings& settings);
// Stores the choice.
void StoreOpponentSet(Settings& settings, OpponentSet set);

}  // namespace pelumo
