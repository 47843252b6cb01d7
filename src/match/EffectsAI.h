// Particle effects by name, taken from a pool of instances.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pelumo {

class GameAI;
class GameObject;
class ParticleEffect;

// Plays the board's effects: "splash", "poof", "thunderbolt" and "smoke".
class EffectsAI : public Component {
  public:
    void Awake() override;

    // The effect templates (their pools are the children named after them).
    GameObject* Splash = nullptr;
    GameObject* Poof = nullptr;
    GameObject* Thunderbolt = nullptr;
    GameObject* Smoke = nullptr;
    GameAI* Game = nullptr;

    // Shows the named effect at a scene position.
    void Play(const std::string& Effect, const Vec3& Pos);

  private:
    GameObject* NextInstance(GameObject* pool);
};

}  // namespace pelumo
