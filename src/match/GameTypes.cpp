// Names of the game modes.
#include "match/GameTypes.h"

namespace pelumo {

// Unset, like a value outside the enumeration, yields "0". Without a default case, compilers can
// warn about an unhandled new mode.
const char* GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::SinglePlayer:
            return "SinglePlayer";
        case GameMode::MultiPlayer:
            return "MultiPlayer";
        case GameMode::None:
            return "None";
        case GameMode::Unset:
            break;
    }
    return "0";
}

}  // namespace pelumo
