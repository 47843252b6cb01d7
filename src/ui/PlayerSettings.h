// The player's own choices kept in the stored settings: music, sound effects, tips, full screen,
// language, game speed and text size. Each is read with a check, so that a strange stored value is
// logged and replaced by the default instead of changing the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/TextSize.h"

namespace pelumo {

class Engine;
class GameAI;
class Settings;

// The stored keys of the player's choices.
inline constexpr const char* kMusicKey = "Music";
inline constexpr const char* kSoundFXKey = "SoundFX";
inline constexpr const char* kTipsKey = "Tips";
inline constexpr const char* kTipStatusKey = "TipStatus";
inline constexpr const char* kFullScreenKey = "FullScreen";
inline constexpr const char* kLanguageKey = "Language";
inline constexpr const char* kGameSpeedKey = "GameSpeed";
inline constexpr const char* kTextSizeKey = "TextSize";
// The stored values of the two text sizes.
inline constexpr const char* kTextSizeNormal = "normal";
inline constexpr const char* kTextSizeLarge = "large";

// The game speeds offered, in percent of the normal pace, slowest first.
const std::vector<int32_t>& GameSpeeds();

// Returns whether an on/off choice is on: absent or non-zero means on.
bool StoredSwitch(const Settings& settings, const char* key);
// Returns the stored full-screen choice, or none when the player has not chosen.
std::optional<bool> StoredFullScreen(const Settings& settings);
// Returns the stored language (a name of the localisation table), or "" when none or unknown.
std::string StoredLanguage(const Settings& settings);
// Returns the stored game speed in percent (100 when none or not one of GameSpeeds()).
int32_t StoredGameSpeed(const Settings& settings);
// Returns the stored text size (normal when none or not one of the two).
TextSize StoredTextSize(const Settings& settings);

// Sets the game clock to the stored speed.
void ApplyStoredGameSpeed(Engine& engine);
// Applies the stored choices that the game reads once at start: the game speed, the text size
// and the tips.
void ApplyStoredChoices(GameAI& game);

// What a press of each player-option control does: store the new choice and apply it at once.
void SetMusic(GameAI& game, bool on);
void SetSoundEffects(GameAI& game, bool on);
void SetTips(GameAI& game, bool on);
// Forgets which tips have been shown and switches the tips on, so that they show again from the
// first.
void ResetTips(GameAI& game);
void SetFullScreen(GameAI& game, bool on);
void SetLanguage(GameAI& game, const std::string& language);
// Gives the players whom the game itself names ("YOU", "OPPONENT", in whichever language they
// were named) those names in the language shown now; a character's name or the name the game
// services know a player by stays.
void NamePlayersInTheLanguageShown(GameAI& game);
void SetGameSpeed(GameAI& game, int32_t percent);
void SetTextSize(GameAI& game, TextSize size);

}  // namespace pelumo
