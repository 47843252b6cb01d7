// The text of a whole saved state: an optional move log ended by "$", then every record's text
// followed by ";".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/PropertyRecord.h"

namespace pelumo {

// A saved-state text taken apart.
struct SavedStateParts {
    // The text before the first "$", when the text holds one.
    std::optional<std::string> moveLog;
    // The records that carry a "Name", in the order of the text. Empty pieces, empty entries
    // and records without a "Name" are left out.
    std::vector<PropertyRecord> records;
};

// Takes a saved-state text apart. Throws RecordError for an entry without ":". Of an entry,
// the key is the text before its first ":" and the value the text up to the second ":" or the
// entry's end.
SavedStateParts ReadSavedState(std::string_view text);
// Reads one record's text ("key:value" entries joined by "|", without its ";"). Throws
// RecordError for an entry without ":"; `number` names the record in that error.
PropertyRecord ReadRecord(std::string_view text, int number = 1);
// Appends a record's text and its ";" to a saved-state text.
void AppendRecord(std::string& text, const PropertyRecord& record);

}  // namespace pelumo
