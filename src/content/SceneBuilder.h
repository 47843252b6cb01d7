// Builds the whole game scene from the content folder: the layouts, the board, the card set,
// the campaign characters and the localisation table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/BoardData.h"
#include "content/SceneLayout.h"
#include "content/ServiceIds.h"
#include "platform/Localization.h"

namespace pelumo {

class Engine;

// The content folder read and parsed once: the localisation table, the board records and the
// scene layouts. Any number of scenes can be built from it without reading a file again (the
// simulator builds a fresh one for every match).
struct SceneContent {
    // One layout file, parsed.
    struct Layout {
        std::string path;
        std::vector<LayoutNode> roots;
    };
    Localization text;
    BoardData board;
    std::vector<Layout> layouts;
    // The game's ids at the game services.
    ServiceIds services;
};

// Reads and parses `contentDir`; false with `error` when a content file is missing or damaged.
bool LoadSceneContent(const std::string& contentDir, SceneContent& content, std::string& error);

// Fills the engine's empty scene from content read before; false with `error` when the content
// does not make a whole scene. The scene is not started. `progress` as below.
bool BuildScene(Engine& engine, const SceneContent& content, std::string& error,
                const std::function<void(float)>& progress = {});

// Fills the engine's empty scene from `contentDir`; false with `error` when a content file is
// missing or damaged. The scene is not started.
// `progress`, when given, hears the share of the work done (0 to 1) after every step.
bool BuildScene(Engine& engine, const std::string& contentDir, std::string& error,
                const std::function<void(float)>& progress = {});

}  // namespace pelumo
