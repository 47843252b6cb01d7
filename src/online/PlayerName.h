// The names that players give themselves for a match on this device: letters of any script,
// digits, spaces and a few marks, at most kMostLetters of them. A name goes into labels (where
// brackets would start a colour), into the saved match's records (where ";", "|", ":" and "$"
// have a meaning) and into banners (where "|" starts a line), so nothing else is let in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelumo {

// The most letters (characters of any script) a name holds.
inline constexpr size_t kMostLettersInName = 16;

// Returns whether `utf8` is one character that a name may hold.
bool IsNameCharacter(std::string_view utf8);

// Returns the characters of `typed` that a name may hold, in order, at most kMostLettersInName
// of them; invalid UTF-8 is dropped.
std::string NameCharacters(std::string_view typed);

// Returns `typed` as a name: its allowed characters, without spaces at its ends or two in a row;
// "" when nothing is left.
std::string CleanName(std::string_view typed);

// Returns whether `name` is a clean name: non-empty and unchanged by CleanName.
bool IsCleanName(std::string_view name);

// Returns the number of characters (not bytes) of a UTF-8 text.
size_t CharacterCount(std::string_view utf8);

// Returns `utf8` without its last character.
std::string WithoutLastCharacter(std::string_view utf8);

}  // namespace pelumo
