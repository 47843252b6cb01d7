// What the computer makes of a saved position: every bridge's rating and the move it chooses,
// as the debug overlay shows them, for maintainers looking into a reported game.
#pragma once

#include <string>

namespace pelumo {

class HeadlessGame;

// Loads a saved-state text into a started game and returns, as one JSON object, every bridge's
// rating for the computer's next move and the action, card or cards and bridge it chooses.
// A text that does not load gives an object with an "error".
std::string RatePosition(HeadlessGame& game, const std::string& name, const std::string& text);

}  // namespace pelumo
