// Particle effects from their pools.
#include "match/EffectsAI.h"

#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"

namespace pelumo {

void EffectsAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    Splash = Object().FindChild("splash");
    Poof = Object().FindChild("poof");
    Thunderbolt = Object().FindChild("thunderbolt");
    Smoke = Object().FindChild("smoke");
}

// The pool of an effect is its template's children; the one idle longest plays next, and when
// all are playing the oldest starts over.
GameObject* EffectsAI::NextInstance(GameObject* pool) {
    if (!pool || pool->ChildCount() == 0)
        return nullptr;
    GameObject* best = nullptr;
    double bestAge = -1;
    for (GameObject* instance : pool->Children()) {
        auto* effect = instance->GetComponent<ParticleEffect>();
        if (!effect)
            continue;
        if (!effect->Playing())
            return instance;
        if (effect->Age() > bestAge) {
            bestAge = effect->Age();
            best = instance;
        }
    }
    return best;
}

void EffectsAI::Play(const std::string& Effect, const Vec3& Pos) {
    GameObject* pool = Effect == "splash"        ? Splash
                       : Effect == "poof"        ? Poof
                       : Effect == "thunderbolt" ? Thunderbolt
                       : Effect == "smoke"       ? Smoke
                                                 : nullptr;
    GameObject* instance = NextInstance(pool);
    if (!instance)
        return;
    instance->GetTransform().SetPosition(Pos);
    if (auto* effect = instance->GetComponent<ParticleEffect>())
        effect->Play();
}

}  // namespace pelumo
