// Particle effects by name, taken from a pool of instances.
#pragma once

#include <string>
#include <vector>

#include <cstdint>
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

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

// A decoration that jumps to a new depth every 100 seconds.
class RandomPosition : public Component {
  public:
    bool isShowing = false;
    void Start() override;
    void Update(float dt) override;

  private:
    Routine Jump();
};

// A decoration that keeps turning.
class Rotator : public Component {
  public:
    int32_t xSpeed = 0, ySpeed = 0, zSpeed = 0;
    void Update(float dt) override;
};

}  // namespace pelumo
