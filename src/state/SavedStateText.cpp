// Splitting a saved-state text into its move log and records.
#include "state/SavedStateText.h"

#include "rules/SavedText.h"
#include "state/RecordError.h"

namespace pelumo {

namespace {
// Keeps error messages short: 40 characters are shown whole, 41 become the first 40 and "...".
std::string Shortened(std::string_view text) {
    constexpr size_t kShown = 40;
    return std::string(text.substr(0, kShown)) + (text.size() > kShown ? "..." : "");
}
}  // namespace

PropertyRecord ReadRecord(std::string_view text, int number) {
    PropertyRecord record;
    const std::optional<std::string_view> broken = rules::ForEachEntry(
        text, [&](std::string_view key, std::string_view value) { record.SetText(key, value); });
    // ForEachEntry hands back the entry it could not split; that one is quoted in the error, and
    // the partly filled record is lost with the throw.
    if (broken) {
        throw RecordError("the entry '" + Shortened(*broken) + "' of record " +
                          std::to_string(number) + " has no ':'");
    }
    return record;
}

SavedStateParts ReadSavedState(std::string_view text) {
    SavedStateParts parts;
    const rules::SavedTextParts pieces = rules::SplitSavedText(text);
    if (pieces.moveLog)
        parts.moveLog = std::string(*pieces.moveLog);
    // Counts the pieces as the split returns them, including those dropped below for want of a
    // "Name", so an error's number is a place in the text and not an index into `parts.records`. A
    // nameless record with a broken entry still throws.
    int piece = 0;
    for (std::string_view recordText : pieces.records) {
        PropertyRecord record = ReadRecord(recordText, ++piece);
        if (record.Has("Name"))
            parts.records.push_back(std::move(record));
    }
    return parts;
}

void AppendRecord(std::string& text, const PropertyRecord& record) {
    text += RecordText(record);
    text += ';';
}

}  // namespace pelumo
