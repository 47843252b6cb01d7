// The spinning marker of a bridge that the current selection can occupy or destroy.
#pragma once

#include <string>

#include "platform/Component.h"
#include "state/SavedObject.h"

namespace pelumo {

class BoxCollider;
class GameAI;
class GameObject;
class OutlineHighlighter;

// On a child object of each bridge.
class HighlightAI : public Component, public SavedObject {
  public:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    // "sleep" (not lit), "occupy" or "destroy".
    std::string State = "sleep";
    GameObject* HighlightYellow = nullptr;
    GameObject* HighlightRed = nullptr;
    bool Rotate = false;
    float YSpeed = 30;
    GameAI* Game = nullptr;
    OutlineHighlighter* ho = nullptr;

    // Sets the state and shows its marker.
    void Highlight(const std::string& NewState);

    // Restores the highlight and shows the marker its state calls for.
    bool Deserialize(const PropertyRecord& Props) override;

  private:
    // The collider that takes touches while the highlight is lit, found when it wakes.
    BoxCollider* collider_ = nullptr;
};

}  // namespace pelumo
