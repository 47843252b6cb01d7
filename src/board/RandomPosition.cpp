// The decoration's jumps between depths.
#include "board/RandomPosition.h"

#include "platform/Engine.h"

namespace pelumo {

void RandomPosition::Start() {
    Jump();
}

void RandomPosition::Update(float /*dt*/) {
    if (!isShowing)
        Jump();
}

Routine RandomPosition::Jump() {
    Transform& t = Object().GetTransform();
    Vec3 p = t.LocalPosition();
    p.z = static_cast<float>(GetEngine().LooksRandom().Range(-4, 4));
    t.SetLocalPosition(p);
    // The flag is set before the wait because Update starts a new jump in every frame that finds
    // it false; clearing it afterwards allows the next one.
    isShowing = true;
    co_await Wait(100);
    isShowing = false;
}

}  // namespace pelumo
