// What the game looks up in the scene, in one list that the loader checks before the scene
// starts, so that a layout without a part the game needs is refused with one message naming the
// file and the line, instead of leaving the game to follow a null pointer later.
//
// The list itself is in SceneParts.cpp. When you make a component look up an object, a child or
// a component (PartAt, Find, FindChild, FindDescendant, FindObjectOfType), add the part to that
// component's entry there, with the same path as the code uses. A part that the code does
// without (it tests for none and goes on) needs no entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelumo {

class Component;
class GameObject;
class Scene;

// Where the layouts made each object and attached each component, for the loader's messages. The
// texts it names belong to the layouts read, which outlive it.
struct LayoutOrigins {
    // A component that a layout line attached.
    struct Attached {
        const GameObject* object;
        Component* component;
        std::string_view type;
        // "file:line" of the component's line.
        std::string_view where;
    };

    // Notes the line that made an object.
    void Made(const GameObject& object, std::string_view where);
    // Notes the line that attached a component.
    void Attach(const GameObject& object, Component& component, std::string_view type,
                std::string_view where);
    // Returns the "file:line" that made an object, or "" for one the layouts did not make.
    std::string Of(const GameObject* object) const;
    // Returns the components that lines naming `type` attached, in scene order, as their class
    // T: the build finds the layouts' own components here instead of casting every component
    // of the scene.
    template <class T>
    std::vector<T*> MadeAs(std::string_view type) const {
        std::vector<T*> made;
        for (const Attached& attached : components) {
            if (attached.type == type)
                made.push_back(static_cast<T*>(attached.component));
        }
        return made;
    }
    // Returns the first component that a line naming `type` attached, or none.
    template <class T>
    T* FirstMadeAs(std::string_view type) const {
        for (const Attached& attached : components) {
            if (attached.type == type)
                return static_cast<T*>(attached.component);
        }
        return nullptr;
    }

    std::vector<std::pair<const GameObject*, std::string_view>> objects;
    std::vector<Attached> components;
    // The layout files in the order they were read.
    std::vector<std::string> files;
};

// Checks the parts that every attached component and the game as a whole look up; false with
// one message ("file:line: what is missing, and who looks it up") at the first one missing.
bool CheckSceneParts(const Scene& scene, const LayoutOrigins& origins, std::string& error);

}  // namespace pelumo
