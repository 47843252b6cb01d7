// The components that layout files name ("+Label", "+ShowHideAI", ...): a component line is read
// once into ready values, and attaching it to an object of a scene only copies them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/SceneLayout.h"

namespace pelumo {

class Component;
class GameObject;

// Work that must wait until the whole tree exists (settings that name other objects).
using DeferredStep = std::function<bool(std::string& error)>;

// The settings of a component that name other objects below its own, found once the tree exists.
class LaterLinks {
  public:
    LaterLinks(GameObject& object, std::string_view type, std::string_view where,
               std::vector<DeferredStep>& steps)
        : object_(object), type_(type), where_(where), steps_(steps) {}
    // Sets `*target` to the object at `path` below the component's own once the tree exists; a
    // path that leads nowhere fails the build. An empty path names nothing.
    void Find(const std::string& path, GameObject** target);

  private:
    GameObject& object_;
    std::string_view type_;
    std::string_view where_;
    std::vector<DeferredStep>& steps_;
};

// Attaches a component with the settings read from its line; returns it.
using ComponentAttacher = std::function<Component&(GameObject&, LaterLinks&)>;

// A component line, read: its type, the line it came from, and how to attach it.
struct PlannedComponent {
    std::string type;
    // "file:line" of the component's line.
    std::string where;
    ComponentAttacher attach;
};

// Reads one component line; false with `error` on an unknown type or a bad setting.
bool PlanComponent(const LayoutComponent& component, const std::string& fileName,
                   PlannedComponent& planned, std::string& error);

// Attaches a component read before to `object` and returns it; the links its settings name are
// added to `deferred`.
Component& AttachComponent(GameObject& object, const PlannedComponent& component,
                           std::vector<DeferredStep>& deferred);

}  // namespace pelumo
