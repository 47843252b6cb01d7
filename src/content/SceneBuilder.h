// Builds the whole game scene from the content folder: the layouts, the board, the card set,
// the campaign characters and the localisation table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/BoardData.h"
#include "content/ComponentFactory.h"
#include "content/SceneLayout.h"
#include "content/ServiceIds.h"
#include "platform/Localization.h"
#include "platform/Math.h"

namespace pelumo {

class Engine;

// The content folder read and parsed once: the localisation table, the board records and the
// scene layouts. Any number of scenes can be built from it without reading a file again; its
// plan (below) builds them quicker.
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

// An object line of a layout, read: its placement, its components and its children.
struct PlannedObject {
    std::string name;
    std::string tag;
    Vec3 position, angles, scale{1, 1, 1};
    bool active = true;
    // "file:line" of the object's line.
    std::string where;
    std::vector<PlannedComponent> components;
    std::vector<PlannedObject> children;
};

// The content with every layout line read into ready values: a scene built from it reads no
// text, it only makes the objects and copies the values (the simulator builds one for every
// match).
struct ScenePlan {
    // One layout file, read.
    struct Layout {
        std::string path;
        std::vector<PlannedObject> roots;
    };
    Localization text;
    BoardData board;
    // Shared with the scenes built: the games list makes entries from its layout lines later.
    std::vector<std::shared_ptr<const Layout>> layouts;
    ServiceIds services;
    // The object and component lines of all the layouts, to make room for their records once.
    size_t objectLines = 0, componentLines = 0;
};

// Reads and parses `contentDir`; false with `error` when a content file is missing or damaged.
bool LoadSceneContent(const std::string& contentDir, SceneContent& content, std::string& error);

// Reads every layout line of `content` into `plan`; false with `error` ("file:line: problem")
// at the first line whose component or setting is faulty.
bool PlanScene(const SceneContent& content, ScenePlan& plan, std::string& error);

// Fills the engine's empty scene from a plan; false with `error` when the content does not make
// a whole scene. The scene is not started. `progress` as below.
bool BuildScene(Engine& engine, const ScenePlan& plan, std::string& error,
                const std::function<void(float)>& progress = {});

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
