// The decoration's turn.
#include "board/Rotator.h"

#include "platform/GameObject.h"

namespace pelumo {

// Turns the object by its integer speeds times dt, so the turn follows elapsed time.
void Rotator::Update(float dt) {
    Object().GetTransform().Turn({static_cast<float>(xSpeed) * dt, static_cast<float>(ySpeed) * dt,
                                  static_cast<float>(zSpeed) * dt});
}

}  // namespace pelumo
