// Owns every scene object in creation order and runs their lifecycle calls.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Look.h"

namespace pelumo {

class Engine;
class Presenter;

// The one scene of the game: objects in a stable order, look-ups, Awake/Start/Update.
class Scene {
  public:
    // Makes an empty scene run by `engine`.
    explicit Scene(Engine& engine) : engine_(engine) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Creates an object named `name` as the last child of `parent` (none: a root object).
    GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Removes `object` and its descendants at the end of the frame.
    void Destroy(GameObject& object);
    // Returns whether the object with that order number still exists.
    GameObject* FindByOrder(uint64_t order) const;

    // Returns the first object of that name in scene order, or none.
    GameObject* Find(std::string_view name) const;
    // Returns every object with that tag, in scene order.
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Returns the first object with that tag, or none.
    GameObject* FindWithTag(std::string_view tag) const;
    // Returns the component of class T on the object at `path`: the first object of the path's
    // first name in scene order, then its descendants ("DialogScore/Container/Panel"); none
    // when an object is missing or carries no T.
    template <class T>
    T* FindComponent(std::string_view path) const {
        const size_t slash = path.find('/');
        GameObject* o = Find(path.substr(0, slash));
        if (o && slash != std::string_view::npos)
            o = o->Find(path.substr(slash + 1));
        return o ? o->template GetComponent<T>() : nullptr;
    }
    // Returns the first component of class T in scene order ("the only object of its class").
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_) {
            if (auto* c = o->GetComponent<T>())
                return c;
        }
        return nullptr;
    }
    // Returns every component of class T in scene order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        // Whether a component is a T depends on its class alone: the cast is tried once per
        // class, and only the components of classes that are pass it.
        std::unordered_map<const std::type_info*, bool> isT;
        for (const auto& o : objects_) {
            for (const auto& c : o->Components()) {
                auto [it, first] = isT.try_emplace(&typeid(*c), false);
                if (first)
                    it->second = dynamic_cast<T*>(c.get()) != nullptr;
                if (it->second)
                    found.push_back(dynamic_cast<T*>(c.get()));
            }
        }
        return found;
    }
    // Returns the number of objects.
    size_t Size() const { return objects_.size(); }
    // Returns object `i` in scene order.
    GameObject& At(size_t i) const { return *objects_[i]; }

    // Runs Awake of every component not yet awake, in scene order.
    void Awaken();
    // Runs Start of every component not yet started, in scene order.
    void StartAll();
    // Runs Update of the components of every active object, in scene order (while nobody sees
    // the scene, not those that only change how it looks).
    void UpdateAll(float dt);
    // Says whether anyone sees the scene (at first: yes).
    void SetSeen(bool seen) {
        seen_ = seen;
        passChanged_ = true;
    }
    // Returns whether anyone sees the scene.
    bool IsSeen() const { return seen_; }
    // Removes the objects marked for destruction.
    void CollectDestroyed();
    // Returns a number that grows whenever an object is made or removed or a component attached.
    uint64_t Changes() const { return nextOrder_ + nextAttachOrder_ + removed_; }
    // Returns a number that grows whenever an object gains, changes or loses a tag, a tagged
    // object is removed or a tagged object is given a component: the groups of tagged objects
    // are as they were while it stays the same.
    uint64_t TaggedChanges() const { return taggedChanges_; }
    // Notes that something changed where or whether things show (an object moved, switched on
    // or off, made, removed or given a component): while an ambient component updates, as a
    // change of the ambient life.
    void NoteChange() {
        if (ambientPass_)
            ++ambientChanges_;
        else
            ++shownChanges_;
    }
    // Returns how many changes of what shows have been noted, the ambient life's apart.
    uint64_t ShownChanges() const { return shownChanges_; }
    uint64_t AmbientChanges() const { return ambientChanges_; }
    // Compares the look of every component that is drawn on an active object with its look
    // after the last call: Shown when any differs, Pulse when only the steps of looks that
    // change by the clock do, None otherwise.
    LookChange LooksChanged(double now);
    // Returns the game time at which, as the last LooksChanged saw them, a look that changes by
    // the clock takes its next step; negative for none.
    double NextPulse() const { return nextPulse_; }
    // Returns whether Awaken has run.
    bool IsAwake() const { return awake_; }
    // Returns whether StartAll has run.
    bool HasStarted() const { return started_; }

    // Returns the engine.
    Engine& GetEngine() const { return engine_; }
    // Sets what decides where objects are shown (none: where they lie); it outlives the scene's
    // use.
    void SetPresenter(const Presenter* presenter) { presenter_ = presenter; }
    // Returns what decides where objects are shown, or none.
    const Presenter* GetPresenter() const { return presenter_; }
    // Called by objects when a component is attached.
    void OnComponentAttached(Component& component);
    // Called by objects when their tag changes from `old`.
    void OnTagChanged(GameObject& object, std::string_view old);
    // Called by components when they fall idle or wake up.
    void OnIdleChanged(Component& component);

  private:
    Engine& engine_;
    const Presenter* presenter_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // The components whose class has an Update, in scene order (object order, then the order
    // in which they were attached): the frame's update pass walks only these.
    std::vector<Component*> updating_;
    // The frame's update pass: those of `updating_` that are not idle (and, while nobody sees
    // the scene, do more than change how it looks), made again when one of these changes.
    std::vector<Component*> pass_;
    size_t passAt_ = 0;
    bool passChanged_ = true;
    bool inPass_ = false;
    uint64_t nextAttachOrder_ = 1;
    // The objects of every tag but the default one, in scene order: the game looks groups up
    // by tag while it plays (saving, the rule checks), and a walk over every object costs.
    std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;
    // The components whose class is drawn (has an AddLook), in the order they were attached.
    std::vector<Component*> showing_;
    double nextPulse_ = -1;
    uint64_t shownChanges_ = 0, ambientChanges_ = 0;
    // Whether the update pass is in the Update of an ambient component.
    bool ambientPass_ = false;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> doomed_;
    uint64_t nextOrder_ = 1;
    uint64_t removed_ = 0;
    uint64_t taggedChanges_ = 0;
    bool awake_ = false;
    bool started_ = false;
    bool seen_ = true;
};

}  // namespace pelumo
