// The game's version text.
#pragma once

namespace pelumo {

// Returns the version text of this build of the game.
const char* PelumoVersionText();

}  // namespace pelumo
