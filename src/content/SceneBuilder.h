// Builds the whole game scene from the content folder: the layouts, the board, the card set,
// the campaign characters and the localisation table.
#pragma once

#include <string>

namespace pelumo {

class Engine;

// Fills the engine's empty scene from `contentDir`; false with `error` when a content file is
// missing or damaged. The scene is not started.
bool BuildScene(Engine& engine, const std::string& contentDir, std::string& error);

}  // namespace pelumo
