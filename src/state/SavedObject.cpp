// A saved object's record, read back from its text.
#include "state/SavedObject.h"

#include <string>

#include "state/SavedStateText.h"

namespace pelumo {

std::optional<PropertyRecord> SavedObject::Serialize() {
    std::string text;
    {
        RecordWriter writer(text);
        if (!WriteRecord(writer))
            return std::nullopt;
    }
    return ReadRecord(text);
}

}  // namespace pelumo
