// Builds the whole game scene from the content folder: the layouts, the board, the card set,
// the campaign characters and the localisation table.
#pragma once

#include <functional>
#include <string>

namespace pelumo {

class Engine;

// Fills the engine's empty scene from `contentDir`; false with `error` when a content file is
// missing or damaged. The scene is not started.
// `progress`, when given, hears the share of the work done (0 to 1) after every step.
bool BuildScene(Engine& engine, const std::string& contentDir, std::string& error,
                const std::function<void(float)>& progress = {});

}  // namespace pelumo
