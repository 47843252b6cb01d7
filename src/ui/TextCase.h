// Upper-casing of player-visible names, which may carry accented letters in any of our languages.
#pragma once

#include <string>
#include <string_view>

namespace pelumo {

// Returns the text upper-cased: ASCII letters and the accented Latin letters (UTF-8) of the
// game's languages; everything else is kept as it is.
std::string UpperCase(std::string_view text);

}  // namespace pelumo
