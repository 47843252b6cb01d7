// A sea decoration that moves to a new depth from time to time.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

// A decoration that jumps to a new depth every 100 seconds.
class RandomPosition : public Component {
  public:
    static constexpr bool kAmbient = true;
    bool isShowing = false;
    void Start() override;
    void Update(float dt) override;

  private:
    Routine Jump();
};

}  // namespace pelumo
