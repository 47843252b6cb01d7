// The discard pile: stacks played and discarded cards and lights up while it can be touched.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace pelumo {

class GameAI;
class GameObject;

// On the object "Discarded"; its cards are the object's children.
class DiscardedAI : public Component {
  public:
    void Awake() override;

    GameAI* Game = nullptr;
    // The height of the card last laid on the pile.
    float PositionY = 0.85f;
    // The pile's highlight ("HighlightDiscard").
    GameObject* HighlightObject = nullptr;

    // Returns where the next discarded card is to lie.
    Vec3 GetNewPosition();
    // Returns the angle about y of the next discarded card.
    float GetNewRotation();
    // Shows or hides the pile's highlight.
    void Highlight();
    // Returns the number of cards on the pile.
    int NrOfCards() const;
};

}  // namespace pelumo
