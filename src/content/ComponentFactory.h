// Attaches the components that layout files name ("+Label", "+ShowHideAI", ...) to objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/SceneLayout.h"

namespace pelumo {

class GameObject;

// Work that must wait until the whole tree exists (settings that name other objects).
using DeferredStep = std::function<bool(std::string& error)>;

// Attaches one component described by a layout line; false with `error` on an unknown type or a
// bad setting.
bool AttachComponent(GameObject& object, const LayoutComponent& component,
                     const std::string& fileName, std::vector<DeferredStep>& deferred,
                     std::string& error);

}  // namespace pelumo
