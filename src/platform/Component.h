// The base of everything that an object carries: the game's classes and the widgets.
#pragma once

#include <cstdint>

namespace pelumo {

class Engine;
class GameObject;
class Scene;

class LookPrint;

// A part of a scene object with the lifecycle calls of the frame loop. A class whose Update only
// changes how the scene looks (where interface pieces stand, the colours and texts that name
// things) declares `static constexpr bool kOnlyShows = true;` (its subclasses inherit it): a
// scene that nobody sees skips those updates. A decoration of the sea whose Update keeps it
// moving for ever (the gull) declares `static constexpr bool kAmbient = true;`: what its Update
// moves may be drawn at a lower rate while nothing else moves.
//
// A class that is drawn feeds every value that decides its look to AddLook: the scene compares
// the fingerprints after each frame, and a frame that changed none of them (and moved, made,
// removed or switched nothing) is not drawn again. A new field that changes how a thing is drawn
// joins its class's AddLook.
class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Runs when the object is created: find the object's own parts here.
    virtual void Awake() {}
    // Runs when the scene starts, once every object exists.
    virtual void Start() {}
    // Runs every frame while the object is active, with the frame's game time in seconds.
    virtual void Update(float /*dt*/) {}
    // Adds to `look` everything that decides how the component is drawn at game time `now`.
    virtual void AddLook(LookPrint& /*look*/, double /*now*/) const {}

    // Returns the object that carries this component.
    GameObject& Object() const { return *object_; }
    // Returns the scene of the object.
    Scene& GetScene() const;
    // Returns the engine that runs the scene.
    Engine& GetEngine() const;
    // Says whether Update has anything to do until further notice: an idle component leaves
    // the scene's update pass (from the next frame) until it says otherwise.
    void SetIdle(bool idle);
    // Returns whether the component has said that its Update has nothing to do.
    bool IsIdle() const { return idle_; }
    // Returns the scene-wide number of its attachment.
    uint64_t AttachOrder() const { return attachOrder_; }
    // Returns whether its class's Update moves the ambient life (declares kAmbient).
    bool MovesAmbientLife() const { return ambient_; }

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    bool started_ = false;
    // Whether the class has an Update of its own: only those join the scene's update list.
    bool updates_ = false;
    // Whether its Update only changes how the scene looks.
    bool onlyShows_ = false;
    // Whether its Update has nothing to do for now.
    bool idle_ = false;
    // Whether the class has an AddLook of its own (it is drawn), and its last fingerprint with
    // the pulses' steps apart.
    bool shows_ = false;
    uint64_t look_ = 0, pulse_ = 0;
    // Whether its Update moves only the ambient life.
    bool ambient_ = false;
    // The scene-wide attach number: with the object's order, the component's place in updates.
    uint64_t attachOrder_ = 0;
};

}  // namespace pelumo
