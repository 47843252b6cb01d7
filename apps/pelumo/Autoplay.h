// The hook through which a built-in player can play the local side, one call per frame.
#pragma once

#include <cstdint>
#include <functional>

namespace pelumo {

class Engine;

// Called once per frame before the engine runs it; it may fill the frame's input.
using AutoplayHook = std::function<void(Engine& engine)>;

// Returns the built-in player for `engine`'s game, or an empty hook when none is available yet:
// white against the computer, or with `twoPlayers` both players of a match on this device.
AutoplayHook MakeAutoplay(Engine& engine, uint64_t seed, bool twoPlayers);

}  // namespace pelumo
