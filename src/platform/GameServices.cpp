// The game services the game ships with.
#include "platform/GameServices.h"

namespace pelumo {

InertGameServices& InertGameServices::Shared() {
    static InertGameServices none;
    return none;
}

}  // namespace pelumo
