// The saved-state text taken apart: an optional move log ended by "$", then records ended by
// ";", each record "key:value" entries joined by "|". The game's saved state and a server that
// checks an online turn read it the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelumo::rules {

// A saved-state text cut into its parts (views into the text).
struct SavedTextParts {
    // The text before the first "$", when the text holds one.
    std::optional<std::string_view> moveLog;
    // Every piece between ";" after it, empty ones included.
    std::vector<std::string_view> records;
};

// Cuts a saved-state text into its move log and its records' texts.
SavedTextParts SplitSavedText(std::string_view text);
// Calls `each(key, value)` for every entry of a record's text, skipping empty entries; the key
// is the text before the entry's first ":" and the value the text up to the second ":" or the
// entry's end. Returns the first entry that has no ":", or none when every entry has one.
std::optional<std::string_view> ForEachEntry(
    std::string_view record, const std::function<void(std::string_view, std::string_view)>& each);

// Reads a whole decimal number of 32 bits, or none for any other text.
std::optional<int32_t> ReadWholeNumber(std::string_view text);
// Reads a flag: "True" or "False", or none for any other text.
std::optional<bool> ReadFlag(std::string_view text);

}  // namespace pelumo::rules
