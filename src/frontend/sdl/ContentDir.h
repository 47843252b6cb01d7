// Finds the game's content folder: next to an installed game, else in the source tree.
#pragma once

#include <string>

namespace pelumo {

// Returns the content folder: `<exe>/../share/pelumo/content` when the game is installed, else
// the source tree's content folder it was built from; logs a warning when neither has the text
// table.
std::string FindContentDir();

}  // namespace pelumo
