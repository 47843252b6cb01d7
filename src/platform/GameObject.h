// A scene object: name, tag, active flag, parent and ordered children, transform, components.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace pelumo {

class Scene;

// The tag of an object that was given none.
inline constexpr std::string_view kUntagged = "Untagged";

// One object of the scene. Objects are made by the scene and live as long as it does.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name, uint64_t order);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Returns the object's name.
    const std::string& Name() const { return name_; }
    // Renames the object.
    void SetName(std::string name) { name_ = std::move(name); }
    // Returns the group tag ("Untagged" when none was given).
    const std::string& Tag() const { return tag_; }
    // Sets the group tag.
    void SetTag(std::string tag);
    // Returns the creation sequence number: the scene order.
    uint64_t Order() const { return order_; }

    // Returns whether the object itself is switched on.
    bool ActiveSelf() const { return active_; }
    // Returns whether the object and all its ancestors are switched on.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Switches the object on or off.
    void SetActive(bool active);

    // Returns the parent, or none for a root object.
    GameObject* Parent() const { return parent_; }
    // Makes `parent` the parent (none: a root), as its last child; keeps the scene placement
    // when `keepWorld` is true, else keeps the local values.
    void SetParent(GameObject* parent, bool keepWorld = true);
    // Returns the children in order.
    const std::vector<GameObject*>& Children() const { return children_; }
    // Returns the number of children.
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Returns child `index`, or none when out of range.
    GameObject* Child(int index) const;
    // Returns the first direct child of that name, or none.
    GameObject* FindChild(std::string_view name) const;
    // Returns the object at a path of child names below this one ("Container/Panel/ButtonNext").
    GameObject* Find(std::string_view path) const;
    // Returns the first descendant (depth first, this object excluded) of that name, or none.
    GameObject* FindDescendant(std::string_view name) const;
    // Returns whether `other` is this object or one of its ancestors.
    bool IsSelfOrDescendantOf(const GameObject& other) const;

    // Returns the transform.
    Transform& GetTransform() { return transform_; }
    // Returns the transform.
    const Transform& GetTransform() const { return transform_; }
    // Returns the scene.
    Scene& GetScene() const { return scene_; }

    // Attaches a new component; its Awake runs at once when the scene is already awake.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        // A class that declares no Update of its own names the base's, and never joins the
        // scene's update list.
        constexpr bool updates = !std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
        constexpr bool onlyShows = requires { requires T::kOnlyShows; };
        constexpr bool shows =
            !std::is_same_v<decltype(&T::AddLook), void (Component::*)(LookPrint&, double) const>;
        constexpr bool ambient = requires { requires T::kAmbient; };
        Attach(std::move(component), {updates, onlyShows, shows, ambient});
        return ref;
    }
    // Returns the first component of type T, or none.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const KeptAnswer& kept : answers_) {
            if (kept.type == type)
                return static_cast<T*>(kept.component);
        }
        T* found = nullptr;
        for (auto it = components_.begin(); !found && it != components_.end(); ++it)
            found = dynamic_cast<T*>(it->get());
        Keep(type, const_cast<void*>(static_cast<const void*>(found)));
        return found;
    }
    // Returns the first component of type T on this object or a descendant (depth first).
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* own = GetComponent<T>())
            return own;
        for (GameObject* child : children_) {
            if (auto* found = child->GetComponentInChildren<T>())
                return found;
        }
        return nullptr;
    }
    // Returns the components in the order they were attached.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Scene;
    // A class asked for and the component GetComponent found for it (none included).
    struct KeptAnswer {
        const std::type_info* type = nullptr;
        void* component = nullptr;
    };
    // Keeps an answer of GetComponent in place of the oldest one.
    void Keep(const std::type_info* type, void* component) const {
        answers_[nextAnswer_] = {type, component};
        nextAnswer_ = (nextAnswer_ + 1) % answers_.size();
    }
    // What the scene needs to know of a component's class.
    struct ClassTraits {
        bool updates = false, onlyShows = false, shows = false, ambient = false;
    };
    void Attach(std::unique_ptr<Component> component, ClassTraits traits);
    // Makes `parent` the parent, as its last child, keeping the local values.
    void Reparent(GameObject* parent);
    // Works out again whether the object is on in the hierarchy, and so its descendants'.
    void RefreshActiveInHierarchy();

    Scene& scene_;
    std::string name_;
    std::string tag_{kUntagged};
    uint64_t order_;
    bool active_ = true;
    // The object and all its ancestors are on; kept up by SetActive and SetParent.
    bool activeInHierarchy_ = true;
    // Marked by the scene while it removes the object.
    bool doomed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // The last answers of GetComponent, until a component is attached: the game asks objects
    // for the same few classes over and over (every move, every frame, every save), and each
    // cast walks the class tree.
    mutable std::array<KeptAnswer, 4> answers_{};
    mutable uint8_t nextAnswer_ = 0;
};

}  // namespace pelumo
