// What a player may be called: 1 to 24 characters of any script, kept exactly as given, but
// never a control character and never only blanks.
#pragma once

#include <string>
#include <string_view>

namespace pelumo::server {

// The most characters (code points) in a name.
inline constexpr size_t kNameMaxCharacters = 24;

// Returns "" when `name` (UTF-8) may be a player's name, else what is wrong with it.
std::string NameFault(std::string_view name);

}  // namespace pelumo::server
