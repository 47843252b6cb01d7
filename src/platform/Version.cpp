// The version text that the game shows and the about box prints.
#include "platform/Version.h"

namespace pelumo {

const char* PelumoVersionText() {
    return "V1.5.C";
}

}  // namespace pelumo
