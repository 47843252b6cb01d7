// A sea decoration that circles.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace pelumo {

// A decoration that keeps turning: ambient life, drawn at a lower rate while nothing else moves.
class Rotator : public Component {
  public:
    static constexpr bool kAmbient = true;
    int32_t xSpeed = 0, ySpeed = 0, zSpeed = 0;
    void Update(float dt) override;
};

}  // namespace pelumo
