// Builds the board's repeated objects from the board records: islands with their stones,
// bridges with their sticks and highlights, the cards, the campaign characters and the pools of
// particle effects.
#pragma once

#include "content/BoardData.h"

namespace pelumo {

class Scene;

// Adds the islands, bridges, cards, characters and effect instances to the scene's named
// containers ("Islands", "Bridges", "Deck", "Characters", "Effects"); false with `error` when a
// container is missing.
bool BuildBoard(Scene& scene, const BoardData& board, std::string& error);

}  // namespace pelumo
