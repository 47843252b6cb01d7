// Loading the main scene with its progress lines.
#include "content/LoaderAI.h"

#include <cstdio>

#include "content/SceneBuilder.h"
#include "platform/Log.h"

namespace pelumo {

// The closing log line is written on success alone; after a failure the log stops at the last
// share reported and `error` tells why.
bool LoaderAI::Load(Engine& engine, const std::string& contentDir, std::string& error) {
    Log::Developer("All", "Loading...");
    if (!LoadLevelWithProgress(kMainScene, engine, contentDir, error))
        return false;
    Log::Developer("All", "Loading complete");
    return true;
}

bool LoaderAI::LoadLevelWithProgress(const std::string& levelToLoad, Engine& engine,
                                     const std::string& contentDir, std::string& error) {
    // Any other name is refused before the engine is touched.
    if (levelToLoad != kMainScene) {
        error = "no scene named '" + levelToLoad + "'";
        return false;
    }
    return BuildScene(engine, contentDir, error, [](float share) {
        char line[32];
        // "%%" prints one percent sign, so a share of 0.5 is logged as "%: 0.50".
        std::snprintf(line, sizeof line, "%%: %.2f", static_cast<double>(share));
        Log::Developer("All", line);
    });
}

}  // namespace pelumo
