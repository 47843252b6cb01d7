// The version text that the game shows and the about box prints.
#include "platform/Version.h"

namespace pelumo {

// The number comes from the project's version in the build; the letter names the edition.
const char* PelumoVersionText() {
    return "V" PELUMO_VERSION ".C";
}

}  // namespace pelumo
