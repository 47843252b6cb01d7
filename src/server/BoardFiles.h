// The board that the server checks turns on, read from the game's own content files: the
// islands (content/board/islands.csv), the bridges (content/board/bridges.csv) and the card set
// (content/cards/cards.csv), in their order, as the game reads them.
#pragma once

#include <string>

#include "rules/BoardLayout.h"

namespace pelumo::server {

// Reads the board from the content folder `contentDir`; false with "file:line: problem".
bool ReadBoardFiles(const std::string& contentDir, rules::BoardLayout& layout, std::string& error);

// Returns the content folder of this build: the source tree's, or the installed one beside the
// program (PREFIX/share/pelumo/content); "" when neither is there.
std::string DefaultContentDir();

}  // namespace pelumo::server
