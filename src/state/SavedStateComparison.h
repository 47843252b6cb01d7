// Tells whether two saved-state texts describe the same game: the simulator's and the tests'
// check that a loaded match is the match that was saved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelumo {

// Compares two saved-state texts as sets of records (a card known by its unique name, any
// other object by its name): the same records with the same values, positions and angles
// within what their seven-digit text keeps, and the cards of every holder in the same order.
// Returns "" when they agree, else the first difference found. A text that cannot be read is a
// difference. With `lookAside`, what only the looks stream decides is left out: how each
// card on the discard pile is turned (two games that play the same moves draw their looks at
// other moments).
std::string CompareSavedStates(std::string_view a, std::string_view b, bool lookAside = false);

// Returns a fingerprint of the position a saved-state text holds, for tools that tell a stored
// text from one they saw without keeping it: the text byte for byte, but for the angles of the
// bridges' highlights, which spin while they are lit.
uint64_t PositionFingerprint(std::string_view text);

}  // namespace pelumo
