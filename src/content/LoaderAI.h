// Start-up: builds the game's main scene from the content folder and reports its progress to
// the diagnostic log.
#pragma once

#include <string>

namespace pelumo {

class Engine;

// Used once by a front end, before the scene starts.
class LoaderAI {
  public:
    // The scene that holds the match controller and every dialog.
    static constexpr const char* kMainScene = "Pelumo";

    // Loads the main scene into the engine's empty scene; false with `error` when content is
    // missing or damaged.
    bool Load(Engine& engine, const std::string& contentDir, std::string& error);
    // Loads the named scene, logging "%: " and the share done after every step.
    bool LoadLevelWithProgress(const std::string& levelToLoad, Engine& engine,
                               const std::string& contentDir, std::string& error);
};

}  // namespace pelumo
