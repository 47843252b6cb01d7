// Reading and storing the choice of the campaign's opponents.
#include "campaign/OpponentSet.h"

#include <string>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace pelumo {

// Keeps the choice of opponents in the settings as one of two words; storing and reading use the
// same constants, so a stored set reads back as itself.
const char* OpponentSetName(OpponentSet set) {
    return set == OpponentSet::Graded ? kOpponentsGraded : kOpponentsClassic;
}

OpponentSet StoredOpponentSet(const Settings& settings) {
    if (!settings.Has(kOpponentsKey))
        return OpponentSet::Classic;
    const std::string value = settings.GetString(kOpponentsKey);
    if (value == kOpponentsGraded)
        return OpponentSet::Graded;
    // A missing key has already returned above without a warning; only an unknown word is logged,
    // cut to 40 characters.
    if (value != kOpponentsClassic)
        Log::Warn("the stored opponents \"" + value.substr(0, 40) +
                  "\" are neither classic nor graded; the classic characters play");
    return OpponentSet::Classic;
}

void StoreOpponentSet(Settings& settings, OpponentSet set) {
    settings.SetString(kOpponentsKey, OpponentSetName(set));
}

}  // namespace pelumo
