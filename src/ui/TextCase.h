// Upper-casing and shortening of player-visible names, which may carry accented letters in any
// of our languages.
#pragma once

#include <string>
#include <string_view>

namespace pelumo {

// Returns the text upper-cased: ASCII letters and the accented Latin letters (UTF-8) of the
// game's languages; everything else is kept as it is.
std::string UpperCase(std::string_view text);

// The most letters of a name shown on a plate or in a line of the game; a longer one (a name
// from outside the game may be of any length) is cut, and ends with an ellipsis.
inline constexpr size_t kLongestShownName = 20;
// Returns the name as it is shown: whole when it has at most kLongestShownName letters, else
// its first letters and "…", as many letters in all. The saved games keep the name whole.
std::string ShownName(std::string_view name);

}  // namespace pelumo
