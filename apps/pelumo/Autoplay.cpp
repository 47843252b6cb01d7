// The built-in player behind --autoplay; the random player of the simulator plugs in here.
#include "Autoplay.h"

#include "platform/Log.h"

namespace pelumo {

AutoplayHook MakeAutoplay(Engine& /*engine*/) {
    Log::Warn("--autoplay: no built-in player in this build yet; the game waits for you");
    return {};
}

}  // namespace pelumo
