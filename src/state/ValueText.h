// The text forms of the values in a saved record: numbers, flags, match modes, vectors, and
// texts that come from outside the game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "match/GameTypes.h"
#include "platform/Math.h"

namespace pelumo {

// Writes a float in general form: at most 7 significant digits, no trailing zeros, a full stop
// whatever the language, an exponent for very small or large magnitudes ("0.9", "-6.15", "180",
// "1E-05").
std::string FloatText(float value);
// The most characters FloatText writes ("-1.175494E-38").
inline constexpr size_t kFloatTextMax = 13;
// Writes FloatText(value) at `out`, which has room for kFloatTextMax characters; returns the
// end of what it wrote.
char* WriteFloatText(char* out, float value);
// Reads a float written by FloatText (or any decimal or exponent form); surrounding spaces are
// allowed. Throws RecordError for anything else, infinities and not-a-number included.
float ReadFloat(std::string_view text);
// Writes a vector as "(" x "," y "," z ")".
std::string VectorText(const Vec3& value);
// Reads a vector: takes what stands between "(" and ")" and reads the first three pieces
// between commas; further pieces are ignored. Throws RecordError when the brackets are missing
// or fewer than three pieces are numbers.
Vec3 ReadVector(std::string_view text);
// Writes a whole number in decimal.
std::string IntText(int32_t value);
// The most characters IntText writes ("-2147483648").
inline constexpr size_t kIntTextMax = 11;
// Writes IntText(value) at `out`, which has room for kIntTextMax characters; returns the end
// of what it wrote.
char* WriteIntText(char* out, int32_t value);
// Reads a whole decimal number of 32 bits; throws RecordError for anything else.
int32_t ReadInt(std::string_view text);
// Writes a flag as "True" or "False".
std::string_view BoolText(bool value);
// Reads a flag: "True" or "False"; throws RecordError for any other text.
bool ReadBool(std::string_view text);
// Reads a match mode by its name ("SinglePlayer", "MultiPlayer", "None"); throws RecordError
// for any other name.
GameMode ReadMode(std::string_view text);

// Writes a text that comes from outside the game (a player's name or identifier, an online
// match's identifier) so that it cannot break its record: "%", ";", "|", ":", "$", "#" and every
// control character become "%" and two hexadecimal digits. Texts without those characters, as
// every text the game writes itself, stay as they are.
std::string EscapeOutsideText(std::string_view text);
// Reads a text written by EscapeOutsideText back exactly; a "%" that is not followed by two
// hexadecimal digits stays as it is.
std::string UnescapeOutsideText(std::string_view text);
// Writes a player identifier as an outside text, except that every ":" becomes "#" (so that an
// identifier the game wrote before the escape reads as it always did).
std::string PlayerIdText(std::string_view id);
// Reads a player identifier: every "#" as ":", and the escapes read back.
std::string ReadPlayerId(std::string_view text);

}  // namespace pelumo
